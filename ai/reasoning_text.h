#pragma once

#include "ai/decision_record.h"

#include <string>
#include <vector>

namespace ventora {

// What the reasoning panel says about a decision, in the language of the texts (Italian 1, English 2):
// a title, then the choice, then what was weighed. For a capture: each ranked candidate with the card
// played, the cards it takes, its score, what it leaves on the table with the sweep risk, and its
// verdict. For a card laid down: the cards that could go, why each was kept back, and the rule that
// settled the choice in words. For a player that looks ahead: the moves with their values. It tells only
// what the record holds, so a card hidden from the human is never named.
std::string ReasoningTitle(const DecisionRecord& r, int language);
std::vector<std::string> ReasoningLines(const DecisionRecord& r, int language);

// A number of the reasoning as the language writes it, with three decimals: "0.176" / "0,176".
std::string ReasoningNumber(double x, int language, bool withSign = false);

} // namespace ventora
