/*
 * Holds the game's fixed messages in both languages and hands them out as ready strings by number
 * and language.
 */
#include "game/text_table.h"

#include <array>
#include <stdexcept>

namespace ventora {

// The empty first row and column let TextId and the language serve as indexes unchanged. A new
// message needs its row at the position of its id: TextPunteggio is 9, so "PUNTEGGIO" stands in
// row 9.
const char* const TextTable[TextCount + 1][3] = {
    {"", "", ""},
    {"", "Ultima Presa", "Last Kept"},
    {"", "Seleziona Carta", "Select Card"},
    {"", "Punti...", "Score..."},
    {"", "Grazie per aver giocato!", "Thanks for playing VENTORA!"},
    {"", "Complimenti! Hai vinto. Vuoi fare una nuova partita?", "You win!. Another play?"},
    {"", "Peccato! Hai perso. Vuoi tentare di nuovo?", "You lose!. Another play?"},
    {"", "Siamo in parita'. Vuoi continuare la partita?", "We are in parity. Continue the game?"},
    {"", "Punteggio da raggiungere", "Points to end the game"},
    {"", "PUNTEGGIO", "  SCORE"},
    {"", "Ultima mano     Totale", "Last hand         Total"},
    {"", "Carte loro     = ", "Your Cards    = "},
    {"", "Carte nostre  = ", "My Cards       = "},
    {"", "Sei sicuro di voler interrompere la partita?", "Are you sure ?"},
    {"", "Ultima mano", "Last hand"},
    {"", "Inizio Gioco", "Start Hand"},
};

const std::string& Text(int n, int language) {
    // Built once, so that showing a text never allocates.
    static const auto strings = [] {
        std::array<std::array<std::string, 3>, TextCount + 1> all;
        for (int i = 0; i <= TextCount; ++i)
            for (int l = 0; l < 3; ++l) all[i][l] = TextTable[i][l];
        return all;
    }();
    // Index 0 would read an empty filler, so it is rejected together with numbers past the end.
    if (n < 1 || n > TextCount || language < 1 || language > 2) throw std::out_of_range("no such text");
    return strings[n][language];
}

} // namespace ventora
