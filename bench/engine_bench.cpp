// Benchmarks of the engine: listing captures, the computer player's decision, whole hands, playouts.

#include "ai/computer_player.h"
#include "ai/strategy.h"
#include "ai/strong_player.h"
#include "rules/capture_options.h"
#include "tools/sim/simulator.h"

#include <benchmark/benchmark.h>

namespace ventora {
namespace {

void layTable(GameState& s, std::initializer_list<int> table, std::initializer_list<int> hand) {
    s.TableCards = {};
    int slot = 1;
    for (int c : table) s.TableCards[slot++] = static_cast<Card>(c);
    int pos = 1;
    for (int c : hand) s.Hands[1][pos++] = static_cast<Card>(c);
    s.CardsInHand = static_cast<int>(hand.size());
    s.SeenByValue = {};
    s.SeenCount = 0;
    for (int c : table) {
        ++s.SeenByValue[CardValue(static_cast<Card>(c))];
        ++s.SeenCount;
    }
    s.NumPlayers = 2;
    s.DealsPerHand = 6;
    s.TurnPos = 1;
}

void BM_FindCaptureOptions_FourCards(benchmark::State& state) {
    GameState s(std::make_unique<SeededRandom>(1));
    layTable(s, {3, 14, 22, 35}, {7, 15, 26});
    for (auto _ : state) {
        FindCaptureOptions(s, 1);
        benchmark::DoNotOptimize(s.CaptureOptions.data());
    }
}
BENCHMARK(BM_FindCaptureOptions_FourCards);

void BM_FindCaptureOptions_WorstTenCards(benchmark::State& state) {
    // Low cards with no single match for three kings: every pair, triple and quadruple is tried.
    GameState s(std::make_unique<SeededRandom>(1));
    layTable(s, {1, 11, 21, 31, 2, 12, 22, 32, 3, 13}, {10, 20, 30});
    for (auto _ : state) {
        FindCaptureOptions(s, 1);
        benchmark::DoNotOptimize(s.CaptureOptions.data());
    }
    state.counters["options"] = s.CaptureOptionCount();
}
BENCHMARK(BM_FindCaptureOptions_WorstTenCards);

void BM_ChooseComputerMove(benchmark::State& state) {
    GameState s(std::make_unique<SeededRandom>(1));
    layTable(s, {3, 14, 22, 35, 6}, {7, 15, 26});
    FindCaptureOptions(s, 1);
    const PlayerView view = PlayerView::of(s, 1);
    for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerMove(view));
}
BENCHMARK(BM_ChooseComputerMove);

// One decision of the strong player with its own budget, early in a hand (the longest playouts): two
// players, the classic player having played the first three plays of a seeded hand.
void BM_StrongDecision(benchmark::State& state) {
    GameState s(std::make_unique<SeededRandom>(11));
    SetNumPlayers(s, static_cast<int>(state.range(0)));
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    ClassicPolicy classic;
    for (int i = 0; i < 3; ++i) {
        const int p = PlayerToMove(s);
        FindCaptureOptions(s, p);
        PlayMove(s, p, classic.Choose(s, p));
    }
    const int p = PlayerToMove(s);
    FindCaptureOptions(s, p);
    StrongStrategy strong;
    ComputerReasoning why;
    for (auto _ : state) benchmark::DoNotOptimize(strong.Decide(PlayerView::of(s, p), &why));
    state.counters["moves"] = static_cast<double>(why.Searched.size());
    state.counters["worlds"] = why.Searched.empty() ? 0 : why.Searched.front().Samples;
}
BENCHMARK(BM_StrongDecision)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// One whole hand from the deal to the score, the computer player in every seat, no log.
void BM_WholeHand(benchmark::State& state) {
    sim::SimOptions options;
    options.players = static_cast<int>(state.range(0));
    sim::Simulator simulator(options, std::make_unique<SeededRandom>(1), nullptr);
    simulator.startFirstMatch();
    std::string fault;
    for (auto _ : state) {
        if (!simulator.playHand(fault)) state.SkipWithError(fault.c_str());
        simulator.startNext();
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHand)->Arg(2)->Arg(4);

// The rest of a hand from its first turn, played on a copy of the state through the rules alone, the
// classic player in every seat: what a player that looks ahead does thousands of times a move.
void BM_PlayoutRestOfHand(benchmark::State& state) {
    GameState s(std::make_unique<SeededRandom>(1));
    SetNumPlayers(s, static_cast<int>(state.range(0)));
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    ClassicPolicy classic;
    const SeatPolicies seats{nullptr, &classic, &classic, &classic, &classic};
    GameState copy = s;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        copy = s; // reuses the copy's storage: no allocation
        copy.Random.reseed(++seed);
        PlayRestOfHand(copy, seats);
        benchmark::DoNotOptimize(copy.Captured);
    }
    state.counters["playouts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayoutRestOfHand)->Arg(2)->Arg(4);

} // namespace
} // namespace ventora
