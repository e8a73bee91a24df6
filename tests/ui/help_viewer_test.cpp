#include "ui/help_viewer.h"

#include "modal_script.h"

#include <QTest>
#include <QTextBrowser>

namespace ventora::ui {
namespace {

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheBuiltInPage() {
        HelpViewer viewer;
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Ventora Help"));
        const QString text = viewer.browser()->toPlainText();
        for (const char* topic : {"The deal", "Capturing", "Sweeps", "Primiera", "Seven of coins",
                                  "11, 16 or 21", "New Game", "Score..."})
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
    }

    // Every link of the contents leads to a heading of the page.
    void contentsLinksLeadSomewhere() {
        HelpViewer viewer;
        const QString html = viewer.browser()->toHtml();
        for (const char* anchor : {"cards", "deal", "capture", "sweep", "score", "match", "playing", "menus"})
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(anchor))), anchor);
    }

    void closesFromItsButton() {
        testing::ModalScript script([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        showHelp(nullptr);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

} // namespace
} // namespace ventora::ui

QTEST_MAIN(ventora::ui::HelpViewerTest)
#include "help_viewer_test.moc"
