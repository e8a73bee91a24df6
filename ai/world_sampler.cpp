/*
 * Turns what one seat knows into a repeatable seed and into full game states that fit that
 * knowledge. A sampler is reset from a view, which lays the known position once and lists the
 * undrawn cards. Each world then copies that position, takes hands drawn from the list and reseeds
 * its generator. A reset must therefore come before any draw, and layWith relies on the hand sizes
 * that reset stored.
 */
#include "ai/world_sampler.h"

#include "rules/capture_options.h"
#include "rules/plays.h"

namespace ventora {

std::uint64_t KnownPositionHash(const PlayerView& v) {
    std::uint64_t h = 0x243f6a8885a308d3ull;
    for (int value : {v.Player, v.NumPlayers, v.CardsInHand, v.TableCount, v.TurnPos, v.DealNo, v.DealStep,
                      v.DealsPerHand, v.PointsToWin, v.LastTakerSide, v.MatchPoints[1], v.MatchPoints[2],
                      v.SweepCount[1], v.SweepCount[2], v.PlayerOrder[1], v.DealPlayCount})
        h = MixHash(h, static_cast<std::uint64_t>(value));
    for (int i = 1; i <= v.CardsInHand; ++i) h = MixHash(h, v.Hand[i]);
    for (int t = 1; t <= v.TableCount; ++t) h = MixHash(h, v.TableCards[t]);
    // A pile becomes one bit per card, so the order in which its cards were taken leaves the hash
    // unchanged.
    for (int side = 1; side <= 2; ++side) {
        std::uint64_t pile = 0;
        for (int c = 1; c <= CardsInDeck; ++c) pile |= static_cast<std::uint64_t>(v.Captured[side][c]) << c;
        h = MixHash(h, pile);
    }
    for (int i = 0; i < v.DealPlayCount; ++i) {
        const DealPlay& d = v.DealPlays[i];
        // Each field has its own bits: player from 0, hand position from 4, card from 8, count
        // from 16, slots from 24 to 55. The cast comes before the last shift because the slots
        // would not fit in 32 bits.
        h = MixHash(h, d.Player | d.HandPos << 4 | d.CardNo << 8 | d.TookCount << 16 |
                           static_cast<std::uint64_t>(d.TookSlots[0] | d.TookSlots[1] << 8 |
                                                      d.TookSlots[2] << 16 | d.TookSlots[3] << 24)
                               << 24);
    }
    return h;
}

// With TurnPos 3 and two cards in hand, the players in positions 1 and 2 hold one card, the one in
// position 4 two.
int HandSizeOf(const PlayerView& v, int q) {
    if (q == v.Player) return v.CardsInHand;
    for (int pos = 1; pos < v.TurnPos; ++pos)
        if (v.PlayerOrder[pos] == q) return v.CardsInHand - 1;
    return v.CardsInHand;
}

GameState SearchState() {
    GameState s(std::make_unique<SeededRandom>(0));
    s.CaptureOptions.reserve(32);
    return s;
}

WorldSampler::WorldSampler() : blank_(std::make_unique<SeededRandom>(0)), known_(SearchState()) {}

WorldSampler::WorldSampler(const PlayerView& v) : WorldSampler() {
    reset(v);
}

void WorldSampler::reset(const PlayerView& v) {
    player_ = v.Player;
    unseen_ = {};
    unseenCount_ = 0;
    // Starting from the blank state keeps anything of an earlier view out of this one.
    known_ = blank_;
    GameState& w = known_;
    LayKnownPosition(w, v);
    for (int c = 1; c <= CardsInDeck; ++c)
        if (!w.Drawn[c]) unseen_[unseenCount_++] = static_cast<Card>(c);

    for (int q = 1; q <= v.NumPlayers; ++q) handSize_[q] = HandSizeOf(v, q);
    FindCaptureOptions(w, v.Player);
}

void WorldSampler::drawHands(SearchRandom& r) {
    hands_ = known_.Hands;
    shuffled_ = unseen_;
    int next = 0;
    for (int q = 1; q <= known_.NumPlayers; ++q) {
        // The seat's own hand came with the copy of known_.Hands and uses up no unseen card.
        if (q == player_) continue;
        for (int i = 1; i <= handSize_[q]; ++i) {
            // A partial Fisher-Yates shuffle: only the cards dealt to hands need drawing.
            const int j = next + r.below(unseenCount_ - next);
            std::swap(shuffled_[next], shuffled_[j]);
            hands_[q][i] = shuffled_[next++];
        }
    }
}

void WorldSampler::layWith(std::uint64_t deck, GameState& w, const AllHands& hands) const {
    w = known_;
    w.Hands = hands;
    // Cards dealt to hands leave the deck; a 0 marks an empty place and is skipped.
    for (int q = 1; q <= known_.NumPlayers; ++q)
        for (int i = 1; i <= handSize_[q]; ++i)
            if (hands[q][i]) w.Drawn[hands[q][i]] = true;
    w.Random.reseed(deck);
}

long WorldSampler::handChoices(long limit) const {
    if (known_.NumPlayers != 2) return 0;
    const int size = handSize_[3 - player_];
    long choices = 1;
    for (int i = 0; i < size; ++i) {
        // Three cards from 20 unseen give 20, 190, then 1140.
        choices = choices * (unseenCount_ - i) / (i + 1); // exact: a product of i + 1 running numbers
        if (choices > limit) return 0;
    }
    return choices > limit ? 0 : choices;
}

} // namespace ventora
