// Measures how long the program takes to put its main window on screen: from the start of main() to
// the first paint of the window, for Ventora's main window and, to compare, for a minimal Qt Widgets
// window built the same way. One measurement per process, printed in microseconds, so that a script can
// alternate the two and take medians.

#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Quits the event loop at the first paint of the watched window.
class FirstPaint final : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    if (argc != 2 || (std::strcmp(argv[1], "ventora") != 0 && std::strcmp(argv[1], "minimal") != 0)) {
        std::fprintf(stderr, "usage: ventora-startup-bench ventora|minimal\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventora"));
    std::unique_ptr<QMainWindow> window;
    if (std::strcmp(argv[1], "ventora") == 0) {
        window = std::make_unique<ventora::ui::MainWindow>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"));
        window->setCentralWidget(new QLabel(QStringLiteral("Ventora")));
        window->resize(538, 445);
    }
    FirstPaint watch;
    window->installEventFilter(&watch);
    window->show();
    QApplication::exec();
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000));
    return 0;
}
