#include "ui/reasoning_panel.h"

#include "ai/reasoning_text.h"
#include "game/game_state.h"
#include "ui/layout_scale.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ventora::ui {

ReasoningPanel::ReasoningPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("reasoningPanel"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    body_ = new QLabel(this);
    body_->setTextFormat(Qt::RichText);
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(title_);
    layout->addWidget(body_, 1);
    rescale();
    tell(DecisionRecord{}, Italian);
}

void ReasoningPanel::rescale() {
    layout()->setContentsMargins(px(12), px(10), px(12), px(12));
    layout()->setSpacing(px(8));
    title_->setFont(designFont("MS Sans Serif", 16, true));
    body_->setFont(designFont("MS Sans Serif", 14));
    setFixedWidth(px(520));
    // The text's indents are in pixels of the zoom it was laid out at.
    plain_.clear();
    title_->clear();
}

void ReasoningPanel::tell(const DecisionRecord& record, int language) {
    setWindowTitle(language == English ? QStringLiteral("Ventora: reasoning")
                                       : QStringLiteral("Ventora: ragionamento"));
    const QString title = QString::fromStdString(ReasoningTitle(record, language));
    // The choice stands out; a line ending in a colon heads the entries under it, which are indented.
    QStringList lines;
    QString html;
    for (const std::string& line : ReasoningLines(record, language)) {
        const QString text = QString::fromStdString(line);
        const QString escaped = text.toHtmlEscaped();
        if (lines.isEmpty())
            html += QStringLiteral("<p style='margin-bottom:6px'><b>%1</b></p>").arg(escaped);
        else if (text.endsWith(QLatin1Char(':')))
            html += QStringLiteral("<p style='margin-top:6px; margin-bottom:2px'><i>%1</i></p>").arg(escaped);
        else if (text.endsWith(QLatin1Char('.')))
            html += QStringLiteral("<p style='margin-top:4px'>%1</p>").arg(escaped);
        else
            html += QStringLiteral("<p style='margin:1px 0 1px %1px'>%2</p>").arg(px(14)).arg(escaped);
        lines << text;
    }
    const QString plain = lines.join(QLatin1Char('\n'));
    if (title_->text() == title && plain_ == plain) return;
    plain_ = plain;
    title_->setText(title);
    body_->setText(html);
    adjustSize();
}

QString ReasoningPanel::title() const {
    return title_->text();
}

QString ReasoningPanel::text() const {
    return plain_;
}

HintFrame::HintFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HintFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int width = std::max(2, px(3));
    QPen pen(QColor(120, 210, 255), width, Qt::DashLine, Qt::FlatCap);
    p.setPen(pen);
    const qreal half = width / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), px(6), px(6));
}

} // namespace ventora::ui
