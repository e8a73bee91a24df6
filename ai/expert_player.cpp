#include "ai/expert_player.h"

#include "ai/strong_levels.h"

namespace ventora {

StrongSettings ExpertSettings(int numPlayers) {
    StrongSettings s = StrongDefaults(numPlayers);
    s.Rollouts = 4 * s.Rollouts;
    if (numPlayers == 2) {
        s.GreedyOwn = true;
        // The exact search of the hand's end plays against the best defence, not against the classic
        // player mixed with any legal move as far as the opponent is trusted: an opponent that plays
        // otherwise than the classic player (the strong one is trusted about half) is most often a
        // better one, not a careless one. Head to head with the strong player it measured 52.2%
        // (49.1-55.3) of 1,008 matches, both seats pooled, where the expert without it won 50.9%.
        s.EndModel = false;
    }
    return s;
}

std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed, const std::string& text) {
    return MakeSizedStrongPlayer(seed, text, ExpertSettings);
}

} // namespace ventora
