#pragma once

#include <array>
#include <bitset>
#include <cstdint>

// A card is a number 1..40 (0 means no card): 1..10 coins, 11..20 cups, 21..30 swords, 31..40 clubs,
// each suit running ace (1) to king (10). Players are 1..NumPlayers; odd players form side 1 ("Loro"),
// even players side 2 ("Noi").
namespace ventora {

using Card = std::uint8_t;

constexpr int CardsInDeck = 40;
// A set of cards, bit c for card c (bit 0 unused): one word, so a hand's piles and the cards drawn are
// cleared, copied and counted a word at a time.
using CardSet = std::bitset<CardsInDeck + 1>;
constexpr Card SevenOfCoins = 7;
constexpr Card KingOfCoins = 10;

namespace detail {
// Read from a table: the value is asked for on every card of every turn.
inline constexpr auto CardValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (int card = 0; card < 256; ++card)
        values[card] = static_cast<std::uint8_t>(card % 10 == 0 ? 10 : card % 10);
    return values;
}();
} // namespace detail

// The capturing value 1..10 of a card 1..40: its rank.
constexpr int CardValue(Card card) {
    return detail::CardValues[card];
}

// Suit index 1..4 (coins, cups, swords, clubs) of a card 1..40.
constexpr int SuitOf(Card card) {
    return (card - 1) / 10 + 1;
}

constexpr int RankOf(Card card) {
    return CardValue(card);
}

constexpr bool IsCoin(Card card) {
    return card >= 1 && card <= 10;
}

constexpr int SideOf(int player) {
    return player % 2 == 1 ? 1 : 2;
}

} // namespace ventora
