#pragma once

#include "ai/player_registry.h"
#include "ai/strategy.h"
#include "explain/hand_explanations.h"
#include "game/game_state.h"
#include "game/language.h"
#include "game/main_window_model.h"
#include "game/person.h"
#include "game/score_dialog_model.h"
#include "game/score_history_model.h"
#include "play/hand_review.h"
#include "play/human_choice.h"
#include "rules/events.h"
#include "rules/player_view.h"

#include <memory>

namespace ventora {

struct Game;

// Makes a computer seat's decision away from the handler that asked for it (the window: on a worker
// thread, so that it stays responsive while a player searches), then carries the choice out later
// through CompleteComputerMove. Without one, a decision is made at once inside the handler.
class ComputerThinker {
  public:
    virtual ~ComputerThinker() = default;
    // Starts deciding for seat p, whose options are listed; Game::Thinking is p until it is done.
    virtual void think(Game& g, int p) = 0;
};

// One run of the program without its windows: the state, the flow around it (the language, the human's
// choice, the person's answers), the screen models of the three windows the game writes, the person the
// game waits for, the strategy that plays each computer seat, and what the reasoning panel may tell.
// Every handler takes it.
struct Game {
    explicit Game(Person& person, std::unique_ptr<RandomSource> random = makeClockRandom())
        : S(std::move(random)), person(person) {
        for (const PlayerEntry& row : Players()) Computers.push_back(row.Make(PlayerSettings{}));
        Form1.ComputerPlayerItems.resize(Computers.size());
        const auto first = static_cast<std::size_t>(DefaultPlayerIndex());
        Form1.ComputerPlayerItems[first].checked = true;
        Seats.fill(Computers[first].get());
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState S;
    // The view of each seat onto S, made once with it.
    SeatViews Views{S};
    // The language of every text the program shows, chosen from the menu; the game plays the same in both.
    int Language = Italian;
    HumanChoice Choice;
    // Set when the person declines to go on after a match result; the window then closes.
    bool QuitRequested = false;
    MainWindowModel Form1;
    ScoreDialogModel BtnBottomDlg;
    ScoreHistoryModel PunteggioF;
    Person& person;
    PlayListener* listener = nullptr;
    // Whether the listener is told of each play too; a listener that wants only the hands and matches
    // (the simulator without a log) turns it off and saves a call a play.
    bool TellPlays = true;
    // A computer's play on screen until OK: the first table slot it changed, for closing it, and the hand
    // position its card came from. The human's play is closed at once and needs neither.
    int PlayFirstSlot = 1;
    int PlayHandPos = 1;
    // The table slots (bit k for slot k) whose frames the turn has shown: a capture chosen or made, for
    // FinishPlay to hide those and no others.
    std::uint64_t FramedSlots = 0;

    // One of every computer player the program offers, in the order of Players().
    std::vector<std::unique_ptr<Strategy>> Computers;
    // The strategy of each computer seat; the classic player at start. The human's entry is the player that
    // the hint asks.
    OneBased<Strategy*, 4> Seats{};
    // What a computer seat's decision may spend; its stop token ends a search at once (a stop signal in
    // the simulator).
    DecisionBudget Budget;
    // Where the decisions of a strategy that searches are made; none: at once.
    ComputerThinker* Thinker = nullptr;
    // The computer seat whose decision is being made elsewhere, or 0; Stop Game drops it.
    int Thinking = 0;
    // The computer seats' decisions are recorded only when KeepReasoning is set (the window shows them).
    bool KeepReasoning = false;
    // What the reasoning panel tells: the last computer play as the table saw it, the hint, and once a
    // hand is over every decision of it in full.
    HandExplanations Reasoning;
    // The human's plays of the running (or the last) hand, for Option > Review Hand, kept when
    // KeepReview is set.
    bool KeepReview = false;
    HandReview Review;
};

} // namespace ventora
