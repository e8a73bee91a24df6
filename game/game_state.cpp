#include "game/game_state.h"

#include <stdexcept>

namespace ventora {

GameState::GameState() : Random(clockSeed()) {}

GameState::GameState(std::unique_ptr<RandomSource> random) : Random(std::move(random)) {}

Card detail::DrawCardSlowly(GameState& s) {
    for (long attempts = 1;; ++attempts) {
        const Card c = static_cast<Card>(s.Random.next() + 1);
        if (!s.Drawn[c]) {
            s.Drawn[c] = true;
            return c;
        }
        // A full hand rejects a few dozen values at most; only now is it worth asking whether any card
        // is left at all.
        if (attempts % 1024 == 0) {
            bool anyLeft = false;
            for (int card = 1; card <= CardsInDeck && !anyLeft; ++card) anyLeft = !s.Drawn[card];
            if (!anyLeft)
                throw std::logic_error("DrawCard: all forty cards have already been drawn in this hand");
        }
    }
}

void SetNumPlayers(GameState& s, int numPlayers) {
    s.NumPlayers = numPlayers;
    s.DealsPerHand = numPlayers == 4 ? 3 : 6;
}

} // namespace ventora
