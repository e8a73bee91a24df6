#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ventora {

// Where the deck's randomness comes from: each call yields a uniformly random integer 0..39. The game
// owns one source for the whole run; tests and the simulator swap in a seeded or a fixed sequence.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int next() = 0;
};

// A seeded generator; the game seeds it once from the clock. SplitMix64: a few shifts and multiplies
// per value, well mixed, and several times faster than a Mersenne Twister where the simulator draws
// millions of cards a second.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    int next() override;

  private:
    std::uint64_t state_;
};

std::unique_ptr<RandomSource> makeClockRandom();

// Thrown by a fixed sequence that has been used up.
class SequenceUsedUp : public std::runtime_error {
  public:
    SequenceUsedUp() : std::runtime_error("the fixed sequence of random values is used up") {}
};

// Hands out a fixed list of values 0..39, in order, then throws SequenceUsedUp.
class SequenceRandom final : public RandomSource {
  public:
    explicit SequenceRandom(std::vector<int> values) : values_(std::move(values)) {}
    int next() override;
    std::size_t remaining() const { return values_.size() - pos_; }

  private:
    std::vector<int> values_;
    std::size_t pos_ = 0;
};

} // namespace ventora
