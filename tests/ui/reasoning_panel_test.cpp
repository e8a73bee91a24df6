#include "ai/reasoning_text.h"
#include "play/human_move.h"
#include "play/turns.h"
#include "rules/plays.h"
#include "ui/main_window.h"
#include "ui/reasoning_panel.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace ventora;
using namespace ventora::ui;

namespace {

QString expectedText(const Game& g) {
    QStringList lines;
    for (const std::string& line : ReasoningLines(g.Reasoning, g.S.Language))
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

// The classic player, checking at each decision that the window already shows the human's cards as the
// model has them: the human's play is on screen before the computer thinks.
struct LookingPlayer : Strategy {
    MainWindow* window = nullptr;
    int decisions = 0, mismatches = 0;
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        ++decisions;
        const MainWindowModel& w = window->game().Form1;
        for (const Control* c : std::initializer_list<const Control*>{&w.Image19, &w.Image20, &w.Image21,
                                                                      w.TableSlots[1], w.TableSlots[2]})
            if (window->widgetOf(*c)->isVisible() != c->visible) ++mismatches;
        return ChooseComputerMove(v, why);
    }
};

} // namespace

// The reasoning panel, the hint and the computer player menu in the real window.
class ReasoningPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void menuItemsWithTheirKeys() {
        MainWindow window(3);
        const MainWindowModel& w = window.game().Form1;
        QCOMPARE(window.actionOf(w.Reasoning1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(window.actionOf(w.Hint1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(!window.actionOf(w.Hint1)->isEnabled());
        QVERIFY(window.actionOf(w.ComputerPlayerItems[0])->isChecked());
        QVERIFY(!window.actionOf(w.ComputerPlayerItems[1])->isChecked());
        window.actionOf(w.ComputerPlayerItems[1])->trigger();
        QCOMPARE(window.game().Seats[1], window.game().Computers[1].get());
        QVERIFY(window.actionOf(w.ComputerPlayerItems[1])->isChecked());
        QVERIFY(!window.actionOf(w.ComputerPlayerItems[0])->isChecked());
        window.actionOf(w.NuovaPartita1)->trigger();
        QAction* computer = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Co&mputer player")) computer = a;
        QVERIFY(computer);
        QVERIFY(!computer->isEnabled()); // locked during a match
        QVERIFY(window.game().KeepReasoning);
    }

    void thePanelFollowsEveryComputerPlayWhileOpen() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        window.actionOf(w.Reasoning1)->trigger();
        ReasoningPanel* panel = window.reasoningPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->isModal());
        QCOMPARE(panel->title().toStdString(), ReasoningTitle(DecisionRecord{}, Italian));
        window.actionOf(w.NuovaPartita1)->trigger();
        int told = 0;
        for (int play = 0; play < 12; ++play) {
            if (w.BitBtn2.visible) {
                QCOMPARE(panel->text(), expectedText(g));
                QCOMPARE(g.Reasoning.Seat, PlayerToMove(g.S));
                ++told;
                QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
                QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
            }
        }
        QVERIFY(told > 0);
        window.actionOf(w.English1)->trigger();
        QCOMPARE(panel->text(), expectedText(g));
        QVERIFY(panel->text().contains(QStringLiteral(" of ")));
    }

    void theHintFramesAndOpensThePanel() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        window.actionOf(w.NuovaPartita1)->trigger();
        while (PlayerToMove(g.S) != g.S.HumanPlayer())
            QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
        QVERIFY(window.actionOf(w.Hint1)->isEnabled());
        QVERIFY(!window.reasoningPanel()->isVisible());
        window.actionOf(w.Hint1)->trigger();
        QVERIFY(window.reasoningPanel()->isVisible());
        QCOMPARE(window.reasoningPanel()->title().toStdString(), ReasoningTitle(g.Reasoning, g.S.Language));
        int framed = 0;
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(window.widgetOf(w.HintHandFrames[i])->isVisibleTo(window.centralWidget()),
                     w.HintHandFrames[i].visible);
            framed += w.HintHandFrames[i].visible;
        }
        QCOMPARE(framed, 1);
        for (int k = 1; k <= MaxTableSlots; ++k)
            QCOMPARE(window.widgetOf(w.HintTableFrames[k])->isVisibleTo(window.centralWidget()),
                     w.HintTableFrames[k].visible);
        QVERIFY(!w.BitBtn1.visible);
    }

    void theHumansPlayIsDrawnBeforeAComputerDecides() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        LookingPlayer looking;
        looking.window = &window;
        g.Seats.fill(&looking);
        window.actionOf(w.NuovaPartita1)->trigger();
        for (int play = 0; play < 12; ++play) {
            if (w.BitBtn2.visible) {
                QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
                QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
            }
        }
        QVERIFY(looking.decisions > 0);
        QCOMPARE(looking.mismatches, 0);
    }
};

QTEST_MAIN(ReasoningPanelTest)
#include "reasoning_panel_test.moc"
