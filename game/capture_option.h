#pragma once

#include <array>
#include <cstdint>

namespace ventora {

// The most table cards one play can take: an ace that takes all may take a table of any size.
constexpr int MaxTakenCards = 40;

// One capture a player could make: the hand card at HandIdx takes the Count table cards in the slots
// TableIdx[1..Count] (ascending, 1-based; later entries 0), whose values add up to Value.
struct TCaptureOption {
    std::uint8_t Value = 0;
    std::uint8_t Count = 0;
    std::array<std::uint8_t, MaxTakenCards + 1> TableIdx{};
    std::uint8_t HandIdx = 0;

    // The lowest slot taken (0 when none is).
    int firstSlot() const { return TableIdx[1]; }
    // The i-th slot taken, 1-based in ascending order (0 past the last).
    int slot(int i) const { return i >= 1 && i <= Count ? TableIdx[i] : 0; }
    // The slots taken, bit s for slot s.
    std::uint64_t slotMask() const {
        std::uint64_t mask = 0;
        for (int i = 1; i <= Count; ++i) mask |= std::uint64_t{1} << TableIdx[i];
        return mask;
    }
    // Calls f(slot) for each slot taken, in ascending order.
    template <typename F> void forEachSlot(F&& f) const {
        for (int i = 1; i <= Count; ++i) f(int{TableIdx[i]});
    }

    bool operator==(const TCaptureOption&) const = default;
};

} // namespace ventora
