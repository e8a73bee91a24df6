#pragma once

#include "ai/computer_choice.h"
#include "rules/player_view.h"

#include <array>
#include <span>
#include <vector>

namespace ventora {

// The computer player's estimate of how many cards of value v (0..10, 0 for an empty table) the next
// player holds, from the counts of exposed cards and the values (1..10, 0 for none) of cards it holds.
// Pure and allocation-free, as is everything here.
double SweepRisk(int v, std::span<const int> held, const OneBased<int, 10>& SeenByValue, int SeenCount);

// SweepRisk of one set of held values, asked for several values v: what it needs of the held values is
// counted once. Refers to the exposed-card counts given.
class HeldSweepRisk {
  public:
    HeldSweepRisk(std::span<const int> held, const OneBased<int, 10>& seenByValue, int seenCount);
    double operator()(int v) const {
        // Every count is a signed int, so that 4 - seen and 40 - (SeenCount + k) may go below zero as the
        // rules allow; only the final division and product are done in floating point.
        const int seen = (v == 0 ? seenCount_ : seenByValue_[v]) + same_[v];
        const double p = unseen_ > 0 ? static_cast<double>(4 - seen) / static_cast<double>(unseen_) : 1.0;
        return held_ * p;
    }

  private:
    const OneBased<int, 10>& seenByValue_;
    int seenCount_;
    int held_ = 0;               // the held values that are not 0
    int unseen_;                 // the cards neither exposed nor held
    std::array<int, 11> same_{}; // how many held values are v, for v = 0..10 (0: the missing ones)
};

// One ranked capture option; Score is lowered by the option's risk when the option is refused. Left
// unset by default: a ranking writes only the entries it fills, and reads no other.
struct TMoveCandidate {
    int OptionIdx; // into CaptureOptions
    double Score;
};

// Decides the move of the player whose view this is: scores every capture option, weighs the best five
// against the risk of a sweep by the next player, and falls back to laying a card down or to the best
// score minus risk. Deterministic; fills why when it is given.
ComputerChoice ChooseComputerMove(const PlayerView& v, ComputerReasoning* why = nullptr);

// The hand position 1..count a computer player lays down, among those whose keep is false, by the discard
// rules, right after the capture list; fills why's Rule and DiscardCandidates when it is given. Should every
// position be kept, against the caller's promise, any of the count cards may go.
int ChooseDiscardPosition(const PlayerView& v, int count, const HandFlags& keep,
                          ComputerReasoning* why = nullptr);
// The same when any card of the hand may go, right after the capture list (whose hand values it reads).
int ChooseDiscardPosition(const PlayerView& v, ComputerReasoning* why = nullptr);

// The choice that makes capture option k (1-based) of the view.
ComputerChoice CaptureChoice(const PlayerView& v, int k);

// The sum of the values of the table's cards, as the capture list added them up.
inline int TableSum(const PlayerView& v) {
    return v.TableValueSum;
}

// The score of capture option k (1-based) for the player of the view.
double OptionScore(const PlayerView& v, int k);

} // namespace ventora
