#include "ui/help_viewer.h"

#include "rules/end_of_hand.h"
#include "rules/primiera.h"

#include "modal_script.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <map>
#include <vector>

namespace ventora::ui {
namespace {

// A card by suit (0 coins, 1 cups, 2 swords, 3 clubs) and rank 1..10.
int card(int suit, int rank) {
    return 10 * suit + rank;
}

std::vector<int> ranks(int suit, int from, int to) {
    std::vector<int> cards;
    for (int rank = from; rank <= to; ++rank) cards.push_back(card(suit, rank));
    return cards;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A primiera the help works out, as the whole of a hand's cards: Noi's pile (side 2), Loro holding every
// other card, so that the example is one a hand can end with; what the scoring makes of it; and the
// words with which each page states it.
struct WorkedPrimiera {
    const char* name;
    std::vector<int> noi;
    int noiTotal, loroTotal;
    OneBased<Card, 4> noiBest, loroBest;
    int pointTo; // the side that scores the primiera: 1 Loro, 2 Noi
    QStringList italian, english;
};

const std::vector<WorkedPrimiera>& workedPrimieras() {
    static const std::vector<WorkedPrimiera> examples = {
        {"the table",
         joined({{1, 2, 3, 4, 6, 7}, ranks(1, 1, 6), ranks(2, 1, 3), {card(3, 10)}}),
         65,
         78,
         {0, 7, 16, 21, 40},
         {0, 5, 17, 27, 37},
         1,
         {"21 + 18 + 16 + 10 = 65", "15 + 21 + 21 + 21 = 78", "Il 78 di Loro batte il 65 di Noi"},
         {"21 + 18 + 16 + 10 = 65", "15 + 21 + 21 + 21 = 78", "Loro's 78 beats Noi's 65"}},
        {"the five of swords besides",
         joined({{1, 2, 3, 4, 6, 7}, ranks(1, 1, 6), ranks(2, 1, 3), {card(2, 5), card(3, 10)}}),
         65,
         78,
         {0, 7, 16, 21, 40},
         {0, 5, 17, 27, 37},
         1,
         {"se Noi avesse anche il cinque di spade, la sua carta di spade resterebbe l'asso (16)"},
         {"had Noi also held the five of swords, its ace (16) would still be its swords card"}},
        {"no club at all",
         joined({ranks(0, 1, 7), ranks(1, 1, 7), ranks(2, 1, 7)}),
         63,
         51,
         {0, 7, 17, 27, 0},
         {0, 8, 18, 28, 37},
         2,
         {"nessun bastone fa 21 + 21 + 21 + 0 = 63", "fa 10 + 10 + 10 + 21 = 51",
          "la primiera va alla squadra senza bastoni"},
         {"no club at all has 21 + 21 + 21 + 0 = 63", "it has 10 + 10 + 10 + 21 = 51",
          "the side without clubs wins the primiera"}},
    };
    return examples;
}

QString pageText(int language) {
    HelpViewer viewer(language);
    // Lines of the source run together, as the page shows them.
    return viewer.browser()->toPlainText().simplified();
}

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    // Each language has its own page, with the rules, the keys and the options.
    void showsThePageOfTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("topics");
        QTest::newRow("Italian") << 1 << QStringLiteral("Guida di Ventora")
                                 << QStringList{"La distribuzione", "Le prese",     "Le scope", "Primiera",
                                                "Settebello",       "11, 16 o 21",  "Ctrl+N",   "Invio",
                                                "Spazio",           "Replay Match", "Chiudi"};
        QTest::newRow("English") << 2 << QStringLiteral("Ventora Help")
                                 << QStringList{"The deal",       "Capturing",    "Sweeps", "Primiera",
                                                "Seven of coins", "11, 16 or 21", "Ctrl+N", "Return",
                                                "Space",          "Replay Match", "Close"};
    }

