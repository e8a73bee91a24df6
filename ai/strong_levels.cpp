#include "ai/strong_levels.h"

namespace ventora {

StrongSettings StrongDefaults([[maybe_unused]] int numPlayers) {
    // The same at both sizes for now: of the four-player settings tried (the trust prior, settling a
    // situation on split worlds, greedy own playouts, more worlds) none beat these by more than chance.
    return StrongSettings{};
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
