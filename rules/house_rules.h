#pragma once

#include "game/house_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace ventora {

// The house rules by name, as the simulator's --rules takes them: "any-sum", "ace-takes-all",
// "king-of-coins", "napola".
struct HouseRuleName {
    std::string_view Name;
    bool Rules::*Field;
};
extern const HouseRuleName HouseRuleNames[4];

// Parses a comma-separated list of house rule names, each at most once; an unknown name, a repeated one
// or an empty item is an error (returns nothing and sets error). numPlayers is the match's, for the rules
// that need four players.
std::optional<Rules> ParseRules(const std::string& text, int numPlayers, std::string& error);

// The names of the rules that are on, comma-separated, in the order of HouseRuleNames; empty for none.
std::string RulesText(const Rules& r);

} // namespace ventora
