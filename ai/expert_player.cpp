#include "ai/expert_player.h"

namespace ventora {

StrongSettings ExpertSettings() {
    StrongSettings s;
    s.Rollouts = 4 * s.Rollouts;
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed) {
    return std::make_unique<StrongStrategy>(seed, ExpertSettings());
}

} // namespace ventora
