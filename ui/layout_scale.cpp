#include "ui/layout_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ventora::ui {

double layoutScale() {
    static const double scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        return dpi > 0 ? dpi / 120.0 : 0.8;
    }();
    return scale;
}

int px(int designPixels) {
    return static_cast<int>(std::lround(designPixels * layoutScale()));
}

QRect designRect(int left, int top, int width, int height) {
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

} // namespace ventora::ui
