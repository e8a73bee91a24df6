/*
 * Checks the window that lists the points of each hand of a match. A History fills a Game with a
 * finished series of hands and runs FormCreate and FormActivate on it, which prepares the model
 * PunteggioF. A ScoreHistoryWindow built on that model takes over its rows, column widths and card
 * at refresh(), and the tests read them back from the widgets by object name. Fixed parts such as
 * title, sizes, status panels and credits are checked without a refresh().
 */
#include "ui/score_history_window.h"

#include "game/scripted_person.h"
#include "play/game.h"
#include "scoring/score_history.h"
#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include "modal_script.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

// Needed for the noi and loro columns of the test data.
Q_DECLARE_METATYPE(std::vector<int>)

namespace ventora::ui {
namespace {

using Rows = QList<QStringList>;

// A match in which the hands ended with the given points, the window's columns sized as at start-up
// and the window opened, as the menu command does before showing it.
struct History {
    ScriptedPerson person;
    Game g{person, std::make_unique<SeededRandom>(3)};

    // Writes the points in the layout the game keeps: side 2 is noi, side 1 is loro, and hands
    // count from 1, so each list is one longer than the match and slot 0 holds no hand. With noi
    // {3, 1, 2}, HandHistory[2] has four entries and HandHistory[2][1] is 3. The loop runs over
    // noi and reads loro at the same index, so both must have the same length.
    History(const std::vector<int>& noi, const std::vector<int>& loro, int pointsToWin, int language) {
        g.S.PointsToWin = pointsToWin;
        g.Language = language;
        g.S.HandsPlayed = static_cast<int>(noi.size());
        g.S.HandHistory[2].resize(noi.size() + 1);
        g.S.HandHistory[1].resize(loro.size() + 1);
        for (std::size_t i = 0; i < noi.size(); ++i) {
            g.S.HandHistory[2][i + 1] = noi[i];
            g.S.HandHistory[1][i + 1] = loro[i];
        }
        // The order matters: the list width is set before FormCreate sizes the columns, and the
        // history is complete before FormActivate lists it.
        g.PunteggioF.ListWidth = ScoreHistoryModel::DesignListWidth;
        FormCreate(g.PunteggioF);
        FormActivate(g);
    }
};

// Reads the list as it is shown, the blank row and the total included, so that a whole match can
// be compared at once.
Rows listedRows(const QTreeWidget* list) {
    Rows rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
}

QTreeWidget* listOf(const ScoreHistoryWindow& window) {
    return window.findChild<QTreeWidget*>("Punti");
}

// The name must belong to an existing label, as the result of the lookup is used directly.
QString panelText(const ScoreHistoryWindow& window, const char* name) {
    return window.findChild<QLabel*>(name)->text();
}

class ScoreHistoryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheMatch_data() {
        QTest::addColumn<std::vector<int>>("noi");
        QTest::addColumn<std::vector<int>>("loro");
        QTest::addColumn<int>("pointsToWin");
        QTest::addColumn<int>("language");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("targetText");
        // The hands are followed by a blank row and the totals: 3 + 1 + 2 = 6 for noi and 1 + 4 +
        // 2 = 7 for loro. Three hands therefore make five rows.
        QTest::newRow("three hands")
            << std::vector<int>{3, 1, 2} << std::vector<int>{1, 4, 2} << 11 << 1
            << Rows{{"1", "3", "1"}, {"2", "1", "4"}, {"3", "2", "2"}, {"", "", ""}, {"Tot.", "6", "7"}}
            << QStringLiteral("Punteggio da raggiungere");
        QTest::newRow("one hand, in English") << std::vector<int>{2} << std::vector<int>{9} << 16 << 2
                                              << Rows{{"1", "2", "9"}, {"", "", ""}, {"Tot.", "2", "9"}}
                                              << QStringLiteral("Points to end the game");
        // With no hand played the list stays empty, without even the blank row and the total,
        // while the status panels are filled as usual.
        QTest::newRow("before the first hand") << std::vector<int>{} << std::vector<int>{} << 21 << 1
                                               << Rows{} << QStringLiteral("Punteggio da raggiungere");
    }

