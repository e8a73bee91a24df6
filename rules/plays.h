#pragma once

#include "game/game_state.h"
#include "rules/capture_options.h"
#include "rules/events.h"
#include "rules/player_view.h"

#include <stdexcept>
#include <vector>

namespace ventora {

// One move of the player to move: the card at hand position HandPos takes capture option OptionIdx of
// the turn's CaptureOptions, or, with OptionIdx 0, is laid down on the table.
struct Move {
    int HandPos = 0;
    int OptionIdx = 0;

    bool captures() const { return OptionIdx != 0; }
    bool operator==(const Move&) const = default;
};

// The rules of a match as plain functions of the state: no screen, no person, no text. The window's
// handlers, the simulator and a player that looks ahead all play through them.

// Resets the match, sets how its hands are dealt (by the number of players and the house rules) and the
// turn order before its first hand.
void BeginMatch(GameState& s);

// Starts a hand: rotates the turn order by one, empties the hands and lays the table cards of the deal
// (four, or none under scientifico), laying them again (the whole deck restored) while three or four of
// them are kings.
void BeginHand(GameState& s);

// Deals CardsPerDeal cards to every player and gives the first turn of the deal.
void DealHands(GameState& s);

// The player whose turn it is while a deal is being played, or 0 between deals and hands.
inline int PlayerToMove(const GameState& s) {
    // 1 <= x <= n as one unsigned comparison each, and both tested at once: every handler and every
    // listed move asks.
    const bool stepRunning = static_cast<unsigned>(s.DealStep - 1) < static_cast<unsigned>(s.CardsPerDeal);
    const bool turnRunning = static_cast<unsigned>(s.TurnPos - 1) < static_cast<unsigned>(s.NumPlayers);
    return stepRunning & turnRunning ? s.PlayerOrder[s.TurnPos] : 0;
}

// True for the very last play of a hand, whose whole-table capture is no sweep: the last player of
// the step plays his last card of the last deal. The facts of the turn are known at every seat.
inline bool IsLastPlayOfHand(int turnPos, int numPlayers, int cardsInHand, int dealNo, int dealsPerHand) {
    return turnPos == numPlayers && cardsInHand == 1 && dealNo == dealsPerHand - 1;
}
inline bool IsLastPlayOfHand(const GameState& s) {
    return IsLastPlayOfHand(s.TurnPos, s.NumPlayers, s.CardsInHand, s.DealNo, s.DealsPerHand);
}
inline bool IsLastPlayOfHand(const PlayerView& v) {
    return IsLastPlayOfHand(v.TurnPos, v.NumPlayers, v.CardsInHand, v.DealNo, v.DealsPerHand);
}

// Whether capture option o of the turn, played with card played, is a sweep: it takes the whole table (an
// ace that takes all does not count) on any play but the hand's last.
inline bool IsSweep(const GameState& s, const TCaptureOption& o, Card played) {
    return TakesWholeTable(s.HouseRules, o, played, s.TableCount) && !IsLastPlayOfHand(s);
}
inline bool IsSweep(const PlayerView& v, const TCaptureOption& o) {
    return TakesWholeTable(v.HouseRules, o, v.Hand[o.HandIdx], v.TableCount) && !IsLastPlayOfHand(v);
}

// The n-th move (n >= 1, cycling) that card b of the turn's options may make: its n-th capture, or, when
// it can capture nothing, the card laid down. A card that can capture must.
Move NthMoveOf(const std::vector<TCaptureOption>& options, int b, int n);

// How many capture options card b has among the turn's options.
int CapturesOf(const std::vector<TCaptureOption>& options, int b);

// Calls f(Move) for every move the rules let the player of the turn make, right after FindCaptureOptions:
// each capture option in order, then each card that can capture nothing, laid down.
template <typename F>
void ForEachLegalMove(const std::vector<TCaptureOption>& options, int cardsInHand, F&& f) {
    const int count = static_cast<int>(options.size()) - 1;
    for (int k = 1; k <= count; ++k) f(Move{options[k].HandIdx, k});
    for (int h = 1; h <= cardsInHand; ++h)
        if (CapturesOf(options, h) == 0) f(Move{h, 0});
}

// Every move the rules let the player of the view make.
std::vector<Move> LegalMoves(const PlayerView& v);

// Why move m of player p is not one the turn's list offers him in state s (his options listed), or
// nullptr: it must be his turn, the card his, the option one of the list's for that card, and a card laid
// down must be unable to capture. The list's own options are taken as FindCaptureOptions wrote them.
const char* UnlistedMoveReason(const GameState& s, int p, Move m);

// Why move m of player p breaks the rules in state s (his options listed), or nullptr for a legal move:
// one the list offers, whose option is besides a capture the rules allow on this table.
const char* IllegalMoveReason(const GameState& s, int p, Move m);
inline bool IsLegal(const GameState& s, int p, Move m) {
    return IllegalMoveReason(s, p, m) == nullptr;
}

// What ApplyPlay throws for a move the rules do not allow; the state is then unchanged.
struct IllegalMove : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Applies the move of player p, right after FindCaptureOptions(s, p): the card and what it takes go to
// the side's pile (a whole-table capture, but for the hand's last play, is a sweep), or the card joins
// the table in the first free slot; the exposed-card counts follow. The hand and the table keep their
// gaps until ClosePlay, so that a screen can still show what was taken. Throws IllegalMove, changing
// nothing, for a move the rules do not allow.
PlayRecord ApplyPlay(GameState& s, int p, Move m);

// ApplyPlay for a move taken from the turn's own list (LegalMoves, ForEachLegalMove, a strategy's choice
// among the CaptureOptions FindCaptureOptions wrote): it refuses a move the list does not offer
// (UnlistedMoveReason) but does not check the list's options again. Nothing from outside is taken on
// trust: a person's click goes through ApplyPlay, and a play from the network is matched against the
// turn's LegalMoves before it is played.
PlayRecord ApplyListedPlay(GameState& s, int p, Move m);
// The same, telling the play in play only when it is given (a caller that nobody follows asks for no
// record); returns the card played.
Card ApplyListedPlay(GameState& s, int p, Move m, PlayRecord* play);

// ApplyListedPlay and ClosePlay in one step, for a play that nothing shows between the two (a playout,
// the simulator, a table's server): the state they leave; the play is told in play when it is given, and
// the card played is returned.
Card ApplyAndCloseListedPlay(GameState& s, int p, Move m, PlayRecord* play = nullptr);

// Closes the gaps of a table of slots 1..count, from firstGap on (the slots before it have none): its
// cards keep their order in slots 1..n, the rest become 0. Returns n.
int CloseTableGaps(OneBased<Card, MaxTableSlots>& table, int count, int firstGap = 1);

// Closes a play of player p: closes the gaps in his hand and on the table (slots 1..TableCount). A caller
// that knows the play may say where the table's first gap can be (the first slot it took; past the
// table for a card laid down), so that the slots before it are not walked.
void ClosePlay(GameState& s, int p, int firstGap = 1);

// What follows a closed play.
enum class NextStep { Turn, Deal, HandOver };

// Passes the turn: the next player of the step, the next step, or the end of the deal, which is followed
// by the next deal (DealHands) or, after the last deal, by the end of the hand.
NextStep AdvanceTurnState(GameState& s);

} // namespace ventora
