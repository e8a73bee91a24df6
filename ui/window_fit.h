#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where windows open and how large the table first is: every window opens whole on the screen it
// belongs to, and the table starts at a zoom that suits the screen.
namespace ventora::ui {

// The first zoom of the table: the largest whole or half step from 1 up whose window (the table at
// that zoom plus `chrome`, the menu bar and the frame) fits 80% of the available area; on a screen too
// small for that even at 1, the largest zoom up to 1 at which the window fits the area whole.
double initialZoom(QSize tableAtOne, QSize chrome, QSize available);

// The largest zoom at which the table plus `chrome` fits into `available`, in hundredths, rounded down.
double fittingZoom(QSize tableAtOne, QSize chrome, QSize available);

// The zoom steps of View > Zoom In / Zoom Out, smallest first.
inline constexpr double ZoomSteps[] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5};
// The next step above (up) or below (down) `now`, or `now` itself when there is none.
double nextZoomStep(double now, bool up);

// The available area of the screen a window belongs to: that of its parent window for a window not
// shown yet, the primary screen's when there is none.
QRect availableArea(const QWidget* window);

// Moves a window so that its frame lies wholly inside the available area of its screen, moving it
// as little as possible; a window larger than the area keeps its top-left corner inside.
void keepOnScreen(QWidget* window);

// The top-left position for a window of frame size `size` beside `anchor` (a frame rectangle) inside
// `area`: to its right at its top when there is room, else to its left, else at the area's right edge
// over the anchor; always inside the area.
QPoint besidePosition(QRect anchor, QSize size, QRect area, int gap);

} // namespace ventora::ui
