#include "ui/main_window.h"

#include "modal_script.h"
#include "rules/plays.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace ventora;
using namespace ventora::ui;

namespace {

// A player that searches until it is let go or told to stop (never longer than a while, so that a
// broken test fails instead of hanging), then plays as the classic player.
struct SlowPlayer : Strategy {
    std::atomic<int> started{0};
    std::atomic<bool> release{false}, sawStop{false};

    bool Searches() const override { return true; }
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return ChooseComputerMove(v, why);
    }
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override {
        ++started;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!release && !budget.stopped() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawStop = budget.stopped();
        return ChooseComputerMove(v, why);
    }
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Starts a match in which every computer seat is the slow player, and plays the human's card if he
// leads, so that a computer seat is deciding.
void startThinking(MainWindow& window, SlowPlayer& slow) {
    Game& g = window.game();
    const MainWindowModel& w = g.Form1;
    g.Seats.fill(&slow);
    window.actionOf(w.NuovaPartita1)->trigger();
    if (PlayerToMove(g.S) == g.S.HumanPlayer()) {
        QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
        QTest::mouseClick(window.widgetOf(w.BitBtn1), Qt::LeftButton);
    }
}

} // namespace

// A computer seat's search runs off the GUI thread: the window paints and answers meanwhile, and Stop
// Game or closing the window ends the search at once.
class ComputerThinkingTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowAnswersWhileAComputerSeatThinks() {
        SlowPlayer slow;
        MainWindow window(4);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        startThinking(window, slow);
        QTRY_COMPARE(slow.started.load(), 1);
        const int p = PlayerToMove(g.S);
        QCOMPARE(g.Thinking, p);
        const auto table = g.S.TableCards;

        bool fired = false;
        QTimer::singleShot(10, &window, [&] { fired = true; });
        QTRY_VERIFY(fired);
        PaintCounter counter;
        window.table()->installEventFilter(&counter);
        window.table()->update();
        QTRY_VERIFY(counter.paints > 0);
        // OK waits for the move: a click on it, or on the pointing hand, does nothing yet.
        QVERIFY(w.BitBtn2.visible);
        QVERIFY(!window.widgetOf(w.BitBtn2)->isEnabled());
        QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
        QCOMPARE(PlayerToMove(g.S), p);
        QCOMPARE(g.S.TableCards, table);
        QCOMPARE(slow.started.load(), 1);

        slow.release = true;
        QTRY_VERIFY(w.BitBtn2.enabled);
        QVERIFY(!slow.sawStop);
        QCOMPARE(g.Thinking, 0);
        QCOMPARE(g.Reasoning.LastPlay().Seat, p);
        QVERIFY(window.widgetOf(w.BitBtn2)->isEnabled());
        QTest::mouseClick(window.widgetOf(w.BitBtn2), Qt::LeftButton);
        QVERIFY(PlayerToMove(g.S) != p);
    }

    void stopGameEndsTheSearchAtOnce() {
        SlowPlayer slow;
        MainWindow window(4);
        window.show();
        Game& g = window.game();
        const MainWindowModel& w = g.Form1;
        startThinking(window, slow);
        QTRY_COMPARE(slow.started.load(), 1);
        testing::ModalScript yes([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        window.actionOf(w.InterrompiPartita1)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(slow.sawStop, 2000);
        QCOMPARE(g.Thinking, 0);
        QVERIFY(!w.BitBtn2.visible);
        // The stopped search's move never lands on the table.
        const auto table = g.S.TableCards;
        QTest::qWait(100);
        QCOMPARE(g.S.TableCards, table);
        QCOMPARE(PlayerToMove(g.S), 0);

        // The next match thinks again, and its move is carried out.
        slow.sawStop = false;
        startThinking(window, slow);
        QTRY_COMPARE(slow.started.load(), 2);
        slow.release = true;
        QTRY_VERIFY(w.BitBtn2.clickable());
        QVERIFY(!slow.sawStop);
    }

    void closingTheWindowEndsTheSearch() {
        SlowPlayer slow;
        auto window = std::make_unique<MainWindow>(4);
        window->show();
        startThinking(*window, slow);
        QTRY_COMPARE(slow.started.load(), 1);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(slow.sawStop, 2000);
        window.reset();
    }
};

QTEST_MAIN(ComputerThinkingTest)
#include "computer_thinking_test.moc"
