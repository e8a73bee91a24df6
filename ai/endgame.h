#pragma once

#include "game/game_state.h"
#include "rules/playout.h"
#include "rules/plays.h"

#include <array>

namespace ventora {

// What a finished hand is worth to one side, larger being better for it; given the state right after the
// hand's last play, which it may change (the rest of the table going to the last taker).
class HandValue {
  public:
    virtual ~HandValue() = default;
    virtual double of(GameState& done) const = 0;
};

// The rest of a hand solved exactly, by minimax with alpha-beta pruning: each side plays its best for its
// own value, every hand as the state holds it. Or, with a model of the other side, by expectimax: the
// side searched plays its best against the model's moves, mixed with any legal move. Exact when nothing is
// left to draw and the hands are known (two players in the last deal, where the hidden cards are the other
// hand by elimination). With the other side's moves fixed by its model, it also plays through a deal still
// to come (two players from the deal before the last), the cards of which the state holds in its deck.
// Reuses its storage: no allocation once warm.
class ExactEndgame {
  public:
    ExactEndgame();

    // True in the hand's last deal (DealNo counts from 0): the cards in the hands are all that remain to
    // play.
    static bool nothingToDraw(const GameState& s) { return s.DealNo >= s.DealsPerHand - 1; }

    // The value for side when the player to move of s (a turn about to start) and everyone after him
    // play their best.
    double value(const GameState& s, int side, const HandValue& v);
    // The same after player p, whose options s lists, plays m.
    double valueAfter(const GameState& s, int p, Move m, int side, const HandValue& v);

    // The other side's moves from now on: the model's with probability trust, otherwise any legal move
    // alike; no model (the default): its best. Trusted at least sureFrom, the other side is taken to make
    // the model's move always: the search then branches on the searched side's moves alone, which lets it
    // cross into the next deal in reasonable time.
    void modelOtherSide(Policy* model, double trust, double sureFrom = 2.0) {
        model_ = model;
        trust_ = trust;
        sure_ = model && trust >= sureFrom;
    }
    // Whether the other side's moves are its model's alone.
    bool sure() const { return sure_; }

    // Positions looked at since construction.
    long nodes() const { return nodes_; }

  private:
    double search(int depth, double alpha, double beta);
    double afterMove(int depth, int p, Move m, double alpha, double beta);

    // Deep enough for a deal of three cards to each of four players, or two such deals of two players.
    static constexpr int MaxPlays = 12;
    std::array<GameState, MaxPlays + 2> stack_;
    int side_ = 1;
    const HandValue* value_ = nullptr;
    Policy* model_ = nullptr;
    double trust_ = 1.0;
    bool sure_ = false;
    long nodes_ = 0;
};

} // namespace ventora
