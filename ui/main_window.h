#pragma once

#include "play/game.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace ventora::ui {

class AboutBox;
class NetTable;
class ReasoningPanel;
class ScoreDialog;
class ScoreHistoryWindow;

// The main window: the card table seen from above. It owns the game and the other windows, draws the
// game's screen model onto its widgets after every event, and turns clicks, keys and menu commands
// back into the game's handlers. It is also the person the game waits for, through Qt's modal dialogs.
// Every match it starts has a number, drawn at random for New Game or typed in for Replay Match, that
// fixes the match's cards; the title shows it while the match runs.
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

    // Option > Reasoning...: the panel beside the table, not modal.
    void showReasoning();
    ReasoningPanel* reasoningPanel() const { return reasoningPanel_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // How a widget shows its control: a card picture, a picture of its own, a caption (fixed size, or
    // sized to the text), or only its visibility and enabled state.
    enum class Shows { Card, OwnPicture, Caption, CaptionFitted, Nothing };
    struct Binding {
        const Control* control;
        QWidget* widget;
        Shows shows;
        int shownPicture = NoPicture - 1; // what the label shows now, to redraw only changes
    };
    struct MenuBinding {
        const MenuItem* item;
        QAction* action;
    };

    void buildTable();
    void buildMenus();
    void buildKeys();
    void chooseCardByKey(int fromLeft);
    void pressShownButton();
    void replayMatch();
    void buildReasoningMenus(QMenu* options);
    QWidget* place(QWidget* widget, const Control& control, QRect designRect, Shows shows);
    QLabel* picture(const Control& control, QRect designRect, bool clickable = false,
                    void (*handler)(Game&) = nullptr);
    QAction* addItem(QMenu* menu, const QString& caption, const MenuItem& item, void (*handler)(Game&),
                     bool checkable = false);
    void draw(Binding& b);
    void applyColours();

    Game game_;
    std::mt19937_64 matchNumbers_;
    std::optional<int> matchNumber_;
    QWidget* table_ = nullptr;
    QWidget* cloth_ = nullptr;
    QLabel* startHint_ = nullptr;
    std::vector<Binding> bindings_;
    std::vector<MenuBinding> menuBindings_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<ScoreDialog> scoreDialog_;
    std::unique_ptr<ScoreHistoryWindow> historyWindow_;
    bool iconGiven_ = false;
    ReasoningPanel* reasoningPanel_ = nullptr;
    std::unique_ptr<NetTable> net_;
};

} // namespace ventora::ui
