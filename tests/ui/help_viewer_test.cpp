#include "ui/help_viewer.h"

#include "modal_script.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace ventora::ui {
namespace {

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
