/*
 * Keeps the last chance and language, and turns them into text, tooltip and accessible name when
 * either changes; painting then uses only the stored values.
 */
#include "ui/chance_bar.h"

#include "game/review_texts.h"
#include "ui/layout_scale.h"

#include <QPainter>

namespace ventora::ui {

ChanceBar::ChanceBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chanceBar"));
    setDesignFont(this, "MS Sans Serif", 13, true);
}

void ChanceBar::setChance(double chance, int language) {
    // The stored chance starts at -1, so a first call with any chance from 0 to 1 gets through.
    if (chance == chance_ && language == language_) return;
    chance_ = chance;
    language_ = language;
    text_ = QString::fromStdString(ReviewText(ReviewChanceBar, language))
                .arg(QString::fromStdString(PercentText(chance, language)));
    setToolTip(QString::fromStdString(ReviewText(ReviewChanceTip, language)));
    setAccessibleName(text_);
    update();
}

void ChanceBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect track = rect().adjusted(0, 0, -1, -1);
    p.fillRect(track, QColor(150, 30, 30));
    QRect filled = track;
    // Clamping leaves the bar empty before the first chance arrives; on a track 199 wide, 0.25
    // fills 50.
    filled.setWidth(qRound(track.width() * std::clamp(chance_, 0.0, 1.0)));
    p.fillRect(filled, QColor(40, 150, 60));
    p.setPen(Qt::black);
    p.drawRect(track);
    p.setPen(Qt::white);
    p.drawText(track, Qt::AlignCenter, text_);
}

} // namespace ventora::ui
