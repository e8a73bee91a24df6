/*
 * Runs hands and matches on a state with no screen: each turn lists the captures, asks the seat's
 * policy for a move, applies it and passes the turn, until the hand is scored and a side has won.
 */
#include "rules/playout.h"

#include "rules/capture_options.h"
#include "rules/end_of_hand.h"

namespace ventora {

bool PlayMove(GameState& s, int p, Move m, PlayListener* listener) {
    if (listener) {
        PlayRecord play;
        ApplyAndCloseListedPlay(s, p, m, &play);
        listener->onPlay(play);
    } else {
        ApplyAndCloseListedPlay(s, p, m);
    }
    switch (AdvanceTurnState(s)) {
    case NextStep::Turn:
        return true;
    case NextStep::Deal:
        // AdvanceTurnState left DealStep past CardsPerDeal; DealHands sets it back to 1.
        DealHands(s);
        return true;
    case NextStep::HandOver:
        break;
    }
    return false;
}

void PlayRestOfHand(GameState& s, const SeatPolicies& seats, PlayListener* listener) {
    for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
        FindCaptureOptions(s, p);
        if (!PlayMove(s, p, seats[p]->Choose(s, p), listener)) return;
    }
}

void TellMatchResult(const GameState& s, PlayListener* listener) {
    if (listener && s.MatchResult != MatchUndecided)
        listener->onMatchResult(MatchRecord{s.MatchResult, s.HandsPlayed, s.MatchPoints});
}

HandScore EndHand(GameState& s, PlayListener* listener) {
    // The order matters: ScoreHand counts the piles, so the rest must already be in them, and
    // DecideMatch reads the totals ScoreHand has raised.
    GiveRestToLastTaker(s);
    const HandScore score = ScoreHand(s);
    if (listener) listener->onHandScored(score);
    DecideMatch(s);
    TellMatchResult(s, listener);
    return score;
}

HandScore PlayHand(GameState& s, const SeatPolicies& seats, PlayListener* listener) {
    BeginHand(s);
    DealHands(s);
    PlayRestOfHand(s, seats, listener);
    return EndHand(s, listener);
}

int PlayMatch(GameState& s, const SeatPolicies& seats, PlayListener* listener) {
    BeginMatch(s);
    for (;;) {
        PlayHand(s, seats, listener);
        // A tie goes round again: with a target of 11, 12 to 12 is MatchTied, and 15 to 13 after
        // the next hand ends the match.
        if (s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2) return s.MatchResult;
    }
}

} // namespace ventora
