#include "rules/house_rules.h"

namespace ventora {

const HouseRuleName HouseRuleNames[4] = {
    {"any-sum", &Rules::AnySum},
    {"ace-takes-all", &Rules::AceTakesAll},
    {"king-of-coins", &Rules::KingOfCoins},
    {"napola", &Rules::Napola},
};

std::optional<Rules> ParseRules(const std::string& text, int numPlayers, std::string& error) {
    (void)numPlayers; // no rule offered today needs four players
    Rules r;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = std::string_view(text).substr(start, end - start);
        const HouseRuleName* found = nullptr;
        for (const HouseRuleName& n : HouseRuleNames)
            if (n.Name == item) found = &n;
        if (item == "scopone" || item == "scientifico") {
            error = "the house rule '" + std::string(item) + "' is not offered";
            return std::nullopt;
        }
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
        if (end == text.size()) return r;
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
