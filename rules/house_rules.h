#pragma once

#include "game/house_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace ventora {

// The house rules by name, as the simulator's --rules takes them: "any-sum", "ace-takes-all",
// "king-of-coins", "napola", "scopone", "scientifico".
struct HouseRuleName {
    std::string_view Name;
    bool Rules::*Field;
};
extern const HouseRuleName HouseRuleNames[6];

// Parses a comma-separated list of house rule names, each at most once; an unknown name, a repeated one,
// an empty item, a deal of four players with two, or both deals of four players are errors (returns
// nothing and sets error). numPlayers is the match's.
std::optional<Rules> ParseRules(const std::string& text, int numPlayers, std::string& error);

// Why the rules cannot be played by numPlayers players, or nullptr when they can: scopone and scientifico
// need four players and exclude each other.
const char* RulesConflict(const Rules& r, int numPlayers);

// How a hand is dealt: the cards each player receives in a deal, the cards laid on the table when the
// hand starts, and the deals of a hand. Scopone and scientifico deal the whole hand at once; they apply
// only to four players (rules that could not be chosen with two leave the ordinary deal).
struct DealShape {
    int CardsPerDeal = 3;
    int TableCards = 4;
    int DealsPerHand = 6;
};
DealShape DealShapeOf(const Rules& r, int numPlayers);

// The names of the rules that are on, comma-separated, in the order of HouseRuleNames; empty for none.
std::string RulesText(const Rules& r);

} // namespace ventora
