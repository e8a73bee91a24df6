#include "ai/computer_player.h"

#include <algorithm>
#include <bit>

namespace ventora {

namespace {

// The candidate list of one discard choice: the positions that may be laid down, in ascending order.
// Entries 1..n are in use (written as they are added); the value of an entry beyond n is 0. Sets of
// candidates are bit masks, bit i for entry i: the cascade below rules candidates out set by set.
struct DiscardList {
    int n = 0;
    OneBased<int, MaxHandCards> position;
    OneBased<Card, MaxHandCards> card;
    OneBased<int, MaxHandCards> value{};
    OneBased<double, MaxHandCards> risk;
    unsigned excluded = 0;
    unsigned sevens = 0, coins = 0, sixes = 0; // the entries of each kind

    unsigned all() const { return ((1u << n) - 1) << 1; }
    bool isExcluded(int i) const { return (excluded >> i & 1u) != 0; }
};

// The sweep risk of the candidates' values, and at least three as an ordinary hand has, the missing ones
// 0: the risk of an empty table counts them.
HeldSweepRisk candidatesRisk(const PlayerView& v, const DiscardList& d) {
    return HeldSweepRisk(std::span(d.value).subspan(1, std::max(d.n, 3)), v.SeenByValue, v.SeenCount);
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

    const HeldSweepRisk riskOf = candidatesRisk(v, d);
    const int S = TableSum(v);
    if (S < 10) {
        int risky = 0;
        for (int i = 1; i <= d.n; ++i) {
            if (S + d.value[i] > 10) continue;
            const double r = riskOf(S + d.value[i]);
            if (r > 0) d.excluded |= 1u << i, d.risk[i] = r, ++risky;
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

    rule = DiscardRule::Sevens;
    if (int i = excludeAndResolve(d, d.sevens)) return i;
    rule = DiscardRule::Coins;
    if (int i = excludeAndResolve(d, d.coins)) return i;
    rule = DiscardRule::Sixes;
    if (int i = excludeAndResolve(d, d.sixes)) return i;

    if (riskOf(7) > 0) {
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
        why->DiscardCandidates[i - 1] = {d.position[i], d.card[i], d.value[i], d.isExcluded(i), d.risk[i]};
}

} // namespace

int ChooseDiscardPosition(const PlayerView& v, int count, const HandFlags& keep, ComputerReasoning* why) {
    // A single card is laid down whatever is kept; only the reasons need the list.
    if (count == 1 && !why) return 1;
    DiscardList d;
    const auto add = [&](int h) {
        ++d.n;
        const Card c = v.Hand[h];
        const int value = CardValue(c);
        d.position[d.n] = h;
        d.card[d.n] = c;
        d.value[d.n] = value;
        d.risk[d.n] = 0.0;
        const unsigned bit = 1u << d.n;
        if (value == 7) d.sevens |= bit;
        if (IsCoin(c)) d.coins |= bit;
        if (value == 6) d.sixes |= bit;
    };
    for (int h = 1; h <= count; ++h)
        if (!keep[h]) add(h);
    // Every position kept breaks the caller's promise; rather than lay down nothing, any card may go.
    if (d.n == 0)
        for (int h = 1; h <= count; ++h) add(h);

    DiscardRule rule = DiscardRule::OnlyCard;
    const int chosen = d.n == 1 ? 1 : chooseDiscard(v, d, rule);
    record(why, d, rule);
    return d.position[chosen];
}

} // namespace ventora
