#pragma once

#include "game/card.h"
#include "game/language.h"

#include <string>
#include <vector>

namespace ventora {

// The texts of the review of a hand and of the chance-of-winning bar, each in Italian (Language 1) and
// English (Language 2), kept like the game's own text table.
enum ReviewTextId {
    ReviewTitle = 1, // the review window's title
    ReviewButton,    // the score dialog's button that opens it
    ReviewHeadOrder, // the list's columns
    ReviewHeadPlayed,
    ReviewHeadChoice,
    ReviewHeadCost,
    ReviewSame,         // the strong player would have played the same
    ReviewOnly,         // the play was the only one there was
    ReviewNothing,      // no play of the hand to review
    ReviewTableCaption, // captions of the small table
    ReviewYourHand,
    ReviewClose,
    ReviewChanceBar, // the bar: "%1" stands for the percentage
    ReviewChanceTip,
};

constexpr int ReviewTextCount = 14;

extern const char* const ReviewTextTable[ReviewTextCount + 1][3];

// ReviewTextTable[n][language].
const std::string& ReviewText(int n, int language);

// A play in words: "sette di denari prende tre di coppe e quattro di spade" / "seven of coins takes ...",
// "posa il due di bastoni" / "lays the two of clubs down".
std::string PlayText(Card card, const std::vector<Card>& took, int language);

// A chance (0..1) as a percentage with one decimal, in the language's way: "12,5%" / "12.5%".
std::string PercentText(double chance, int language);

// The detail of one reviewed play: which deal, what the seat played and what the strong player would
// have, and what each was worth.
std::string ReviewDetail(int dealNo, const std::string& played, const std::string& choice, bool same,
                         bool weighed, double playedValue, double choiceValue, int language);

} // namespace ventora
