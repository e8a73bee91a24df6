/*
 * Lays out a fixed-size dialog from tables of design coordinates and ties each widget to one
 * control of the model. The constructor walks the tables, creates the widgets and stores each one
 * beside a pointer to its control. refresh then lets the model write its figures and copies the
 * state of the controls into the widgets. Data flows only from the model to the screen, so a
 * change in the model shows after the next refresh.
 */
#include "ui/score_dialog.h"

#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace ventora::ui {
namespace {

constexpr int DesignWidth = 729, DesignHeight = 469;
const QColor Teal(0, 128, 128);

QFont normalFont() {
    return designFont(QStringLiteral("MS Sans Serif"), 14, true);
}
QFont titleFont() {
    return designFont(QStringLiteral("MS Sans Serif"), 18, true, true);
}

enum class Face { Normal, Title };

// One label of the layout; a size of 0 x 0 makes it follow its text.
struct LabelPlace {
    const char* name;
    // A pointer to member, so that the table can be a constant: the builders apply it to the
    // dialog's own model to find the actual control.
    Control ScoreDialogModel::*control;
    QRect geometry;
    Face face;
    bool centred;
};

// Positions and sizes are in design units. Label17, for example, has a fixed box of 56 x 16 at
// (305, 49), while Label5 gives only its corner (404, 20) and grows with its caption.
const LabelPlace Labels[] = {
    // Centred over the row heads below it and kept inside the primiera box.
    {"Primiera_Loro", &ScoreDialogModel::Primiera_Loro, {295, 20, 76, 22}, Face::Title, true},
    {"Label17", &ScoreDialogModel::Label17, {305, 49, 56, 16}, Face::Normal, true},
    {"Label2", &ScoreDialogModel::Label2, {302, 69, 64, 16}, Face::Normal, false},
    {"Primiera_Nostra", &ScoreDialogModel::Primiera_Nostra, {305, 136, 51, 21}, Face::Normal, true},
    {"Label1", &ScoreDialogModel::Label1, {302, 158, 64, 16}, Face::Normal, false},
    {"Label5", &ScoreDialogModel::Label5, {404, 20, 0, 0}, Face::Normal, false},
    {"Label6", &ScoreDialogModel::Label6, {402, 49, 0, 0}, Face::Normal, false},
    {"Label11", &ScoreDialogModel::Label11, {571, 20, 0, 0}, Face::Normal, false},
    {"Label12", &ScoreDialogModel::Label12, {571, 49, 0, 0}, Face::Normal, false},
    {"Label8", &ScoreDialogModel::Label8, {473, 89, 110, 19}, Face::Title, false},
    {"Label7", &ScoreDialogModel::Label7, {463, 118, 163, 21}, Face::Normal, false},
    {"Label9", &ScoreDialogModel::Label9, {402, 148, 52, 21}, Face::Normal, false},
    {"Label13", &ScoreDialogModel::Label13, {511, 148, 0, 0}, Face::Normal, false},
    {"Label14", &ScoreDialogModel::Label14, {599, 148, 0, 0}, Face::Normal, false},
    {"Label10", &ScoreDialogModel::Label10, {402, 177, 47, 16}, Face::Normal, false},
    {"Label15", &ScoreDialogModel::Label15, {511, 177, 0, 0}, Face::Normal, false},
    {"Label16", &ScoreDialogModel::Label16, {599, 177, 0, 0}, Face::Normal, false},
    {"Label3", &ScoreDialogModel::Label3, {295, 226, 130, 16}, Face::Normal, true},
    {"Label4", &ScoreDialogModel::Label4, {295, 345, 130, 16}, Face::Normal, true},
    // The house rules' lines, beside each side's coin heading.
    {"Label18", &ScoreDialogModel::Label18, {30, 226, 0, 0}, Face::Normal, false},
    {"Label19", &ScoreDialogModel::Label19, {30, 345, 0, 0}, Face::Normal, false},
};

struct BevelPlace {
    const char* name;
    Control ScoreDialogModel::*control;
    QRect geometry;
    bool raised;
};

// Bevel6 and Bevel7 surround the seventh coin picture of each row. That picture starts at (443,
// 256) in the upper row and is 57 x 75, and Bevel6 runs from (441, 254) to (502, 334). Moving the
// coin columns or rows means moving these two as well.
const BevelPlace Bevels[] = {
    {"Bevel1", &ScoreDialogModel::Bevel1, {10, 10, 365, 198}, false},
    {"Bevel2", &ScoreDialogModel::Bevel2, {10, 217, 710, 247}, false},
    {"Bevel3", &ScoreDialogModel::Bevel3, {394, 10, 159, 60}, false},
    {"Bevel4", &ScoreDialogModel::Bevel4, {394, 79, 247, 129}, false},
    {"Bevel5", &ScoreDialogModel::Bevel5, {561, 10, 159, 60}, false},
    {"Bevel6", &ScoreDialogModel::Bevel6, {441, 254, 61, 80}, true},
    {"Bevel7", &ScoreDialogModel::Bevel7, {441, 372, 61, 80}, true},
};

// Lefts of the four primiera columns and of the ten coin columns; the outermost pictures of each row
// are a pixel narrower.
constexpr std::array<int, 4> PrimieraLefts{20, 89, 158, 226};
constexpr std::array<int, 10> CoinLefts{30, 98, 167, 236, 305, 374, 443, 512, 581, 650};
// Indexed by side, 0 for the upper row and 1 for the lower, as are the coin rows below.
constexpr int PrimieraTops[] = {20, 108};
constexpr int CoinTops[] = {256, 374};

} // namespace

