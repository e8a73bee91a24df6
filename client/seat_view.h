#pragma once

#include "game/card.h"
#include "game/game_state.h"
#include "game/house_rules.h"
#include "rules/events.h"
#include "rules/house_rules.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

// What a window at a shared table is told, as plain values: the table as its own seat may see it, the
// plays as they happen and the scored hands. Seats are the server's numbers 1..NumPlayers; the remote
// table turns them into the window's, where the person always sits at the bottom. Nothing here can hold
// another seat's hidden card: other hands are counts.
namespace ventora::client {

struct SeatInfo {
    std::string Name;       // empty for a seat nobody has taken
    bool Person = false;    // a person sits here (else the computer plays it)
    bool Connected = false; // that person's window is connected now
};

struct TableSettings {
    int NumPlayers = 2;
    int PointsToWin = 11;
    bool Strong = false; // the computer player of the seats nobody takes
    bool HintsAllowed = true;
    int TurnTimeout = 30; // seconds
    Rules HouseRules;     // the table's, which the window lists the person's captures by
};

// How the table deals a hand: the bound of every hand position, count and deal step it may send.
inline DealShape ShapeOf(const TableSettings& t) {
    return DealShapeOf(t.HouseRules, t.NumPlayers);
}

enum class TablePhase { Waiting, Playing, HandOver, MatchOver };

// The table as one seat sees it.
struct SeatView {
    int Seat = 0; // whose view this is
    TableSettings Settings;
    TablePhase Phase = TablePhase::Waiting;
    int MatchNumber = 0;
    std::array<SeatInfo, 5> Seats{}; // 1..NumPlayers

    OneBased<int, 2> MatchPoints{};
    int HandsPlayed = 0;
    OneBased<int, 4> PlayerOrder{}; // seats in the order of play of the hand
    int DealNo = 0;                 // 0-based, as the rules count it
    int DealStep = 0;               // 1..CardsPerDeal while a deal is played
    int TurnPos = 0;                // 1..NumPlayers while a deal is played
    std::vector<Card> Hand;         // the seat's own cards, hand position 1 first
    OneBased<int, 4> HandCounts{};  // how many cards each seat holds
    std::vector<Card> Table;        // slots 1..TableCount
    OneBased<int, 10> SeenByValue{};
    int SeenCount = 0;
    OneBased<std::vector<Card>, 2> Captured{}; // each side's pile
    OneBased<int, 2> SweepCount{};
    int LastTakerSide = 0;
    int ToMove = 0;                  // the seat to move, 0 for none
    int Turn = 0;                    // the table's count of turns, which a play answers
    int TurnSecondsLeft = -1;        // of a person's turn as the server counts it, -1 when not told
    std::vector<DealPlay> DealPlays; // the running deal's plays, seats in Player
    std::vector<Card> DealTable;     // the table as the running deal found it
};

// One play as the table saw it.
struct PlayShown {
    int Seat = 0;
    int HandPos = 0; // the card's place in the seat's hand; 0 when not told: shown at its last card
    Card CardNo = 0;
    std::vector<int> TookSlots; // table slots 1..TableCount, ascending; none for a card laid down
    std::vector<Card> Took;
    bool Sweep = false;
};

// A scored hand, sides as the server counts them (side 1 = odd seats). A server may send only the
// figures: the coins, the seven of coins and the primiera cards are then filled in by the window from
// the piles it saw taken, which every seat sees.
struct HandScored {
    HandScore Score;
    bool Detailed = false;
};

// The match is decided (MatchWonBySide1 or MatchWonBySide2, server sides).
struct MatchEnded {
    int Result = MatchUndecided;
};

// The server refused the person's move: its code (which the window words in its own language when it
// knows it) and its sentence.
struct Notice {
    std::string Detail;
    std::string Code;
};

// The time left to the person to move, as the server counts it, and when the window heard it (a
// steady clock's milliseconds), so that the time spent waiting behind other events is counted too.
struct ClockShown {
    int Turn = 0;
    int Seat = 0;
    int Ms = 0;
    long long ReceivedMs = 0;
};

// Between hands: the seats whose OK the next hand still waits for.
struct WaitingFor {
    int Hand = 0;
    std::vector<int> Seats;
};

using TableEvent = std::variant<SeatView, PlayShown, HandScored, MatchEnded, Notice, ClockShown, WaitingFor>;

// A steady clock's milliseconds, for ClockShown.
long long SteadyMs();

// Fills in what a view leaves to be counted: the step of the deal and the order of play from the hand
// counts and the seat to move (the seats before it in this step hold one card fewer), and the exposed
// cards of the hand (the piles and the table).
void CompleteView(SeatView& v);

} // namespace ventora::client
