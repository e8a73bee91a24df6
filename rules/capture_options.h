#pragma once

#include "game/game_state.h"

namespace ventora {

// Lists every capture player p could make with each card 1..CardsInHand of his hand, in the fixed order
// the rest of the turn relies on: grouped by hand card; within a card the singles, and only when there is
// no single the pairs, triples and quadruples (and, with sums of any size, the larger groups), each in
// lexicographic slot order. With ace takes all, an ace on a table that is not empty takes the whole table,
// its one option. Refreshes HandValues, TableValues, TableValueSum and TableCount, and clears
// SweepPending.
void FindCaptureOptions(GameState& s, int p);

// Whether card c, played onto the table of slots 1..count, could capture anything by these rules: a card
// that can must (for the human as for the computer).
bool CanCapture(const Rules& r, const Card* table, int count, Card c);

// Whether card c may take exactly the table slots slots[0..taken-1] (ascending, within 1..count) of the
// table: a single card of its value; or, when the table holds none, a group of two to four cards (any
// number with sums of any size) whose values add up to it; or, with ace takes all, an ace the whole table.
// taken 0 asks whether c may be laid down: only when it can capture nothing.
bool IsLegalTake(const Rules& r, const Card* table, int count, Card c, const std::uint8_t* slots, int taken);

// The rule of a capture of count table cards (in ascending slots of the table) worth sum in all, by card
// value v on a table of tableCount cards, singleOnTable saying whether a card of value v lies there: an
// ace that takes all takes the whole table; otherwise the values add up to v, and a group of several is
// taken only when no single card of the value lies there, of four cards at most unless sums of any size
// are played.
inline bool IsLegalGroup(const Rules& r, int v, int count, int tableCount, int sum, bool singleOnTable) {
    if (r.AceTakesAll && v == 1) return count == tableCount;
    return sum == v && (count == 1 || (!singleOnTable && (count <= 4 || r.AnySum)));
}

// Whether an option takes the whole table as a sweep, were it not the hand's last play: an ace that takes
// all never sweeps.
inline bool TakesWholeTable(const Rules& r, const TCaptureOption& o, Card played, int tableCount) {
    return o.Count == tableCount && !(r.AceTakesAll && CardValue(played) == 1);
}

} // namespace ventora
