/*
 * Supplies the words of the hand review and the chance-of-winning bar in Italian and English.
 * Fixed texts are looked up by number and language, while sentences about a play are joined from
 * pieces chosen on the spot. ReviewDetail receives both plays as finished strings and formats
 * their chances through PercentText. The built sentences use Italian wording for every language
 * other than English, whereas ReviewText throws on a language outside 1..2.
 */
#include "game/review_texts.h"

#include "game/card_names.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace ventora {

// Row 0 and column 0 are fillers, so ids and languages index directly from 1. The rows must keep
// the order of ReviewTextId: ReviewHeadCost is 6, and row 6 holds "Costo" and "Cost".
const char* const ReviewTextTable[ReviewTextCount + 1][3] = {
    {"", "", ""},
    {"", "Rivedi la mano", "Review Hand"},
    {"", "Rivedi...", "Review..."},
    {"", "N.", "No."},
    {"", "Hai giocato", "You played"},
    {"", "Il computer forte avrebbe giocato", "The strong player would have played"},
    {"", "Costo", "Cost"},
    {"", "la stessa", "the same"},
    {"", "l'unica possibile", "the only one"},
    {"", "Nessuna giocata da rivedere.", "No play to review."},
    {"", "Tavolo", "Table"},
    {"", "La tua mano", "Your hand"},
    {"", "Chiudi", "Close"},
    {"", "Vittoria: %1", "Win: %1"},
    {"", "Probabilità che la nostra squadra vinca la partita, stimata da ciò che sai",
     "Our side's chance of winning the match, estimated from what you know"},
};

const std::string& ReviewText(int n, int language) {
    // Filled on the first call and kept until the program ends, so the returned references stay
    // valid.
    static const auto strings = [] {
        std::array<std::array<std::string, 3>, ReviewTextCount + 1> all;
        for (int i = 0; i <= ReviewTextCount; ++i)
            for (int l = 0; l < 3; ++l) all[i][l] = ReviewTextTable[i][l];
        return all;
    }();
    // The filler row and column exist in the array but are refused here like any other bad index.
    if (n < 1 || n > ReviewTextCount || language < 1 || language > 2)
        throw std::out_of_range("no such review text");
    return strings[n][language];
}

std::string PlayText(Card card, const std::vector<Card>& took, int language) {
    const bool english = language == English;
    if (took.empty())
        return (english ? "lays " : "posa ") + TheCard(card, language) + (english ? " down" : "");
    std::string text = CardName(card, language) + (english ? " takes " : " prende ");
    for (std::size_t i = 0; i < took.size(); ++i) {
        // The last card is joined by a word, the ones before it by commas: three cards read "a, b
        // and c", two read "a and b".
        if (i > 0) text += i + 1 == took.size() ? (english ? " and " : " e ") : ", ";
        text += CardName(took[i], language);
    }
    return text;
}

std::string PercentText(double chance, int language) {
    char buffer[16];
    // The doubled percent sign prints one: a chance of 0.125 gives "12.5%", which becomes "12,5%"
    // below when the language is not English.
    std::snprintf(buffer, sizeof buffer, "%.1f%%", 100.0 * chance);
    std::string text = buffer;
    if (language != English)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

std::string ReviewDetail(int dealNo, const std::string& played, const std::string& choice, bool same,
                         bool weighed, double playedValue, double choiceValue, int language) {
    const bool english = language == English;
    std::string text = (english ? "Deal " : "Smazzata ") + std::to_string(dealNo) +
                       (english ? ". Your play: " : ". La tua giocata: ") + played;
    // With a single possible play there is nothing to compare, so choice, same and both values are
    // ignored.
    if (!weighed) return text + (english ? ", the only one there was." : ", l'unica possibile.");
    if (same)
        text += english ? ", as the strong player would have played. "
                        : ", come avrebbe giocato il computer forte. ";
    else
        text += (english ? "; the strong player's: " : "; quella del computer forte: ") + choice + ". ";
    text += english ? "Chance of winning the match: " : "Probabilità di vincere la partita: ";
    text += PercentText(playedValue, language) + (english ? " with your play" : " con la tua giocata");
    if (same) return text + ".";
    return text + ", " + PercentText(choiceValue, language) + (english ? " with its own." : " con la sua.");
}

} // namespace ventora