    void showsThePageOfTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, topics);
        HelpViewer viewer(language);
        QCOMPARE(viewer.windowTitle(), title);
        QString text = viewer.browser()->toPlainText();
        for (QPushButton* button : viewer.findChildren<QPushButton*>()) text += button->text();
        for (const QString& topic : topics) QVERIFY2(text.contains(topic), qPrintable(topic));
    }

    // Every link of a page leads to a heading of the same page.
    void linksLeadSomewhere() {
        for (int language : {1, 2}) {
            HelpViewer viewer(language);
            const QString html = viewer.browser()->toHtml();
            static const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
            int links = 0;
            for (const auto& match : link.globalMatch(html)) {
                ++links;
                QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(match.captured(1))),
                         qPrintable(match.captured(1)));
            }
            QVERIFY(links >= 8);
        }
    }

    // Every worked primiera of the help is a hand that can end so, and the scoring code makes of it
    // what the page says, in both languages.
    void workedPrimieraMatchesTheScoring() {
        for (const WorkedPrimiera& e : workedPrimieras()) {
            GameState s(makeClockRandom());
            for (int c = 1; c <= CardsInDeck; ++c) {
                const bool noi = std::find(e.noi.begin(), e.noi.end(), c) != e.noi.end();
                s.Captured[2][c] = noi;
                s.Captured[1][c] = !noi;
            }
            const HandScore score = ScoreHand(s);
            QCOMPARE(score.PrimieraOf[2].Total, e.noiTotal);
            QCOMPARE(score.PrimieraOf[1].Total, e.loroTotal);
            QCOMPARE(score.PrimieraOf[2].Best, e.noiBest);
            QCOMPARE(score.PrimieraOf[1].Best, e.loroBest);
            QCOMPARE(score.PrimieraPoint[e.pointTo], 1);
            QCOMPARE(score.PrimieraPoint[3 - e.pointTo], 0);
            for (int language : {1, 2}) {
                const QString page = pageText(language);
                for (const QString& words : language == 1 ? e.italian : e.english)
                    QVERIFY2(page.contains(words), qPrintable(QStringLiteral("%1: %2").arg(e.name, words)));
            }
        }
    }

    // Every sum the pages write adds up, and every card of the primiera table is worth what the rules
    // give its rank.
    void sumsAndWorthsOfThePagesAreTrue() {
        const std::map<QString, int> rankOf = {{"ace", 1},    {"two", 2},     {"three", 3},   {"four", 4},
                                               {"five", 5},   {"six", 6},     {"seven", 7},   {"knave", 8},
                                               {"knight", 9}, {"king", 10},   {"asso", 1},    {"due", 2},
                                               {"tre", 3},    {"quattro", 4}, {"cinque", 5},  {"sei", 6},
                                               {"sette", 7},  {"fante", 8},   {"cavallo", 9}, {"re", 10}};
        static const QRegularExpression sum(QStringLiteral("(\\d+(?: \\+ \\d+)+) = (\\d+)"));
        static const QRegularExpression worth(QStringLiteral("\\b([a-z]+): (\\d+)\\b"));
        for (int language : {1, 2}) {
            const QString page = pageText(language);
            int sums = 0, worths = 0;
            for (const auto& m : sum.globalMatch(page)) {
                int total = 0;
                for (const QString& term : m.captured(1).split(QStringLiteral(" + "))) total += term.toInt();
                QVERIFY2(total == m.captured(2).toInt(), qPrintable(m.captured(0)));
                ++sums;
            }
            for (const auto& m : worth.globalMatch(page)) {
                const auto rank = rankOf.find(m.captured(1));
                if (rank == rankOf.end()) continue;
                QVERIFY2(PrimieraValue[rank->second] == m.captured(2).toInt(), qPrintable(m.captured(0)));
                ++worths;
            }
            QVERIFY(sums >= 4);
            QVERIFY(worths >= 8);
        }
    }

    void aMissingPageSaysSo() {
        HelpViewer viewer(QUrl(QStringLiteral("qrc:/help/nowhere.html")), 2);
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("could not be found")));
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("nowhere.html")));
    }

    void closesFromItsButton() {
        testing::ModalScript script([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        showHelp(nullptr, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

} // namespace
} // namespace ventora::ui

QTEST_MAIN(ventora::ui::HelpViewerTest)
#include "help_viewer_test.moc"
