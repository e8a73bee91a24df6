#include "rules/capture_options.h"

#include <algorithm>

namespace ventora {

namespace {

// Filled in place: an option assembled byte by byte elsewhere and then copied as one word stalls the
// processor on every capture listed.
void append(GameState& s, int value, int count, int h, int i, int j = 0, int k = 0, int l = 0) {
    TCaptureOption& o = s.CaptureOptions.emplace_back();
    o.Value = static_cast<std::uint8_t>(value);
    o.Count = static_cast<std::uint8_t>(count);
    o.TableIdx[1] = static_cast<std::uint8_t>(i);
    o.TableIdx[2] = static_cast<std::uint8_t>(j);
    o.TableIdx[3] = static_cast<std::uint8_t>(k);
    o.TableIdx[4] = static_cast<std::uint8_t>(l);
    o.HandIdx = static_cast<std::uint8_t>(h);
}

// The values of the single table cards, and the sums 2..10 that some two, three and four table cards
// reach, one bit per sum: a hand card whose value no group reaches need not search that group. Built
// card by card, as the sets of sums reachable with exactly k cards, in a few shifts per card; any is the
// sums of groups of any size. Sums reach 40 at most, so 64 bits hold them all and no mask is needed until
// they are read.
struct GroupSums {
    std::uint64_t singles = 0, pairs = 0, triples = 0, quads = 0, any = 0;

