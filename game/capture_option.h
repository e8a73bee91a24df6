#pragma once

#include <bit>
#include <cstdint>

namespace ventora {

// The most table cards one play can take: an ace that takes all may take a table of any size.
constexpr int MaxTakenCards = 40;

// One capture a player could make: the hand card at HandIdx takes the Count table cards of the slots set
// in Slots (bit s for slot s, 1..40; read in ascending slot order), whose values add up to Value. A set of
// bits rather than a list of slots keeps the option small: the capture list is written on every turn of
// every playout, and a searching player copies it with the state.
struct TCaptureOption {
    std::uint64_t Slots = 0;
    std::uint8_t Value = 0;
    std::uint8_t Count = 0;
    std::uint8_t HandIdx = 0;

    // The lowest slot taken (0 when none is).
    int firstSlot() const { return Slots == 0 ? 0 : std::countr_zero(Slots); }
    // The i-th slot taken, 1-based in ascending order (0 past the last).
    int slot(int i) const {
        std::uint64_t rest = i < 1 ? 0 : Slots;
        for (int k = 1; k < i && rest != 0; ++k) rest &= rest - 1;
        return rest == 0 ? 0 : std::countr_zero(rest);
    }
    // The slots taken, bit s for slot s.
    std::uint64_t slotMask() const { return Slots; }
    // Calls f(slot) for each slot taken, in ascending order.
    template <typename F> void forEachSlot(F&& f) const {
        for (std::uint64_t rest = Slots; rest != 0; rest &= rest - 1) f(std::countr_zero(rest));
    }
    // Adds slot s (0..63) to the slots taken; Count is the caller's to set.
    void take(int s) { Slots |= std::uint64_t{1} << s; }

    bool operator==(const TCaptureOption&) const = default;
};

} // namespace ventora
