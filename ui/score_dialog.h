#pragma once

#include "game/score_dialog_model.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

namespace ventora::ui {

// The hand-score dialog ("Punteggi"): where every point of the finished hand came from. It owns no
// state of the game: each showing draws every control (shown or hidden, caption, card picture) from
// the model that the scoring has just filled, then waits until OK or the close box ends it.
class ScoreDialog : public QDialog {
    Q_OBJECT

  public:
    // The model's figures are written into its captions when it is drawn (WriteFigures).
    ScoreDialog(ScoreDialogModel& model, QWidget* parent = nullptr);

    // Draws every control from the model.
    void refresh();
    // Draws the model and shows the dialog modally, centred on the screen, with OK focused.
    void showModal();

  signals:
    // The review button was pressed: the hand's review is wanted, over the dialog.
    void reviewRequested();

  private:
    struct BoundLabel {
        const Control* control;
        QLabel* label;
    };
    struct BoundWidget {
        const Control* control;
        QWidget* widget;
    };

    void buildBevels();
    void buildLabels();
    void buildPictures();
    void addPictureFor(const Control& control, const QString& name, QRect designGeometry);

    ScoreDialogModel& model_;
    std::vector<BoundLabel> labels_;
    std::vector<BoundLabel> pictures_;
    std::vector<BoundWidget> bevels_;
    QPushButton* okButton_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
};

} // namespace ventora::ui