    void add(int v) {
        quads |= triples << v;
        triples |= pairs << v;
        pairs |= singles << v;
        singles |= std::uint64_t{1} << v;
        any |= any << v | std::uint64_t{1} << v;
    }
    void addPlain(int v) {
        quads |= triples << v;
        triples |= pairs << v;
        pairs |= singles << v;
        singles |= std::uint64_t{1} << v;
    }
    std::uint64_t groups(const Rules& r) const { return r.AnySum ? any & ~singles : pairs | triples | quads; }
    // The values a card may take something with on a table of n cards: a single or an allowed group, and,
    // with ace takes all, an ace on any table that is not empty.
    std::uint64_t reach(const Rules& r, int n) const {
        return singles | groups(r) | (r.AceTakesAll && n > 0 ? std::uint64_t{1} << 1 : 0);
    }
};

// Groups of size..n cards in ascending slot order, from slot `from` on, that add up to `left`, appended in
// lexicographic order; `picked` holds the slots chosen so far. Only sums of any size ask for groups of
// five cards and more.
void appendGroups(GameState& s, int v, int h, int size, int from, int left, std::uint8_t* picked, int depth) {
    const auto& t = s.TableValues;
    if (depth == size) {
        if (left != 0) return;
        TCaptureOption& o = s.CaptureOptions.emplace_back();
        o.Value = static_cast<std::uint8_t>(v);
        o.Count = static_cast<std::uint8_t>(size);
        for (int i = 0; i < size; ++i) o.TableIdx[i + 1] = picked[i];
        o.HandIdx = static_cast<std::uint8_t>(h);
        return;
    }
    // Every card left to pick is worth at least 1.
    const int toPick = size - depth;
    for (int i = from; i <= s.TableCount - toPick + 1; ++i) {
        if (t[i] + (toPick - 1) > left) continue;
        picked[depth] = static_cast<std::uint8_t>(i);
        appendGroups(s, v, h, size, i + 1, left - t[i], picked, depth + 1);
    }
}

GroupSums sumsOf(const Card* table, int count) {
    GroupSums reach;
    for (int i = 1; i <= count; ++i) reach.add(CardValue(table[i]));
    return reach;
}

} // namespace

// The capture list, once for the plain game and once for house rules, so that the plain game, which every
// playout plays, pays nothing for the rules it does not use. Called on every turn of every playout: the
// few stale values to clear are cleared in place rather than through a call to memset.
template <bool Plain>
__attribute__((optimize("no-tree-loop-distribute-patterns"))) void listCaptures(GameState& s, int p) {
    s.SweepPending = false;
    s.HandKeep.fill(false);
    s.CaptureOptions.resize(1); // keeps the capacity, so a turn allocates nothing

    const Rules rules = Plain ? Rules{} : s.HouseRules;
    const auto& hand = s.Hands[p];
    const int held = s.CardsInHand;
    s.HandValues[1] = held >= 1 ? CardValue(hand[1]) : 0;
    s.HandValues[2] = held >= 2 ? CardValue(hand[2]) : 0;
    s.HandValues[3] = held >= 3 ? CardValue(hand[3]) : 0;
    for (int i = 4; i <= s.CardsPerDeal; ++i) s.HandValues[i] = i <= held ? CardValue(hand[i]) : 0;
    // The table is kept without gaps: its cards are the slots up to the first empty one. Only this
    // function writes TableValues, and TableCount only grows between two of its calls, so values past
    // the new count lie within the old one.
    const int old = std::min(std::max(s.TableCount, 0), MaxTableSlots);
    auto& t = s.TableValues;
    GroupSums reach;
    int n = 0;
    while (n < MaxTableSlots && s.TableCards[n + 1] != 0) {
        ++n;
        t[n] = CardValue(s.TableCards[n]);
        if constexpr (Plain)
            reach.addPlain(t[n]);
        else
            reach.add(t[n]);
    }
    s.TableCount = n;
    s.TableSingles = reach.singles;
    s.TableReach = reach.reach(rules, n);
    for (int i = n + 1; i <= old; ++i) t[i] = 0;

    // Values are at least 1, so a partial sum that already reaches v can be cut short; the order in
    // which the options are appended stays that of the full nested loops.
    for (int h = 1; h <= s.CardsInHand; ++h) {
        const int v = s.HandValues[h];
        const std::uint64_t bit = std::uint64_t{1} << v;
        if (!Plain && rules.AceTakesAll && v == 1 && n > 0) {
            TCaptureOption& o = s.CaptureOptions.emplace_back();
            o.Value = 1;
            o.Count = static_cast<std::uint8_t>(n);
            for (int i = 1; i <= n; ++i) o.TableIdx[i] = static_cast<std::uint8_t>(i);
            o.HandIdx = static_cast<std::uint8_t>(h);
            continue;
        }
        if (reach.singles & bit) {
            for (int i = 1; i <= n; ++i)
                if (t[i] == v) append(s, v, 1, h, i);
            continue;
        }
        if (!Plain && !(reach.groups(rules) & bit)) continue;
        if (reach.pairs & bit)
            for (int i = 1; i <= n; ++i) {
                if (t[i] >= v) continue;
                for (int j = i + 1; j <= n; ++j)
                    if (t[i] + t[j] == v) append(s, v, 2, h, i, j);
            }
        if (reach.triples & bit)
            for (int i = 1; i <= n; ++i) {
                if (t[i] + 2 > v) continue;
                for (int j = i + 1; j <= n; ++j) {
                    const int ij = t[i] + t[j];
                    if (ij + 1 > v) continue;
                    for (int k = j + 1; k <= n; ++k)
                        if (ij + t[k] == v) append(s, v, 3, h, i, j, k);
                }
            }
        if (reach.quads & bit)
            for (int i = 1; i <= n; ++i) {
                if (t[i] + 3 > v) continue;
                for (int j = i + 1; j <= n; ++j) {
                    const int ij = t[i] + t[j];
                    if (ij + 2 > v) continue;
                    for (int k = j + 1; k <= n; ++k) {
                        const int ijk = ij + t[k];
                        if (ijk + 1 > v) continue;
                        for (int l = k + 1; l <= n; ++l)
                            if (ijk + t[l] == v) append(s, v, 4, h, i, j, k, l);
                    }
                }
            }
        if (!Plain && rules.AnySum) {
            std::uint8_t picked[MaxTakenCards];
            // Five cards are worth at least 5, and a sum is at most 10.
            for (int size = 5; size <= std::min(n, v); ++size) appendGroups(s, v, h, size, 1, v, picked, 0);
        }
    }
}

void FindCaptureOptions(GameState& s, int p) {
    if (s.HouseRules.any())
        listCaptures<false>(s, p);
    else
        listCaptures<true>(s, p);
}

bool CanCapture(const Rules& r, const Card* table, int count, Card c) {
    return (sumsOf(table, count).reach(r, count) >> CardValue(c) & 1u) != 0;
}

bool IsLegalTake(const Rules& r, const Card* table, int count, Card c, const std::uint8_t* slots, int taken) {
    if (c == 0) return false;
    if (taken == 0) return !CanCapture(r, table, count, c);
    if (taken > count) return false;
    int sum = 0;
    for (int i = 0; i < taken; ++i) {
        if (slots[i] < 1 || slots[i] > count || (i > 0 && slots[i] <= slots[i - 1]) || table[slots[i]] == 0)
            return false;
        sum += CardValue(table[slots[i]]);
    }
    const int v = CardValue(c);
    bool single = false;
    for (int i = 1; i <= count; ++i) single = single || CardValue(table[i]) == v;
    return IsLegalGroup(r, v, taken, count, sum, single);
}

} // namespace ventora
