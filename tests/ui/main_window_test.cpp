#include "play/match_number.h"
#include "play/menu_commands.h"
#include "rules/consistency.h"
#include "ui/click_label.h"
#include "ui/main_window.h"

#include "keyboard_play.h"
#include "modal_script.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace ventora;
using namespace ventora::ui;

using testing::activate;
using testing::humanToChoose;

// The main window drawn from the game's screen model; clicks, keys and menu commands turned into the
// game's handlers.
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

    static void showActive(MainWindow& window) { QVERIFY(activate(window)); }

    // What a choice of the human leaves in his HumanChoice, to compare a keyboard choice with a mouse one.
    static auto choice(const Game& g) {
        const HumanChoice& c = g.Choice;
        return std::tuple(c.SelectedHandCard, c.SelectedOption, c.CaptureChosen, c.OptionShown);
    }

  private slots:
    // Two items of one menu with the same access key would make the key cycle between them instead of
    // choosing one.
    void accessKeysAreUniqueWithinEachMenu() {
        MainWindow window(5);
        QList<QMenu*> menus;
        for (QAction* top : window.menuBar()->actions())
            if (top->menu()) menus.append(top->menu());
        menus.append(nullptr); // the menu bar itself
        for (int m = 0; m < menus.size(); ++m) {
            const QList<QAction*> actions = menus[m] ? menus[m]->actions() : window.menuBar()->actions();
            QSet<QChar> keys;
            for (QAction* a : actions) {
                if (a->menu() && !menus.contains(a->menu()) && menus[m]) menus.append(a->menu());
                const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
                if (amp < 0 || amp + 1 >= a->text().size()) continue;
                const QChar key = a->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(a->text()));
                keys.insert(key);
            }
        }
    }

    void takesItsIconOnceOnScreen() {
        MainWindow window(5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void startsEmptyAndLocksMenusDuringAMatch() {
        MainWindow window(5);
        const MainWindowModel& w = window.game().Form1;
        expectMirrors(window);
        QVERIFY(!window.actionOf(w.InterrompiPartita1)->isEnabled());
        QVERIFY(window.actionOf(w.N11Points1)->isChecked());
        window.actionOf(w.NuovaPartita1)->trigger();
        expectMirrors(window);
        QVERIFY(!window.actionOf(w.NuovaPartita1)->isEnabled());
        QVERIFY(!window.actionOf(w.NumeroGiocatori1)->isEnabled());
        QVERIFY(window.actionOf(w.InterrompiPartita1)->isEnabled());
    }

    void clicksPlayThroughADeal() {
        MainWindow window(9);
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
        MainWindow window(3);
        window.show();
        const MainWindowModel& w = window.game().Form1;
        window.actionOf(w.NuovaPartita1)->trigger(); // player 1 moves first: the human waits
        const auto hands = window.game().S.Hands;
        QTest::mouseClick(window.widgetOf(w.Image19), Qt::LeftButton);
        QVERIFY(!w.BitBtn1.visible);
        QCOMPARE(window.game().S.Hands, hands);
    }

    // The title carries the number of the match while it runs, and only then.
    void titleShowsTheMatchNumber() {
        MainWindow window(1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));
        window.startMatch(48213);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora — 48213"));
        QCOMPARE(window.matchNumber(), std::optional<int>(48213));
        testing::ModalScript yes([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        window.actionOf(window.game().Form1.InterrompiPartita1)->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));
        QCOMPARE(window.matchNumber(), std::nullopt);
    }

    // File > Replay Match asks for a number and deals that match again, as it was dealt the first time.
    void replayDealsTheMatchOfTheNumberTyped() {
        MainWindow first(2), replay(3);
        first.startMatch(48213);
        const MainWindowModel& w = replay.game().Form1;
        QAction* replayItem = nullptr;
        for (QAction* a : replay.findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Replay Match...")) replayItem = a;
        QVERIFY(replayItem);
        QString prompt;
        testing::ModalScript type([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog) return;
            prompt = dialog->labelText();
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("48213"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        replayItem->trigger();
        QCOMPARE(prompt, QStringLiteral("Numero della partita da rigiocare:"));
        QCOMPARE(replay.windowTitle(), QStringLiteral("Ventora — 48213"));
        QCOMPARE(replay.game().S.TableCards, first.game().S.TableCards);
        QCOMPARE(replay.game().S.Hands, first.game().S.Hands);
        QVERIFY(!replayItem->isEnabled());
        QVERIFY(w.InterrompiPartita1.enabled);
    }

    // A number out of range, or not a number, is shown as an error and starts nothing; it is never
    // cut or clamped into some other match.
    void replayRefusesANumberOutOfRange_data() {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"100000", "-1", "0", "12a", "", "99999999999"})
            QTest::newRow(typed) << typed;
    }
    void replayRefusesANumberOutOfRange() {
        QFETCH(QString, typed);
        MainWindow window(3);
        QAction* replayItem = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Replay Match...")) replayItem = a;
        QVERIFY(replayItem);
        QString error;
        testing::ModalScript type([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog) return;
            // The error box opens once the input has closed: answer it from its own loop.
            QTimer::singleShot(0, [&error] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    error = box->text();
                    box->accept();
                }
            });
            dialog->setTextValue(typed);
            dialog->accept();
        });
        replayItem->trigger();
        QVERIFY2(error.contains(QStringLiteral("da 1 a 99999")), qPrintable(error));
        QCOMPARE(window.matchNumber(), std::nullopt);
        QVERIFY(window.game().Form1.NuovaPartita1.enabled);
        QVERIFY(!window.game().Form1.InterrompiPartita1.enabled);
    }

    void menuShortcutsKeepTheCaptions() {
        MainWindow window(1);
        const MainWindowModel& w = window.game().Form1;
        const struct {
            const MenuItem* item;
            const char* caption;
            QKeySequence key;
        } items[] = {{&w.NuovaPartita1, "&New Game", QKeySequence(Qt::CTRL | Qt::Key_N)},
                     {&w.Esci1, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                     {&w.Contents1, "&Contents ...", QKeySequence(Qt::Key_F1)}};
        for (const auto& i : items) {
            QCOMPARE(window.actionOf(*i.item)->text(), QString::fromLatin1(i.caption));
            QCOMPARE(window.actionOf(*i.item)->shortcut(), i.key);
        }
    }

    // F1 opens the help in the language of the game.
    void helpKeyOpensTheHelpInTheLanguage() {
        MainWindow window(1);
        showActive(window);
        using Handler = void (*)(Game&);
        for (auto [setLanguage, title] : {std::pair<Handler, const char*>{Italiano1Click, "Guida di Ventora"},
                                          std::pair<Handler, const char*>{English1Click, "Ventora Help"}}) {
            window.run(setLanguage);
            showActive(window);
            QString shown;
            testing::ModalScript look([&](QWidget* modal) {
                shown = modal->windowTitle();
                modal->close();
            });
            QTest::keyClick(&window, Qt::Key_F1);
            QCOMPARE(shown, QString::fromUtf8(title));
        }
    }

    // Keys 1, 2 and 3 choose the human's cards as he sees them from the left, and a key pressed again
    // goes on through that card's captures: each sequence leaves the same choice as the same clicks.
    void numberKeysChooseCardsFromTheLeftAsClicksDo_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("1") << "1";
        QTest::newRow("2") << "2";
        QTest::newRow("3") << "3";
        QTest::newRow("1 1") << "11";
        QTest::newRow("3 3 3") << "333";
        QTest::newRow("2 3 2 2") << "2322";
    }

    void numberKeysChooseCardsFromTheLeftAsClicksDo() {
        QFETCH(QString, keys);
        for (int number : {7, 48213, 99999}) {
            MainWindow byKey(1), byMouse(1);
            showActive(byKey);
            byMouse.show();
            byKey.startMatch(number);
            byMouse.startMatch(number);
            const MainWindowModel& w = byKey.game().Form1;
            // Player 1 leads the first hand; after his move the human chooses from three cards.
            QTest::keyClick(&byKey, Qt::Key_Space);
            QTest::mouseClick(byMouse.widgetOf(byMouse.game().Form1.BitBtn2), Qt::LeftButton);
            QVERIFY(humanToChoose(w));
            Control MainWindowModel::*fromLeft[] = {&MainWindowModel::Image21, &MainWindowModel::Image20,
                                                    &MainWindowModel::Image19};
            for (QChar key : keys) {
                const int k = key.digitValue();
                QTest::keyClick(&byKey, Qt::Key(Qt::Key_0 + k));
                QTest::mouseClick(byMouse.widgetOf(byMouse.game().Form1.*fromLeft[k - 1]), Qt::LeftButton);
                QCOMPARE(choice(byKey.game()), choice(byMouse.game()));
                QCOMPARE(byKey.game().Choice.SelectedHandCard, 4 - k);
            }
        }
    }

    // With two cards left, 1 is the left one (hand position 2) and 3 chooses nothing.
    void numberKeysCountOnlyTheCardsShown() {
        MainWindow window(1);
        showActive(window);
        window.startMatch(31);
        const GameState& s = window.game().S;
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_1);
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(humanToChoose(window.game().Form1));
        QCOMPARE(s.CardsInHand, 2);
        QTest::keyClick(&window, Qt::Key_3);
        QVERIFY(!window.game().Form1.BitBtn1.visible);
        QTest::keyClick(&window, Qt::Key_1);
        QCOMPARE(window.game().Choice.SelectedHandCard, 2);
        QTest::keyClick(&window, Qt::Key_2);
        QCOMPARE(window.game().Choice.SelectedHandCard, 1);
    }

    // A hand dealt whole: the human's nine or ten cards lie within the table, clear of the buttons and
    // the prompt, each showing a strip of its own that a click chooses; the number keys (0 for a tenth)
    // choose them from the left; and a whole match plays with the keyboard alone.
    void aHandDealtWholeFitsAndPlaysByKeys_data() {
        QTest::addColumn<bool>("scientifico");
        QTest::newRow("scopone") << false;
        QTest::newRow("scientifico") << true;
    }

    void aHandDealtWholeFitsAndPlaysByKeys() {
        QFETCH(bool, scientifico);
        MainWindow window(5);
        showActive(window);
        window.run([scientifico](Game& g) {
            N4Giocatori1Click(g);
            SetHouseRules(g, Rules{.Scopone = !scientifico, .Scientifico = scientifico});
        });
        QVERIFY(window.game().S.HouseRules.Scientifico == scientifico);
        window.startMatch(77);
        const MainWindowModel& w = window.game().Form1;
        const GameState& s = window.game().S;
        for (int presses = 0; presses < 3 && !humanToChoose(w); ++presses)
            QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(humanToChoose(w));
        QCOMPARE(s.CardsInHand, scientifico ? 10 : 9);
        QVERIFY(!w.Ultima.visible);
        const QRect table = window.table()->rect();
        for (int pos = 1; pos <= s.CardsInHand; ++pos) {
            QWidget* card = window.widgetOf(*w.HandImages[4][pos]);
            QVERIFY(card->isVisible());
            QVERIFY(table.contains(card->geometry()));
            for (const Control* other : {&w.BitBtn1, &w.BitBtn2, &w.Label4, &w.Image24, &w.Ultima})
                QVERIFY(!card->geometry().intersects(window.widgetOf(*other)->geometry()));
            // Its left edge shows, the cards to its right lying over the rest.
            const QPoint strip = card->geometry().topLeft() + QPoint(3, card->height() / 2);
            QCOMPARE(window.table()->childAt(strip), card);
            QTest::mouseClick(card, Qt::LeftButton, {}, card->mapFromParent(strip));
            QCOMPARE(window.game().Choice.SelectedHandCard, pos);
        }
        for (int fromLeft = 1; fromLeft <= s.CardsInHand; ++fromLeft) {
            QTest::keyClick(&window, fromLeft == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + fromLeft));
            QCOMPARE(window.game().Choice.SelectedHandCard, s.CardsInHand + 1 - fromLeft);
            if (const QByteArray dir = qgetenv("VENTORA_SHOTS"); !dir.isEmpty() && fromLeft == 4)
                window.grab().save(QString::fromLocal8Bit(dir) + (scientifico ? "/scientifico" : "/scopone") +
                                   QStringLiteral("_fourth_card_chosen.png"));
        }
        const int humanPlays = testing::playMatchWithKeys(window);
        QVERIFY2(humanPlays >= 0, "the match does not end, or the state is inconsistent");
        // The card the last key chose is played by the first key of the match played on, uncounted.
        QCOMPARE(humanPlays + 1, s.CardsPerDeal * s.HandsPlayed);
    }

    // A whole match with the keyboard alone: Ctrl+N, the number keys, Return, Enter and Space on the
    // table, Return in every dialog that opens.
    void aWholeMatchWithTheKeyboardAlone() {
        MainWindow window(11);
        showActive(window);
        const GameState& s = window.game().S;
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window.matchNumber());
        const int humanPlays = testing::playMatchWithKeys(window);
        QVERIFY2(humanPlays >= 0, "the match does not end, or the state is inconsistent");
        QVERIFY(s.MatchResult == 1 || s.MatchResult == 2);
        QVERIFY(std::max(s.MatchPoints[1], s.MatchPoints[2]) >= s.PointsToWin);
        QCOMPARE(humanPlays, 18 * s.HandsPlayed);
        QVERIFY(window.actionOf(window.game().Form1.NuovaPartita1)->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));
    }

    // Between matches the empty cloth says how to start one, in the language of the game.
    void emptyClothSaysHowToStart() {
        MainWindow window(1);
        window.show();
        const auto hint = [&] {
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("New Game")) && label->isVisible())
                    return label->text();
            return QString();
        };
        QVERIFY(hint().startsWith(QStringLiteral("Per iniziare una partita")));
        window.run(English1Click);
        QVERIFY(hint().startsWith(QStringLiteral("To start a match")));
        window.startMatch(5);
        QVERIFY(hint().isEmpty());
    }

    // The last capture always fits its panel, however long the sum.
    void lastCaptureFitsItsPanel_data() {
        QTest::addColumn<QString>("sum");
        for (const char* sum : {"7 = 7", "8 = 6 + 1 + 1", "10 = 7 + 1 + 2", "10 = 8 + 1 + 1", "10=1+2+3+4"})
            QTest::newRow(sum) << QString::fromLatin1(sum);
    }

    void lastCaptureFitsItsPanel() {
        QFETCH(QString, sum);
        MainWindow window(1);
        window.show();
        MainWindowModel& w = window.game().Form1;
        w.Bevel1.show();
        w.Label2.show();
        // The values of the sum: the played card's, then the taken cards'.
        const QStringList values =
            QString(sum).replace(QLatin1Char('='), QLatin1Char('+')).split(QLatin1Char('+'));
        w.LastCapture = {values[0].trimmed().toInt(), int(values.size()) - 1, {}};
        for (int i = 1; i < values.size(); ++i) w.LastCapture.Taken[i - 1] = values[i].trimmed().toInt();
        window.render();
        auto* label = static_cast<QLabel*>(window.widgetOf(w.Label2));
        const QWidget* panel = window.widgetOf(w.Bevel1);
        QVERIFY(panel->geometry().contains(label->geometry()));
        QVERIFY(label->contentsRect().width() >=
                QFontMetrics(label->font()).horizontalAdvance(label->text()));
        QString digits = sum;
        digits.remove(QLatin1Char(' '));
        QString shown = label->text();
        QCOMPARE(shown.remove(QLatin1Char(' ')), digits);
    }

    // Every sweep marker lies over its header and over the marker to its left, so that the corner of
    // each card, where its index is, can be seen.
    void sweepMarkersShowTheirCorners() {
        MainWindow window(1);
        window.show();
        MainWindowModel& w = window.game().Form1;
        w.Image23.show();
        w.Image24.show();
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 5; ++i) w.SweepMarkers[side][i]->showPicture(10 * i + side);
        window.render();
        for (int side = 1; side <= 2; ++side) {
            for (int i = 1; i <= 5; ++i) {
                QWidget* marker = window.widgetOf(*w.SweepMarkers[side][i]);
                const QPoint corner = marker->geometry().topLeft() + QPoint(3, 3);
                QCOMPARE(marker->parentWidget()->childAt(corner), marker);
            }
        }
    }

    void captureFramesArePlain() {
        MainWindow window(1);
        window.show();
        MainWindowModel& w = window.game().Form1;
        for (Control* frame : {w.TableFrames[1], w.HandFrames[1]}) {
            frame->show();
            window.render();
            const QImage image = window.widgetOf(*frame)->grab().toImage();
            const QColor band = image.pixelColor(image.width() / 2, image.height() - 3);
            QVERIFY(band.red() > 200 && band.green() > 200 && band.blue() < 50);
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
