/*
 * Builds a card's name from two word tables indexed first by language, then by rank or suit.
 */
#include "game/card_names.h"

namespace ventora {

namespace {

// Row 0 holds null pointers, because languages count from 1; known() has to run before any lookup,
// as a std::string cannot be built from null.
const char* const Ranks[3][11] = {
    {},
    {"", "asso", "due", "tre", "quattro", "cinque", "sei", "sette", "fante", "cavallo", "re"},
    {"", "ace", "two", "three", "four", "five", "six", "seven", "knave", "knight", "king"}};
const char* const Suits[3][5] = {
    {}, {"", "denari", "coppe", "spade", "bastoni"}, {"", "coins", "cups", "swords", "clubs"}};

// Anything but 2 becomes 1, so 0 or 99 reads the Italian row.
int known(int language) {
    return language == English ? English : Italian;
}

} // namespace

std::string CardName(Card card, int language) {
    const int l = known(language);
    if (card < 1 || card > CardsInDeck) return l == English ? "no card" : "nessuna carta";
    return std::string(Ranks[l][RankOf(card)]) + (l == English ? " of " : " di ") + Suits[l][SuitOf(card)];
}

std::string TheCard(Card card, int language) {
    if (known(language) == English) return "the " + CardName(card, English);
    // Italian elides the article before a vowel: only the ace begins with one.
    return (RankOf(card) == 1 ? "l'" : "il ") + CardName(card, Italian);
}

} // namespace ventora
