#include "game/capture_options.h"

namespace ventora {

namespace {

void append(GameState& s, int value, std::initializer_list<int> slots, int h) {
    TCaptureOption o;
    o.Value = static_cast<std::uint8_t>(value);
    o.Count = static_cast<std::uint8_t>(slots.size());
    int i = 1;
    for (int slot : slots) o.TableIdx[i++] = static_cast<std::uint8_t>(slot);
    o.HandIdx = static_cast<std::uint8_t>(h);
    s.CaptureOptions.push_back(o);
}

} // namespace

void FindCaptureOptions(GameState& s, int p) {
    s.SweepPending = false;
    s.TableCount = 0;
    s.TableValues.fill(0);
    s.HandKeep.fill(false);
    s.CaptureOptions.resize(1); // keeps the capacity, so a turn allocates nothing

    for (int i = 1; i <= 3; ++i) s.HandValues[i] = i <= s.CardsInHand ? CardValue(s.Hands[p][i]) : 0;
    for (int slot = 1; slot <= MaxTableSlots; ++slot) s.TableCount += s.TableCards[slot] != 0;
    const int n = s.TableCount;
    const auto& t = s.TableValues;
    for (int i = 1; i <= n; ++i) s.TableValues[i] = CardValue(s.TableCards[i]);

    // Values are at least 1, so a partial sum that already reaches v can be cut short; the order in
    // which the options are appended stays that of the full nested loops.
    for (int h = 1; h <= s.CardsInHand; ++h) {
        const int v = s.HandValues[h];
        bool singleFound = false;
        for (int i = 1; i <= n; ++i)
            if (t[i] == v) {
                append(s, v, {i}, h);
                singleFound = true;
            }
        if (singleFound) continue;
        for (int i = 1; i <= n; ++i) {
            if (t[i] >= v) continue;
            for (int j = i + 1; j <= n; ++j)
                if (t[i] + t[j] == v) append(s, v, {i, j}, h);
        }
        for (int i = 1; i <= n; ++i) {
            if (t[i] + 2 > v) continue;
            for (int j = i + 1; j <= n; ++j) {
                const int ij = t[i] + t[j];
                if (ij + 1 > v) continue;
                for (int k = j + 1; k <= n; ++k)
                    if (ij + t[k] == v) append(s, v, {i, j, k}, h);
            }
        }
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
