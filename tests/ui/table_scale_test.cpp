#include "game/card_names.h"
#include "play/menu_commands.h"
#include "ui/about_box.h"
#include "ui/click_label.h"
#include "ui/colour_picker.h"
#include "ui/contrast.h"
#include "ui/layout_scale.h"
#include "ui/main_window.h"
#include "ui/reasoning_panel.h"
#include "ui/score_dialog.h"
#include "ui/window_fit.h"

#include "keyboard_play.h"
#include "modal_script.h"

#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace ventora;
using namespace ventora::ui;

// The table at any size and on any screen: zoom, the dragged edge, where windows open, and what the
// window adds to the layout (the match score, the partner's mark, the pacing option, the screen reader's
// names, the colours). CTest runs it on screens of several sizes.
class TableScaleTest : public QObject {
    Q_OBJECT

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static void expectOnScreen(QWidget* window, const char* what) {
        QVERIFY2(area().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves the screen %6x%7")
                                .arg(what)
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(area().width())
                                .arg(area().height())));
    }

    // Every placed widget of the table with its geometry, to compare two zooms.
    static QList<QPair<QWidget*, QRect>> placed(MainWindow& window) {
        QList<QPair<QWidget*, QRect>> all;
        for (QWidget* w : window.table()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->property("ventoraDesignRect").isValid()) all.append({w, w->geometry()});
        return all;
    }

    // Scaling by `ratio` keeps every widget where the layout puts it, rounded to the pixel.
    static void expectScaled(const QList<QPair<QWidget*, QRect>>& before, double ratio) {
        for (const auto& [widget, was] : before) {
            const QRect now = widget->geometry();
            const auto near = [&](int a, int b) { return std::abs(a - b * ratio) <= 1.0 + ratio; };
            QVERIFY2(near(now.x(), was.x()) && near(now.y(), was.y()) && near(now.width(), was.width()) &&
                         near(now.height(), was.height()),
                     qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
        }
    }

    // Each card shown is a picture of the size it is shown at, not a stretched smaller one.
    static void expectCrispCards(MainWindow& window) {
        const MainWindowModel& w = window.game().Form1;
        for (const Control* c : std::initializer_list<const Control*>{&w.Image19, &w.Image20, &w.Image21,
                                                                      w.TableSlots[1], w.TableSlots[2]}) {
            auto* label = static_cast<QLabel*>(window.widgetOf(*c));
            if (!c->visible) continue;
            const QPixmap picture = label->pixmap();
            const double dpr = label->devicePixelRatioF();
            QVERIFY(std::abs(picture.width() - label->width() * dpr) <= 2);
            QVERIFY(std::abs(picture.height() - label->height() * dpr) <= 2);
        }
    }

  private slots:
    void initialZoomSuitsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("expected");
        // The table at 1 on a 96 dpi screen, and a menu bar with a usual frame.
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.5;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.5;
        QTest::newRow("2560x1600") << QSize(2560, 1600) << 2.5;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.5;
        QTest::newRow("1024x600, 1 fits whole") << QSize(1024, 600) << 1.0;
        QTest::newRow("800x480, smaller than 1") << QSize(800, 480) << 0.98;
        QTest::newRow("tiny, the smallest step") << QSize(200, 150) << 0.5;
    }
    void initialZoomSuitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(double, expected);
        const QSize table(538, 423), chrome(16, 65);
        QCOMPARE(initialZoom(table, chrome, screen), expected);
    }

    void zoomStepsGoUpAndDown() {
        QCOMPARE(nextZoomStep(1.0, true), 1.25);
        QCOMPARE(nextZoomStep(1.0, false), 0.75);
        QCOMPARE(nextZoomStep(1.37, true), 1.5);
        QCOMPARE(nextZoomStep(1.37, false), 1.25);
        QCOMPARE(nextZoomStep(5.0, true), 5.0);
        QCOMPARE(nextZoomStep(0.5, false), 0.5);
    }

    void besideTheTableWhereTheScreenHasRoom_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room on the right") << QRect(100, 50, 500, 400) << QPoint(608, 50);
        QTest::newRow("room on the left only") << QRect(500, 50, 500, 400) << QPoint(92, 50);
        QTest::newRow("room nowhere") << QRect(300, 50, 600, 400) << QPoint(624, 50);
        QTest::newRow("low on the screen") << QRect(100, 500, 500, 400) << QPoint(608, 424);
    }
    void besideTheTableWhereTheScreenHasRoom() {
        QFETCH(QRect, anchor);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1024, 600);
        const QSize panel(400, 176);
        const QPoint at = besidePosition(anchor, panel, screen, 8);
        QCOMPARE(at, expected);
        QVERIFY(screen.contains(QRect(at, panel)));
    }

    // The main window, the reasoning panel and every dialog open whole on the screen.
    void everyWindowOpensWholeOnItsScreen() {
        MainWindow window(7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(area().contains(window.frameGeometry()));
        window.startMatch(10001);
        window.showReasoning();
        QVERIFY(QTest::qWaitForWindowExposed(window.reasoningPanel()));
        QTRY_VERIFY(area().contains(window.reasoningPanel()->frameGeometry()));
        expectOnScreen(window.reasoningPanel(), "the reasoning panel");
        const MainWindowModel& w = window.game().Form1;
        while (!testing::humanToChoose(w)) static_cast<QPushButton*>(window.widgetOf(w.BitBtn2))->click();
        static_cast<ClickLabel*>(window.widgetOf(w.Image21))->click();
        static_cast<QPushButton*>(window.widgetOf(w.BitBtn1))->click();
        expectOnScreen(window.reasoningPanel(), "the reasoning panel after a play");

        for (auto open : {&MainWindow::showScoreDialog, &MainWindow::showScoreHistory, &MainWindow::showAbout,
                          &MainWindow::openHelp}) {
            QString fault;
            testing::ModalScript look([&](QWidget* modal) {
                if (!area().contains(modal->frameGeometry())) fault = modal->windowTitle();
                modal->close();
            });
            (window.*open)();
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" leaves the screen")));
        }
    }

    // Zoom In and Zoom Out scale every widget of the table alike, the window takes the table's size,
    // and the pictures are drawn again at their new size.
    void zoomScalesTheWholeTable() {
        MainWindow window(7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startMatch(10002);
        window.actualSize();
        QCOMPARE(zoom(), 1.0);
        QCOMPARE(window.table()->size(),
                 QSize(int(std::lround(672 * screenScale())), int(std::lround(529 * screenScale()))));
        const auto atOne = placed(window);
        const int fontAtOne = window.widgetOf(window.game().Form1.BitBtn1)->font().pixelSize();
        window.zoomOut();
        QCOMPARE(zoom(), 0.75);
        expectScaled(atOne, 0.75);
        expectCrispCards(window);
        QTRY_COMPARE(window.table()->parentWidget()->size(), window.table()->size());
        window.zoomIn();
        window.zoomIn();
        QCOMPARE(zoom(), 1.25);
        expectScaled(atOne, 1.25);
        expectCrispCards(window);
        QCOMPARE(window.widgetOf(window.game().Form1.BitBtn1)->font().pixelSize(),
                 int(std::lround(fontAtOne / 1.0 * 1.25)));
        QTRY_VERIFY(area().contains(window.frameGeometry()));
        // Never beyond the screen.
        for (int i = 0; i < 12; ++i) window.zoomIn();
        QTRY_VERIFY(window.frameGeometry().height() <= area().height());
        QVERIFY(window.frameGeometry().width() <= area().width());
        window.actualSize();
    }

    // Dragging the edge to any size fits the table into it at one uniform zoom, centred, and the
    // pictures are drawn again at their size once the drag rests.
    void draggingTheEdgeFitsTheTable_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(901, 437);
        QTest::newRow("tall") << QSize(457, 577);
        QTest::newRow("odd") << QSize(777, 555);
    }
    void draggingTheEdgeFitsTheTable() {
        QFETCH(QSize, size);
        MainWindow window(7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startMatch(10003);
        window.actualSize();
        const auto atOne = placed(window);
        const QSize atOneSize = window.table()->size();
        window.resize(size);
        QWidget* stage = window.table()->parentWidget();
        QTRY_COMPARE(window.size(), size);
        const double expected = std::floor(std::min(stage->width() / double(atOneSize.width()),
                                                    stage->height() / double(atOneSize.height())) *
                                           100) /
                                100;
        QTRY_COMPARE(zoom(), expected);
        expectScaled(atOne, expected);
        const QRect table = window.table()->geometry();
        QVERIFY(stage->rect().contains(table));
        QVERIFY(std::abs(table.center().x() - stage->rect().center().x()) <= 1);
        QVERIFY(std::abs(table.center().y() - stage->rect().center().y()) <= 1);
        QTest::qWait(400);
        expectCrispCards(window);
        window.actualSize();
    }

    // The dialogs open at the table's zoom.
    void dialogsFollowTheZoom() {
        MainWindow window(7);
        window.actualSize();
        window.zoomIn();
        QSize shown;
        testing::ModalScript look([&](QWidget* modal) {
            shown = modal->size();
            modal->close();
        });
        window.showScoreDialog();
        QCOMPARE(shown, QSize(int(std::lround(729 * layoutScale())), int(std::lround(469 * layoutScale()))));
        window.actualSize();
    }

    // The match score stays on the table; with four players the partner's seat is marked.
    void matchScoreAndPartnerOnTheTable_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("english");
        QTest::newRow("2 players, Italian") << 2 << false;
        QTest::newRow("4 players, Italian") << 4 << false;
        QTest::newRow("4 players, English") << 4 << true;
    }
    void matchScoreAndPartnerOnTheTable() {
        QFETCH(int, players);
        QFETCH(bool, english);
        MainWindow window(7);
        window.show();
        window.run(players == 4 ? N4Giocatori1Click : N2Giocatori1Click);
        window.run(english ? English1Click : Italiano1Click);
        window.run(N16Points1Click);
        QVERIFY(!window.matchScore()->isVisible());
        window.startMatch(10004);
        window.game().S.MatchPoints[1] = 5;
        window.game().S.MatchPoints[2] = 3;
        window.render();
        QVERIFY(window.matchScore()->isVisible());
        const QString score = window.matchScore()->text();
        QVERIFY2(score.contains(QStringLiteral("Noi 3")) && score.contains(QStringLiteral("Loro 5")) &&
                     score.contains(english ? QStringLiteral("Match to 16") : QStringLiteral("Partita a 16")),
                 qPrintable(score));
        QCOMPARE(window.partnerMark()->isVisible(), players == 4);
        if (players == 4)
            QCOMPARE(window.partnerMark()->text(),
                     english ? QStringLiteral("Partner") : QStringLiteral("Compagno"));
        // A decided match keeps its final score on the table; the seats are empty by then.
        window.game().S.MatchResult = MatchWonBySide1;
        window.game().Form1.InterrompiPartita1.enabled = false;
        window.render();
        QVERIFY(window.matchScore()->isVisible());
        QVERIFY(!window.partnerMark()->isVisible());
    }

    // Continue by itself is off at start; on, it presses OK after a computer play through the same
    // click, and the match goes exactly as if the player had pressed it.
    void continuesByItselfOnlyWhenAsked() {
        MainWindow byHand(7), byItself(7);
        for (MainWindow* w : {&byHand, &byItself}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            w->startMatch(10005);
        }
        const MainWindowModel& w = byItself.game().Form1;
        QVERIFY(!byItself.continuesByItself());
        QVERIFY(w.BitBtn2.clickable()); // the first hand is led by the computer
        QTest::qWait(MainWindow::ContinuePauseMs * 3 / 2);
        QVERIFY(w.BitBtn2.clickable());
        QVERIFY(testing::humanToChoose(w) == false);

        QAction* option = byItself.findChild<QAction*>(QStringLiteral("ContinueByItself"));
        QVERIFY(option);
        option->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(testing::humanToChoose(w), MainWindow::ContinuePauseMs * 4);
        static_cast<QPushButton*>(byHand.widgetOf(byHand.game().Form1.BitBtn2))->click();
        QVERIFY(testing::humanToChoose(byHand.game().Form1));
        QCOMPARE(byItself.game().S.Hands, byHand.game().S.Hands);
        QCOMPARE(byItself.game().S.TableCards, byHand.game().S.TableCards);

        // Hidden, the window waits.
        static_cast<ClickLabel*>(byItself.widgetOf(w.Image21))->click();
        static_cast<QPushButton*>(byItself.widgetOf(w.BitBtn1))->click();
        QVERIFY(w.BitBtn2.clickable());
        byItself.hide();
        QTest::qWait(MainWindow::ContinuePauseMs * 3 / 2);
        QVERIFY(w.BitBtn2.clickable());
    }

    // Every card and button carries a name in the game's language, read through Qt's accessibility
    // interfaces; a face-down card never tells its face. Each play is told through the announcer.
    void screenReaderNamesAndAnnouncements() {
        MainWindow window(7);
        window.show();
        window.run(N4Giocatori1Click);
        window.startMatch(10006);
        const MainWindowModel& w = window.game().Form1;
        const GameState& s = window.game().S;
        const auto nameOf = [&](const Control& c) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.widgetOf(c));
            return face ? face->text(QAccessible::Name) : QString();
        };
        for (int language : {Italian, English}) {
            window.run(language == Italian ? Italiano1Click : English1Click);
            const Control* mine[] = {&w.Image19, &w.Image20, &w.Image21};
            for (int i = 1; i <= 3; ++i) {
                if (!mine[i - 1]->visible) continue;
                const QString expected = QString::fromStdString(CardName(s.Hands[4][i], language)) +
                                         (language == Italian ? QStringLiteral(", nella tua mano")
                                                              : QStringLiteral(", in your hand"));
                QCOMPARE(nameOf(*mine[i - 1]), expected);
            }
            for (int p = 1; p <= 3; ++p)
                for (int i = 1; i <= 3; ++i) {
                    const Control& card = *w.HandImages[p][i];
                    if (!card.visible || card.picture != CardBack) continue;
                    const QString name = nameOf(card);
                    QVERIFY2(name.startsWith(language == Italian ? QStringLiteral("carta coperta")
                                                                 : QStringLiteral("face-down card")),
                             qPrintable(name));
                    QVERIFY(!name.contains(QString::fromStdString(CardName(s.Hands[p][i], language))));
                }
            for (int k = 1; k <= 4; ++k)
                QVERIFY(nameOf(*w.TableSlots[k])
                            .endsWith(language == Italian ? QStringLiteral("sul tavolo")
                                                          : QStringLiteral("on the table")));
            for (const Control* button : {&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco})
                QVERIFY(!nameOf(*button).isEmpty());
        }
        // The partner's cards are named as the partner's.
        QVERIFY(nameOf(w.Image13).contains(QStringLiteral("partner")));

        // A computer player leads the match: its play has been told; the human's play is told too.
        QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(window.announcer());
        QVERIFY(announcer);
        QVERIFY2(announcer->text(QAccessible::Name).startsWith(QStringLiteral("L'avversario")),
                 qPrintable(announcer->text(QAccessible::Name)));
        while (!testing::humanToChoose(w)) static_cast<QPushButton*>(window.widgetOf(w.BitBtn2))->click();
        const Card played = s.Hands[4][3];
        static_cast<ClickLabel*>(window.widgetOf(w.Image21))->click();
        static_cast<QPushButton*>(window.widgetOf(w.BitBtn1))->click();
        const QString told = announcer->text(QAccessible::Name);
        QVERIFY2(told.startsWith(QStringLiteral("You ")) && told.contains(QStringLiteral(". The opponent")) &&
                     told.contains(QString::fromStdString(CardName(played, English))),
                 qPrintable(told));
    }

    // Option > Colour > Original colours undoes the player's colours; the line on the empty cloth
    // keeps a readable contrast on any cloth.
    void coloursComeBackAndTheHintStaysReadable() {
        MainWindow window(7);
        MainWindowModel& w = window.game().Form1;
        const Rgb cloth = w.ClothColour, background = w.BackgroundColour;
        w.ClothColour = {250, 250, 210};
        w.BackgroundColour = {10, 10, 10};
        window.actionOf(w.ColoriOriginali1)->trigger();
        QCOMPARE(w.ClothColour, cloth);
        QCOMPARE(w.BackgroundColour, background);

        for (int r = 0; r <= 255; r += 51)
            for (int g = 0; g <= 255; g += 51)
                for (int b = 0; b <= 255; b += 51) {
                    w.ClothColour = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                    window.render();
                    const QString style = window.startHint()->styleSheet();
                    const QColor text(style.section(QLatin1Char(':'), 1).remove(QLatin1Char(';')).trimmed());
                    QVERIFY2(text.isValid(), qPrintable(style));
                    const double ratio = contrastRatio(QColor(r, g, b), text);
                    QVERIFY2(ratio >= 4.5,
                             qPrintable(QStringLiteral("%1,%2,%3: %4").arg(r).arg(g).arg(b).arg(ratio)));
                }
    }

    // Qt's own dialogs speak the game's language, from Qt's translations on the system; the colour
    // dialog still offers no custom colours in Italian.
    void qtsOwnTextsFollowTheLanguage() {
        MainWindow window(7);
        window.run(Italiano1Click);
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (cancel == QStringLiteral("Cancel")) QSKIP("Qt's Italian translation is not installed");
        QCOMPARE(cancel, QStringLiteral("Annulla"));
        QColorDialog dialog;
        removeCustomColours(&dialog);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            QVERIFY2(button->isHidden() ||
                         !button->text().contains(QStringLiteral("personalizzat"), Qt::CaseInsensitive),
                     qPrintable(button->text()));
        window.run(English1Click);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TableScaleTest)
#include "table_scale_test.moc"
