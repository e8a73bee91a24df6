#include "ai/expert_player.h"

#include "ai/strong_levels.h"

namespace ventora {

StrongSettings ExpertSettings(int numPlayers) {
    StrongSettings s = StrongDefaults(numPlayers);
    if (numPlayers == 4) {
        s.Rollouts = 4 * s.Rollouts;
        return s;
    }
    // With two players, head to head with the strong player, both seats pooled: these settings won 52.7%
    // (51.2-54.2) of 4,000 matches on fresh seeds, where four times the playouts and greedy own playouts
    // had won 50.9% (48.8-53.1) of 2,000; on the tuning seeds the best defence at the hand's end with four
    // times the playouts won 52.2% (49.1-55.3) of 1,008, with eight times 53.8% (50.7-56.8) of 1,008.
    s.Rollouts = 8 * s.Rollouts;
    s.GreedyOwn = true;
    // The exact search of the hand's end plays against the best defence, not against the classic player
    // mixed with any legal move as far as the opponent is trusted: an opponent that plays otherwise than
    // the classic player need not be careless (the strong one, trusted about half, solves the end itself).
    s.EndModel = false;
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed, const std::string& text) {
    return MakeSizedStrongPlayer(seed, text, ExpertSettings);
}

} // namespace ventora
