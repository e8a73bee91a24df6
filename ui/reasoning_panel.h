#pragma once

#include "explain/hand_explanations.h"
#include "explain/reasoning_text.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ventora::ui {

// The reasoning panel: a small window of its own beside the table, not modal, so that the game goes on
// while it is open. It tells, in the language of the texts, the last computer play as the table saw it,
// or the hint for the human; once a hand is over its button offers the whole reasoning of every
// computer play of that hand. It reads nothing but the explanations it is given.
class ReasoningPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ReasoningPanel(QWidget* parent);

    // Shows what the explanations say; unchanged text is not set again. They must outlive the panel's
    // next tell, as the game's own do.
    void tell(const HandExplanations& told, int language);

    // Takes the zoom of now: margins, fonts and width, and lays the text out again.
    void rescale();

    // What it shows: the title, and the lines as plain text, one a line (with each play's heading in
    // the hand's list).
    QString title() const;
    QString text() const;
    // The button that switches to the hand just played and back.
    QPushButton* handButton() const { return hand_; }

  private:
    void present(const std::string& title, const std::vector<ReasoningSection>& sections);
    void refresh();

    QLabel* title_;
    QPushButton* hand_;
    QScrollArea* scroll_;
    QLabel* body_;
    QString plain_;
    const HandExplanations* told_ = nullptr;
    int language_ = 1;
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
