/*
 * Plays a real hand through the main window's handlers, then opens its review from the score
 * dialog and again from the menu, checking texts, row order and when the menu entry is enabled.
 * The chance bar is watched along the way, after each play and across a change of language. What a
 * modal review window shows is copied into a plain struct while it is open, and compared once it
 * has closed. A second test builds the review window directly from one hand-made play, so its
 * exact wording and percentages can be checked.
 */
#include "game/review_texts.h"
#include "modal_script.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "scoring/match_end.h"
#include "ui/chance_bar.h"
#include "ui/hand_review_window.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace ventora;
using namespace ventora::ui;

namespace {

// What the review window showed when it was looked at.
struct Seen {
    QString title, head, detail, detailAfterDown;
    QStringList costs;
    // Stays -1 if no review window was reached, which differs from the 0 of an empty list.
    int rows = -1;
    bool listHasFocus = false, closedByEscape = false;
};

// Looks at the review window that is open, moves down its list with the keyboard and closes it by Esc.
Seen lookAtReview(QWidget* modal) {
    Seen seen;
    // Another kind of modal gives null here, and the untouched Seen then fails the caller's
    // comparisons.
    auto* review = qobject_cast<HandReviewWindow*>(modal);
    if (!review) return seen;
    seen.title = review->windowTitle();
    seen.head = review->list()->headerItem()->text(1);
    seen.rows = review->list()->topLevelItemCount();
    for (int i = 0; i < seen.rows; ++i) seen.costs << review->list()->topLevelItem(i)->text(3);
    seen.detail = review->detail();
    seen.listHasFocus = review->focusWidget() == review->list();
    // The detail was read before this key, so the two copies differ only if moving the selection
    // refreshes the text.
    QTest::keyClick(review->list(), Qt::Key_Down);
    seen.detailAfterDown = review->detail();
    QTest::keyClick(review, Qt::Key_Escape);
    seen.closedByEscape = !review->isVisible();
    return seen;
}

// A number written by PercentText, in either language.
double percent(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('%'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

// QTest runs the private slots as tests; the helper stays outside them so that it is not run as
// one.
class HandReviewWindowTest : public QObject {
    Q_OBJECT

    // Plays the running hand to its score button through the handlers, the human always taking his
    // first card's first capture; after every handler the chance bar shows a chance between 0 and 1.
    static void playToTheScore(MainWindow& window, QStringList& barTexts) {
        const MainWindowModel& w = window.game().Form1;
        // The limit of 200 turns a match that no longer advances into a failure of the check after
        // the loop instead of a hang.
        for (int steps = 0; !w.BConta_Punti.visible && steps < 200; ++steps) {
            // Read before any handler runs, because the handlers change whose turn it is.
            const bool human = PlayerToMove(window.game().S) == window.game().S.HumanPlayer();
            if (human) {
                window.run(Image19Click);
                window.run(BitBtn1Click);
            } else {
                window.run(BitBtn2Click);
            }
            const ChanceBar* bar = window.chanceBar();
            QVERIFY(bar->isVisibleTo(&window));
            // Waiting here keeps the event loop running, and the chance is read only once the
            // window reports it settled.
            QVERIFY(QTest::qWaitFor([&] { return window.chancesSettled(); }, 60000));
            QVERIFY(bar->chance() >= 0.0 && bar->chance() <= 1.0);
            barTexts << bar->text();
        }
        QVERIFY(w.BConta_Punti.visible);
    }

  private slots:
    void reviewsTheHandFromTheScoreDialogAndTheMenu() {
        MainWindow window(11);
        const MainWindowModel& w = window.game().Form1;
        QAction* review = window.actionOf(w.ReviewHand1);
        QAction* chances = window.actionOf(w.ShowChances1);
        QVERIFY(review && chances);
        QCOMPARE(review->text(), QStringLiteral("Re&view Hand..."));
        QVERIFY(!review->isEnabled());
        QVERIFY(chances->isCheckable() && !chances->isChecked());
        window.startMatch(24680);
        QVERIFY2(!window.chanceBar()->isVisibleTo(&window), "off by default");
        chances->trigger();
        QVERIFY(chances->isChecked());
        QVERIFY(window.chanceBar()->isVisibleTo(&window));
        QVERIFY(QTest::qWaitFor([&] { return window.chancesSettled(); }, 60000));
        QVERIFY(window.chanceBar()->text().startsWith(QStringLiteral("Vittoria: ")));

        QStringList barTexts;
        playToTheScore(window, barTexts);
        QVERIFY2(!review->isEnabled(), "the hand is not scored yet");
        // A bar that never changed would leave a single text here.
        QStringList distinct = barTexts;
        distinct.removeDuplicates();
        QVERIFY2(distinct.size() > 5, "the bar follows the plays");

        Seen fromDialog;
        bool buttonReady = false;
        // The results are stored and checked after the dialog has closed: a failing QVERIFY in
        // here would return before the Return key is sent.
        testing::ModalScript score([&](QWidget* dialog) {
            auto* button = dialog->findChild<QPushButton*>(QStringLiteral("ReviewBtn"));
            buttonReady = button && button->isVisible() && button->isEnabled() &&
                          button->text() == QStringLiteral("Rivedi...");
            if (button) {
                // This script must exist before the click, since the review opens, is read and
                // closes while click() is still running.
                testing::ModalScript look([&](QWidget* modal) { fromDialog = lookAtReview(modal); });
                button->click();
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        window.run(BConta_PuntiClick);
        QVERIFY(buttonReady);
        QCOMPARE(fromDialog.title, QStringLiteral("Rivedi la mano"));
        QCOMPARE(fromDialog.head, QStringLiteral("Hai giocato"));
        QCOMPARE(fromDialog.rows, 18);
        QVERIFY(fromDialog.listHasFocus);
        QVERIFY(fromDialog.closedByEscape);
        QVERIFY(fromDialog.detail.startsWith(QStringLiteral("Smazzata ")));
        QVERIFY2(fromDialog.detail != fromDialog.detailAfterDown, "the arrow keys choose another play");
        // Compares neighbours only, and a pair with a dash, the mark of an unweighed play, is
        // passed over.
        for (int i = 1; i < fromDialog.costs.size(); ++i)
            if (fromDialog.costs[i] != QStringLiteral("—") && fromDialog.costs[i - 1] != QStringLiteral("—"))
                QVERIFY2(percent(fromDialog.costs[i - 1]) >= percent(fromDialog.costs[i]),
                         qPrintable(fromDialog.costs.join(QLatin1Char(' '))));
        // The rows are those of the review itself, costliest first.
        const std::vector<ReviewedPlay> plays = window.game().Review.review();
        QCOMPARE(static_cast<int>(plays.size()), 18);
        // Holds only while the window is still Italian, so it comes before the switch to English.
        QCOMPARE(
            fromDialog.costs.front(),
            QString::fromStdString(plays.front().Weighed ? PercentText(plays.front().Cost, Italian) : "—"));

        QVERIFY(review->isEnabled());
        window.run(English1Click);
        Seen fromMenu;
        {
            // The braces end this script's life before the later steps.
            testing::ModalScript look([&](QWidget* modal) { fromMenu = lookAtReview(modal); });
            review->trigger();
        }
        QCOMPARE(fromMenu.title, QStringLiteral("Review Hand"));
        QCOMPARE(fromMenu.head, QStringLiteral("You played"));
        QCOMPARE(fromMenu.rows, 18);
        QVERIFY(fromMenu.detail.startsWith(QStringLiteral("Deal ")));
        QVERIFY(window.chanceBar()->text().startsWith(QStringLiteral("Win: ")));

        window.run(Inizio_GiocoClick);
        QVERIFY2(!review->isEnabled(), "a new hand has nothing to review yet");
        // The second trigger unchecks the option, which hides the bar again.
        chances->trigger();
        QVERIFY(!window.chanceBar()->isVisibleTo(&window));
    }

    void drawsTheTableOfEachPlay() {
        // The small table paints the cards of a play; an empty review says so.
        ReviewedPlay play;
        // Cards count ten to a suit: 3 is the three of coins, 14 the four of cups, 17 the seven of
        // cups and 22 the two of swords. Move{2, 0} is the second card of the hand, 22, with no
        // capture; Move{1, 1} is the first, 17, with its first capture, 3 + 4 = 7.
        play.Order = 1;
        play.DealNo = 2;
        play.Table = {3, 14, 25};
        play.Hand = {17, 22, 39};
        play.Played = Move{2, 0};
        play.PlayedCard = 22;
        play.Choice = Move{1, 1};
        play.ChoiceCard = 17;
        play.ChoiceTook = {3, 14};
        play.Weighed = play.PlayedWeighed = true;
        play.PlayedValue = 0.4;
        play.ChoiceValue = 0.55;
        // Set by hand to agree with the two values: 0.55 - 0.40 = 0.15, shown as 15.0%.
        play.Cost = 0.15;
        HandReviewWindow window({play}, English);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.list()->topLevelItem(0)->text(1), QStringLiteral("lays the two of swords down"));
        QCOMPARE(window.list()->topLevelItem(0)->text(2),
                 QStringLiteral("seven of cups takes three of coins and four of cups"));
        QCOMPARE(window.list()->topLevelItem(0)->text(3), QStringLiteral("15.0%"));
        QVERIFY(window.detail().contains(QStringLiteral("40.0% with your play, 55.0% with its own")));
        const QImage picture = window.table()->grab().toImage();
        QSet<QRgb> colours;
        // Every third pixel each way is enough to tell many-coloured cards from a nearly plain
        // cloth.
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 20, "cards are drawn on the cloth");

        // Never shown: the message must be there without a paint or a selected row.
        HandReviewWindow empty({}, Italian);
        QCOMPARE(empty.detail(), QStringLiteral("Nessuna giocata da rivedere."));
    }
};

QTEST_MAIN(HandReviewWindowTest)
#include "hand_review_window_test.moc"