    void listsTheMatch() {
        QFETCH(std::vector<int>, noi);
        QFETCH(std::vector<int>, loro);
        QFETCH(int, pointsToWin);
        QFETCH(int, language);
        QFETCH(Rows, rows);
        QFETCH(QString, targetText);
        History history(noi, loro, pointsToWin, language);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        QCOMPARE(listedRows(listOf(window)), rows);
        QCOMPARE(panelText(window, "StatusPanel1"), targetText);
        QCOMPARE(panelText(window, "StatusPanel2"), QString::number(pointsToWin));
    }

    void alignsCaptionsLeftAndPointsRight() {
        // Mixes figures of one and two digits. The loop below also covers the blank row and the
        // total.
        History history({3, 10, 0}, {1, 4, 12}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        const QTreeWidget* list = listOf(window);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("N."));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Noi"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("Loro"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            QVERIFY(!(Qt::Alignment(item->textAlignment(0)) & Qt::AlignRight));
            for (int column : {1, 2}) QVERIFY(Qt::Alignment(item->textAlignment(column)) & Qt::AlignRight);
        }
        for (int column : {1, 2})
            QVERIFY(Qt::Alignment(list->headerItem()->textAlignment(column)) & Qt::AlignRight);
    }

    void sizesColumnsFromTheModel() {
        History history({1}, {2}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        const QTreeWidget* list = listOf(window);
        // The list counts its columns from 0 and the model from 1, hence column + 1. The model's
        // widths are in design units, which px() turns into pixels.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(list->columnWidth(column), px(history.g.PunteggioF.ColumnWidths[column + 1]));
        QCOMPARE(list->font().weight(), QFont::Bold);
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    // A long match needs the vertical scroll bar; the columns then narrow so that all three stay in view.
    void columnsFitTheListInALongMatch_data() {
        QTest::addColumn<int>("hands");
        QTest::newRow("a short match") << 3;
        QTest::newRow("a long match") << 20;
    }

    void columnsFitTheListInALongMatch() {
        QFETCH(int, hands);
        // Parentheses are essential: they make a vector of that many equal entries, where braces
        // would make one of just two elements.
        History history(std::vector<int>(hands, 12), std::vector<int>(hands, 10), 21, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        // The window must really be shown, because isVisible() on the scroll bar is false in a
        // hidden window and the layout may not have settled yet.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTreeWidget* list = listOf(window);
        // The limit of 10 merely separates the two data rows, 3 and 20 hands; it is not the exact
        // point at which the bar appears.
        QCOMPARE(list->verticalScrollBar()->isVisible(), hands > 10);
        // The viewport is what the scroll bar leaves free, so this holds only if the columns give
        // up that room.
        QVERIFY(list->header()->length() <= list->viewport()->width());
        // Narrowing may take at most a quarter of a column: one of 100 pixels must keep at least
        // 75.
        for (int column = 0; column < 3; ++column)
            QVERIFY(list->columnWidth(column) >= px(history.g.PunteggioF.ColumnWidths[column + 1]) * 3 / 4);
        window.close();
    }

    void showsTheDrawnCard() {
        History history({1}, {2}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        const int card = history.g.PunteggioF.Carta.picture;
        // Checked first because the number is used below as an index into the card bitmaps.
        QVERIFY(card >= 1 && card <= CardsInDeck);
        const QPixmap expected = CardPictures::instance(pictureRatio(&window)).cardBitmaps()[card];
        QCOMPARE(window.findChild<QLabel*>("Carta")->pixmap().toImage(), expected.toImage());
    }

    // Each opening lists every row once, and a caption edited in place is the game's own again.
    void reopeningListsEachRowOnce() {
        History history({3, 1, 2}, {1, 4, 2}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        // Changes the widget alone, not the model, so the next refresh() has to put "1" back.
        // Closing and opening again must also replace the rows: adding to the old ones would give
        // ten in place of five.
        listOf(window)->topLevelItem(0)->setText(0, QStringLiteral("edited"));
        FormDeactivate(history.g);
        FormActivate(history.g);
        window.refresh();
        QCOMPARE(listedRows(listOf(window)),
                 (Rows{{"1", "3", "1"}, {"2", "1", "4"}, {"3", "2", "2"}, {"", "", ""}, {"Tot.", "6", "7"}}));
    }

    void onlyCaptionsAreEditable() {
        History history({3}, {1}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        window.refresh();
        QTreeWidget* list = listOf(window);
        // The editable flag belongs to the whole row, not to one column. It is the delegate that
        // keeps the points fixed, by returning no editor for columns 1 and 2.
        QVERIFY(list->topLevelItem(0)->flags() & Qt::ItemIsEditable);
        QVERIFY(list->editTriggers() != QAbstractItemView::NoEditTriggers);
        const QStyleOptionViewItem option;
        QAbstractItemDelegate* delegate = list->itemDelegate();
        const QModelIndex caption = list->model()->index(0, 0);
        QWidget* editor = delegate->createEditor(list->viewport(), option, caption);
        QVERIFY(editor);
        // createEditor() hands the widget to its caller, so it is deleted here and does not linger
        // on the viewport.
        delete editor;
        for (int column : {1, 2})
            QVERIFY(!delegate->createEditor(list->viewport(), option, list->model()->index(0, column)));
    }

    void hasTwoStatusPanelsAndNoSizeGrip() {
        History history({}, {}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        const auto* bar = window.findChild<QStatusBar*>("StatusBar1");
        QVERIFY(bar);
        QVERIFY(!bar->isSizeGripEnabled());
        QCOMPARE(window.findChild<QLabel*>("StatusPanel1")->width(), px(200));
        QCOMPARE(window.findChild<QLabel*>("StatusPanel2")->width(), px(50));
        // The bar fills the bottom of the window: 298 + 20 = 318, the design height, over the full
        // width of 354.
        QCOMPARE(bar->geometry(), designRect(0, 298, 354, 20));
        // Each panel lies inside the bar and has room for a whole line, descenders included.
        for (const char* name : {"StatusPanel1", "StatusPanel2"}) {
            const auto* panel = window.findChild<QLabel*>(name);
            QVERIFY(bar->rect().contains(panel->geometry()));
            // contentsRect() leaves out the frame, so a border cannot eat into the room for the
            // text.
            QVERIFY2(panel->contentsRect().height() >= panel->fontMetrics().height(), name);
        }
    }

    void isAFixedWindowWithTheEmblem() {
        History history({}, {}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        QCOMPARE(window.windowTitle(), QStringLiteral("Punteggio"));
        QCOMPARE(window.minimumSize(), QSize(px(354), px(318)));
        QCOMPARE(window.maximumSize(), window.minimumSize());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 64, 64));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!window.findChild<QLabel*>("Image2")->pixmap().isNull());
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QStringLiteral("Ventora"));
    }

    void titleAndCreditsStayInsideTheWindow() {
        History history({}, {}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const auto* label = window.findChild<QLabel*>(name);
            QVERIFY2(window.rect().contains(label->geometry()), name);
            // Compares the width of the text in the label's own font, since a label can lie inside
            // the window and still cut its text short.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    void okCloses() {
        History history({3}, {1}, 11, 1);
        ScoreHistoryWindow window(history.g.PunteggioF);
        // Created before showModal(), which blocks until the script's click on the button closes
        // the window.
        testing::ModalScript script([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
        window.showModal();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // No refresh() was called here, so showModal() must fill the list itself: one hand, the
        // blank row and the total make three.
        QCOMPARE(listOf(window)->topLevelItemCount(), 3);
    }
};

} // namespace
} // namespace ventora::ui

// The moc include below has to follow the class, whose Q_OBJECT code is generated from this .cpp.
QTEST_MAIN(ventora::ui::ScoreHistoryWindowTest)
#include "score_history_window_test.moc"
