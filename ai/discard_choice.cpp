#include "ai/computer_player.h"

#include <algorithm>

namespace ventora {

namespace {

// The candidate list of one discard choice: the positions that may be laid down, in
// ascending order. Entries 1..n are in use; the value of an entry beyond n is 0.
struct DiscardList {
    int n = 0;
    OneBased<int, MaxHandCards> position{};
    OneBased<Card, MaxHandCards> card{};
    OneBased<int, MaxHandCards> value{};
    HandFlags excluded{};
    OneBased<double, MaxHandCards> risk{};
};

double candidatesRisk(const PlayerView& v, const DiscardList& d, int value) {
    // The candidates' values, and at least three as an ordinary hand has, the missing ones 0: the risk of
    // an empty table counts them.
    return SweepRisk(value, std::span(d.value).subspan(1, std::max(d.n, 3)), v.SeenByValue, v.SeenCount);
}

// ResolveDiscard: 0 while two or more candidates are left, otherwise the chosen candidate 1..n.
int resolveDiscard(const DiscardList& d) {
    int left = 0, only = 0;
    for (int i = 1; i <= d.n; ++i)
        if (!d.excluded[i]) ++left, only = i;
    if (left == 1) return only;
    if (left > 1) return 0;
    for (int i = d.n; i >= 1; --i)
        if (!IsCoin(d.card[i])) return i;
    int best = 1;
    for (int i = 2; i <= d.n; ++i)
        if (d.value[i] < d.value[best]) best = i;
    return best;
}

bool allOfOneValue(const DiscardList& d) {
    for (int i = 2; i <= d.n; ++i)
        if (d.value[i] != d.value[1]) return false;
    return true;
}

// Excludes every candidate left for which pred holds, then resolves.
template <typename Pred> int excludeAndResolve(DiscardList& d, Pred pred) {
    for (int i = 1; i <= d.n; ++i)
        if (!d.excluded[i] && pred(i)) d.excluded[i] = true;
    return resolveDiscard(d);
}

// ChooseDiscard(n) for n = 2 or 3: the candidate index, and the rule that settled it.
int chooseDiscard(const PlayerView& v, DiscardList& d, DiscardRule& rule) {
    if (allOfOneValue(d)) {
        rule = DiscardRule::EqualValues;
        for (int i = 1; i <= d.n; ++i)
            if (!IsCoin(d.card[i])) return i;
        return 1; // unreachable: of one value, at most one card is a coin
    }

    int S = 0;
    for (int t = 1; t <= v.TableCount; ++t) S += v.TableValues[t];
    if (S < 10) {
        int risky = 0;
        for (int i = 1; i <= d.n; ++i) {
            if (S + d.value[i] > 10) continue;
            const double r = candidatesRisk(v, d, S + d.value[i]);
            if (r > 0) d.excluded[i] = true, d.risk[i] = r, ++risky;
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
    if (int i = excludeAndResolve(d, [&](int c) { return d.value[c] == 7; })) return i;
    rule = DiscardRule::Coins;
    if (int i = excludeAndResolve(d, [&](int c) { return IsCoin(d.card[c]); })) return i;
    rule = DiscardRule::Sixes;
    if (int i = excludeAndResolve(d, [&](int c) { return d.value[c] == 6; })) return i;

    if (candidatesRisk(v, d, 7) > 0) {
        const auto& t = v.TableValues;
        const int n = v.TableCount;
        rule = DiscardRule::SevenSingle;
        const auto makesSevenWithOne = [&](int c) {
            for (int x = 1; x <= n; ++x)
                if (t[x] + d.value[c] == 7) return true;
            return false;
        };
        if (int i = excludeAndResolve(d, makesSevenWithOne)) return i;
        rule = DiscardRule::SevenPair;
        const auto makesSevenWithTwo = [&](int c) {
            for (int x = 1; x <= n; ++x)
                for (int y = x + 1; y <= n; ++y)
                    if (t[x] + t[y] + d.value[c] == 7) return true;
            return false;
        };
        if (int i = excludeAndResolve(d, makesSevenWithTwo)) return i;
    }

    rule = DiscardRule::Lowest;
    int choice = 0, lowest = 99;
    for (int i = 1; i <= d.n; ++i)
        if (!d.excluded[i] && d.value[i] < lowest) lowest = d.value[i], choice = i;
    return choice;
}

void record(ComputerReasoning* why, const DiscardList& d, DiscardRule rule) {
    if (!why) return;
    why->Rule = rule;
    why->DiscardCandidateCount = d.n;
    why->DiscardCandidates = {};
    for (int i = 1; i <= d.n; ++i)
        why->DiscardCandidates[i - 1] = {d.position[i], d.card[i], d.value[i], d.excluded[i], d.risk[i]};
}

} // namespace

int ChooseDiscardPosition(const PlayerView& v, int count, const HandFlags& keep, ComputerReasoning* why) {
    DiscardList d;
    const auto add = [&](int h) {
        ++d.n;
        d.position[d.n] = h;
        d.card[d.n] = v.Hand[h];
        d.value[d.n] = CardValue(v.Hand[h]);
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
