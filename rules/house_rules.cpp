/*
 * Turns a comma-separated text into rule flags and back, rejects sets that cannot be played, and
 * gives the shape of the deal. Parsing and printing both walk one table that pairs each name with
 * a pointer to its flag. The empty set prints as empty text, which ParseRules refuses.
 */
#include "rules/house_rules.h"

namespace ventora {

const HouseRuleName HouseRuleNames[6] = {
    {"any-sum", &Rules::AnySum},
    {"ace-takes-all", &Rules::AceTakesAll},
    {"king-of-coins", &Rules::KingOfCoins},
    {"napola", &Rules::Napola},
    {"scopone", &Rules::Scopone},
    {"scientifico", &Rules::Scientifico},
};

const char* RulesConflict(const Rules& r, int numPlayers) {
    if (r.Scopone && r.Scientifico) return "'scopone' and 'scientifico' exclude each other";
    if (numPlayers != 4 && r.Scopone) return "the house rule 'scopone' needs four players";
    if (numPlayers != 4 && r.Scientifico) return "the house rule 'scientifico' needs four players";
    return nullptr;
}

DealShape DealShapeOf(const Rules& r, int numPlayers) {
    // Each shape uses up forty cards: 4 * 9 + 4 here, 4 * 10 + 0 below, and 3 * 4 * 3 + 4 or 3 * 2
    // * 6 + 4 for the ordinary deal.
    if (numPlayers == 4 && r.Scopone && !r.Scientifico) return {9, 4, 1};
    if (numPlayers == 4 && r.Scientifico && !r.Scopone) return {10, 0, 1};
    return {3, 4, numPlayers == 4 ? 3 : 6};
}

std::optional<Rules> ParseRules(const std::string& text, int numPlayers, std::string& error) {
    Rules r;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = std::string_view(text).substr(start, end - start);
        const HouseRuleName* found = nullptr;
        for (const HouseRuleName& n : HouseRuleNames)
            if (n.Name == item) found = &n;
        if (!found) {
            error =
                item.empty() ? "an empty house rule name" : "unknown house rule '" + std::string(item) + "'";
            return std::nullopt;
        }
        if (r.*(found->Field)) {
            error = "the house rule '" + std::string(item) + "' is given twice";
            return std::nullopt;
        }
        r.*(found->Field) = true;
        if (end == text.size()) {
            // Checked only after the last name, so the order of the names does not matter.
            if (const char* why = RulesConflict(r, numPlayers)) {
                error = why;
                return std::nullopt;
            }
            return r;
        }
        // At most text.size(), so substr stays in range; after a trailing comma the next item is
        // empty and refused.
        start = end + 1;
    }
}

std::string RulesText(const Rules& r) {
    std::string text;
    for (const HouseRuleName& n : HouseRuleNames)
        if (r.*(n.Field)) {
            if (!text.empty()) text += ',';
            text += n.Name;
        }
    return text;
}

} // namespace ventora
