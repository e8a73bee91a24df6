/*
 * Checks that the dialog with a hand's scores draws what its model holds. A ScoredHand splits the
 * deck between two sides inside a Game and scores it, which leaves the result in the model
 * BtnBottomDlg. A ScoreDialog is built on that model, and refresh() carries it into the widgets.
 * The helpers then pair the model's controls with the widgets of the same object name and compare
 * them, so refresh() has to come after the last change to the model and before the comparison.
 */
#include "ui/score_dialog.h"

#include "game/scripted_person.h"
#include "play/game.h"
#include "scoring/hand_score.h"
#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include "modal_script.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// Lets a list of card numbers serve as a test data column, since addColumn and QFETCH need a type
// known to Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<int>)

namespace ventora::ui {
namespace {

// Ties a model control to the object name its widget must carry. The pointer borrows from the
// model, so the model has to outlive the list.
struct Named {
    QString name;
    const Control* control;
};

std::vector<Named> textControls(const ScoreDialogModel& d) {
    std::vector<Named> all = {{"Primiera_Loro", &d.Primiera_Loro}, {"Primiera_Nostra", &d.Primiera_Nostra}};
    // The null first entry shifts the array so that index and label number agree: labels[5] is
    // Label5. The loop below starts at 1 and skips it.
    const Control* labels[] = {nullptr,    &d.Label1,  &d.Label2,  &d.Label3,  &d.Label4,  &d.Label5,
                               &d.Label6,  &d.Label7,  &d.Label8,  &d.Label9,  &d.Label10, &d.Label11,
                               &d.Label12, &d.Label13, &d.Label14, &d.Label15, &d.Label16, &d.Label17};
    for (int i = 1; i <= 17; ++i) all.push_back({QStringLiteral("Label%1").arg(i), labels[i]});
    all.push_back({QStringLiteral("Label18"), &d.Label18});
    all.push_back({QStringLiteral("Label19"), &d.Label19});
    return all;
}

std::vector<Named> pictureControls(const ScoreDialogModel& d) {
    std::vector<Named> all;
    for (int i = 1; i <= 8; ++i) all.push_back({QStringLiteral("Prim%1").arg(i), &d.Prim[i]});
    for (int i = 1; i <= 20; ++i) all.push_back({QStringLiteral("Image%1").arg(i), &d.Image[i]});
    return all;
}

std::vector<Named> frameControls(const ScoreDialogModel& d) {
    return {{"Bevel1", &d.Bevel1}, {"Bevel2", &d.Bevel2}, {"Bevel3", &d.Bevel3}, {"Bevel4", &d.Bevel4},
            {"Bevel5", &d.Bevel5}, {"Bevel6", &d.Bevel6}, {"Bevel7", &d.Bevel7}};
}

// A finished hand: side 1 took exactly side1Cards, side 2 all the others.
struct ScoredHand {
    // Must stay declared before g: members are built in declaration order, and g's initialiser
    // takes person.
    ScriptedPerson person;
    Game g{person, std::make_unique<SeededRandom>(7)};

    ScoredHand(const std::vector<int>& side1Cards, int sweeps1, int sweeps2, int language, Rules rules = {}) {
        g.Language = language;
        g.S.HouseRules = rules;
        score(side1Cards, sweeps1, sweeps2);
    }

