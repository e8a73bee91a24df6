#include "ui/question_box.h"

#include "ui/shell_texts.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace ventora::ui {
namespace {

// A message box that tells its close box apart from Esc. A plain QMessageBox takes a close event for a
// click on its escape button, so both would read as No; this one notes the close event first.
class QuestionBox : public QMessageBox {
  public:
    QuestionBox(QWidget* parent, const QString& title, const QString& text, int language)
        : QMessageBox(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent) {
        setDefaultButton(QMessageBox::Yes);
        setEscapeButton(QMessageBox::No);
        // Qt's own captions come from its translations, which the program does not load.
        button(QMessageBox::Yes)->setText(shellText(ShellText::Yes, language));
        button(QMessageBox::No)->setText(shellText(ShellText::No, language));
    }

    bool closedByCloseBox() const { return closedByCloseBox_; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        closedByCloseBox_ = true;
        QMessageBox::closeEvent(event);
    }

  private:
    bool closedByCloseBox_ = false;
};

} // namespace

ventora::Answer askQuestion(QWidget* parent, const QString& title, const QString& text, int language) {
    QuestionBox box(parent, title, text, language);
    box.exec();
    if (box.closedByCloseBox()) return Answer::Closed;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

void showMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    // A message may carry what a table's server said: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ventora::ui
