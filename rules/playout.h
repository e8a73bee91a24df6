#pragma once

#include "game/game_state.h"
#include "rules/events.h"
#include "rules/plays.h"

namespace ventora {

// How a seat plays in a playout: the move of player p, asked right after FindCaptureOptions(s, p).
class Policy {
  public:
    virtual ~Policy() = default;
    virtual Move Choose(const GameState& s, int p) = 0;
};

// The policy of each seat 1..NumPlayers.
using SeatPolicies = OneBased<Policy*, 4>;

// Playouts: the rules played on a state alone, through the same plays and capture list as the window,
// with no screen, no person and no text. What a searching player calls thousands of times a move; it
// allocates nothing once the state's capture list has grown.

// Applies move m of player p, one of the moves his listed options offer, and closes the play
// (ApplyAndCloseListedPlay), tells the listener of it, and passes the turn, dealing the next deal when
// one is due. Returns false once the hand's last play is made.
bool PlayMove(GameState& s, int p, Move m, PlayListener* listener = nullptr);

// Plays the hand on from a turn about to start (or from any point between two plays) to its last play.
void PlayRestOfHand(GameState& s, const SeatPolicies& seats, PlayListener* listener = nullptr);

// The end of a played hand: the rest of the table to the last taker, the score, the match decided.
HandScore EndHand(GameState& s, PlayListener* listener = nullptr);

// Tells the listener of the match's result, if the last hand gave it one.
void TellMatchResult(const GameState& s, PlayListener* listener);

// A whole hand of the running match, from its first table card to its score.
HandScore PlayHand(GameState& s, const SeatPolicies& seats, PlayListener* listener = nullptr);

// A whole match, hand after hand until a side wins (a tie plays on); returns MatchWonBySide1 or 2.
int PlayMatch(GameState& s, const SeatPolicies& seats, PlayListener* listener = nullptr);

} // namespace ventora
