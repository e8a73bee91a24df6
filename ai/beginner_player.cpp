/*
 * Builds the careless player with fixed mistake chances, leaving the caller only the seed.
 */
#include "ai/beginner_player.h"

#include "ai/careless_player.h"

namespace ventora {

std::unique_ptr<Strategy> MakeBeginnerPlayer(std::uint64_t seed) {
    // IgnoreRisk acts only when LargestCapture does not, so in at most 0.4 * 0.6 = 0.24 of capture
    // decisions.
    return std::make_unique<CarelessStrategy>(
        Carelessness{.MissSweep = 0.7, .LargestCapture = 0.6, .IgnoreRisk = 0.6, .CarelessDiscard = 0.7},
        seed);
}

} // namespace ventora
