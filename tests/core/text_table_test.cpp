/*
 * Pins the wording of the numbered messages in language 1 (Italian) and language 2 (English), and
 * the exception thrown for a number outside the table.
 */
#include "game/text_table.h"

#include <gtest/gtest.h>

namespace ventora {
namespace {

TEST(TextTable, EveryMessageInBothLanguages) {
    const char* expected[][2] = {
        {"Ultima Presa", "Last Kept"},
        {"Seleziona Carta", "Select Card"},
        {"Punti...", "Score..."},
        {"Grazie per aver giocato!", "Thanks for playing VENTORA!"},
        {"Complimenti! Hai vinto. Vuoi fare una nuova partita?", "You win!. Another play?"},
        {"Peccato! Hai perso. Vuoi tentare di nuovo?", "You lose!. Another play?"},
        {"Siamo in parita'. Vuoi continuare la partita?", "We are in parity. Continue the game?"},
        {"Punteggio da raggiungere", "Points to end the game"},
        {"PUNTEGGIO", "  SCORE"},
        {"Ultima mano     Totale", "Last hand         Total"},
        {"Carte loro     = ", "Your Cards    = "},
        {"Carte nostre  = ", "My Cards       = "},
        {"Sei sicuro di voler interrompere la partita?", "Are you sure ?"},
        {"Ultima mano", "Last hand"},
        {"Inizio Gioco", "Start Hand"},
    };
    // Messages count from 1 and rows from 0, so message 3 is row 2, "Punti...". The bound is
    // TextCount: a message added to the table needs a row here too, or the loop reads past the
    // array.
    for (int n = 1; n <= TextCount; ++n) {
        EXPECT_EQ(Text(n, 1), expected[n - 1][0]) << "message " << n;
        EXPECT_EQ(Text(n, 2), expected[n - 1][1]) << "message " << n;
    }
}

TEST(TextTable, NamedMessagesAndBadLookups) {
    EXPECT_EQ(Text(TextPunti, 2), "Score...");
    EXPECT_EQ(Text(TextInizioGioco, 1), "Inizio Gioco");
    // 0 and 16 lie just outside messages 1 to 15, and 3 is one past the last language.
    EXPECT_THROW(Text(0, 1), std::out_of_range);
    EXPECT_THROW(Text(16, 1), std::out_of_range);
    EXPECT_THROW(Text(1, 3), std::out_of_range);
}

} // namespace
} // namespace ventora
