#pragma once

#include "rules/consistency.h"
#include "rules/plays.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ventora::ui::testing {

// Presses Return in every modal window that opens, as a player who only uses the keyboard would: OK in
// the score dialog, Yes (the default) in a question.
class ReturnInEveryModal : public QObject {
  public:
    ReturnInEveryModal() { qApp->installEventFilter(this); }
    ~ReturnInEveryModal() override { qApp->removeEventFilter(this); }
    int answered = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow() && window->isModal()) {
            QTimer::singleShot(0, window, [this, window] {
                ++answered;
                QTest::keyClick(window, Qt::Key_Return);
            });
        }
        return false;
    }
};

inline bool humanToChoose(const MainWindowModel& w) {
    return w.Image19.clickable() && !w.BitBtn1.visible;
}

// Gives the window the keyboard, as a window manager does when a dialog over it closes, and waits
// until it has it.
inline bool activate(MainWindow& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Plays the match that runs to its end with the keyboard alone: the number keys and Return for the
// human's move (his rightmost card, 0 for a tenth, pressed twice where it can capture in two ways), Space
// after a computer player's move, Return for the score button and keypad Enter for Start Hand; Return in
// every dialog. Returns the number of the human's plays, or -1 when the match does not end.
inline int playMatchWithKeys(MainWindow& window) {
    ReturnInEveryModal answers;
    const MainWindowModel& w = window.game().Form1;
    const GameState& s = window.game().S;
    int humanPlays = 0;
    for (int steps = 0; w.InterrompiPartita1.enabled; ++steps) {
        if (steps == 2000 || (QApplication::activeWindow() != &window && !activate(window))) return -1;
        if (humanToChoose(w)) {
            const Qt::Key right = s.CardsInHand == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + s.CardsInHand);
            QTest::keyClick(&window, right);
            if (CapturesOf(window.game().S.CaptureOptions, 1) > 1) QTest::keyClick(&window, right);
            QTest::keyClick(&window, Qt::Key_Return);
            ++humanPlays;
        } else if (w.Inizio_Gioco.visible) {
            QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (w.BConta_Punti.visible) {
            QTest::keyClick(&window, Qt::Key_Return);
        } else {
            QTest::keyClick(&window, Qt::Key_Space);
        }
        if (CheckConsistency(s) != "") return -1;
    }
    return humanPlays;
}

} // namespace ventora::ui::testing
