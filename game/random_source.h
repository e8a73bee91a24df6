#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ventora {

// Where the deck's randomness comes from: each call yields a uniformly random integer 0..39. Tests and
// the simulator supply a fixed sequence or a file through this interface.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int next() = 0;
};

// SplitMix64 mapped onto 0..39: a few shifts and multiplies per value, well mixed, and several times
// faster than a Mersenne Twister where the simulator draws millions of cards a second.
struct SplitMix40 {
    std::uint64_t state = 0;

    int next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // Lemire's multiply-shift maps 64 random bits onto 0..39 with a bias below 2^-58.
        return static_cast<int>((static_cast<unsigned __int128>(z) * 40u) >> 64);
    }
};

// A seeded generator as a RandomSource; the game seeds one from the clock.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : gen_{seed} {}
    int next() override { return gen_.next(); }
    std::uint64_t state() const { return gen_.state; }

  private:
    SplitMix40 gen_;
};

std::unique_ptr<RandomSource> makeClockRandom();
std::uint64_t clockSeed();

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

// The deck's generator as the game state holds it: a value, so that a copy of the state (what a player
// that looks ahead plays out) is cheap and draws on without touching the original. A seeded generator
// lives in the value itself; any other source (a fixed sequence, a file) is shared, so copies of a state
// that draws from one go on drawing from the same stream; a searching player reseeds its copies.
class DeckRandom {
  public:
    explicit DeckRandom(std::uint64_t seed = 0) : gen_{seed} {}
    // Takes a seeded source by its state; any other source is kept and asked for every value.
    explicit DeckRandom(std::unique_ptr<RandomSource> source);

    int next() { return shared_ ? shared_->next() : gen_.next(); }
    // The generator itself when the values come from a seed, so that a deal can keep it in a register.
    SplitMix40* seeded() { return shared_ ? nullptr : &gen_; }
    void reseed(std::uint64_t seed) {
        shared_.reset();
        gen_.state = seed;
    }

  private:
    SplitMix40 gen_;
    std::shared_ptr<RandomSource> shared_;
};

} // namespace ventora
