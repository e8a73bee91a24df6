#pragma once

#include "explain/decision_record.h"
#include "explain/public_play.h"
#include "game/language.h"

#include <string>
#include <vector>

namespace ventora {

// What the reasoning panel says about a decision in full, in the language of the texts (Italian 1,
// English 2): a title, then the choice, then what was weighed. For a capture: each ranked candidate with
// the card played, the cards it takes, its score, what it leaves on the table with the sweep risk, and its
// verdict. For a card laid down: the cards that could go, why each was kept back, and the rule that
// settled the choice in words. For a player that looks ahead: the moves with their values. It names the
// cards the seat held, so it tells a hint, or a computer seat's play once its hand is over.
std::string ReasoningTitle(const DecisionRecord& r, int language);
std::vector<std::string> ReasoningLines(const DecisionRecord& r, int language);

// What the panel says of a computer play while its hand runs: the play, the sum, the table it leaves
// and that table's sweep risk. It tells only what the public record holds.
std::string PublicPlayTitle(const PublicPlay& p, int language);
std::vector<std::string> PublicPlayLines(const PublicPlay& p, int language);

// The hand just played: every computer decision of it in order, each under a heading that names the
// deal and the seat, in full.
struct ReasoningSection {
    std::string Heading; // empty for a lone record
    std::vector<std::string> Lines;
};
std::string HandReasoningTitle(int language);
// The panel's button that lists the hand (listing false) or goes back to the last play (listing true).
std::string HandReasoningButton(bool listing, int language);
std::vector<ReasoningSection> HandReasoningSections(const std::vector<DecisionRecord>& hand, int language);

// A number of the reasoning as the language writes it, with three decimals: "0.176" / "0,176".
std::string ReasoningNumber(double x, int language, bool withSign = false);

} // namespace ventora
