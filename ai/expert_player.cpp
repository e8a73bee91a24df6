#include "ai/expert_player.h"

#include "ai/strong_levels.h"

namespace ventora {

StrongSettings ExpertSettings(int numPlayers) {
    StrongSettings s = StrongDefaults(numPlayers);
    s.Rollouts = 4 * s.Rollouts;
    s.GreedyOwn = numPlayers == 2;
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed, const std::string& text) {
    return MakeSizedStrongPlayer(seed, text, ExpertSettings);
}

} // namespace ventora
