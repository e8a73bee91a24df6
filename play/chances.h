#pragma once

#include "ai/match_odds.h"
#include "game/game_state.h"

#include <cstdint>
#include <optional>

namespace ventora {

// The chance that a player's side wins the match, as that player can estimate it from what he knows: the
// cards he cannot see dealt at random many times over into the other hands and the deck, the rest of the
// hand played out in each with the classic player in every seat, each outcome valued by the match odds
// (MatchOdds) of the totals it leads to. It reads the player's view alone, so hidden cards never move it,
// and it is deterministic for what he knows. It answers at any moment of a match: between plays, while a
// computer's play is applied but waits for OK, once the hand's last play is made (the hand's points are
// then known), and between hands. The last answer is kept, so asking again costs only a copy.
class ChanceEstimate {
  public:
    explicit ChanceEstimate(int worlds = 400) : worlds_(worlds) {}

    // The chance for player p's side in s. scoreDue: the hand's last play is made and the hand is not
    // yet scored (the score button is on screen), so its points are still to be added.
    double of(const GameState& s, int p, bool scoreDue = false);

  private:
    const MatchOdds& odds(const GameState& s);
    double oddsAfter(const GameState& s, int side);

    int worlds_;
    std::optional<MatchOdds> odds_;
    std::optional<std::uint64_t> lastKey_;
    double last_ = 0.5;
};

} // namespace ventora
