#include "ai/computer_player.h"

#include <cassert>

namespace ventora {

// A hand holds three cards, rarely more: the loop is left plain, as the setup of a vectorised one would
// cost more than the loop.
[[gnu::optimize("no-tree-vectorize")]] HeldSweepRisk::HeldSweepRisk(std::span<const int> held,
                                                                    const OneBased<int, 10>& seenByValue,
                                                                    int seenCount)
    : seenByValue_(seenByValue), seenCount_(seenCount) {
    for (const int value : held) {
        assert(value >= 0 && value <= 10); // a card's value, or 0 for none
        ++same_[static_cast<std::size_t>(value)];
        held_ += value != 0;
    }
    unseen_ = CardsInDeck - (seenCount + held_);
}

double SweepRisk(int v, std::span<const int> held, const OneBased<int, 10>& SeenByValue, int SeenCount) {
    return HeldSweepRisk(held, SeenByValue, SeenCount)(v);
}

} // namespace ventora
