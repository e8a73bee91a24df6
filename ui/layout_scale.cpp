/*
 * Converts layout figures, given in design pixels, to screen pixels and lets a finished widget
 * tree follow a change of zoom. The scale is a screen part, fixed at first use, times one zoom
 * shared by the whole program. Placing a widget or giving it a font stores the unscaled figures as
 * properties on it; rescaleTree reads them back, so setZoom has to come first.
 */
#include "ui/layout_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ventora::ui {
namespace {

constexpr char DesignRectProperty[] = "ventoraDesignRect";
constexpr char DesignFontProperty[] = "ventoraDesignFontPixels";
// The font a fitted label starts from before narrowing its text (dialog_parts, the table's sum).
constexpr char BaseFontProperty[] = "ventoraBaseFont";

double zoomFactor = 1.0;

} // namespace

double screenScale() {
    // Computed once, on the first call: 96 DPI gives 0.8 and 144 gives 1.2. A call before the
    // application exists finds no screen and fixes 0.8 for the run.
    static const double scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        return dpi > 0 ? dpi / 120.0 : 0.8;
    }();
    return scale;
}

double zoom() {
    return zoomFactor;
}

void setZoom(double factor) {
    // std::clamp would let NaN through and spoil every later size.
    if (!std::isfinite(factor)) return;
    zoomFactor = std::clamp(factor, MinZoom, MaxZoom);
}

double layoutScale() {
    return screenScale() * zoomFactor;
}

int px(int designPixels) {
    return static_cast<int>(std::lround(designPixels * layoutScale()));
}

QRect designRect(int left, int top, int width, int height) {
    // Each figure is rounded by itself, so edges can differ by a pixel: at scale 0.8, left 3 and
    // width 3 end at 2 + 2 = 4, while px(6) is 5.
    return QRect(px(left), px(top), px(width), px(height));
}

QFont designFont(const QString& family, int heightPixels, bool bold, bool underline) {
    QFont font(family);
    // The old Windows faces are not on this platform; fall back on a plain sans-serif of the same size.
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, px(heightPixels)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void placeAtDesign(QWidget* widget, QRect design) {
    widget->setProperty(DesignRectProperty, design);
    widget->setGeometry(designRect(design.left(), design.top(), design.width(), design.height()));
}

void setDesignFont(QWidget* widget, const QString& family, int heightPixels, bool bold, bool underline) {
    widget->setProperty(DesignFontProperty, heightPixels);
    widget->setFont(designFont(family, heightPixels, bold, underline));
}

void rescaleTree(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QVariant design = w->property(DesignRectProperty);
        if (design.isValid()) {
            const QRect r = design.toRect();
            w->setGeometry(designRect(r.left(), r.top(), r.width(), r.height()));
        }
        const QVariant height = w->property(DesignFontProperty);
        if (!height.isValid()) continue;
        const int pixels = std::max(1, px(height.toInt()));
        QFont font = w->font();
        font.setPixelSize(pixels);
        w->setFont(font);
        // The label's current font may be narrowed; fitSum starts again from this stored one, so
        // it needs the new height too.
        if (QVariant base = w->property(BaseFontProperty); base.isValid()) {
            QFont baseFont = base.value<QFont>();
            baseFont.setPixelSize(pixels);
            w->setProperty(BaseFontProperty, baseFont);
        }
    }
}

} // namespace ventora::ui
