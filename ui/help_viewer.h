#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace ventora::ui {

// The page of the program's help in a language: Italian for language 1, English otherwise. The pages
// are built into the program.
QUrl helpPage(int language);

// The program's help: our own page on the rules as this program plays them, how to play with the mouse
// and the keyboard, and the options, shown in a browser of its own. A page that cannot be found is
// replaced by a message saying so.
class HelpViewer : public QDialog {
    Q_OBJECT

  public:
    explicit HelpViewer(int language = 2, QWidget* parent = nullptr);
    // Opens the given page instead of the language's own.
    HelpViewer(const QUrl& page, int language, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_ = nullptr;
};

// Opens the help of the language modally at its first page.
void showHelp(QWidget* parent, int language);

} // namespace ventora::ui
