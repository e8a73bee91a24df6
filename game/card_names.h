#pragma once

#include "game/card.h"
#include "game/language.h"

#include <string>

namespace ventora {

// A card in words, in the language of the texts (Italian 1, English 2): "sette di denari" / "seven of
// coins", "re di spade" / "king of swords". The figures are fante, cavallo, re / knave, knight, king.
std::string CardName(Card card, int language);

// The same with its article, to stand in a sentence: "il sette di denari", "l'asso di coppe" / "the seven
// of coins".
std::string TheCard(Card card, int language);

} // namespace ventora
