#include "ai/computer_player.h"

#include "rules/capture_options.h"
#include "rules/plays.h"

#include <algorithm>

namespace ventora {

namespace {

// The card bonus of the score, added condition by condition to the running score, in a fixed order
// (coin, seven, six, five, seven of coins): the last bit of the sum depends on it, and with it which of two
// captures is played. Each card's amounts are listed once, in that order, so that scoring an option adds
// exactly them, one at a time, without testing every condition again.
struct CardBonus {
    int count = 0;
    double amount[3] = {};
};

constexpr auto CardBonuses = [] {
    std::array<CardBonus, CardsInDeck + 1> bonuses{};
    for (int c = 1; c <= CardsInDeck; ++c) {
        const Card card = static_cast<Card>(c);
        const int value = CardValue(card);
        CardBonus& b = bonuses[c];
        if (IsCoin(card)) b.amount[b.count++] = 0.1667;
        if (value == 7) b.amount[b.count++] = 0.175;
        if (value == 6) b.amount[b.count++] = 0.05;
        if (value == 5) b.amount[b.count++] = 0.025;
        if (card == SevenOfCoins) b.amount[b.count++] = 1.0;
    }
    return bonuses;
}();

// The bonus of an option for the cards it moves to the pile, the hand card's with those it takes, by
// the count it takes: the same products, worked out once.
constexpr auto TakenCardsBonus = [] {
    std::array<double, MaxTakenCards + 1> bonus{};
    for (int count = 0; count <= MaxTakenCards; ++count) bonus[count] = 0.0476 * (count + 1);
    return bonus;
}();

void addCardBonus(double& score, Card card) {
    const CardBonus& b = CardBonuses[card];
    for (int k = 0; k < b.count; ++k) score += b.amount[k];
}

// The ranking: the five best options of the count listed, best first; between equal scores the later
// option ranks ahead, except at the fifth place. Returns how many entries it filled. Every score is
// positive, so an entry past the filled ones would rank below any option: only filled entries are
// compared and moved down, and the ranking is the same as shifting a list of five zeroed entries.
int rankOptions(const PlayerView& v, int count, OneBased<TMoveCandidate, 5>& mc) {
    int filled = 0;
    for (int o = 1; o <= count; ++o) {
        const double s = OptionScore(v, o);
        if (filled == 5 && !(s > mc[5].Score)) continue;
        int i = 1;
        while (i <= filled && !(s >= mc[i].Score)) ++i;
        filled = filled < 5 ? filled + 1 : 5;
        // Moved down one at a time: a few entries, which a call to memmove would cost more than.
        for (int j = filled; j > i; --j) {
            mc[j].OptionIdx = mc[j - 1].OptionIdx;
            mc[j].Score = mc[j - 1].Score;
        }
        mc[i] = {o, s};
    }
    return filled;
}

// The sum of the table values that option o leaves on a table whose values add up to sum: nothing once it
// takes the whole table, otherwise what its cards, which add up to its value, leave.
int remainingSum(const PlayerView& v, const TCaptureOption& o, int sum) {
    return o.Count == v.TableCount ? 0 : sum - o.Value;
}

} // namespace

ComputerChoice CaptureChoice(const PlayerView& v, int k) {
    ComputerChoice c;
    c.kind = ComputerChoice::Kind::Capture;
    c.OptionIdx = k;
    c.HandPos = v.CaptureOptions[k].HandIdx;
    return c;
}

namespace {

// The discard when no card can capture: any may go.
ComputerChoice discardAny(const PlayerView& v, ComputerReasoning* why) {
    ComputerChoice c;
    c.kind = ComputerChoice::Kind::Discard;
    c.HandPos = ChooseDiscardPosition(v, why);
    return c;
}

ComputerChoice discard(const PlayerView& v, const HandFlags& keep, ComputerReasoning* why) {
    ComputerChoice c;
    c.kind = ComputerChoice::Kind::Discard;
    if (why) why->HandKeep = keep;
    c.HandPos = ChooseDiscardPosition(v, v.CardsInHand, keep, why);
    return c;
}

// The fallback when every candidate is refused: the best score minus risk, or a card laid down that can
// neither capture nor is the seven of coins.
ComputerChoice fallback(const PlayerView& v, const OneBased<TMoveCandidate, 5>& mc, int n,
                        ComputerReasoning* why) {
    int best = 0;
    double bestScore = -9999.0;
    for (int j = 1; j <= n; ++j)
        if (mc[j].Score > bestScore) bestScore = mc[j].Score, best = mc[j].OptionIdx;
    if (why) why->FallbackOption = best;

    HandFlags keep{};
    bool allKept = true;
    if (v.CardsInHand > 1) {
        // The hand positions that have a capture, from one pass over the options.
        unsigned capturing = 0;
        for (int k = 1; k <= v.CaptureOptionCount(); ++k) capturing |= 1u << v.CaptureOptions[k].HandIdx;
        for (int h = 1; h <= v.CardsInHand; ++h) {
            // A card that can capture must, and the seven of coins is kept back.
            keep[h] = v.Hand[h] == SevenOfCoins || (capturing >> h & 1u) != 0;
            allKept = allKept && keep[h];
        }
    }
    if (!allKept) return discard(v, keep, why);

    if (why) {
        why->FallbackPlayed = true;
        why->HandKeep = keep;
    }
    return CaptureChoice(v, best);
}

} // namespace

double OptionScore(const PlayerView& v, int k) {
    const TCaptureOption& o = v.CaptureOptions[k];
    double score = 0.0;
    if (TakesWholeTable(v.HouseRules, o, v.Hand[o.HandIdx], v.TableCount)) score += 1.5;
    score += TakenCardsBonus[o.Count];
    // In ascending slot order, as the sum of doubles depends on it.
    o.forEachSlot([&](int slot) { addCardBonus(score, v.TableCards[slot]); });
    addCardBonus(score, v.Hand[o.HandIdx]);
    return score;
}

namespace {

// The choice, once with its reasons and once without: the plain one, which every playout asks for, is
// laid out without the reasons' stack and stores.
template <bool Why> ComputerChoice chooseMove(const PlayerView& v, ComputerReasoning* why) {
    if constexpr (!Why) why = nullptr;
    if (why) *why = ComputerReasoning{};
    const int count = v.CaptureOptionCount();
    if (count == 0) return discardAny(v, why);
    // A last card with one capture must make it: the weighing below, risk and fallback alike, comes back to
    // it, and only its reasons need the weighing.
    if (count == 1 && v.CardsInHand == 1 && !why) return CaptureChoice(v, 1);
    // A single capture that leaves more than 10 risks no sweep, so the weighing below accepts it
    // whatever its score: only the reasons need the score.
    if (count == 1 && !why && remainingSum(v, v.CaptureOptions[1], TableSum(v)) > 10)
        return CaptureChoice(v, 1);

    OneBased<TMoveCandidate, 5> mc;
    const int n = rankOptions(v, count, mc);
    if (why) {
        why->CandidateCount = n;
        for (int j = 1; j <= n; ++j) why->Candidates[j - 1] = {mc[j].OptionIdx, mc[j].Score};
    }

    // The ranking's first leaving more than 10 is accepted before any risk is weighed: only the reasons
    // need the weighing.
    const int sum = TableSum(v);
    if (!why && remainingSum(v, v.CaptureOptions[mc[1].OptionIdx], sum) > 10)
        return CaptureChoice(v, mc[1].OptionIdx);

    // The values of the cards held, and at least three as an ordinary hand has, the missing ones 0 (the
    // capture list leaves 0 past the last card): the risk of an empty table counts them.
    const HeldSweepRisk riskOf(std::span(v.HandValues).subspan(1, std::max(v.CardsInHand, 3)), v.SeenByValue,
                               v.SeenCount);
    for (int j = 1; j <= n; ++j) {
        const int remaining = remainingSum(v, v.CaptureOptions[mc[j].OptionIdx], sum);
        bool refused = false;
        double risk = 0.0;
        if (remaining <= 10) {
            risk = riskOf(remaining);
            refused = risk > mc[j].Score;
        }
        if (why) {
            auto& w = why->Candidates[j - 1];
            w.Examined = true;
            w.Remaining = remaining;
            w.RiskWeighed = remaining <= 10;
            w.Risk = risk;
            w.Refused = refused;
        }
        if (!refused) {
            if (why) why->AcceptedRank = j;
            return CaptureChoice(v, mc[j].OptionIdx);
        }
        mc[j].Score -= risk;
    }
    return fallback(v, mc, n, why);
}

} // namespace

ComputerChoice ChooseComputerMove(const PlayerView& v, ComputerReasoning* why) {
    if (why) return chooseMove<true>(v, why);
    // A last card that can capture nothing, or one thing, is played without the weighing's frame.
    if (v.CardsInHand == 1 && v.CaptureOptionCount() <= 1) {
        if (v.CaptureOptionCount() == 1) return CaptureChoice(v, 1);
        ComputerChoice c;
        c.HandPos = 1;
        return c;
    }
    return chooseMove<false>(v, nullptr);
}

} // namespace ventora
