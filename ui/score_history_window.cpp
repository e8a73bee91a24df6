#include "ui/score_history_window.h"

#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <array>

namespace ventora::ui {
namespace {

constexpr int DesignWidth = 354, DesignHeight = 318;
const QColor DarkTeal(0, 64, 64);
const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// Only a row's caption, the first column, can be edited in place; the points cannot.
class CaptionEditDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != 0) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

QLabel* addColouredLabel(QWidget* parent, const QString& name, QPoint designPosition, int fontHeight,
                         QColor colour, const QString& text) {
    QLabel* label =
        addLabel(parent, name, QRect(designPosition, QSize()), designFont(MsSansSerif, fontHeight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    setLabelText(label, text);
    return label;
}

// A sunken panel of the status bar, placed by hand from the bar's left edge and as tall as the bar. The
// bar's own layout keeps a few pixels above its widgets that the 20-pixel bar of the layout cannot spare:
// it would cut off the descenders of the text.
QLabel* addStatusPanel(QStatusBar* bar, const QString& name, int designLeft, int designWidth) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setIndent(px(3));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setGeometry(px(designLeft), 0, px(designWidth), bar->height());
    return panel;
}

} // namespace

ScoreHistoryWindow::ScoreHistoryWindow(ScoreHistoryModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setUpFixedDialog(this, QStringLiteral("Punteggio"), DesignWidth, DesignHeight, DarkTeal);
    setFont(designFont(MsSansSerif, 13));
    setWindowIcon(CardPictures::instance(pictureRatio(this)).icon());
    buildList();
    buildDecoration();
    buildStatusBar();
    refresh();
}

void ScoreHistoryWindow::buildList() {
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Punti"));
    list_->setGeometry(designRect(89, 25, 152, 264));
    list_->setFont(designFont(MsSansSerif, 15, true));
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    list_->setPalette(palette);
    list_->setRootIsDecorated(false);
    // The narrow "N." column holds "Tot."; rather a clipped pixel than an ellipsis.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setUniformRowHeights(true);
    // The columns are sized to fit; see sizeColumns().
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setItemDelegate(new CaptionEditDelegate(list_));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
    list_->setHeaderLabels({QStringLiteral("N."), QStringLiteral("Noi"), QStringLiteral("Loro")});
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionsMovable(false);
    for (int column = 1; column <= 2; ++column)
        list_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void ScoreHistoryWindow::buildDecoration() {
    carta_ = addPicture(this, QStringLiteral("Carta"), {17, 112, 56, 81});
    QLabel* emblem = addPicture(this, QStringLiteral("Image2"), {272, 57, 41, 40});
    emblem->setPixmap(CardPictures::instance(pictureRatio(this)).emblem());
    addColouredLabel(this, QStringLiteral("Label1"), {272, 112}, 18, Qt::yellow, QStringLiteral("Ventora"));
    addColouredLabel(this, QStringLiteral("Label2"), {288, 144}, 15, Qt::red, QStringLiteral("by the"));
    addColouredLabel(this, QStringLiteral("Label3"), {249, 169}, 15, Qt::red, QStringLiteral("Ventora team"));
    addOkButton(this, QStringLiteral("BitBtn1"), {256, 208, 75, 41}, font());
}

void ScoreHistoryWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setGeometry(designRect(0, 298, 354, 20));
    // A status bar keeps the face colour of a button, so its black text stays readable on the dark
    // window.
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    statusPanel1_ = addStatusPanel(bar, QStringLiteral("StatusPanel1"), 0, 200);
    statusPanel2_ = addStatusPanel(bar, QStringLiteral("StatusPanel2"), 202, 50);
}

void ScoreHistoryWindow::fillList() {
    list_->clear();
    for (const HistoryRow& row : model_.Rows) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::fromStdString(row.caption));
        for (int column = 1; column <= 2; ++column) {
            const std::size_t sub = static_cast<std::size_t>(column - 1);
            if (sub < row.subItems.size()) item->setText(column, QString::fromStdString(row.subItems[sub]));
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

// The columns fill the list less a few pixels, as long as no scroll bar takes its share. When the rows
// of a long match need the vertical bar, all three narrow in proportion, so that the "Loro" column
// never hides behind it.
void ScoreHistoryWindow::sizeColumns() {
    std::array<int, 3> widths{};
    int total = 0;
    for (int column = 0; column < 3; ++column) total += widths[column] = px(model_.ColumnWidths[column + 1]);
    const int frame = 2 * list_->frameWidth();
    const int rowHeight = list_->topLevelItemCount() > 0 ? list_->sizeHintForRow(0) : 0;
    const int rowsHeight = list_->header()->sizeHint().height() + rowHeight * list_->topLevelItemCount();
    int room = list_->width() - frame;
    if (rowsHeight > list_->height() - frame)
        room -= list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_->verticalScrollBar());
    for (int column = 0; column < 3; ++column) {
        const int width = total > room ? widths[column] * room / total : widths[column];
        list_->setColumnWidth(column, width);
    }
}

void ScoreHistoryWindow::refresh() {
    fillList();
    sizeColumns();
    showCard(carta_, model_.Carta.picture);
    carta_->setVisible(model_.Carta.visible);
    statusPanel1_->setText(QString::fromStdString(model_.StatusPanel1));
    statusPanel2_->setText(QString::fromStdString(model_.StatusPanel2));
}

void ScoreHistoryWindow::showModal() {
    refresh();
    centreOnScreen(this);
    exec();
}

} // namespace ventora::ui
