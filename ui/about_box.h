#pragma once

#include "ui/memory_status.h"

#include <QDialog>

#include <optional>

namespace ventora::ui {

// The About box ("Info"): the product's name and version, its makers, and two figures about the
// computer's memory. The figures are read once, when the box is made, and every later showing shows
// them unchanged; memory that cannot be read is shown as "unknown".
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent = nullptr);
    // With figures given rather than read from the system.
    AboutBox(const std::optional<MemoryStatus>& memory, QWidget* parent);

  private:
    void buildPanel(const std::optional<MemoryStatus>& memory);
};

} // namespace ventora::ui
