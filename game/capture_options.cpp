#include "game/capture_options.h"

#include <algorithm>

namespace ventora {

namespace {

void append(GameState& s, int value, std::initializer_list<int> slots, int h) {
    // Filled in place: an option assembled byte by byte elsewhere and then copied as one word stalls the
    // processor on every capture listed.
    TCaptureOption& o = s.CaptureOptions.emplace_back();
    o.Value = static_cast<std::uint8_t>(value);
    o.Count = static_cast<std::uint8_t>(slots.size());
    int i = 1;
    for (int slot : slots) o.TableIdx[i++] = static_cast<std::uint8_t>(slot);
    o.HandIdx = static_cast<std::uint8_t>(h);
}

// The sums 2..10 that some two, three and four table cards reach, one bit per sum: a hand card whose
// value no group reaches need not search that group.
struct GroupSums {
    unsigned pairs = 0, triples = 0, quads = 0;
};

GroupSums groupSums(const OneBased<int, MaxTableSlots>& t, int n) {
    GroupSums g;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int ij = t[i] + t[j];
            if (ij > 10) continue;
            g.pairs |= 1u << ij;
            for (int k = j + 1; k <= n; ++k) {
                const int ijk = ij + t[k];
                if (ijk > 10) continue;
                g.triples |= 1u << ijk;
                for (int l = k + 1; l <= n; ++l)
                    if (ijk + t[l] <= 10) g.quads |= 1u << (ijk + t[l]);
            }
        }
    return g;
}

} // namespace

void FindCaptureOptions(GameState& s, int p) {
    s.SweepPending = false;
    s.HandKeep.fill(false);
    s.CaptureOptions.resize(1); // keeps the capacity, so a turn allocates nothing

    for (int i = 1; i <= 3; ++i) s.HandValues[i] = i <= s.CardsInHand ? CardValue(s.Hands[p][i]) : 0;
    int n = 0;
    for (int slot = 1; slot <= MaxTableSlots; ++slot) n += s.TableCards[slot] != 0;
    // Only this function writes TableValues, and TableCount only grows between two of its calls, so
    // values past the new count lie within the old one.
    const int old = std::min(std::max(s.TableCount, 0), MaxTableSlots);
    s.TableCount = n;
    auto& t = s.TableValues;
    for (int i = 1; i <= n; ++i) t[i] = CardValue(s.TableCards[i]);
    for (int i = n + 1; i <= old; ++i) t[i] = 0;
    const GroupSums reach = groupSums(t, n);

    // Values are at least 1, so a partial sum that already reaches v can be cut short; the order in
    // which the options are appended stays that of the full nested loops.
    for (int h = 1; h <= s.CardsInHand; ++h) {
        const int v = s.HandValues[h];
        const unsigned bit = 1u << v;
        bool singleFound = false;
        for (int i = 1; i <= n; ++i)
            if (t[i] == v) {
                append(s, v, {i}, h);
                singleFound = true;
            }
        if (singleFound) continue;
        if (reach.pairs & bit)
            for (int i = 1; i <= n; ++i) {
                if (t[i] >= v) continue;
                for (int j = i + 1; j <= n; ++j)
                    if (t[i] + t[j] == v) append(s, v, {i, j}, h);
            }
        if (reach.triples & bit)
            for (int i = 1; i <= n; ++i) {
                if (t[i] + 2 > v) continue;
                for (int j = i + 1; j <= n; ++j) {
                    const int ij = t[i] + t[j];
                    if (ij + 1 > v) continue;
                    for (int k = j + 1; k <= n; ++k)
                        if (ij + t[k] == v) append(s, v, {i, j, k}, h);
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
                            if (ijk + t[l] == v) append(s, v, {i, j, k, l}, h);
                    }
                }
            }
    }
}

} // namespace ventora
