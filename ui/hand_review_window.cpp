/*
 * Lists the plays of a hand and shows the selected one in words and as a picture of the table.
 * Selecting a row calls choose, which writes the detail text and hands the play to ReviewPicture,
 * which repaints itself from it. The picture keeps only a pointer into the window's list of plays,
 * so that list must not change while the window is open.
 */
#include "ui/hand_review_window.h"

#include "game/review_texts.h"
#include "ui/card_pictures.h"
#include "ui/layout_scale.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ventora::ui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The small table's measures, in design pixels: a card at two thirds of its size on the cloth.
constexpr int CardW = 42, CardH = 59, Gap = 8, Margin = 12, Caption = 22, TableColumns = 8;

// A play that was not weighed is tested first, since there is no choice to compare it with; the
// card and its captures are named only when the choice differs.
QString choiceText(const ReviewedPlay& p, int language) {
    if (!p.Weighed) return qs(ReviewText(ReviewOnly, language));
    if (p.sameAsChoice()) return qs(ReviewText(ReviewSame, language));
    return qs(PlayText(p.ChoiceCard, p.ChoiceTook, language));
}

} // namespace

ReviewPicture::ReviewPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reviewTable"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// In design pixels this comes to 416 by 277, which leaves room for two rows of table cards above
// the hand. The fixed size policy makes the layout keep to it.
QSize ReviewPicture::sizeHint() const {
    const int width = 2 * Margin + TableColumns * CardW + (TableColumns - 1) * Gap;
    const int height = 2 * Margin + 2 * (Caption + CardH) + 3 * Gap + CardH + Gap;
    return {px(width), px(height)};
}

// Keeps the pointer, not a copy, so the play must outlive its display; null leaves the bare cloth.
// The painting itself happens later, in paintEvent.
void ReviewPicture::showPlay(const ReviewedPlay* play, int language) {
    play_ = play;
    language_ = language;
    update();
}

void ReviewPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 128, 0));
    if (!play_) return;
    // A card is 63 wide at ratio 1, so the factor 42 / 63 asks for pictures rendered at about the
    // size they are drawn here.
    const CardPictures& pictures = CardPictures::instance(devicePixelRatioF() * layoutScale() * CardW / 63.0);
    p.setFont(designFont("MS Sans Serif", 14, true));
    p.setPen(Qt::white);

    // Marks a card as played with a solid yellow frame 3 pixels out, and as the choice with a
    // dashed blue one 7 pixels out, so a card that is both shows both. No brush is set, so the
    // card stays visible, and the pen goes back to white for the captions.
    const auto frame = [&](QRect card, bool chosen, bool played) {
        if (played) {
            p.setPen(QPen(QColor(255, 221, 0), px(4)));
            p.drawRect(card.adjusted(-px(3), -px(3), px(3), px(3)));
        }
        if (chosen) {
            p.setPen(QPen(QColor(120, 210, 255), px(3), Qt::DashLine));
            p.drawRoundedRect(card.adjusted(-px(7), -px(7), px(7), px(7)), px(4), px(4));
        }
        p.setPen(Qt::white);
    };
    const auto has = [](const std::vector<Card>& cards, Card c) {
        return std::find(cards.begin(), cards.end(), c) != cards.end();
    };
    // When the play matches the choice or was not weighed, only the yellow frames appear.
    const bool differs = play_->Weighed && !play_->sameAsChoice();

    // The table: up to eight cards a row, as many rows as it takes.
    int top = Margin;
    p.drawText(QRect(px(Margin), px(top), width(), px(Caption)), Qt::AlignLeft | Qt::AlignVCenter,
               qs(ReviewText(ReviewTableCaption, language_)));
    top += Caption + Gap;
    // Rounds up, so 9 cards take (9 + 7) / 8 = 2 rows. An empty table still counts as one row,
    // which keeps the hand where it is for a single row.
    const int rows =
        std::max<int>(1, (static_cast<int>(play_->Table.size()) + TableColumns - 1) / TableColumns);
    for (std::size_t i = 0; i < play_->Table.size(); ++i) {
        const int col = static_cast<int>(i) % TableColumns, row = static_cast<int>(i) / TableColumns;
        const QRect card = designRect(Margin + col * (CardW + Gap), top + row * (CardH + Gap), CardW, CardH);
        const Card c = play_->Table[i];
        p.drawPixmap(card, pictures.card(c));
        frame(card, differs && has(play_->ChoiceTook, c), has(play_->PlayedTook, c));
    }
    top += rows * (CardH + Gap) + Gap;
    p.drawText(QRect(px(Margin), px(top), width(), px(Caption)), Qt::AlignLeft | Qt::AlignVCenter,
               qs(ReviewText(ReviewYourHand, language_)));
    top += Caption + Gap;
    for (std::size_t i = 0; i < play_->Hand.size(); ++i) {
        // Hand cards stand two gaps apart, at 12, 70, 128 and so on, and stay in a single row.
        const QRect card = designRect(Margin + static_cast<int>(i) * (CardW + Gap * 2), top, CardW, CardH);
        const Card c = play_->Hand[i];
        p.drawPixmap(card, pictures.card(c));
        frame(card, differs && c == play_->ChoiceCard, c == play_->PlayedCard);
    }
}

