/*
 * Turns a set of explanations into a title and rich text in a scrolling label, and paints a dashed
 * frame for a hinted card. A new tell, a click on the button and a change of zoom all lead to
 * refresh, which picks what to show and hands it to present. present builds the markup together
 * with a plain copy, and uses that copy to notice when nothing has changed.
 */
#include "ui/reasoning_panel.h"

#include "game/language.h"
#include "ui/layout_scale.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ventora::ui {

ReasoningPanel::ReasoningPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("reasoningPanel"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    hand_ = new QPushButton(this);
    hand_->setObjectName(QStringLiteral("handButton"));
    hand_->setCheckable(true);
    body_ = new QLabel;
    body_->setTextFormat(Qt::RichText);
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A whole hand's reasoning is long: it scrolls rather than growing past the screen.
    scroll_ = new QScrollArea(this);
    // The scroll area takes ownership of the label, which is why the label was created without a
    // parent.
    scroll_->setWidget(body_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(title_);
    layout->addWidget(hand_, 0, Qt::AlignLeft);
    layout->addWidget(scroll_, 1);
    // Runs before the first tell, while told_ is still null, so it only sets sizes and fonts here.
    rescale();
    connect(hand_, &QPushButton::toggled, this, [this] { refresh(); });
    // Static because tell keeps its address: the panel has something valid to read until the
    // game's explanations arrive.
    static const HandExplanations nothing;
    tell(nothing, Italian);
}

// Clearing both the title and the plain copy defeats the comparison in present, which would
// otherwise skip the new layout because the words are the same.
void ReasoningPanel::rescale() {
    layout()->setContentsMargins(px(12), px(10), px(12), px(12));
    layout()->setSpacing(px(8));
    title_->setFont(designFont("MS Sans Serif", 16, true));
    hand_->setFont(designFont("MS Sans Serif", 14));
    body_->setFont(designFont("MS Sans Serif", 14));
    body_->setContentsMargins(0, 0, px(6), 0);
    setFixedWidth(px(520));
    // The text's indents and height are in pixels of the zoom it was laid out at: lay it out again.
    plain_.clear();
    title_->clear();
    if (told_) refresh();
}

// Keeps a pointer, not a copy, since a later click or zoom change reads the explanations again.
void ReasoningPanel::tell(const HandExplanations& told, int language) {
    told_ = &told;
    language_ = language;
    refresh();
}

// Chooses by priority: the whole hand if the button is down, else a hint if there is one, else the
// last play. told_ must be set before this runs.
void ReasoningPanel::refresh() {
    const HandExplanations& told = *told_;
    const int language = language_;
    setWindowTitle(language == English ? QStringLiteral("Ventora: reasoning")
                                       : QStringLiteral("Ventora: ragionamento"));
    // The list is offered only when the hand is over and has entries. Once that stops being true,
    // a pressed button is released and the panel falls back to the hint or last play.
    const bool handTold = told.HandOver() && !told.LastHand().empty();
    hand_->setEnabled(handTold);
    if (!handTold && hand_->isChecked()) {
        // Without the blocker, releasing the button would emit toggled and run refresh again from
        // inside itself.
        const QSignalBlocker quiet(hand_);
        hand_->setChecked(false);
    }
    hand_->setText(QString::fromStdString(HandReasoningButton(hand_->isChecked(), language)));
    if (hand_->isChecked())
        present(HandReasoningTitle(language), HandReasoningSections(told.LastHand(), language));
    else if (told.Hint())
        present(ReasoningTitle(*told.Hint(), language), {{"", ReasoningLines(*told.Hint(), language)}});
    else
        present(PublicPlayTitle(told.LastPlay(), language),
                {{"", PublicPlayLines(told.LastPlay(), language)}});
}

void ReasoningPanel::present(const std::string& titleText, const std::vector<ReasoningSection>& sections) {
    const QString title = QString::fromStdString(titleText);
    // The choice stands out; a line ending in a colon heads the entries under it, which are indented.
    QStringList lines;
    QString html;
    for (const ReasoningSection& section : sections) {
        if (!section.Heading.empty()) {
            const QString heading = QString::fromStdString(section.Heading);
            html += QStringLiteral("<p style='margin-top:12px; margin-bottom:4px'><u>%1</u></p>")
                        .arg(heading.toHtmlEscaped());
            lines << heading;
        }
        bool first = true;
        // The first line of a section is bold whatever its ending. After it, a final colon gives
        // an italic heading, a final full stop an ordinary paragraph, and other lines are
        // indented.
        for (const std::string& line : section.Lines) {
            const QString text = QString::fromStdString(line);
            // Escaped so that characters such as < show as text in the rich-text label. The plain
            // copy takes the unescaped line.
            const QString escaped = text.toHtmlEscaped();
            if (first)
                html += QStringLiteral("<p style='margin-bottom:6px'><b>%1</b></p>").arg(escaped);
            else if (text.endsWith(QLatin1Char(':')))
                html +=
                    QStringLiteral("<p style='margin-top:6px; margin-bottom:2px'><i>%1</i></p>").arg(escaped);
            else if (text.endsWith(QLatin1Char('.')))
                html += QStringLiteral("<p style='margin-top:4px'>%1</p>").arg(escaped);
            else
                html += QStringLiteral("<p style='margin:1px 0 1px %1px'>%2</p>").arg(px(14)).arg(escaped);
            lines << text;
            first = false;
        }
    }
    const QString plain = lines.join(QLatin1Char('\n'));
    // Returning here leaves the label untouched, so text selected with the mouse stays selected.
    if (title_->text() == title && plain_ == plain) return;
    plain_ = plain;
    title_->setText(title);
    // Set before the height is measured, because heightForWidth answers for the label's current
    // text.
    body_->setText(html);
    // As tall as the text, up to a height that fits a small screen; past it the text scrolls.
    const int wanted = body_->heightForWidth(px(520) - px(24) - px(6));
    // With px leaving numbers unchanged, a wanted height of 25 becomes 40, 300 stays 300, and 900
    // becomes 520 and scrolls.
    scroll_->setFixedHeight(std::min(std::max(wanted, px(40)), px(520)));
    adjustSize();
}

QString ReasoningPanel::title() const {
    return title_->text();
}

QString ReasoningPanel::text() const {
    return plain_;
}

HintFrame::HintFrame(QWidget* parent) : QWidget(parent) {
    // Lets clicks through to the card that the frame surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HintFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int width = std::max(2, px(3));
    QPen pen(QColor(120, 210, 255), width, Qt::DashLine, Qt::FlatCap);
    p.setPen(pen);
    // A pen is centred on its path, so the rectangle moves in by half the width; at width 3 that
    // is 1.5 pixels a side, and the line is not cut off at the widget's edge.
    const qreal half = width / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), px(6), px(6));
}

} // namespace ventora::ui
