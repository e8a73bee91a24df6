/*
 * Checks the reasoning panel, the hint and the computer player menu, mostly by playing a real game
 * through the main window. The tests trigger menu actions and click the card and button widgets,
 * then compare what the panel shows with text built afresh from the game's Reasoning data by the
 * two helpers below. One test feeds a panel by hand instead, and another seats its own Strategy to
 * look at the window at the moment of each decision. Windows get a fixed number at construction,
 * and a match starts only when New Game is triggered.
 */
#include "ai/player_registry.h"
#include "explain/reasoning_text.h"
#include "play/human_move.h"
#include "play/turns.h"
#include "rules/plays.h"
#include "ui/main_window.h"
#include "ui/reasoning_panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace ventora::ui;

namespace {

// What the panel should show while a hand runs: the hint, or the last computer play as the table saw it.
QString expectedText(const Game& g) {
    // A hint takes precedence over the last play; without one, only the public account of that
    // play is expected.
    const auto& hint = g.Reasoning.Hint();
    QStringList lines;
    for (const std::string& line :
         hint ? ReasoningLines(*hint, g.Language) : PublicPlayLines(g.Reasoning.LastPlay(), g.Language))
        lines << QString::fromStdString(line);
    // Joining puts a newline between lines and none after the last, so the comparison with the
    // panel is exact.
    return lines.join(QLatin1Char('\n'));
}

// The hand just played as the panel should list it: each play's heading, then its lines.
QString expectedHand(const Game& g) {
    QStringList lines;
    for (const ReasoningSection& section : HandReasoningSections(g.Reasoning.LastHand(), g.Language)) {
        // A section without a heading adds no blank line.
        if (!section.Heading.empty()) lines << QString::fromStdString(section.Heading);
        for (const std::string& line : section.Lines) lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// The classic player, checking at each decision that the window already shows the human's cards as the
// model has them: the human's play is on screen before the computer thinks.
struct LookingPlayer : Strategy {
    // Must be set before the first decision, since Decide uses it unchecked. The window must also
    // be shown, because isVisible() is false for every child of a hidden window.
    MainWindow* window = nullptr;
    // The count of decisions lets the test tell "nothing was wrong" from "never asked".
    int decisions = 0, mismatches = 0;
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        ++decisions;
        const MainWindowModel& w = window->game().Form1;
        for (const Control* c : std::initializer_list<const Control*>{&w.Image19, &w.Image20, &w.Image21,
                                                                      w.TableSlots[1], w.TableSlots[2]})
            if (window->widgetOf(*c)->isVisible() != c->visible) ++mismatches;
        // The move itself is left to the ordinary chooser, so looking at the window does not alter
        // the play.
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
        const auto classic = static_cast<std::size_t>(PlayerIndex("classic"));
        const auto strong = static_cast<std::size_t>(PlayerIndex("strong"));
        QVERIFY(window.actionOf(w.ComputerPlayerItems[classic])->isChecked());
        QVERIFY(!window.actionOf(w.ComputerPlayerItems[strong])->isChecked());
        window.actionOf(w.ComputerPlayerItems[strong])->trigger();
        QCOMPARE(window.game().Seats[strong], window.game().Computers[strong].get());
        QVERIFY(window.actionOf(w.ComputerPlayerItems[strong])->isChecked());
        QVERIFY(!window.actionOf(w.ComputerPlayerItems[classic])->isChecked());
        window.actionOf(w.NuovaPartita1)->trigger();
        QAction* computer = nullptr;
        // The submenu is found by its text, where the ampersand marks the mnemonic letter and is
        // part of the string. Without a match the pointer stays null and the next check fails.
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
        // Before any play, the title is the one made from an empty PublicPlay, in Italian.
        QCOMPARE(panel->title().toStdString(), PublicPlayTitle(PublicPlay{}, Italian));
        window.actionOf(w.NuovaPartita1)->trigger();
        int told = 0;
        // Each pass makes one step: if BitBtn2 is visible, a computer play is on show and the
        // click moves on from it; otherwise the first card is clicked and BitBtn1 confirms it.
        for (int play = 0; play < 12; ++play) {
            if (w.BitBtn2.visible) {
                QCOMPARE(panel->text(), expectedText(g));
                // Until BitBtn2 is clicked the turn still belongs to the seat that has just
                // played, so the panel's play and the player to move must agree.
                QCOMPARE(g.Reasoning.LastPlay().Seat, PlayerToMove(g.S));
                QVERIFY(!panel->handButton()->isEnabled());
                ++told;
                QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
                QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
            }
        }
        // Guards against a loop that never met a computer play and so compared nothing.
        QVERIFY(told > 0);
        // Changing the language must rewrite the text already shown, without waiting for another
        // play.
        window.actionOf(w.English1)->trigger();
        QCOMPARE(panel->text(), expectedText(g));
        QVERIFY(panel->text().contains(QStringLiteral(" of ")));
    }

    // Once the hand is over the button lists every computer play of it in full, and back.
    void theHandJustPlayedIsOfferedOnceItIsOver() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        window.actionOf(w.Reasoning1)->trigger();
        ReasoningPanel* panel = window.reasoningPanel();
        QPushButton* hand = panel->handButton();
        QCOMPARE(hand->text(), QStringLiteral("La mano appena giocata"));
        window.actionOf(w.NuovaPartita1)->trigger();
        // The limit of 100 ends the loop if the hand never finishes; the check after it then fails
        // instead of the test hanging.
        for (int play = 0; play < 100 && !w.BConta_Punti.visible; ++play) {
            QVERIFY(!hand->isEnabled());
            if (w.BitBtn2.visible) {
                QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
                QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
            }
        }
        QVERIFY(w.BConta_Punti.visible);
        // The count is exact, so a computer play left out or recorded twice during the hand would
        // show here.
        QCOMPARE(g.Reasoning.LastHand().size(), std::size_t{18});
        QVERIFY(hand->isEnabled());
        QCOMPARE(panel->text(), expectedText(g)); // the last play is still shown until asked
        QTest::mouseClick(hand, Qt::LeftButton);
        QCOMPARE(panel->title(), QStringLiteral("La mano appena giocata"));
        QCOMPARE(hand->text(), QStringLiteral("Torna all'ultima giocata"));
        QCOMPARE(panel->text(), expectedHand(g));
        QVERIFY(panel->text().startsWith(QStringLiteral("Smazzata 1, l'avversario\n")));
        // The list stays open through a change of language: both the button and the list are
        // rewritten, and the panel does not fall back to the last play.
        window.actionOf(w.English1)->trigger();
        QCOMPARE(hand->text(), QStringLiteral("Back to the last play"));
        QCOMPARE(panel->text(), expectedHand(g));
        QTest::mouseClick(hand, Qt::LeftButton);
        QCOMPARE(hand->text(), QStringLiteral("The hand just played"));
        QCOMPARE(panel->text(), expectedText(g));
    }

    // The panel alone: the list goes when the next hand starts, and the button with it.
    void theListGoesWithTheNextHand() {
        ReasoningPanel panel(nullptr);
        HandExplanations told;
        PublicPlay play;
        play.Seat = 1;
        // Card 17 is the seven of cups in the text expected below. The same number goes into the
        // full record, so both accounts describe one play.
        play.Played = 17;
        play.Left = {30};
        play.LeftSum = 10;
        DecisionRecord full;
        full.Seat = 1;
        full.Deal = 1;
        full.Played = 17;
        told.StartHand();
        // Takes the public account and the full record together. The panel shows the first while
        // the hand runs and lists the second only after EndHand.
        told.ComputerPlayed(play, full);
        panel.tell(told, English);
        QVERIFY(!panel.handButton()->isEnabled());
        QCOMPARE(panel.text().split(QLatin1Char('\n')).first(),
                 QStringLiteral("It laid down the seven of cups."));
        told.EndHand();
        // The panel is told again after each change to the explanations, and the button's state is
        // checked only after that.
        panel.tell(told, English);
        QVERIFY(panel.handButton()->isEnabled());
        panel.handButton()->click();
        QCOMPARE(panel.title(), QStringLiteral("The hand just played"));
        QCOMPARE(panel.text().split(QLatin1Char('\n')).mid(0, 2),
                 (QStringList{QStringLiteral("Deal 1, your opponent"),
                              QStringLiteral("It laid down the seven of cups.")}));
        // The list is still open here. A new hand must close it as well as disable the button, or
        // the panel would be left on a list with no way back.
        told.StartHand();
        panel.tell(told, English);
        QVERIFY(!panel.handButton()->isEnabled());
        QVERIFY(!panel.handButton()->isChecked());
        QCOMPARE(panel.title(), QStringLiteral("Your opponent's last play"));
    }

    void theHintFramesAndOpensThePanel() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        window.actionOf(w.NuovaPartita1)->trigger();
        // Whoever starts, computer plays are clicked through until it is the human's turn, when a
        // hint can be asked for.
        while (PlayerToMove(g.S) != g.S.HumanPlayer())
            QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
        QVERIFY(window.actionOf(w.Hint1)->isEnabled());
        QVERIFY(!window.reasoningPanel()->isVisible());
        window.actionOf(w.Hint1)->trigger();
        QVERIFY(window.reasoningPanel()->isVisible());
        QVERIFY(g.Reasoning.Hint());
        QCOMPARE(window.reasoningPanel()->title().toStdString(),
                 ReasoningTitle(*g.Reasoning.Hint(), g.Language));
        QCOMPARE(window.reasoningPanel()->text(), expectedText(g));
        int framed = 0;
        for (int i = 1; i <= 3; ++i) {
            // Compares every frame with the model, hidden ones included, so a frame left drawn by
            // mistake fails too.
            QCOMPARE(window.widgetOf(w.HintHandFrames[i])->isVisibleTo(window.centralWidget()),
                     w.HintHandFrames[i].visible);
            framed += w.HintHandFrames[i].visible;
        }
        // The hint points at exactly one card of the hand.
        QCOMPARE(framed, 1);
        for (int k = 1; k <= MaxTableSlots; ++k)
            QCOMPARE(window.widgetOf(w.HintTableFrames[k])->isVisibleTo(window.centralWidget()),
                     w.HintTableFrames[k].visible);
        // A hint only advises: no card has been chosen, so the button that confirms a play stays
        // hidden.
        QVERIFY(!w.BitBtn1.visible);
    }

    void theHumansPlayIsDrawnBeforeAComputerDecides() {
        MainWindow window(9);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        LookingPlayer looking;
        looking.window = &window;
        // Done before New Game, so that the very first decision already goes through the looking
        // player. The seats hold plain pointers to one shared object, and its counts cover all of
        // them.
        g.Seats.fill(&looking);
        window.actionOf(w.NuovaPartita1)->trigger();
        // Alternating human and computer plays matter here: a mismatch would be a human play made
        // in the model but not yet drawn when the next Decide runs.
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
