#pragma once

#include "ai/decision_record.h"

#include <QWidget>

class QLabel;

namespace ventora::ui {

// The reasoning panel: a small window of its own beside the table, not modal, so that the game goes on
// while it is open. It tells a decision record in the language of the texts: the last computer play, or
// the hint for the human. It reads nothing but the record it is given.
class ReasoningPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ReasoningPanel(QWidget* parent);

    // Shows what the record says; unchanged text is not set again.
    void tell(const DecisionRecord& record, int language);

    // Takes the zoom of now: margins, fonts and width; the next tell() lays the text out again.
    void rescale();

    // What it shows: the title, and the lines as plain text, one a line.
    QString title() const;
    QString text() const;

  private:
    QLabel* title_;
    QLabel* body_;
    QString plain_;
};

// The hint's frame around a card: a dashed light-blue line a little outside the card, apart from the
// frames of the human's own choice, which it surrounds.
class HintFrame : public QWidget {
  public:
    explicit HintFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace ventora::ui
