#include "ui/click_label.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace ventora::ui;

// The main window drawn from the game's screen model, and clicks on it turned into the game's handlers.
class MainWindowTest : public QObject {
    Q_OBJECT

    // Every control of the table as the window should show it.
    static std::vector<const Control*> tableControls(const MainWindowModel& w) {
        std::vector<const Control*> all = {&w.BitBtn1, &w.BitBtn2, &w.Inizio_Gioco, &w.BConta_Punti,
                                           &w.Label1,  &w.Label2,  &w.Label4,       &w.Ultima,
                                           &w.Bevel1,  &w.Image23};
        for (int k = 1; k <= MaxTableSlots; ++k) {
            all.push_back(w.TableSlots[k]);
            all.push_back(w.TableFrames[k]);
        }
        for (int p = 1; p <= 2; ++p)
            for (int i = 1; i <= 3; ++i) all.push_back(w.HandImages[p][i]);
        for (int i = 1; i <= 3; ++i) all.push_back(w.TurnIndicators[i]);
        return all;
    }

    static void expectMirrors(MainWindow& window) {
        const MainWindowModel& w = window.game().Form1;
        for (const Control* c : tableControls(w)) {
            QWidget* widget = window.widgetOf(*c);
            QVERIFY(widget);
            QCOMPARE(widget->isVisibleTo(widget->parentWidget()), c->visible);
            if (auto* card = qobject_cast<ClickLabel*>(widget))
                QCOMPARE(card->clickable(), c->enabled);
            else if (!qobject_cast<QLabel*>(widget))
                QCOMPARE(widget->isEnabled(), c->enabled);
            if (auto* button = qobject_cast<QPushButton*>(widget))
                QCOMPARE(button->text().toStdString(), c->caption);
            if (auto* label = qobject_cast<QLabel*>(widget); label && c->picture != NoPicture)
                QVERIFY(!label->pixmap().isNull());
        }
    }

  private slots:
    void takesItsIconOnceOnScreen() {
        MainWindow window(std::make_unique<SeededRandom>(5));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void startsEmptyAndLocksMenusDuringAMatch() {
        MainWindow window(std::make_unique<SeededRandom>(5));
        const MainWindowModel& w = window.game().Form1;
        expectMirrors(window);
        QVERIFY(!window.actionOf(w.InterrompiPartita1)->isEnabled());
        QVERIFY(window.actionOf(w.N11Points1)->isChecked());
        window.actionOf(w.NuovaPartita1)->trigger();
        expectMirrors(window);
        QVERIFY(!window.actionOf(w.NuovaPartita1)->isEnabled());
        QVERIFY(!window.actionOf(w.NumeroGiocatori1)->isEnabled());
        QVERIFY(window.actionOf(w.InterrompiPartita1)->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));
    }

    void clicksPlayThroughADeal() {
        MainWindow window(std::make_unique<SeededRandom>(9));
        window.show();
        const MainWindowModel& w = window.game().Form1;
        const GameState& s = window.game().S;
        window.actionOf(w.NuovaPartita1)->trigger();
        for (int play = 0; play < 6; ++play) {
            if (w.BitBtn2.visible) {
                QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
                QVERIFY(w.BitBtn1.visible);
                QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
            }
            expectMirrors(window);
            QCOMPARE(CheckConsistency(s), std::string());
        }
        QCOMPARE(s.DealNo, 1); // six plays finish the first deal
    }

    void disabledCardsIgnoreClicks() {
        MainWindow window(std::make_unique<SeededRandom>(3));
        window.show();
        const MainWindowModel& w = window.game().Form1;
        window.actionOf(w.NuovaPartita1)->trigger(); // player 1 moves first: the human waits
        const auto hands = window.game().S.Hands;
        QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
        QVERIFY(!w.BitBtn1.visible);
        QCOMPARE(window.game().S.Hands, hands);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
