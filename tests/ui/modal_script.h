#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ventora::ui::testing {

// Drives the next modal window from inside its own event loop: once exec() has shown it, the action
// runs on it. Should the action fail to close it, a watchdog closes it after a while, so that a broken
// test fails instead of hanging. Both timers die with the script.
class ModalScript {
  public:
    explicit ModalScript(std::function<void(QWidget*)> action) {
        QTimer::singleShot(0, &context_, [action = std::move(action)] {
            if (QWidget* modal = QApplication::activeModalWidget()) action(modal);
        });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog_.start(10000);
    }

  private:
    QObject context_;
    QTimer watchdog_;
};

} // namespace ventora::ui::testing
