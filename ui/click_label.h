#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace ventora::ui {

// A card picture that reports a left click while it is clickable, as the human's cards do. It is never
// disabled as a widget, because Qt would then draw the card greyed, and a card waiting for its turn
// looks like any other card.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    bool clickable() const { return clickable_; }
    void setClickable(bool clickable) {
        clickable_ = clickable;
        setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // What a left click does: reports it while the card is clickable. The keyboard comes this way too.
    void click() {
        if (clickable_) emit clicked();
    }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) click();
        QLabel::mousePressEvent(event);
    }

  private:
    bool clickable_ = false;
};

} // namespace ventora::ui
