/*
 * Works out table zooms and window positions from the available area of a screen. The fitting
 * functions scale only the table and add the chrome at its fixed size, while the position
 * functions clamp a frame rectangle into the area. keepOnScreen() asks availableArea() for that
 * area; besidePosition() and the fitting functions receive it from the caller.
 */
#include "ui/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ventora::ui {
namespace {

QSize windowAt(QSize tableAtOne, QSize chrome, double zoom) {
    return QSize(static_cast<int>(std::lround(tableAtOne.width() * zoom)),
                 static_cast<int>(std::lround(tableAtOne.height() * zoom))) +
           chrome;
}

bool fits(QSize window, QSize room) {
    return window.width() <= room.width() && window.height() <= room.height();
}

} // namespace

// The tighter direction decides: an 800 by 600 table with 20 by 60 of chrome in 1000 by 700 allows
// 1.225 across but about 1.067 down, hence 1.06. Chrome larger than the area would make the zoom
// negative, so it stops at 0.
double fittingZoom(QSize tableAtOne, QSize chrome, QSize available) {
    if (tableAtOne.isEmpty()) return 1.0;
    const double across = double(available.width() - chrome.width()) / tableAtOne.width();
    const double down = double(available.height() - chrome.height()) / tableAtOne.height();
    return std::max(0.0, std::floor(std::min(across, down) * 100) / 100);
}

double initialZoom(QSize tableAtOne, QSize chrome, QSize available) {
    const QSize comfortable(available.width() * 4 / 5, available.height() * 4 / 5);
    if (!fits(windowAt(tableAtOne, chrome, 1.0), comfortable))
        return std::clamp(fittingZoom(tableAtOne, chrome, available), ZoomSteps[0], 1.0);
    double zoom = 1.0;
    while (fits(windowAt(tableAtOne, chrome, zoom + 0.5), comfortable)) zoom += 0.5;
    return zoom;
}

double nextZoomStep(double now, bool up) {
    // The tolerance keeps a zoom that is a rounding error away from a step from moving to that
    // same step.
    constexpr double Near = 0.005;
    if (up) {
        for (double step : ZoomSteps)
            if (step > now + Near) return step;
    } else {
        for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
            if (*it < now - Near) return *it;
    }
    return now;
}

QRect availableArea(const QWidget* window) {
    const QWidget* owner =
        window->isVisible() || !window->parentWidget() ? window : window->parentWidget()->window();
    const QScreen* screen = owner->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget* window) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    const QRect frame = window->frameGeometry();
    QPoint to = frame.topLeft();
    // right() is the last pixel inside, hence the + 1. The outer max() wins for a window wider
    // than the area, keeping its left edge inside.
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) window->move(window->pos() + (to - frame.topLeft()));
}

QPoint besidePosition(QRect anchor, QSize size, QRect area, int gap) {
    QPoint at(anchor.right() + 1 + gap, anchor.top());
    if (at.x() + size.width() > area.right() + 1) {
        // With an area 1920 wide from 0, an anchor from 1000 to 1599, gap 10 and width 400, the
        // right side would end at 2010, so the window goes to 590.
        const int left = anchor.left() - gap - size.width();
        at.setX(left >= area.left() ? left : area.right() + 1 - size.width());
    }
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

} // namespace ventora::ui
