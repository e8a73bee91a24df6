#include "rules/end_of_hand.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ventora {

void GiveRestToLastTaker(GameState& s) {
    if (s.LastTakerSide != 1 && s.LastTakerSide != 2) return;
    auto& pile = s.Captured[s.LastTakerSide];
    // Eight slots are read at a time and an empty eight passed over: at the end of a hand most of the
    // forty are empty, and every playout of a searching player ends here.
    static_assert(sizeof(Card) == 1 && MaxTableSlots % 8 == 0);
    for (int first = 1; first <= MaxTableSlots; first += 8) {
        std::uint64_t word;
        std::memcpy(&word, &s.TableCards[static_cast<std::size_t>(first)], sizeof word);
        if (word == 0) continue;
        for (int slot = first; slot < first + 8; ++slot)
            if (const Card c = s.TableCards[slot]) pile[c] = true;
    }
}

namespace {

// The bits set in x, added up in the word itself: the processor's own count is not asked for by the
// build, and the library's stands in for it with a call.
int bitsSet(std::uint64_t x) {
    x -= x >> 1 & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + (x >> 2 & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

} // namespace

int CapturedCount(const GameState& s, int side, int firstCard, int lastCard) {
    const int first = std::max(firstCard, 1), last = std::min(lastCard, CardsInDeck);
    if (first > last) return 0;
    // Cards first..last: bits first..last of the pile's word.
    const std::uint64_t cards = (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
    return bitsSet(s.Captured[side].to_ullong() & cards);
}

namespace {

// One point to the side with the greater amount; equal amounts score nothing.
void awardGreater(OneBased<int, 2>& point, int side1Amount, int side2Amount) {
    point[1] = side1Amount > side2Amount;
    point[2] = side2Amount > side1Amount;
}

} // namespace

int NapolaPoints(const CardSet& held) {
    if (!held[1] || !held[2] || !held[3]) return 0;
    int run = 3;
    while (run < 10 && held[run + 1]) ++run;
    return run;
}

HandScore CountHand(const GameState& s) {
    HandScore h;
    for (int side = 1; side <= 2; ++side) {
        h.Cards[side] = CapturedCount(s, side, 1, CardsInDeck);
        h.Coins[side] = CapturedCount(s, side, 1, 10);
        h.Sweeps[side] = s.SweepCount[side];
        h.PrimieraOf[side] = PrimieraOf(s, side);
    }
    const std::uint64_t pile1 = s.Captured[1].to_ullong(), pile2 = s.Captured[2].to_ullong();
    for (int k = 1; k <= 10; ++k) {
        const bool first = (pile1 >> k & 1u) != 0, second = (pile2 >> k & 1u) != 0;
        h.CoinHolder[k] = first ? 1 : second ? 2 : 0;
    }
    h.SevenOfCoinsSide = h.CoinHolder[SevenOfCoins];
    awardGreater(h.CardsPoint, h.Cards[1], h.Cards[2]);
    awardGreater(h.CoinsPoint, h.Coins[1], h.Coins[2]);
    awardGreater(h.PrimieraPoint, h.PrimieraOf[1].Total, h.PrimieraOf[2].Total);
    const Rules& rules = s.HouseRules;
    for (int side = 1; side <= 2; ++side) {
        h.SevenPoint[side] = h.SevenOfCoinsSide == side;
        if (rules.KingOfCoins) h.KingOfCoinsPoint[side] = h.CoinHolder[KingOfCoins] == side;
        if (rules.Napola) h.NapolaPoints[side] = NapolaPoints(s.Captured[side]);
        h.Points[side] = h.CardsPoint[side] + h.CoinsPoint[side] + h.SevenPoint[side] + h.Sweeps[side] +
                         h.PrimieraPoint[side] + h.KingOfCoinsPoint[side] + h.NapolaPoints[side];
    }
    return h;
}

HandScore ScoreHand(GameState& s) {
    HandScore h = CountHand(s);
    for (int side = 1; side <= 2; ++side) {
        s.MatchPoints[side] += h.Points[side];
        h.Totals[side] = s.MatchPoints[side];
    }
    ++s.HandsPlayed;
    h.Hand = s.HandsPlayed;
    for (int side = 1; side <= 2; ++side) {
        // Sized from HandsPlayed rather than appended, so the entry lands at its hand's index even if
        // the history was left out of step with the count.
        s.HandHistory[side].resize(s.HandsPlayed + 1);
        s.HandHistory[side][s.HandsPlayed] = h.Points[side];
    }
    return h;
}

int MatchOutcome(int points1, int points2, int target) {
    const bool side1Reached = points1 >= target, side2Reached = points2 >= target;
    if (side1Reached && side2Reached)
        return points1 == points2 ? MatchTied : points1 > points2 ? MatchWonBySide1 : MatchWonBySide2;
    return side1Reached ? MatchWonBySide1 : side2Reached ? MatchWonBySide2 : MatchUndecided;
}

void DecideMatch(GameState& s) {
    // Totals only grow within a match, so a side that has reached the target stays there.
    if (const int outcome = MatchOutcome(s.MatchPoints[1], s.MatchPoints[2], s.PointsToWin))
        s.MatchResult = outcome;
}

} // namespace ventora
