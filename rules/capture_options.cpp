#include "rules/capture_options.h"

#include <algorithm>
#include <cstring>

namespace ventora {

namespace {

// The sums 1..10 that some single table card, and some two, three and four table cards, reach, one bit
// per sum: a hand card whose value no group reaches need not search that group. Built card by card as
// the sets of sums reachable with exactly k cards. The singles, pairs and triples share one word, each in
// a field of 21 bits of which only the bits 0..10 are kept: a sum past 10 can never grow back to a card's
// value, and a field's sums of at most 20 never spill into the next one. One shift then moves every set a
// card further at once.
struct GroupSums {
    static constexpr int Field = 21;
    static constexpr std::uint64_t Kept = 0x7ff;
    static constexpr std::uint64_t KeptFields = Kept | Kept << Field | Kept << 2 * Field;
    std::uint64_t low = 0;   // singles, pairs, triples
    std::uint64_t quads = 0; // its bits past 10 are never read
    std::uint64_t any = 0;   // sums of groups of any size (only with sums of any size), up to 40

    void add(int v) {
        quads |= (low >> 2 * Field) << v;
        low |= (low << (v + Field) & KeptFields) | std::uint64_t{1} << v;
    }
    void addAny(int v) { any |= any << v | std::uint64_t{1} << v; }
    std::uint64_t singles() const { return low & Kept; }
    std::uint64_t pairs() const { return low >> Field & Kept; }
    std::uint64_t triples() const { return low >> 2 * Field; }
    std::uint64_t plainGroups() const { return (pairs() | triples() | quads) & Kept; }
    // Which of pairs, triples and quadruples reach v, as bits 0, 1 and 2.
    unsigned sizesReaching(int v) const {
        return static_cast<unsigned>((pairs() >> v & 1u) | (triples() >> v & 1u) << 1 |
                                     (quads >> v & 1u) << 2);
    }
    std::uint64_t groups(const Rules& r) const { return r.AnySum ? any & ~singles() : plainGroups(); }
    // The values a card may take something with on a table of n cards: a single or an allowed group, and,
    // with ace takes all, an ace on any table that is not empty.
    std::uint64_t reach(const Rules& r, int n) const {
        return singles() | groups(r) | (r.AceTakesAll && n > 0 ? std::uint64_t{1} << 1 : 0);
    }
};

constexpr std::uint64_t slotBit(int slot) {
    return std::uint64_t{1} << slot;
}

void appendOption(std::vector<TCaptureOption>& options, int value, int count, int h, std::uint64_t slots) {
    options.push_back(TCaptureOption{slots, static_cast<std::uint8_t>(value),
                                     static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(h)});
}

// Groups of size cards in ascending slot order, from slot `from` on, that add up to `left`, appended in
// lexicographic order; `picked` holds the slots chosen so far. Only sums of any size ask for groups of
// five cards and more.
void appendGroups(std::vector<TCaptureOption>& options, const int* t, int n, int v, int h, int size, int from,
                  int left, std::uint64_t picked, int depth) {
    if (depth == size) {
        if (left == 0) appendOption(options, v, size, h, picked);
        return;
    }
    // Every card left to pick is worth at least 1.
    const int toPick = size - depth;
    for (int i = from; i <= n - toPick + 1; ++i) {
        if (t[i] + (toPick - 1) > left) continue;
        appendGroups(options, t, n, v, h, size, i + 1, left - t[i], picked | slotBit(i), depth + 1);
    }
}

// The pairs, triples and quadruples of the n table values t[1..n] that add up to v, appended for hand card
// h in that order, each in lexicographic slot order; only the sizes the sums reach are searched (bit 0 of
// sizes for pairs, 1 for triples, 2 for quadruples). Values are at least 1, so a partial sum that already
// reaches v is cut short.
void appendSmallGroups(std::vector<TCaptureOption>& options, const int* t, int n, int v, int h,
                       unsigned sizes) {
    if (sizes & 1u)
        for (int i = 1; i < n; ++i) {
            if (t[i] >= v) continue;
            for (int j = i + 1; j <= n; ++j)
                if (t[i] + t[j] == v) appendOption(options, v, 2, h, slotBit(i) | slotBit(j));
        }
    if (sizes & 2u)
        for (int i = 1; i < n; ++i) {
            if (t[i] + 2 > v) continue;
            for (int j = i + 1; j < n; ++j) {
                const int ij = t[i] + t[j];
                if (ij + 1 > v) continue;
                for (int k = j + 1; k <= n; ++k)
                    if (ij + t[k] == v) appendOption(options, v, 3, h, slotBit(i) | slotBit(j) | slotBit(k));
            }
        }
    if (sizes & 4u)
        for (int i = 1; i < n; ++i) {
            if (t[i] + 3 > v) continue;
            for (int j = i + 1; j < n; ++j) {
                const int ij = t[i] + t[j];
                if (ij + 2 > v) continue;
                for (int k = j + 1; k < n; ++k) {
                    const int ijk = ij + t[k];
                    if (ijk + 1 > v) continue;
                    for (int l = k + 1; l <= n; ++l)
                        if (ijk + t[l] == v)
                            appendOption(options, v, 4, h, slotBit(i) | slotBit(j) | slotBit(k) | slotBit(l));
                }
            }
        }
}

template <bool Plain> GroupSums sumsOf(const Card* table, int count) {
    GroupSums sums;
    for (int i = 1; i <= count; ++i) {
        sums.add(CardValue(table[i]));
        if constexpr (!Plain) sums.addAny(CardValue(table[i]));
    }
    return sums;
}

// Clears the values of slots from..to, a former table's: a few at most, so a loop rather than a call to
// memset.
[[gnu::noinline, gnu::optimize("no-tree-loop-distribute-patterns")]] void clearValues(int* t, int from,
                                                                                      int to) {
    for (int i = from; i <= to; ++i) t[i] = 0;
}

// The capture list, once for the plain game and once for the house rules that change what a card takes,
// so that the plain game, which every playout plays, pays nothing for the rules it does not use. Called
// on every turn of every playout.
template <bool Plain> void listCaptures(GameState& s, int p) {
    s.SweepPending = false;
    std::vector<TCaptureOption>& options = s.CaptureOptions;
    // Emptied but for the spare entry 0, keeping the capacity, so that a turn allocates nothing.
    if (options.empty())
        options.resize(1);
    else
        options.erase(options.begin() + 1, options.end());

    const Rules rules = Plain ? Rules{} : s.HouseRules;
    const auto& hand = s.Hands[p];
    const int held = s.CardsInHand;
    // The hand's values are written as its cards are gone through below; past the hand they are 0, and
    // as only this function writes them, the first 0 ends the run.
    auto& values = s.HandValues;
    for (int h = std::max(held, 0) + 1; h < static_cast<int>(values.size()) && values[h] != 0; ++h)
        values[h] = 0;
    // The table is kept without gaps: its cards are the slots up to the first empty one. Only this
    // function writes TableValues, and TableCount only grows between two of its calls, so values past
    // the new count lie within the old one.
    int* const t = s.TableValues.data();
    TableDigest& known = s.ListedTable;
    std::uint64_t word; // slots 1..8
    std::memcpy(&word, &s.TableCards[1], sizeof word);
    GroupSums sums;
    int n = 0, sum = 0;
    const bool sameRules = known.ByRules == !Plain;
    // The last list's table again, or it with one card laid: the values and sums of its cards are known.
    // A table of at most seven cards ends within the word, so the word says which it is.
    const std::uint64_t laid = known.Count <= 6 ? word >> (8 * known.Count) : 0;
    if (sameRules && known.Count <= 7 && word == known.Slots) {
        n = known.Count;
        sum = known.Sum;
        sums = GroupSums{known.Low, known.Quads, Plain ? 0 : known.Any};
    } else if (sameRules && laid - 1 < 0xff && (word ^ laid << (8 * known.Count)) == known.Slots) {
        n = known.Count + 1;
        const int v = t[n] = CardValue(static_cast<Card>(laid));
        sum = known.Sum + v;
        sums = GroupSums{known.Low, known.Quads, Plain ? 0 : known.Any};
        sums.add(v);
        if constexpr (!Plain) sums.addAny(v);
    } else {
        while (n < MaxTableSlots && s.TableCards[n + 1] != 0) {
            ++n;
            const int v = CardValue(s.TableCards[n]);
            t[n] = v;
            sum += v;
            sums.add(v);
            if constexpr (!Plain) sums.addAny(v);
        }
        if (s.TableCount > n) {
            // A play takes four cards at most but for the house rules: one store of four zeros clears them.
            if (s.TableCount - n <= 4 && n + 4 <= MaxTableSlots)
                std::memset(t + n + 1, 0, 4 * sizeof *t);
            else
                clearValues(t, n + 1, std::min(s.TableCount, MaxTableSlots));
        }
        known.ByRules = !Plain;
    }
    known.Slots = word;
    known.Count = n;
    known.Sum = sum;
    known.Low = sums.low;
    known.Quads = sums.quads;
    if constexpr (!Plain) known.Any = sums.any; // the plain list never reads it
    s.TableCount = n;
    s.TableValueSum = sum;
    s.TableSingles = sums.singles();
    s.TablePairs = sums.pairs();
    s.TableReach = sums.reach(rules, n);

    for (int h = 1; h <= held; ++h) {
        const int v = values[h] = CardValue(hand[h]);
        const std::uint64_t bit = std::uint64_t{1} << v;
        if (!Plain && rules.AceTakesAll && v == 1 && n > 0) {
            // Slots 1..n, n at most 40.
            appendOption(options, 1, n, h, (slotBit(n) - 1) << 1);
            continue;
        }
        if (sums.singles() & bit) {
            for (int i = 1; i <= n; ++i)
                if (t[i] == v) appendOption(options, v, 1, h, slotBit(i));
            continue;
        }
        if (!(sums.groups(rules) & bit)) continue;
        appendSmallGroups(options, t, n, v, h, sums.sizesReaching(v));
        if (!Plain && rules.AnySum) {
            // Five cards are worth at least 5, and a sum is at most 10.
            for (int size = 5; size <= std::min(n, v); ++size)
                appendGroups(options, t, n, v, h, size, 1, v, 0, 0);
        }
    }
}

// Kept apart, so that the plain list, inlined below, is not laid out around the house rules' registers.
[[gnu::noinline]] void listCapturesByHouseRules(GameState& s, int p) {
    listCaptures<false>(s, p);
}

} // namespace

void FindCaptureOptions(GameState& s, int p) {
    // Only these two rules change what a card may take.
    if (s.HouseRules.AnySum | s.HouseRules.AceTakesAll)
        listCapturesByHouseRules(s, p);
    else
        listCaptures<true>(s, p);
}

bool CanCapture(const Rules& r, const Card* table, int count, Card c) {
    const GroupSums sums = r.AnySum ? sumsOf<false>(table, count) : sumsOf<true>(table, count);
    return (sums.reach(r, count) >> CardValue(c) & 1u) != 0;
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
