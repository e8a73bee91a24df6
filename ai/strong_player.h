#pragma once

#include "ai/match_odds.h"
#include "ai/opponent_model.h"
#include "ai/strategy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ventora {

// How hard the strong player looks, and with which ideas; the defaults are the ones it plays with.
struct StrongSettings {
    int Rollouts = 3600;    // playouts of half a hand a decision may make, shared among its moves
    int MinWorlds = 32;     // worlds sampled however many moves there are
    bool MatchValue = true; // value a playout by the chance of winning the match, not by the hand's margin
    bool ReadPlays = true;  // weigh the worlds by the opponents' plays of the deal
    bool SoftRead = true;   // by how likely the plays are (Trust), not keeping only worlds that fit exactly
    int Trust = 90;         // percent: how often an opponent is taken to make the classic player's choice
    bool FitTrust = true;   // each opponent's trust learnt from its plays seen, Trust only its prior
    int Draws = 4;          // soft reading: hands drawn per world wanted, the worlds then drawn by weight
    int ReadAttempts = 24;  // worlds tried per world wanted before the exact reading gives up on a seat
    int Exact = 2;          // two players: 1 the last deal solved exactly; 2 the deal before's playouts too;
                            // against a sure opponent, 3 the playouts of the deal two before the last
                            // solved from the deal before the last on, 4 and those of the deal before it
    int TailShare = 25;     // exact 2 on: percent of the usual worlds played in the deal before the last
    int CrossShare = 100;   // exact 3 on: percent of the usual worlds played two deals before the last
    bool EndModel = true;   // the exact deal against the classic player as trusted, not the best defence
    int EndFrom = 0;        // percent: end=model only against an other side trusted at least this much
    int Sure = 90;          // percent: an opponent trusted at least this much (0: never) is taken by the
                            // exact search that crosses a deal to make the classic player's choice always
    bool SureLast = false;  // and by the exact search of the last deal, in place of the mixed one
    bool AllOrders = false; // hands=all: each hand the other may hold weighed in every order of its cards
    int Depth = 2;          // 2: its own next move of the deal chosen again for each thing it may see by then
    bool ByTable = false;   // worlds alike when the table is, not only when every play was
    bool Split = false;     // a situation's next move chosen on half its worlds, valued on the other half
    bool GreedyOwn = false; // its own side in the playouts weighs the next player's answer, not classic
    int MinGroup = 6;       // fewer worlds than this behind what it sees: that next move is the classic one
    int MixBelow = 0;       // percent: an opponent trusted less is played out as trusted, not as classic
    int ReadFrom = 50;      // percent: the plays of an opponent trusted less are not read
    bool EveryHand = true;  // two players: every hand the other may hold weighed, when fewer than the draws
    int Focus = 0;          // percent of the worlds moved to a second round on the two best moves only

    static constexpr int MaxRollouts = 100'000; // about 0.2 s and 200 MB a decision
    static constexpr int MaxWorlds = 10'000;

    // Parses
    // "rollouts=N,worlds=N,value=match|margin,read=soft|on|off,trust=N,fit=on|off,draws=N,attempts=N,
    // exact=0..4,tail=N,cross=N,sure=N,endfrom=N,mix=N,readfrom=N,focus=N,end=model|best,depth=1|2,group=N,
    // key=plays|table,settle=max|split,own=classic|greedy,hands=drawn|all,last=mixed|sure,orders=one|all"
    // (any of them, each once, in any order; the numbers within rollouts 1..MaxRollouts, worlds
    // 1..MaxWorlds, attempts 1..1000, group 1..MaxWorlds, trust 0..100, draws 1..64, tail and cross 1..100,
    // sure, endfrom, mix and readfrom 0..100, focus 0..90), each over its value in from.
    // On a bad item sets error to the item, escaped and cut short, and what is wrong with it.
    static std::optional<StrongSettings> parse(const std::string& text, std::string& error,
                                               const StrongSettings& from);
    static std::optional<StrongSettings> parse(const std::string& text, std::string& error);
};

class StrongSearch;

// A computer player that looks ahead. It samples the cards it cannot see into the other hands and the
// deck, consistently with what its seat knows (and weighted by how likely each world makes the
// opponents' plays of the deal, were they classic players as often as their plays so far say), and plays
// every legal move out to the end of the hand in each sampled world (the same worlds for every move) with
// the classic player in every seat; with two players the last deal, where every card is known, is solved
// exactly, also at the end of the playouts of the deal before. Its own next move
// of the deal is chosen again: the worlds in which the others answered a move alike are what it will see
// then, and it takes the best move for them together, never one per world. It chooses the move with the best
// mean value for its side: the chance of winning the match once the hand is scored. Sees only its seat's
// view; deterministic for a seed and the plays it has seen, the seed of each decision made from the
// position it knows.
class StrongStrategy final : public Strategy {
  public:
    explicit StrongStrategy(std::uint64_t seed = 1, StrongSettings settings = {});
    ~StrongStrategy() override;
    // A copy plays alike; it grows storage of its own.
    StrongStrategy(const StrongStrategy& other);
    StrongStrategy& operator=(const StrongStrategy& other);
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return DecideWithin(v, why, DecisionBudget{});
    }
    // Stopped before its search is done, it plays the classic move: a part of the search has no values
    // that compare. Stopped by the deadline, it decides on the sampled deals played out by then.
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override;

    bool Searches() const override { return true; }
    void NewMatch() override;

    const StrongSettings& settings() const { return settings_; }
    // What it has learnt of the opponents so far; replacing it makes it reason as a player that has seen
    // those plays (the settings' prior trust is kept).
    const OpponentModel& opponents() const { return opponents_; }
    void learnt(const OpponentModel& seen) { opponents_ = seen.withPrior(settings_.Trust / 100.0); }

  private:
    std::uint64_t seed_;
    StrongSettings settings_;
    std::optional<MatchOdds> odds_;        // for the match's players, target and house rules
    OpponentModel opponents_;              // what the opponents' plays so far say of how classic they are
    std::unique_ptr<StrongSearch> search_; // the search's storage, kept from decision to decision
};

} // namespace ventora
