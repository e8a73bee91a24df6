#pragma once

#include "play/chance_worker.h"
#include "play/game.h"
#include "ui/computer_thinker.h"
#include "ui/memory_status.h"
#include "ui/qt_translation.h"
#include "ui/table_texts.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace ventora::ui {

class AboutBox;
class ChanceBar;
class NetTable;
class ReasoningPanel;
class ScoreDialog;
class ScoreHistoryWindow;

// The main window: the card table seen from above. It owns the game and the other windows, draws the
// game's screen model onto its widgets after every event, and turns clicks, keys and menu commands
// back into the game's handlers. It is also the person the game waits for, through Qt's modal dialogs.
// Every match it starts has a number, drawn at random for New Game or typed in for Replay Match, that
// fixes the match's cards; the title shows it while the match runs.
//
// The table scales as one: View > Zoom In / Zoom Out / Actual Size, or dragging the window's edge, set a
// zoom that every position, size, font and picture of the layout is multiplied by; pictures are drawn
// again at the size they are shown. The other windows open at the same zoom.
class MainWindow : public QMainWindow, public Person {
    Q_OBJECT
  public:
    // The seed of the generator that numbers new matches; by default, a fresh one every run.
    explicit MainWindow(std::optional<std::uint64_t> matchNumberSeed = std::nullopt);
    ~MainWindow() override;

    Game& game() { return game_; }
    // The number of the match that runs, if one does.
    std::optional<int> matchNumber() const;
    // Starts the match of that number, as File > New Game does; nothing happens while New Game is
    // disabled.
    void startMatch(int number);

    // Runs one handler of the game and redraws; a fault inside it is reported, never a crash.
    void run(const std::function<void(Game&)>& handler);
    // Runs the handler of a control or menu item: the shared table's in its place while the window
    // sits at one.
    void press(void (*handler)(Game&));
    // File > Host a Table..., Join a Table..., Leave Table and what the window shows at a shared table.
    NetTable& netTable() { return *net_; }
    // Draws the whole screen model onto the widgets.
    void render();

    // The widget that draws a control, for tests.
    QWidget* widgetOf(const Control& control) const;
    QAction* actionOf(const MenuItem& item) const;

    void showScoreDialog() override;
    void showScoreHistory() override;
    void showAbout() override;
    Answer ask(const std::string& question) override;
    void message(const std::string& text) override;
    void closeMainWindow() override;
    void openHelp() override;
    std::optional<Rgb> pickColour(Rgb current) override;
    void computerToMove() override;
    // Option > Review Hand... and the score dialog's review button: the review window, modal.
    void showHandReview() override;
    ChanceBar* chanceBar() const { return chanceBar_; }
    // The bar shows the answer to the latest question asked of the chance worker.
    bool chancesSettled() const { return chanceShown_ == chanceAsked_; }

    // Option > Reasoning...: the panel beside the table, not modal.
    void showReasoning();
    ReasoningPanel* reasoningPanel() const { return reasoningPanel_; }

    // View > Zoom In, Zoom Out, Actual Size: the next zoom step that still fits the screen, the one
    // below, or 1; the window takes the table's new size.
    void zoomIn();
    void zoomOut();
    void actualSize();
    // The table's widget, at the zoom of now.
    QWidget* table() const { return table_; }

    // Option > Continue by itself: after a computer player's move the window presses its OK after a
    // short pause, through the same click as the player's.
    bool continuesByItself() const;
    static constexpr int ContinuePauseMs = 1200;

