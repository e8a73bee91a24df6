#pragma once

#include "play/hand_review.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ventora::ui {

// The table as it was at one reviewed play, small: the table cards in slot order above, the human's
// hand below; his play framed in yellow, the strong player's choice in the hint's dashed blue.
class ReviewPicture : public QWidget {
  public:
    explicit ReviewPicture(QWidget* parent);
    void showPlay(const ReviewedPlay* play, int language);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const ReviewedPlay* play_ = nullptr;
    int language_ = 1;
};

// Option > Review Hand...: each of the human's plays of the hand just played beside the play the strong
// player would have made in his seat with what he knew then, and what the difference cost in chance of
// winning the match, the costliest first. Choosing a row shows the table as it was then. It holds the
// reviewed plays it was given and reads nothing else; its texts follow the language it was opened in.
class HandReviewWindow : public QDialog {
    Q_OBJECT
  public:
    HandReviewWindow(std::vector<ReviewedPlay> plays, int language, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    ReviewPicture* table() const { return table_; }
    QString detail() const;

  private:
    void choose(int row);

    std::vector<ReviewedPlay> plays_;
    int language_;
    QTreeWidget* list_ = nullptr;
    ReviewPicture* table_ = nullptr;
    QLabel* detail_ = nullptr;
};

} // namespace ventora::ui
