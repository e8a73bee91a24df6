#pragma once

#include "ai/strategy.h"

#include <cstdint>

namespace ventora {

// How often a careless player makes each of the mistakes people make, as chances 0..1 per decision
// where the mistake can be made.
struct Carelessness {
    double MissSweep = 0.0;       // a sweep is there, and it takes another capture instead
    double LargestCapture = 0.0;  // it takes the capture with the most cards, not the one worth most
    double IgnoreRisk = 0.0;      // it takes the capture worth most, blind to the sweep it leaves
    double CarelessDiscard = 0.0; // it lays down any card, blind to the sweep it may give
};

// The classic player with a person's mistakes: now and then it misses a sweep, grabs the largest capture,
// leaves the next player a sweep or lays a card that gives one. Every move it makes is legal, and
// decided from the seat's view alone; the chances are drawn from its seed and the position the seat
// knows, so a decision can be repeated. A mistaken move comes with an empty reasoning: the classic
// player's weighing did not make it.
class CarelessStrategy final : public Strategy {
  public:
    CarelessStrategy(Carelessness carelessness, std::uint64_t seed)
        : carelessness_(carelessness), seed_(seed) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override;

    const Carelessness& carelessness() const { return carelessness_; }

  private:
    Carelessness carelessness_;
    std::uint64_t seed_;
};

} // namespace ventora
