#pragma once

#include "game/game_state.h"

#include <initializer_list>
#include <vector>

namespace ventora::testing {

// Marks card c as out of the deck and exposed (on the table, or played earlier in the hand).
inline void Expose(GameState& s, int c) {
    s.Drawn[c] = true;
    ++s.SeenByValue[CardValue(static_cast<Card>(c))];
    ++s.SeenCount;
}

// The one builder of test positions: lays step 1..3 of a deal (by cardsInHand) in a hand of numPlayers
// whose turn order is order, with the given table and hands (0 for an empty position), the player at
// turnPos to move. Cards not named stay in the deck; the table counts as exposed, the hands do not.
inline void LayPosition(GameState& s, int numPlayers, const std::vector<int>& order,
                        const std::vector<int>& table, const std::vector<std::vector<int>>& hands,
                        int turnPos = 1, int cardsInHand = 3) {
    SetNumPlayers(s, numPlayers);
    s.Drawn = {};
    s.TableCards = {};
    s.SeenByValue = {};
    s.SeenCount = 0;
    s.Captured = {};
    s.SweepCount = {};
    s.Hands = {};
    s.PlayerOrder = {};
    int i = 1;
    for (int p : order) s.PlayerOrder[i++] = p;
    s.TableCount = static_cast<int>(table.size());
    int slot = 1;
    for (int c : table) {
        s.TableCards[slot++] = static_cast<Card>(c);
        Expose(s, c);
    }
    int p = 1;
    for (const auto& hand : hands) {
        int pos = 1;
        for (int c : hand) {
            s.Hands[p][pos++] = static_cast<Card>(c);
            if (c) s.Drawn[c] = true;
        }
        ++p;
    }
    // The table as the deal found it, with no play since, so that the deal's record agrees with it.
    s.DealTable = s.TableCards;
    s.DealTableCount = s.TableCount;
    s.DealPlayCount = 0;
    s.DealStep = 4 - cardsInHand;
    s.CardsInHand = cardsInHand;
    s.TurnPos = turnPos;
}

} // namespace ventora::testing
