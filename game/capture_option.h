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

    bool operator==(const TCaptureOption&) const = default;
};

} // namespace ventora
