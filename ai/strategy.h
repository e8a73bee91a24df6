#pragma once

#include "ai/computer_choice.h"
#include "ai/computer_player.h"
#include "ai/decision_budget.h"
#include "rules/playout.h"

namespace ventora {

// How a computer seat decides its move. It is handed the view of its seat, which holds only what a
// person in that seat may know, and fills why, when given, with what it weighed.
class Strategy {
  public:
    virtual ~Strategy() = default;
    virtual ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) = 0;
    // The same within a budget, which a player that searches heeds: it ends its search when told to
    // stop or when the time is up. A player that does not search decides as Decide does.
    virtual ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why, const DecisionBudget&) {
        return Decide(v, why);
    }
    // Whether a decision may take long enough (a search) that a window should make it on another
    // thread.
    virtual bool Searches() const { return false; }
    // A match begins. A player that learns from the plays it sees forgets them here, so that a match
    // plays alike from its number whatever was played before it.
    virtual void NewMatch() {}
};

// The classic computer player: ChooseComputerMove. Stateless, so one instance serves every seat.
class ClassicStrategy final : public Strategy {
  public:
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return ChooseComputerMove(v, why);
    }
    // Every seat of every simulated hand asks this: straight to the choice, with no second virtual call.
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why, const DecisionBudget&) override {
        return ChooseComputerMove(v, why);
    }
};

// The move a choice makes.
inline Move MoveOf(const ComputerChoice& c) {
    return Move{c.HandPos, c.kind == ComputerChoice::Kind::Capture ? c.OptionIdx : 0};
}

// The classic player as a playout policy, with no virtual call between the playout and the decision.
class ClassicPolicy final : public Policy {
  public:
    Move Choose(const GameState& s, int p) override {
        return MoveOf(ChooseComputerMove(PlayerView::of(s, p)));
    }
};

} // namespace ventora
