#pragma once

#include "ai/deal_reading.h"
#include "rules/player_view.h"

#include <array>
#include <cstdint>

namespace ventora {

// How often each opponent makes the classic player's choice, learnt from its plays. Once a seat has played
// every card of a deal its hand at each of those plays is known from the plays alone, and so whether each
// was the classic player's choice: seen in the running deal, or at the latest in the one after it, whose
// view keeps the deal before. A seat's trust is the mean of its posterior over a grid of trusts, from
// a prior centred on the given trust that weighs as much as PriorPlays plays. Made of what the table saw,
// it is the same however the hidden cards lie.
class OpponentModel {
  public:
    static constexpr int PriorPlays = 10;

    explicit OpponentModel(double prior = 0.9);

    // Adds what view v shows of the seat's opponents, each seat's deal once however many views show it.
    void observe(const PlayerView& v);
    // The same plays seen, weighed against another prior trust.
    OpponentModel withPrior(double prior) const;

    // The chance that player q makes the classic player's choice.
    double trust(int q) const { return trust_[q]; }
    // The plays of q that told something (more than one legal move), counted so far.
    int playsSeen(int q) const { return seen_[q]; }

  private:
    static constexpr int Grid = 100;
    static double at(int k) { return (k + 0.5) / Grid; } // never 0 or 1: no play is ever ruled out
    double posteriorMean(const std::array<double, Grid>& logLikelihood) const;
    // False when the deal of q is one already read; else remembers it.
    bool remember(int q, std::uint64_t deal);
    // Adds the first judged plays of judged_.
    void learn(int judged);

    std::array<double, Grid> prior_{};
    OneBased<std::array<double, Grid>, 4> logLikelihood_{};
    // The deals of each seat read last and the one before: a view shows no older deal.
    OneBased<std::array<std::uint64_t, 2>, 4> dealsRead_{};
    OneBased<double, 4> trust_{};
    OneBased<int, 4> seen_{};
    DealReading reading_;
    std::array<DealReading::Judged, MaxDealPlays> judged_{};
};

} // namespace ventora
