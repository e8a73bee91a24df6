// Renders the program's emblem as the PNG icons of the hicolor theme, at build time: one file
// OUT/<n>x<n>/apps/<id>.png per size given. The same drawing as the window icon.
// Usage: ventora-icon-export OUT ID SIZE...

#include "ui/emblem.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: ventora-icon-export OUT ID SIZE...\n");
        return 2;
    }
    for (const QString& sizeText : args.mid(3)) {
        const int side = sizeText.toInt();
        if (side <= 0) {
            std::fprintf(stderr, "ventora-icon-export: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        ventora::paintEmblem(painter, QRectF(0, 0, side, side));
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, args[2]);
        if (!QDir().mkpath(dir) || !image.save(file)) {
            std::fprintf(stderr, "ventora-icon-export: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
