#include "ai/expert_player.h"

namespace ventora {

namespace {

// One strong player per size of table, as their settings differ; each keeps what it learnt of its own
// matches.
class ExpertStrategy final : public Strategy {
  public:
    explicit ExpertStrategy(std::uint64_t seed)
        : two_(seed, ExpertSettings(2)), four_(seed, ExpertSettings(4)) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return of(v).Decide(v, why);
    }
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override {
        return of(v).DecideWithin(v, why, budget);
    }
    bool Searches() const override { return true; }
    void NewMatch() override {
        two_.NewMatch();
        four_.NewMatch();
    }

  private:
    StrongStrategy& of(const PlayerView& v) { return v.NumPlayers == 4 ? four_ : two_; }
    StrongStrategy two_, four_;
};

} // namespace

StrongSettings ExpertSettings(int numPlayers) {
    StrongSettings s;
    s.Rollouts = 4 * s.Rollouts;
    s.GreedyOwn = numPlayers == 2;
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed) {
    return std::make_unique<ExpertStrategy>(seed);
}

} // namespace ventora
