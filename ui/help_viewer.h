#pragma once

#include <QDialog>

class QTextBrowser;

namespace ventora::ui {

// The program's help: one page on how to play Ventora here, built into the program and shown in a
// browser of its own.
class HelpViewer : public QDialog {
    Q_OBJECT

  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_ = nullptr;
};

// Opens the help modally at its first page.
void showHelp(QWidget* parent);

} // namespace ventora::ui
