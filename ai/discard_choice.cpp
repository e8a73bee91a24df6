#include "ai/computer_player.h"

#include <algorithm>
#include <bit>

namespace ventora {

namespace {

// The candidate list of one discard choice: the positions that may be laid down, in ascending order.
// Entries 1..n are in use; the value of an entry beyond n is 0 (at least up to entry 3). When every card
// of the hand may go, as on most turns, the list reads the hand and the values the capture list wrote
// instead of copying them. Sets of candidates are bit masks, bit i for entry i: the cascade below rules
// candidates out set by set.
struct DiscardList {
    int n = 0;
    bool wholeHand = false; // entry i is hand position i
    const Card* card = nullptr;
    const int* value = nullptr;
    OneBased<int, MaxHandCards> position;
    OneBased<double, MaxHandCards> risk; // of the entries in risky
    unsigned excluded = 0, risky = 0;

    unsigned all() const { return ((1u << n) - 1) << 1; }
    bool isExcluded(int i) const { return (excluded >> i & 1u) != 0; }
    int positionOf(int i) const { return wholeHand ? i : position[i]; }
    double riskOf(int i) const { return (risky >> i & 1u) != 0 ? risk[i] : 0.0; }
};

// The candidates copied out of the hand, for a list of only some of its cards.
struct CopiedCandidates {
    OneBased<Card, MaxHandCards> card;
    OneBased<int, MaxHandCards> value;
};

// The sweep risk of the candidates' values, and at least three as an ordinary hand has, the missing ones
// 0: the risk of an empty table counts them.
HeldSweepRisk candidatesRisk(const PlayerView& v, const DiscardList& d) {
    return HeldSweepRisk(std::span(d.value + 1, static_cast<std::size_t>(std::max(d.n, 3))), v.SeenByValue,
                         v.SeenCount);
}

// The candidate chosen once every one is excluded: the last that is not a coin, else the lowest.
[[gnu::noinline]] int resolveExcludedAll(const DiscardList& d) {
    for (int i = d.n; i >= 1; --i)
        if (!IsCoin(d.card[i])) return i;
    int best = 1;
    for (int i = 2; i <= d.n; ++i)
        if (d.value[i] < d.value[best]) best = i;
    return best;
}

// ResolveDiscard: 0 while two or more candidates are left, otherwise the chosen candidate 1..n. Asked
// after every rule of the cascade, so its usual answer is given inline.
[[gnu::always_inline]] inline int resolveDiscard(const DiscardList& d) {
    const unsigned left = d.all() & ~d.excluded;
    if (left != 0) return (left & (left - 1)) == 0 ? std::countr_zero(left) : 0;
    return resolveExcludedAll(d);
}

bool allOfOneValue(const DiscardList& d) {
    for (int i = 2; i <= d.n; ++i)
        if (d.value[i] != d.value[1]) return false;
    return true;
}

// Excludes every candidate of the set, then resolves.
[[gnu::always_inline]] inline int excludeAndResolve(DiscardList& d, unsigned set) {
    d.excluded |= set;
    return resolveDiscard(d);
}

// Excludes every candidate left for which pred holds, then resolves.
template <typename Pred> int excludeAndResolve(DiscardList& d, Pred pred) {
    unsigned set = 0;
    for (int i = 1; i <= d.n; ++i)
        if (!d.isExcluded(i) && pred(i)) set |= 1u << i;
    return excludeAndResolve(d, set);
}

// ChooseDiscard(n) for n = 2 or 3: the candidate index, and the rule that settled it.
int chooseDiscard(const PlayerView& v, DiscardList& d, DiscardRule& rule) {
    if (allOfOneValue(d)) {
        rule = DiscardRule::EqualValues;
        for (int i = 1; i <= d.n; ++i)
            if (!IsCoin(d.card[i])) return i;
        return 1; // unreachable: of one value, at most one card is a coin
    }

    // The risks are counted where a rule weighs them: most discards are settled without either.
    const int S = TableSum(v);
    if (S < 10) {
        const HeldSweepRisk riskOf = candidatesRisk(v, d);
        int risky = 0;
        for (int i = 1; i <= d.n; ++i) {
            if (S + d.value[i] > 10) continue;
            const double r = riskOf(S + d.value[i]);
            if (r > 0) d.excluded |= 1u << i, d.risky |= 1u << i, d.risk[i] = r, ++risky;
        }
        if (risky == d.n) {
            rule = DiscardRule::AllRisky;
            int choice = 0;
            double best = 9999.0;
            for (int i = 1; i <= d.n; ++i)
                if (d.risk[i] < best) best = d.risk[i], choice = i;
            return choice;
        }
    }
    rule = DiscardRule::SweepRisk;
    if (int i = resolveDiscard(d)) return i;

    // The sevens, coins and sixes among the candidates, found once the cascade comes to them.
    unsigned sevens = 0, coins = 0, sixes = 0;
    for (int i = 1; i <= d.n; ++i) {
        const unsigned bit = 1u << i;
        if (d.value[i] == 7) sevens |= bit;
        if (IsCoin(d.card[i])) coins |= bit;
        if (d.value[i] == 6) sixes |= bit;
    }
    rule = DiscardRule::Sevens;
    if (int i = excludeAndResolve(d, sevens)) return i;
    rule = DiscardRule::Coins;
    if (int i = excludeAndResolve(d, coins)) return i;
    rule = DiscardRule::Sixes;
    if (int i = excludeAndResolve(d, sixes)) return i;

    if (candidatesRisk(v, d)(7) > 0) {
        // What a card makes with one table card, or two, is read from the sums the capture list found.
        rule = DiscardRule::SevenSingle;
        const auto makesSevenWithOne = [&](int c) {
            return d.value[c] < 7 && (v.TableSingles >> (7 - d.value[c]) & 1u);
        };
        if (int i = excludeAndResolve(d, makesSevenWithOne)) return i;
        rule = DiscardRule::SevenPair;
        const auto makesSevenWithTwo = [&](int c) {
            return d.value[c] < 7 && (v.TablePairs >> (7 - d.value[c]) & 1u);
        };
        if (int i = excludeAndResolve(d, makesSevenWithTwo)) return i;
    }

    rule = DiscardRule::Lowest;
    int choice = 0, lowest = 99;
    for (int i = 1; i <= d.n; ++i)
        if (!d.isExcluded(i) && d.value[i] < lowest) lowest = d.value[i], choice = i;
    return choice;
}

void record(ComputerReasoning* why, const DiscardList& d, DiscardRule rule) {
    if (!why) return;
    why->Rule = rule;
    why->DiscardCandidateCount = d.n;
    why->DiscardCandidates = {};
    for (int i = 1; i <= d.n; ++i)
        why->DiscardCandidates[i - 1] = {d.positionOf(i), d.card[i], d.value[i], d.isExcluded(i),
                                         d.riskOf(i)};
}

int chooseFrom(const PlayerView& v, DiscardList& d, ComputerReasoning* why) {
    DiscardRule rule = DiscardRule::OnlyCard;
    const int chosen = d.n == 1 ? 1 : chooseDiscard(v, d, rule);
    record(why, d, rule);
    return d.positionOf(chosen);
}

} // namespace

int ChooseDiscardPosition(const PlayerView& v, ComputerReasoning* why) {
    // A single card is laid down; only the reasons need the list.
    if (v.CardsInHand == 1 && !why) return 1;
    // The whole hand, whose values the capture list wrote, 0 past its last card.
    DiscardList d;
    d.n = v.CardsInHand;
    d.wholeHand = true;
    d.card = v.Hand.data();
    d.value = v.HandValues.data();
    return chooseFrom(v, d, why);
}

int ChooseDiscardPosition(const PlayerView& v, int count, const HandFlags& keep, ComputerReasoning* why) {
    // A single card is laid down whatever is kept; only the reasons need the list.
    if (count == 1 && !why) return 1;
    bool keepsSome = false;
    for (int h = 1; h <= count; ++h) keepsSome = keepsSome || keep[h];
    if (!keepsSome && count == v.CardsInHand) return ChooseDiscardPosition(v, why);
    DiscardList d;
    CopiedCandidates copied;
    copied.value = {};
    const auto add = [&](int h) {
        ++d.n;
        d.position[d.n] = h;
        copied.card[d.n] = v.Hand[h];
        copied.value[d.n] = CardValue(v.Hand[h]);
    };
    for (int h = 1; h <= count; ++h)
        if (!keep[h]) add(h);
    // Every position kept breaks the caller's promise; rather than lay down nothing, any card may go.
    if (d.n == 0)
        for (int h = 1; h <= count; ++h) add(h);
    d.card = copied.card.data();
    d.value = copied.value.data();
    return chooseFrom(v, d, why);
}

} // namespace ventora