    // The label that the screen reader is told about after every play, and what it says now.
    QLabel* announcer() const { return announcer_; }
    // The match score and the partner's mark on the table.
    QLabel* matchScore() const { return matchScore_; }
    QLabel* partnerMark() const { return partnerMark_; }
    QLabel* startHint() const { return startHint_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How a widget shows its control: a card picture, a picture of its own, a caption (fixed size, or
    // sized to the text), or only its visibility and enabled state.
    enum class Shows { Card, OwnPicture, Caption, CaptionFitted, Nothing };
    struct Binding {
        const Control* control;
        QWidget* widget;
        Shows shows;
        int shownPicture = NoPicture - 1; // what the label shows now, to redraw only changes
        int place = -1;                   // a CardPlace for the screen reader, -1 for none
    };
    // Tells the screen reader of every play, as it is applied.
    class Announcer : public PlayListener {
      public:
        explicit Announcer(MainWindow& window) : window_(window) {}
        void onPlay(const PlayRecord& play) override;

      private:
        MainWindow& window_;
    };
    struct MenuBinding {
        const MenuItem* item;
        QAction* action;
    };

    void buildTable();
    void buildMenus();
    void buildKeys();
    void chooseCardByKey(int fromLeft);
    // Places the hands' cards, the human's frames and the prompt for hands of `cards` cards.
    void layHands(int cards);
    // Stacks the hands' cards as laid, with a card chosen, hinted or turned up in front.
    void restackHands();
    void pressShownButton();
    void replayMatch();
    void buildReasoningMenus(QMenu* options);
    void buildReviewMenus(QMenu* options);
    void drawChances();
    void buildViewMenu();
    QWidget* place(QWidget* widget, const Control& control, QRect designRect, Shows shows);
    QLabel* picture(const Control& control, QRect designRect, bool clickable = false,
                    void (*handler)(Game&) = nullptr);
    QAction* addItem(QMenu* menu, const QString& caption, const MenuItem& item, void (*handler)(Game&),
                     bool checkable = false);
    void draw(Binding& b);
    void nameForScreenReader(const Binding& b);
    void applyColours();
    void drawAdditions();
    void announce(const QString& text);
    void scheduleContinue();

    // The table's size at a zoom, and the window around it (menu bar and frame) less the table.
    QSize tableSizeAt(double zoom) const;
    QSize chrome() const;
    void setTableZoom(double zoom);
    void fitTableToStage();
    void applyScale();
    void drawPicturesAgain();
    // Builds a modal window again when the zoom has changed since it was built.
    template <typename Window, typename... Args>
    Window& windowAtScale(std::unique_ptr<Window>& window, double& builtAt, Args&&... args);

    Game game_;
    std::mt19937_64 matchNumbers_;
    std::optional<int> matchNumber_;
    QWidget* stage_ = nullptr; // the central widget, which the table is centred in
    QWidget* table_ = nullptr;
    QWidget* cloth_ = nullptr;
    QLabel* startHint_ = nullptr;
    QLabel* matchScore_ = nullptr;
    QLabel* partnerMark_ = nullptr;
    QLabel* announcer_ = nullptr;
    QAction* continueItem_ = nullptr;
    QTimer* continueTimer_ = nullptr;
    QTimer* picturesTimer_ = nullptr; // draws the pictures again once a drag of the edge rests
    double requestedZoom_ = 1.0;
    double scoreDialogScale_ = 0, historyScale_ = 0, aboutScale_ = 0;
    std::optional<std::optional<MemoryStatus>> memoryStatus_; // read at the About box's first showing
    QtTranslation qtTexts_;
    Announcer announcerListener_{*this};
    QStringList toldThisTurn_; // the plays of the handler that runs, told when it ends
    std::vector<Binding> bindings_;
    std::vector<MenuBinding> menuBindings_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<ScoreDialog> scoreDialog_;
    std::unique_ptr<ScoreHistoryWindow> historyWindow_;
    bool iconGiven_ = false;
    // The cards and frames of the hands, by place and hand position; a frame lies outset pixels around
    // its card.
    struct HandWidget {
        QWidget* widget;
        const Control* control;
        CardPlace place;
        int pos, outset;
    };
    std::vector<HandWidget> handWidgets_;
    std::vector<const HandWidget*> fanOrder_; // the cards in the order they are stacked, bottom first
    int handsLaidFor_ = 0;
    ReasoningPanel* reasoningPanel_ = nullptr;
    ChanceBar* chanceBar_ = nullptr;
    std::unique_ptr<ChanceWorker> chances_;
    std::uint64_t chanceAsked_ = 0, chanceShown_ = 0, chanceKnown_ = 0;
    // The review of the hand kept, and which hand and how many of its plays it weighed.
    std::vector<ReviewedPlay> reviewed_;
    std::optional<std::pair<std::uint64_t, int>> reviewedOf_;
    // After game_, so that a decision still being made ends before the game it reads goes.
    WorkerThinker thinker_;
    int handlersRunning_ = 0;
    std::unique_ptr<NetTable> net_;
};

} // namespace ventora::ui
