#pragma once

#include "ai/strong_player.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ventora {

// The strong player's settings for a table of numPlayers: the ones that measured best at that size.
StrongSettings StrongDefaults(int numPlayers);

// A strong player with settings of its own for each size of table, as the best ones differ; it plays
// with those of the view's number of players, and each keeps what it learnt of its own matches.
class SizedStrongStrategy final : public Strategy {
  public:
    SizedStrongStrategy(std::uint64_t seed, const StrongSettings& two, const StrongSettings& four)
        : two_(seed, two), four_(seed, four) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return of(v.NumPlayers).Decide(v, why);
    }
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override {
        return of(v.NumPlayers).DecideWithin(v, why, budget);
    }
    bool Searches() const override { return true; }
    void NewMatch() override {
        two_.NewMatch();
        four_.NewMatch();
    }

  private:
    StrongStrategy& of(int numPlayers) { return numPlayers == 4 ? four_ : two_; }
    StrongStrategy two_, four_;
};

// The strong player with text (StrongSettings::parse) over defaults(n) for each size of table n; a text
// that does not parse leaves the defaults.
std::unique_ptr<SizedStrongStrategy> MakeSizedStrongPlayer(std::uint64_t seed, const std::string& text,
                                                           StrongSettings (*defaults)(int numPlayers));

} // namespace ventora
