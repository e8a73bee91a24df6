#pragma once

#include "explain/decision_record.h"
#include "explain/public_play.h"

#include <optional>
#include <vector>

namespace ventora {

// What the reasoning panel may tell, kept as a hand runs: the last computer play as the table saw it,
// the hint for the human while it is the latest thing told, and every computer decision of the hand in
// full, which is given out only once the hand is over, when no card of it is hidden any more.
class HandExplanations {
  public:
    // A new hand: the decisions of the last one go.
    void StartHand() {
        hand_.clear();
        handOver_ = false;
    }
    // The hand's last play is closed: its decisions may be told.
    void EndHand() { handOver_ = true; }

    void ComputerPlayed(const PublicPlay& shown, DecisionRecord full) {
        lastPlay_ = shown;
        hint_.reset();
        hand_.push_back(std::move(full));
    }
    void Hinted(DecisionRecord hint) { hint_ = std::move(hint); }

    const PublicPlay& LastPlay() const { return lastPlay_; }
    const std::optional<DecisionRecord>& Hint() const { return hint_; }
    bool HandOver() const { return handOver_; }
    // Every computer decision of the hand just played, in order; nothing while a hand runs.
    const std::vector<DecisionRecord>& LastHand() const { return handOver_ ? hand_ : none_; }

  private:
    PublicPlay lastPlay_;
    std::optional<DecisionRecord> hint_;
    std::vector<DecisionRecord> hand_;
    bool handOver_ = false;
    std::vector<DecisionRecord> none_;
};

} // namespace ventora
