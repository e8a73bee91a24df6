#include "ui/colour_picker.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

namespace ventora::ui {

void removeCustomColours(QColorDialog* dialog) {
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    // The dialog offers no option for this: hide the button that adds a custom colour, and the row of
    // custom colours with its heading, onto which a colour could also be dropped.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QColorDialog::tr("&Add to Custom Colors")) button->hide();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() != QColorDialog::tr("&Custom colors")) continue;
        label->hide();
        if (QWidget* well = label->buddy()) well->hide();
    }
}

QColor pickColourOnly(QColor initial, QWidget* parent) {
    QColorDialog dialog(initial, parent);
    removeCustomColours(&dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedColor();
}

} // namespace ventora::ui
