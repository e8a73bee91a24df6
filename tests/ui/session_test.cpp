// A session of play as a person has it, for the check that the program writes nothing and starts no
// session bus: run by tests/install/session_writes_nothing.sh on a private X server, under strace, with
// a fresh HOME. On its own it also checks that each step of the session happened.

#include "play/menu_commands.h"
#include "scoring/score_history.h"
#include "ui/colour_picker.h"
#include "ui/main_window.h"
#include "ui/session_bus.h"

#include "keyboard_play.h"
#include "modal_script.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace ventora::ui {
namespace {

class SessionTest : public QObject {
    Q_OBJECT

  private slots:
    void aSessionOfPlay() {
        MainWindow window;
        QVERIFY(testing::activate(window));
        const MainWindowModel& w = window.game().Form1;

        // A colour for the cloth, chosen in a dialog that offers no custom colours to save.
        bool offersCustomColours = true;
        testing::ModalScript pick([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            if (!dialog) return;
            offersCustomColours = false;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isVisible() && button->text().contains(QStringLiteral("Custom")))
                    offersCustomColours = true;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("Custom")))
                    offersCustomColours = true;
            dialog->setCurrentColor(QColor(0, 90, 40));
            dialog->accept();
        });
        window.actionOf(w.Interno)->trigger();
        QVERIFY(!offersCustomColours);
        QCOMPARE(w.ClothColour, (Rgb{0, 90, 40}));

        window.run(English1Click);
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(testing::playMatchWithKeys(window) > 0);

        for (const MenuItem* item : {&w.Punti21, &w.Contents1, &w.Info1}) {
            QVERIFY(testing::activate(window));
            bool shown = false;
            testing::ModalScript close([&](QWidget* modal) {
                shown = true;
                modal->close();
            });
            window.actionOf(*item)->trigger();
            QVERIFY(shown);
        }

        // File > Exit: the farewell, answered with Return, then the window closes.
        QVERIFY(testing::activate(window));
        testing::ReturnInEveryModal farewell;
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }));
        QCOMPARE(farewell.answered, 1);
    }
};

} // namespace
} // namespace ventora::ui

int main(int argc, char** argv) {
    ventora::ui::doNotStartASessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    ventora::ui::SessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_test.moc"
