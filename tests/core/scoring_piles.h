#pragma once

#include "game/scripted_person.h"
#include "play/game.h"

#include <memory>
#include <vector>

namespace ventora::testing {

// A game with a scripted person and a seeded deck, for driving the end-of-hand handlers directly.
struct ScoringTable {
    explicit ScoringTable(std::uint64_t seed = 1) : g(person, std::make_unique<SeededRandom>(seed)) {}
    ScriptedPerson person;
    Game g;
};

// Every card of the given ranks, in all four suits.
inline std::vector<int> CardsOfRanks(std::initializer_list<int> ranks) {
    std::vector<int> cards;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank : ranks) cards.push_back(10 * suit + rank);
    return cards;
}

inline void ClearPiles(GameState& s) {
    for (int side = 1; side <= 2; ++side)
        for (int c = 1; c <= CardsInDeck; ++c) s.Captured[side][c] = false;
}

// Side 1's pile is exactly the given cards; side 2 holds every other card.
inline void SplitPiles(GameState& s, const std::vector<int>& side1Cards) {
    ClearPiles(s);
    for (int c : side1Cards) s.Captured[1][c] = true;
    for (int c = 1; c <= CardsInDeck; ++c) s.Captured[2][c] = !s.Captured[1][c];
}

// The two piles are exactly the given cards; cards in neither list are in nobody's pile.
inline void SetPiles(GameState& s, const std::vector<int>& side1Cards, const std::vector<int>& side2Cards) {
    ClearPiles(s);
    for (int c : side1Cards) s.Captured[1][c] = true;
    for (int c : side2Cards) s.Captured[2][c] = true;
}

} // namespace ventora::testing
