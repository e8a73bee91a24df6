#include "ai/strong_levels.h"

namespace ventora {

StrongSettings StrongDefaults(int numPlayers) {
    StrongSettings s;
    // With four players twice the playouts measured about two points of matches won against the classic
    // player, at twice the time a decision; of the other settings tried there (the trust prior, settling a
    // situation on split worlds, greedy own playouts, more worlds, more draws, a smaller group, depth 1)
    // none beat these by more than chance. With two players more playouts bought nothing.
    if (numPlayers == 4) s.Rollouts = 2 * s.Rollouts;
    return s;
}

std::unique_ptr<SizedStrongStrategy> MakeSizedStrongPlayer(std::uint64_t seed, const std::string& text,
                                                           StrongSettings (*defaults)(int numPlayers)) {
    std::string error;
    const auto at = [&](int n) {
        return StrongSettings::parse(text, error, defaults(n)).value_or(defaults(n));
    };
    return std::make_unique<SizedStrongStrategy>(seed, at(2), at(4));
}

} // namespace ventora
