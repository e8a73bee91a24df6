#include "ui/dialog_parts.h"

#include "ui/card_pictures.h"
#include "ui/layout_scale.h"
#include "ui/window_fit.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace ventora::ui {
namespace {

// Marks a label that follows the size of its text, and keeps the font a fitted label started from.
constexpr char AutoSize[] = "ventoraAutoSize";
constexpr char BaseFont[] = "ventoraBaseFont";

// How far a label's font may be narrowed to fit its text into the label, in percent of its width.
constexpr int NarrowestStretch = 70;
constexpr int StretchStep = 3;

QRect scaled(QRect design) {
    return designRect(design.left(), design.top(), design.width(), design.height());
}

// A green tick on a transparent square, like the glyph of the old OK buttons.
QIcon tickIcon(int logicalSide, qreal dpr) {
    const int side = std::max(1, qRound(logicalSide * dpr));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 16.0, side / 16.0);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return QIcon(pixmap);
}

// The layout was drawn for a narrower face than the ones found here; a text that would overrun its
// fixed-size label is set in a narrower cut of its font instead of being cut off.
void fitText(QLabel* label) {
    QFont font = label->property(BaseFont).value<QFont>();
    const int room = label->contentsRect().width();
    for (int stretch = 100; stretch >= NarrowestStretch; stretch -= StretchStep) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
    }
    label->setFont(font);
}

} // namespace

void setUpFixedDialog(QDialog* dialog, const QString& title, int designWidth, int designHeight,
                      QColor background) {
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(px(designWidth), px(designHeight));
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(window->pos() + (frame.topLeft() - window->frameGeometry().topLeft()));
    keepOnScreen(window);
}

QLabel* addLabel(QWidget* parent, const QString& name, QRect designGeometry, const QFont& font,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setProperty(BaseFont, font);
    label->setAlignment(alignment);
    const bool autoSize = designGeometry.isEmpty();
    label->setProperty(AutoSize, autoSize);
    if (autoSize)
        label->move(px(designGeometry.left()), px(designGeometry.top()));
    else
        label->setGeometry(scaled(designGeometry));
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    if (label->property(AutoSize).toBool())
        label->adjustSize();
    else if (!label->wordWrap())
        fitText(label);
}

QLabel* addPicture(QWidget* parent, const QString& name, QRect designGeometry) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setScaledContents(true);
    picture->setGeometry(scaled(designGeometry));
    return picture;
}

void showCard(QLabel* picture, int entry) {
    const QPixmap card = CardPictures::instance(pictureRatio(picture)).card(entry);
    if (card.isNull())
        picture->clear();
    else
        picture->setPixmap(card);
}

QFrame* addBevel(QWidget* parent, const QString& name, QRect designGeometry, bool raised) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Box | (raised ? QFrame::Raised : QFrame::Sunken));
    bevel->setLineWidth(1);
    bevel->setGeometry(scaled(designGeometry));
    // A frame only outlines; whatever lies inside it must stay clickable and on top.
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel->lower();
    return bevel;
}

QPushButton* addOkButton(QDialog* dialog, const QString& name, QRect designGeometry, const QFont& font) {
    auto* button = new QPushButton(QStringLiteral("OK"), dialog);
    button->setObjectName(name);
    button->setFont(font);
    button->setGeometry(scaled(designGeometry));
    const int iconSide = px(16);
    button->setIcon(tickIcon(iconSide, dialog->devicePixelRatioF()));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setDefault(true);
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

qreal pictureRatio(const QWidget* widget) {
    return widget->devicePixelRatioF() * layoutScale();
}

} // namespace ventora::ui
