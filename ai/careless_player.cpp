#include "ai/careless_player.h"

#include "ai/world_sampler.h"

namespace ventora {

namespace {

bool takesTheTable(const PlayerView& v, int k) {
    return v.CaptureOptions[k].Count == v.TableCount;
}

int cardsSum(const PlayerView& v, int k) {
    const TCaptureOption& o = v.CaptureOptions[k];
    int sum = 0;
    o.forEachSlot([&](int slot) { sum += v.TableValues[slot]; });
    return sum;
}

// The option, among those that pass, that better finds best; 0 when none passes.
template <typename Passes, typename Better>
int bestOption(const PlayerView& v, Passes passes, Better better) {
    int best = 0;
    for (int k = 1; k <= v.CaptureOptionCount(); ++k)
        if (passes(k) && (best == 0 || better(k, best))) best = k;
    return best;
}

// A mistake's choice stands on its own: the classic player's weighing did not make it.
ComputerChoice mistaken(ComputerChoice c, const ComputerChoice& classic, ComputerReasoning* why) {
    if (why && (c.HandPos != classic.HandPos || c.OptionIdx != classic.OptionIdx || c.kind != classic.kind))
        *why = ComputerReasoning{};
    return c;
}

} // namespace

ComputerChoice CarelessStrategy::Decide(const PlayerView& v, ComputerReasoning* why) {
    const ComputerChoice classic = ChooseComputerMove(v, why);
    SearchRandom r{MixHash(seed_, KnownPositionHash(v))};
    // One draw per kind of mistake, whichever can be made here, so that each keeps its own chance.
    const auto chance = [&r](double p) { return static_cast<double>(r.next() >> 11) * 0x1p-53 < p; };
    const bool missSweep = chance(carelessness_.MissSweep), largest = chance(carelessness_.LargestCapture),
               ignoreRisk = chance(carelessness_.IgnoreRisk), anyCard = chance(carelessness_.CarelessDiscard);
    const int rolledCard = 1 + r.below(std::max(1, v.CardsInHand));

    if (v.CaptureOptionCount() == 0) {
        if (!anyCard) return classic;
        ComputerChoice c;
        c.kind = ComputerChoice::Kind::Discard;
        c.HandPos = rolledCard;
        return mistaken(c, classic, why);
    }
    const auto score = [&v](int k) { return OptionScore(v, k); };
    if (classic.kind == ComputerChoice::Kind::Capture && takesTheTable(v, classic.OptionIdx) && missSweep) {
        // It does not see the sweep: the best other capture, if the rules leave one.
        const int other = bestOption(
            v, [&](int k) { return !takesTheTable(v, k); },
            [&](int a, int b) { return score(a) > score(b); });
        if (other != 0) return mistaken(CaptureChoice(v, other), classic, why);
    }
    if (largest) {
        const int most = bestOption(
            v, [](int) { return true; },
            [&](int a, int b) {
                const int ca = v.CaptureOptions[a].Count, cb = v.CaptureOptions[b].Count;
                return ca != cb ? ca > cb : cardsSum(v, a) > cardsSum(v, b);
            });
        return mistaken(CaptureChoice(v, most), classic, why);
    }
    if (ignoreRisk) {
        const int top = bestOption(
            v, [](int) { return true; }, [&](int a, int b) { return score(a) > score(b); });
        return mistaken(CaptureChoice(v, top), classic, why);
    }
    return classic;
}

} // namespace ventora
