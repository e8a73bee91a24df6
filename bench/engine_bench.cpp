// Benchmarks of the engine: listing captures, the computer player's decision, whole hands, playouts.

#include "ai/computer_player.h"
#include "ai/expert_player.h"
#include "ai/strategy.h"
#include "ai/strong_levels.h"
#include "ai/strong_player.h"
#include "rules/capture_options.h"
#include "tools/sim/simulator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the benchmark binary is counted, so that a benchmark can tell how many a piece of
// work makes.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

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
    StrongStrategy strong(1, StrongDefaults(static_cast<int>(state.range(0))));
    ComputerReasoning why;
    for (auto _ : state) benchmark::DoNotOptimize(strong.Decide(PlayerView::of(s, p), &why));
    state.counters["moves"] = static_cast<double>(why.Searched.size());
    state.counters["worlds"] = why.Searched.empty() ? 0 : why.Searched.front().Samples;
}
BENCHMARK(BM_StrongDecision)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The allocations of the strong player's decisions once it is warm: one player decides at every turn of
// its seat through seeded hands played by the classic player; the first hand warms it up, the decisions
// of the next hands are counted.
void BM_StrongDecisionAllocations(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    // The strong player, or with a second argument of 1 the expert.
    StrongStrategy strong(1, state.range(1) == 1 ? ExpertSettings(players) : StrongDefaults(players));
    ClassicPolicy classic;
    long counted = 0, decisions = 0;
    for (auto _ : state) {
        GameState s(std::make_unique<SeededRandom>(23));
        SetNumPlayers(s, players);
        BeginMatch(s);
        for (int hand = 0; hand < 4; ++hand) {
            BeginHand(s);
            DealHands(s);
            for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
                FindCaptureOptions(s, p);
                const Move classicMove = classic.Choose(s, p);
                if (p == players) {
                    const long before = allocations.load(std::memory_order_relaxed);
                    benchmark::DoNotOptimize(strong.Decide(PlayerView::of(s, p), nullptr));
                    if (hand > 0)
                        counted += allocations.load(std::memory_order_relaxed) - before, ++decisions;
                }
                if (!PlayMove(s, p, classicMove)) break;
            }
            EndHand(s);
            if (s.MatchResult != MatchUndecided) BeginMatch(s);
        }
    }
    state.counters["allocs/decision"] = decisions ? static_cast<double>(counted) / decisions : 0.0;
    state.counters["decisions"] = static_cast<double>(decisions);
}
BENCHMARK(BM_StrongDecisionAllocations)
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
