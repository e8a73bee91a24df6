#pragma once

namespace ventora {

// The house rules of a match, each chosen on its own; the all-off value is the game as it has always been
// played. Part of the match's settings and carried in the state, so that a copy of the state plays by
// the same rules. Only the rules functions read it.
struct Rules {
    bool AnySum = false;      // a sum capture may take any number of table cards, not only two to four
    bool AceTakesAll = false; // an ace takes the whole table (no sweep); on an empty table it is laid down
    bool KingOfCoins = false; // re bello: a point to the side that takes the king of coins
    bool Napola = false;      // ace, two and three of coins: three points, one more per following coin
    // With four players only, and never both: the whole hand in one deal, nine cards each and four on the
    // table (scopone), or ten each and none on the table (scopone scientifico).
    bool Scopone = false;
    bool Scientifico = false;

    bool operator==(const Rules&) const = default;
    bool any() const { return *this != Rules{}; }
};

} // namespace ventora
