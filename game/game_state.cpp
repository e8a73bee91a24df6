/*
 * Seeds the state's generator, draws cards once quick drawing has failed, and packs a finished
 * deal into a compact record that can be expanded again. Packing and unpacking walk the plays in
 * the same order with one running index into Taken, so no offsets are stored.
 */
#include "game/game_state.h"

#include <algorithm>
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
    // At three cards each, 4 players x 3 deals and 2 players x 6 deals both use 36 cards, leaving
    // four of the forty.
    s.DealsPerHand = numPlayers == 4 ? 3 : 6;
}

void PlayedDeal::keep(const OneBased<Card, MaxTableSlots>& table, int tableCount,
                      const std::array<DealPlay, MaxDealPlays>& plays, int playCount) {
    const int before = TableCount;
    TableCount = static_cast<std::uint8_t>(std::clamp(tableCount, 0, MaxTableSlots));
    // Only slots the previous deal filled need zeroing: going from 9 cards to 4 clears slots 5..9,
    // and those beyond are zero already.
    for (int t = 1; t <= std::max<int>(before, TableCount); ++t) Table[t] = t <= TableCount ? table[t] : 0;
    int taken = 0, n = 0;
    for (; n < std::clamp(playCount, 0, MaxDealPlays); ++n) {
        const DealPlay& d = plays[n];
        const int took = std::min<int>(d.TookCount, MaxTakenCards);
        // Stops at a whole play, so the counts always match what Taken holds.
        if (taken + took > CardsInDeck) break;
        Player[n] = d.Player;
        HandPos[n] = d.HandPos;
        CardNo[n] = d.CardNo;
        TookCount[n] = static_cast<std::uint8_t>(took);
        for (int k = 0; k < took; ++k) Taken[taken++] = d.TookSlots[k];
    }
    PlayCount = static_cast<std::uint8_t>(n);
}

int PlayedDeal::unpack(std::array<DealPlay, MaxDealPlays>& out) const {
    int taken = 0;
    for (int n = 0; n < PlayCount; ++n) {
        DealPlay& d = out[n];
        d.Player = Player[n];
        d.HandPos = HandPos[n];
        d.CardNo = CardNo[n];
        d.TookCount = TookCount[n];
        d.TookSlots = {};
        // Counts of 2, 0 and 3 read Taken[0..1], nothing, then Taken[2..4].
        for (int k = 0; k < TookCount[n]; ++k) d.TookSlots[k] = Taken[taken++];
    }
    return PlayCount;
}

} // namespace ventora
