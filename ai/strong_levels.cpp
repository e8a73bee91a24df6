#include "ai/strong_levels.h"

namespace ventora {

StrongSettings StrongDefaults(int numPlayers) {
    StrongSettings s;
    (void)numPlayers;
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
