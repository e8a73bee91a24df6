/*
 * Builds a careless strategy with four fixed rates from 0.15 to 0.25 and the caller's seed.
 */
#include "ai/easy_player.h"

#include "ai/careless_player.h"

namespace ventora {

std::unique_ptr<Strategy> MakeEasyPlayer(std::uint64_t seed) {
    return std::make_unique<CarelessStrategy>(
        Carelessness{.MissSweep = 0.2, .LargestCapture = 0.15, .IgnoreRisk = 0.25, .CarelessDiscard = 0.25},
        seed);
}

} // namespace ventora
