#include "ai/expert_player.h"

#include "ai/strong_levels.h"

namespace ventora {

StrongSettings ExpertSettings(int numPlayers) {
    StrongSettings s = StrongDefaults(numPlayers);
    if (numPlayers == 4) {
        s.Rollouts = 4 * s.Rollouts;
        return s;
    }
    // With two players, head to head with the strong player, both seats pooled: these settings won 54.4%
    // (52.6-56.2) of 3,000 matches on fresh seeds, and 85.3% (83.7-86.8) of 2,000 against the classic
    // player where the strong one won 84.5% on the same decks; the best defence at the hand's end at any
    // trust had won 52.7% (51.2-54.2) of 4,000 head to head but only 79.2% of 400 against the classic
    // player, and four times the playouts with greedy own playouts 50.9% (48.8-53.1) of 2,000.
    s.Rollouts = 8 * s.Rollouts;
    s.GreedyOwn = true;
    // The exact search of the hand's end plays against the classic player as trusted only when the
    // opponent plays much as it does; one that plays otherwise need not be careless (the strong player,
    // trusted about half, solves the end itself), so against it the end is played against the best
    // defence.
    s.EndFrom = 80;
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed, const std::string& text) {
    return MakeSizedStrongPlayer(seed, text, ExpertSettings);
}

} // namespace ventora