// The bound lists hold pointers into the model, so the model must outlive the dialog and its
// controls must stay where they are in memory.
ScoreDialog::ScoreDialog(ScoreDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setUpFixedDialog(this, QStringLiteral("Punteggi"), DesignWidth, DesignHeight, Teal);
    setFont(normalFont());
    // Bevels come first because Qt stacks later siblings above earlier ones: the pictures and
    // labels then lie over the panels and are not covered by them.
    buildBevels();
    buildPictures();
    buildLabels();
    okButton_ = addOkButton(this, QStringLiteral("OKBtn"), {660, 123, 60, 36}, normalFont());
    // Under OK, beside the score table; it never takes the default from OK.
    reviewButton_ = new QPushButton(this);
    reviewButton_->setObjectName(QStringLiteral("ReviewBtn"));
    reviewButton_->setGeometry(designRect(646, 168, 74, 36));
    reviewButton_->setFont(normalFont());
    // In a QDialog an auto-default button becomes the default as soon as it gets the focus.
    reviewButton_->setAutoDefault(false);
    // Forwards the click as the dialog's own signal and does not close the dialog.
    connect(reviewButton_, &QPushButton::clicked, this, &ScoreDialog::reviewRequested);
    // Fills the widgets at once, so the dialog is complete even before showModal draws it again.
    refresh();
}

void ScoreDialog::buildBevels() {
    for (const BevelPlace& b : Bevels)
        bevels_.push_back({&(model_.*b.control), addBevel(this, b.name, b.geometry, b.raised)});
}

void ScoreDialog::buildLabels() {
    for (const LabelPlace& l : Labels) {
        const Qt::Alignment alignment = (l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        const QFont font = l.face == Face::Title ? titleFont() : normalFont();
        labels_.push_back({&(model_.*l.control), addLabel(this, l.name, l.geometry, font, alignment)});
    }
}

void ScoreDialog::buildPictures() {
    for (int side = 0; side < 2; ++side)
        for (int suit = 0; suit < 4; ++suit) {
            // The model numbers these pictures from 1, four to a side: side 1, suit 2 gives 4 + 2
            // + 1 = 7, placed at left 158, top 108.
            const int n = 4 * side + suit + 1;
            const int width = suit == 3 ? 57 : 56;
            addPictureFor(model_.Prim[n], QStringLiteral("Prim%1").arg(n),
                          {PrimieraLefts[suit], PrimieraTops[side], width, 75});
        }
    for (int side = 0; side < 2; ++side)
        for (int rank = 1; rank <= 10; ++rank) {
            // Also counted from 1, ten to a side: side 1, rank 3 gives 13, placed at left 167, top
            // 374. The rank starts at 1, hence the rank - 1 when looking up the column.
            const int n = 10 * side + rank;
            const int width = rank == 1 || rank == 10 ? 56 : 57;
            addPictureFor(model_.Image[n], QStringLiteral("Image%1").arg(n),
                          {CoinLefts[rank - 1], CoinTops[side], width, 75});
        }
}

// Keeps the control's address for later refreshes, so the argument must be a control of the model
// and never a temporary.
void ScoreDialog::addPictureFor(const Control& control, const QString& name, QRect designGeometry) {
    pictures_.push_back({&control, addPicture(this, name, designGeometry)});
}

void ScoreDialog::refresh() {
    // Must come first: it writes the figures into the captions that the loop below copies.
    model_.WriteFigures();
    for (const BoundLabel& b : labels_) {
        setLabelText(b.label, QString::fromStdString(b.control->caption));
        b.label->setVisible(b.control->visible);
        b.label->setEnabled(b.control->enabled);
    }
    for (const BoundLabel& b : pictures_) {
        showCard(b.label, b.control->picture);
        b.label->setVisible(b.control->visible);
    }
    // A bevel has no text or picture, so only its visibility follows the model.
    for (const BoundWidget& b : bevels_) b.widget->setVisible(b.control->visible);
    okButton_->setText(QString::fromStdString(model_.OKBtn.caption));
    okButton_->setVisible(model_.OKBtn.visible);
    okButton_->setEnabled(model_.OKBtn.enabled);
    reviewButton_->setText(QString::fromStdString(model_.ReviewBtn.caption));
    reviewButton_->setVisible(model_.ReviewBtn.visible);
    reviewButton_->setEnabled(model_.ReviewBtn.enabled);
}

// Draws again because the model may have been refilled since the last showing. exec does not
// return until the dialog ends, so reviewRequested is emitted while this call is still running.
void ScoreDialog::showModal() {
    refresh();
    centreOnScreen(this);
    okButton_->setFocus();
    exec();
}

} // namespace ventora::ui