    // Splits the deck afresh at each call, so it can be used again on the same Game. Side 2 first
    // gets the whole deck, then the listed cards move over: {11, 21, 31} flips three cards and
    // leaves the rest with side 2. Card numbers must lie between 1 and CardsInDeck. An empty list
    // gives side 2 everything, and a repeated number changes nothing.
    void score(const std::vector<int>& side1Cards, int sweeps1, int sweeps2) {
        for (int c = 1; c <= CardsInDeck; ++c) {
            g.S.Captured[1][c] = false;
            g.S.Captured[2][c] = true;
        }
        for (int c : side1Cards) {
            g.S.Captured[1][c] = true;
            g.S.Captured[2][c] = false;
        }
        g.S.SweepCount[1] = sweeps1;
        g.S.SweepCount[2] = sweeps2;
        ScoreHand(g);
    }
};

// QImage comparison takes the pixel format into account, so both pictures are first brought to one
// format.
bool sameImage(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32) ==
           b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every control of the dialog shows what the model says: shown or hidden, its caption, its card.
void expectDrawsModel(const ScoreDialog& dialog, const ScoreDialogModel& model) {
    for (const Named& n : textControls(model)) {
        const auto* label = dialog.findChild<QLabel*>(n.name);
        QVERIFY2(label, qPrintable(n.name));
        QCOMPARE(label->text(), QString::fromStdString(n.control->caption));
        // Asks isHidden() and not isVisible(), because a child of a window that is not on screen
        // is never visible, whatever its own setting.
        QCOMPARE(!label->isHidden(), n.control->visible);
    }
    const QList<QPixmap>& cards = CardPictures::instance(pictureRatio(&dialog)).cardBitmaps();
    for (const Named& n : pictureControls(model)) {
        const auto* picture = dialog.findChild<QLabel*>(n.name);
        QVERIFY2(picture, qPrintable(n.name));
        QCOMPARE(!picture->isHidden(), n.control->visible);
        // NoPicture means an empty label and must not be used as an index into cards.
        if (n.control->picture == NoPicture)
            QVERIFY2(picture->pixmap().isNull(), qPrintable(n.name));
        else
            QVERIFY2(sameImage(picture->pixmap(), cards[n.control->picture]), qPrintable(n.name));
    }
    for (const Named& n : frameControls(model)) {
        const auto* frame = dialog.findChild<QFrame*>(n.name);
        QVERIFY2(frame, qPrintable(n.name));
        QCOMPARE(!frame->isHidden(), n.control->visible);
    }
}

class ScoreDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsTheScoredHand_data() {
        QTest::addColumn<std::vector<int>>("side1Cards");
        QTest::addColumn<int>("sweeps1");
        QTest::addColumn<int>("sweeps2");
        QTest::addColumn<int>("language");
        QTest::newRow("side 1 took every coin and two sweeps")
            << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 27, 37} << 2 << 0 << 1;
        // Card 7 is missing from the list, so score() leaves it with side 2.
        QTest::newRow("side 2 took the seven of coins, in English")
            << std::vector<int>{1, 3, 5, 11, 12, 21, 31, 32, 33, 40} << 0 << 1 << 2;
        QTest::newRow("side 1 holds no swords and no clubs")
            << std::vector<int>{2, 4, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << 0 << 6 << 1;
        QTest::newRow("side 1 took nothing") << std::vector<int>{} << 0 << 0 << 2;
    }

    void drawsTheScoredHand() {
        QFETCH(std::vector<int>, side1Cards);
        QFETCH(int, sweeps1);
        QFETCH(int, sweeps2);
        QFETCH(int, language);
        ScoredHand hand(side1Cards, sweeps1, sweeps2, language);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        dialog.refresh();
        expectDrawsModel(dialog, hand.g.BtnBottomDlg);
    }

    // The second hand lays the coins out afresh: nothing of the first may stay on the dialog.
    void redrawsForTheNextHand() {
        ScoredHand hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 0, 1);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        dialog.refresh();
        hand.score({11, 21, 31}, 0, 3);
        dialog.refresh();
        expectDrawsModel(dialog, hand.g.BtnBottomDlg);
        // Comparing dialog with model would also pass if both were wrong together, so some
        // outcomes are fixed here. Card 7 belongs to side 1 in the first hand and to side 2 in the
        // second: Image7 must be hidden and Image17 shown.
        QVERIFY(dialog.findChild<QLabel*>("Image7")->isHidden());
        QVERIFY(!dialog.findChild<QLabel*>("Image17")->isHidden());
        QVERIFY(dialog.findChild<QFrame*>("Bevel6")->isHidden());
    }

    void followsControlsTheModelChanges() {
        ScoredHand hand({7}, 0, 0, 1);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        // These edits come after the dialog is built and without a new scoring, so refresh() has
        // to read the model as it stands at that moment.
        hand.g.BtnBottomDlg.Label5.hide();
        hand.g.BtnBottomDlg.Label13.caption = std::to_string(9);
        hand.g.BtnBottomDlg.Prim[2].showPicture(CardBack);
        dialog.refresh();
        expectDrawsModel(dialog, hand.g.BtnBottomDlg);
    }

