#pragma once

#include "ai/strategy.h"

#include <cstdint>

namespace ventora {

// A computer player that looks ahead: it samples the cards it cannot see into the other hands and the
// deck, consistently with what its seat knows, plays every legal move out through the screenless
// playout, and chooses the move with the best expected result for its side. Deterministic for a seed.
class StrongStrategy final : public Strategy {
  public:
    explicit StrongStrategy(std::uint64_t seed = 1) : seed_(seed) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override;

  private:
    std::uint64_t seed_;
};

} // namespace ventora
