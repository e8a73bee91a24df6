#include "game/random_source.h"

#include <chrono>

namespace ventora {

int SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Lemire's multiply-shift maps 64 random bits onto 0..39 with a bias below 2^-58.
    const unsigned __int128 wide = static_cast<unsigned __int128>(z) * 40u;
    return static_cast<int>(wide >> 64);
}

std::unique_ptr<RandomSource> makeClockRandom() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(now));
}

int SequenceRandom::next() {
    if (pos_ >= values_.size()) throw SequenceUsedUp();
    const int v = values_[pos_++];
    if (v < 0 || v >= 40) throw std::out_of_range("a fixed random value lies outside 0..39");
    return v;
}

} // namespace ventora