    void isAFixedTealWindow() {
        ScoredHand hand({}, 0, 0, 1);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Punteggi"));
        QCOMPARE(dialog.minimumSize(), QSize(px(729), px(469)));
        QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 128, 128));
        // The hint joins the minimise and maximise bits, so neither may be set.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // Every caption the scoring writes fits the room its label has.
    void captionsAreNotClipped_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Italian") << 1;
        QTest::newRow("English") << 2;
    }

    void captionsAreNotClipped() {
        QFETCH(int, language);
        // Gives the captions large figures to show: side 1 holds 23 cards, with 7, 17, 27 and 37
        // among them, and both sweep counts have two digits.
        ScoredHand hand({7, 17, 27, 37, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21},
                        12, 10, language);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        dialog.refresh();
        for (const Named& n : textControls(hand.g.BtnBottomDlg)) {
            const auto* label = dialog.findChild<QLabel*>(n.name);
            // Measured in the label's own font; size() respects line breaks, so the widest line
            // counts.
            const QSize needed = label->fontMetrics().size(0, label->text());
            QVERIFY2(needed.width() <= label->width(), qPrintable(n.name + ": " + label->text()));
            QVERIFY2(dialog.rect().contains(label->geometry()), qPrintable(n.name));
        }
    }

    // Re bello and napola get a line beside each side's coins only when the house rules count them.
    void showsTheHouseRulesLinesThatCount() {
        // Cards 1 to 5 run without a gap and 6 is missing, hence the "Napola = 5" expected below;
        // card 10 gives "Re bello = 1". Side 2 has neither 1 nor 10, so both its figures are 0.
        const std::vector<int> side1{1, 2, 3, 4, 5, 10, 17, 27};
        ScoredHand plain(side1, 0, 0, 2);
        // The lines are written as the dialog is drawn.
        plain.g.BtnBottomDlg.WriteFigures();
        QVERIFY(!plain.g.BtnBottomDlg.Label18.visible && !plain.g.BtnBottomDlg.Label19.visible);
        ScoredHand napola(side1, 0, 0, 2, Rules{.Napola = true});
        napola.g.BtnBottomDlg.WriteFigures();
        QCOMPARE(napola.g.BtnBottomDlg.Label18.caption, std::string("Napola = 5"));
        QCOMPARE(napola.g.BtnBottomDlg.Label19.caption, std::string("Napola = 0"));
        ScoredHand both(side1, 1, 0, 2, Rules{.KingOfCoins = true, .Napola = true});
        ScoreDialogModel& d = both.g.BtnBottomDlg;
        d.WriteFigures();
        QCOMPARE(d.Label18.caption, std::string("Re bello = 1     Napola = 5"));
        QCOMPARE(d.Label19.caption, std::string("Re bello = 0     Napola = 0"));
        ScoreDialog dialog(d);
        dialog.refresh();
        expectDrawsModel(dialog, d);
        const auto* line = dialog.findChild<QLabel*>(QStringLiteral("Label18"));
        QVERIFY(line && line->isVisibleTo(&dialog));
        // Kept clear of the side's coin heading.
        QVERIFY(
            !line->geometry().intersects(dialog.findChild<QLabel*>(QStringLiteral("Label3"))->geometry()));
        // Saves a picture of the dialog when the variable names a directory. Unset or empty, it is
        // skipped, and no check depends on it.
        if (const QByteArray dir = qgetenv("VENTORA_SHOTS"); !dir.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/score_dialog_house_rules.png"));
    }

    void okHasTheFocusAndCloses() {
        ScoredHand hand({}, 0, 0, 1);
        ScoreDialog dialog(hand.g.BtnBottomDlg);
        QWidget* focused = nullptr;
        // Has to be in place before showModal(), which does not return until the dialog closes.
        // The focus is noted before the click, as a click can itself move the focus to the button.
        testing::ModalScript script([&](QWidget* modal) {
            focused = modal->focusWidget();
            QTest::mouseClick(modal->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        dialog.showModal();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QStringLiteral("OKBtn"));
        QCOMPARE(qobject_cast<QPushButton*>(focused)->text(), QStringLiteral("OK"));
        QVERIFY(dialog.isHidden());
    }
};

} // namespace
} // namespace ventora::ui

// Supplies main() with a QApplication. The Q_OBJECT class is defined in this .cpp, so its
// generated moc code must be included after it.
QTEST_MAIN(ventora::ui::ScoreDialogTest)
#include "score_dialog_test.moc"
