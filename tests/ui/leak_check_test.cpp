// One hand played through the real window, its score dialog and a stopped match, in a build with the
// leak sanitizer: every allocation of the window, its dialogs and the platform plugin must be freed or
// still reachable when the program ends, where the sanitizer checks. Run on an X server (Xvfb) with
// the platform plugin of a desktop, and offscreen.

#include "ui/main_window.h"
#include "ui/session_bus.h"

#include "modal_script.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace ventora::ui;

namespace {

// Presses the default button of whatever modal window is up: OK in the score dialog, Yes in a question.
void pressDefault(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QTest::mouseClick(box->defaultButton() ? box->defaultButton() : box->buttons().front(),
                          Qt::LeftButton);
        return;
    }
    for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->isDefault() || b->text().contains(QStringLiteral("OK"))) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    modal->close();
}

} // namespace

class LeakCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void oneWindowedHand() {
        auto window = std::make_unique<MainWindow>(21);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const MainWindowModel& w = window->game().Form1;
        window->actionOf(w.NuovaPartita1)->trigger();
        for (int clicks = 0; !w.BConta_Punti.visible; ++clicks) {
            QVERIFY2(clicks < 200, "the hand does not end");
            if (w.BitBtn2.visible) {
                QTest::mouseClick(window->widgetOf(w.BitBtn2), Qt::LeftButton);
            } else {
                QTest::mouseClick(window->widgetOf(w.Image19), Qt::LeftButton);
                QTest::mouseClick(window->widgetOf(w.BitBtn1), Qt::LeftButton);
            }
        }
        {
            testing::ModalScript okScoreDialog(pressDefault);
            QTest::mouseClick(window->widgetOf(w.BConta_Punti), Qt::LeftButton);
        }
        QCOMPARE(window->game().S.HandsPlayed, 1);
        {
            testing::ModalScript yes(pressDefault);
            window->actionOf(w.InterrompiPartita1)->trigger();
        }
        QVERIFY(w.NuovaPartita1.enabled);
        window.reset();
    }
};

int main(int argc, char** argv) {
    doNotStartASessionBus(); // as the program does at start-up
    QApplication app(argc, argv);
    LeakCheckTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "leak_check_test.moc"
