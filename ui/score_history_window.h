#pragma once

#include "game/score_history_model.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace ventora::ui {

// The score history window ("Punteggio"): the points of every hand of the match, "Noi" before "Loro",
// with their totals, a card drawn at random and the match target in the status bar. It draws the model
// that the game fills when the window opens; the row captions can be edited in place, but nothing is
// written back, so the next opening shows the game's own captions again.
class ScoreHistoryWindow : public QDialog {
    Q_OBJECT

  public:
    ScoreHistoryWindow(ScoreHistoryModel& model, QWidget* parent = nullptr);

    // Draws the list, the card and the status bar from the model.
    void refresh();
    // Draws the model and shows the window modally, centred on the screen.
    void showModal();

  private:
    void buildList();
    void buildDecoration();
    void buildStatusBar();
    void fillList();
    void sizeColumns();

    ScoreHistoryModel& model_;
    QTreeWidget* list_ = nullptr;
    QLabel* carta_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QLabel* statusPanel2_ = nullptr;
};

} // namespace ventora::ui
