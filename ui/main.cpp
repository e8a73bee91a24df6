// Ventora: the program's start-up. The game's defaults and its generator, seeded once from the clock,
// come with the main window, which creates the other windows; then the event loop runs until the main
// window is closed. Nothing is read from the command line and nothing is saved.

#include "ui/main_window.h"
#include "ui/session_bus.h"

#include <QApplication>

int main(int argc, char** argv) {
    ventora::ui::keepFromStartingASessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ventora"));
    ventora::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