HandReviewWindow::HandReviewWindow(std::vector<ReviewedPlay> plays, int language, QWidget* parent)
    : QDialog(parent), plays_(std::move(plays)), language_(language) {
    setObjectName(QStringLiteral("handReview"));
    setWindowTitle(qs(ReviewText(ReviewTitle, language)));
    setFont(designFont("MS Sans Serif", 14));
    auto* layout = new QVBoxLayout(this);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("reviewList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels(
        {qs(ReviewText(ReviewHeadOrder, language)), qs(ReviewText(ReviewHeadPlayed, language)),
         qs(ReviewText(ReviewHeadChoice, language)), qs(ReviewText(ReviewHeadCost, language))});
    // Reads the member, because the parameter was moved from in the initialiser list. Rows are
    // added in the order of plays_, which lets choose use a row number as an index.
    for (const ReviewedPlay& p : plays_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(p.Order));
        item->setText(1, qs(PlayText(p.PlayedCard, p.PlayedTook, language)));
        item->setText(2, choiceText(p, language));
        // A dash stands in when the play was not weighed or its cost is unknown.
        item->setText(3,
                      p.Weighed && p.costKnown() ? qs(PercentText(p.Cost, language)) : QStringLiteral("—"));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The two plays share the width; the number and the cost keep to their contents.
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    list_->setMinimumWidth(px(860));
    list_->setMinimumHeight(px(300));
    layout->addWidget(list_, 1);

    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("reviewDetail"));
    detail_->setWordWrap(true);
    detail_->setMinimumHeight(px(40));
    layout->addWidget(detail_);
    table_ = new ReviewPicture(this);
    layout->addWidget(table_, 0, Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(qs("&" + ReviewText(ReviewClose, language)), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("reviewClose"));
    // Otherwise Enter pressed in the list could trigger this button and close the window.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected before the first row is selected below, so that this selection already fills the
    // detail text and the picture; both widgets must exist by then. Having no current item is
    // passed on as -1.
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { choose(item ? list_->indexOfTopLevelItem(item) : -1); });
    if (plays_.empty()) {
        detail_->setText(qs(ReviewText(ReviewNothing, language)));
    } else {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    list_->setFocus();
}

void HandReviewWindow::choose(int row) {
    // Reached with -1 when nothing is selected: the picture is emptied and the detail text stays
    // as it was.
    if (row < 0 || row >= static_cast<int>(plays_.size())) {
        table_->showPlay(nullptr, language_);
        return;
    }
    // Must be a reference, since the picture keeps its address after this method returns.
    const ReviewedPlay& p = plays_[row];
    detail_->setText(qs(ReviewDetail(p.DealNo, PlayText(p.PlayedCard, p.PlayedTook, language_),
                                     PlayText(p.ChoiceCard, p.ChoiceTook, language_), p.sameAsChoice(),
                                     p.Weighed, p.PlayedValue, p.ChoiceValue, language_)));
    table_->showPlay(&p, language_);
}

// Read back from the label, so it is whatever the window shows at the moment, including the notice
// for an empty list.
QString HandReviewWindow::detail() const {
    return detail_->text();
}

} // namespace ventora::ui
