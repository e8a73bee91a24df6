#include "game/language.h"
#include "ui/house_rules_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace ventora::ui {
namespace {

QCheckBox* box(const HouseRulesDialog& d, const char* name) {
    return d.findChild<QCheckBox*>(QString::fromLatin1(name));
}

class HouseRulesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // With two players the deals of four are off and cannot be chosen, and the dialog says why; the
    // other rules are as they were.
    void theDealsOfFourNeedFourPlayers() {
        const Rules chosen{.Napola = true, .Scopone = true};
        HouseRulesDialog d(chosen, 2, English);
        d.show();
        for (const char* deal : {"Scopone", "Scientifico"}) {
            QVERIFY(!box(d, deal)->isEnabled());
            QVERIFY(!box(d, deal)->isChecked());
        }
        const auto* why = d.findChild<QLabel*>(QStringLiteral("FourPlayersOnly"));
        QVERIFY(why && why->isVisible());
        QVERIFY(why->text().contains(QStringLiteral("four players")));
        QCOMPARE(d.rules(), (Rules{.Napola = true}));
    }

    // For a shared table the players are chosen in the host's dialog: a table of four offers the deals,
    // a table of two says where to choose four.
    void aSharedTableOffersTheDealsForFour() {
        HouseRulesDialog two(Rules{.Scientifico = true}, 2, English, nullptr,
                             HouseRulesDialog::For::SharedTable);
        two.show();
        QVERIFY(!box(two, "Scientifico")->isEnabled());
        QCOMPARE(two.rules(), Rules{});
        QVERIFY(two.findChild<QLabel*>(QStringLiteral("FourPlayersOnly"))->text().contains("for the table"));
        HouseRulesDialog four(Rules{.Scientifico = true}, 4, Italian, nullptr,
                              HouseRulesDialog::For::SharedTable);
        four.show();
        QVERIFY(box(four, "Scientifico")->isEnabled());
        QCOMPARE(four.rules(), (Rules{.Scientifico = true}));
        QVERIFY(!four.findChild<QLabel*>(QStringLiteral("FourPlayersOnly")));
    }

    // With four both are offered, and checking one clears the other.
    void scoponeAndScientificoExcludeEachOther() {
        HouseRulesDialog d(Rules{.Scopone = true}, 4, Italian);
        d.show();
        QVERIFY(!d.findChild<QLabel*>(QStringLiteral("FourPlayersOnly")));
        QVERIFY(box(d, "Scopone")->isChecked());
        QTest::mouseClick(box(d, "Scientifico"), Qt::LeftButton);
        QVERIFY(box(d, "Scientifico")->isChecked());
        QVERIFY(!box(d, "Scopone")->isChecked());
        QCOMPARE(d.rules(), (Rules{.Scientifico = true}));
        QTest::mouseClick(box(d, "Scopone"), Qt::LeftButton);
        QCOMPARE(d.rules(), (Rules{.Scopone = true}));
        QTest::mouseClick(box(d, "Scopone"), Qt::LeftButton);
        QCOMPARE(d.rules(), Rules{});
    }

    // The title names the deal by its short name, in each language.
    void theCaptionNamesTheDeal() {
        QCOMPARE(houseRulesCaption(Rules{.KingOfCoins = true, .Scientifico = true}, English),
                 QStringLiteral("King of coins (re bello), Scopone scientifico"));
        QCOMPARE(houseRulesCaption(Rules{.Scopone = true}, Italian), QStringLiteral("Scopone"));
    }
};

} // namespace
} // namespace ventora::ui

QTEST_MAIN(ventora::ui::HouseRulesDialogTest)
#include "house_rules_dialog_test.moc"
