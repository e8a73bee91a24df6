#pragma once

#include "game/language.h"

#include <string>

namespace ventora {

// The fifteen messages the game shows, each in Italian (Language 1) and English (Language 2).
// The strings are kept exactly, odd spacing included: the score dialog's columns rely on it.
enum TextId {
    TextUltimaPresa = 1,
    TextSelezionaCarta,
    TextPunti,
    TextGrazie,
    TextHaiVinto,
    TextHaiPerso,
    TextParita,
    TextPunteggioDaRaggiungere,
    TextPunteggio,
    TextUltimaManoTotale,
    TextCarteLoro,
    TextCarteNostre,
    TextSeiSicuro,
    TextUltimaMano,
    TextInizioGioco,
};

constexpr int TextCount = 15;

extern const char* const TextTable[TextCount + 1][3];

// TextTable[n][language], read when the text is shown.
const std::string& Text(int n, int language);

} // namespace ventora
