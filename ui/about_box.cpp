/*
 * Builds a fixed-size dialog from design coordinates: a bevel, a coloured panel holding the
 * emblem, texts and memory figures, and an OK button over the panel. The public one-argument
 * constructor reads the memory status and delegates to the other, which does all the building, so
 * layout never touches the system itself. What goes inside the panel is parented to it and placed
 * relative to its corner, while the bevel, panel and button are placed relative to the dialog.
 */
#include "ui/about_box.h"

#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ventora::ui {
namespace {

constexpr int DesignWidth = 428, DesignHeight = 370;
const QColor Teal(0, 128, 128);
const QColor Aqua(0, 255, 255);
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const QString Unknown = QStringLiteral("unknown");

QFont headingFont() {
    return designFont(MsSansSerif, 15, true);
}
QFont figureFont() {
    return designFont(MsSansSerif, 13);
}

QLabel* addText(QWidget* parent, const QString& name, QPoint designPosition, const QFont& font,
                const QString& text) {
    // QSize() is an invalid size, so this rectangle carries only the position; callers need not
    // work out how large the text is.
    QLabel* label = addLabel(parent, name, QRect(designPosition, QSize()), font);
    setLabelText(label, text);
    return label;
}

void addLine(QWidget* parent, const QString& name, int designLeft, int designTop, int designWidth) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(designRect(designLeft, designTop, designWidth, 2));
}

// A caption with its figure on one line. The figures stand right-aligned in a column that ends with the
// lines above and below them: today's memory sizes have more digits than the old layout left room for.
void addFigure(QWidget* panel, const QString& captionName, const QString& figureName, QPoint designCaption,
               const QString& caption, const QString& figure) {
    // The box ends at 232 wherever the caption starts: a left edge of 13 gives a width of 219, 12
    // gives 220. The figure's box runs from 235 to 330, which is also where a line starting at 10
    // with width 320 ends.
    const QRect captionBox(designCaption, QSize(232 - designCaption.x(), 16));
    setLabelText(addLabel(panel, captionName, captionBox, figureFont()), caption);
    const int designTop = designCaption.y();
    QLabel* value =
        addLabel(panel, figureName, {235, designTop, 95, 16}, figureFont(), Qt::AlignRight | Qt::AlignTop);
    setLabelText(value, figure);
}

QFrame* addPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    // A lowered outer and a raised inner bevel make an etched groove.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(designRect(40, 30, 346, 299));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Aqua);
    panel->setPalette(palette);
    // A child frame does not fill its own background by default; without this the aqua set in the
    // palette would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : AboutBox(readMemoryStatus(), parent) {}

AboutBox::AboutBox(const std::optional<MemoryStatus>& memory, QWidget* parent) : QDialog(parent) {
    setUpFixedDialog(this, QStringLiteral("Info"), DesignWidth, DesignHeight, Teal);
    // The picture set is used only within this expression, because a later request for another
    // ratio may drop it; the icon is returned by value and stays valid.
    setWindowIcon(CardPictures::instance(pictureRatio(this)).icon());
    addBevel(this, QStringLiteral("Bevel1"), {30, 20, 371, 325});
    buildPanel(memory);
    QPushButton* ok = addOkButton(this, QStringLiteral("OKButton"), {171, 279, 96, 33}, headingFont());
    // The button belongs to the dialog, not the panel, yet lies inside the panel's rectangle (279
    // to 312 down, within 30 to 329), so it has to stand above the panel to be seen and clicked.
    ok->raise();
    ok->setFocus();
}

void AboutBox::buildPanel(const std::optional<MemoryStatus>& memory) {
    QFrame* panel = addPanel(this);
    QLabel* icon = addPicture(panel, QStringLiteral("ProgramIcon"), {28, 28, 41, 40});
    icon->setPixmap(CardPictures::instance(pictureRatio(this)).emblem());
    addText(panel, QStringLiteral("ProductName"), {110, 20}, headingFont(),
            QStringLiteral("Product Name: Ventora"));
    addText(panel, QStringLiteral("Version"), {110, 50}, headingFont(),
            QStringLiteral("Version: 2.0 Win 95"));
    addText(panel, QStringLiteral("Copyright"), {10, 76}, headingFont(), QStringLiteral("Ventora team"));
    QLabel* contact = addLabel(panel, QStringLiteral("Comments"), {10, 106, 320, 50}, headingFont());
    contact->setWordWrap(true);
    setLabelText(contact, QStringLiteral("https://ventora.example"));
    addLine(panel, QStringLiteral("Bevel2"), 10, 165, 320);
    addFigure(panel, QStringLiteral("Label3"), QStringLiteral("PhysMem"), {13, 178},
              QStringLiteral("Physical Memory Available to Windows:"),
              memory ? formatKilobytes(memory->totalBytes, QLocale()) : Unknown);
    addFigure(panel, QStringLiteral("Label4"), QStringLiteral("FreeRes"), {12, 206},
              QStringLiteral("Memory in Use:"), memory ? formatMemoryLoad(memory->loadPercent) : Unknown);
    addLine(panel, QStringLiteral("Bevel3"), 10, 237, 320);
}

} // namespace ventora::ui
