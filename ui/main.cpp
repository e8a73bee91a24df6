// Ventora: the program's start-up. The game's defaults come with the main window, which creates the
// other windows and numbers every match it starts; then the event loop runs until the main window is
// closed. Nothing is read from the command line and nothing is saved.

#include "ui/main_window.h"
#include "ui/session_bus.h"

#include <QApplication>

int main(int argc, char** argv) {
    ventora::ui::doNotStartASessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    // No display name: Qt would append it to every window title ("Punteggi — Ventora").
    QApplication::setDesktopFileName(QStringLiteral("org.ventora.Ventora"));
    ventora::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
