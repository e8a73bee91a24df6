/*
 * Provides clock seeding, the fixed sequence's checked reads, and the choice between an owned and
 * a shared generator.
 */
#include "game/random_source.h"

#include <chrono>

namespace ventora {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::unique_ptr<RandomSource> makeClockRandom() {
    return std::make_unique<SeededRandom>(clockSeed());
}

int SequenceRandom::next() {
    if (pos_ >= values_.size()) throw SequenceUsedUp();
    // The position advances before the range check, so a rejected value is still consumed.
    const int v = values_[pos_++];
    if (v < 0 || v >= 40) throw std::out_of_range("a fixed random value lies outside 0..39");
    return v;
}

DeckRandom::DeckRandom(std::unique_ptr<RandomSource> source) {
    // Copies only the state; the source object itself is then destroyed with the parameter.
    if (const auto* seeded = dynamic_cast<const SeededRandom*>(source.get()))
        gen_.state = seeded->state();
    else
        shared_ = std::move(source);
}

} // namespace ventora
