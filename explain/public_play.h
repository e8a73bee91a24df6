#pragma once

#include "rules/events.h"
#include "rules/player_view.h"

#include <vector>

namespace ventora {

// What every seat at the table can see just before a play: the table in slot order, the counts of the
// exposed cards (those on the table and those played so far this hand) and the facts of the turn. It
// holds no card of any hand and nothing of the deck, so nothing made from it can tell one.
struct PublicTable {
    int NumPlayers = 2;
    int Deal = 0;            // the running deal, from 1
    std::vector<Card> Cards; // the table, in slot order
    OneBased<int, 10> SeenByValue{};
    int SeenCount = 0;
    int NextHolds = 0; // how many cards the next player will hold at his turn, 0 after the hand's last play
    bool LastPlayOfHand = false;
};

// The public facts of the table as the seat of view is about to play. Only the fields named above are
// read from the view: never its hand, its hand values or its capture options.
PublicTable PublicTableOf(const PlayerView& view);

// A computer seat's play as told while its hand runs: only what anyone at the table saw or can work out
// from what he saw: the card, what it took, the sum, the sweep, the table it leaves and that table's
// sweep risk from the exposed cards. Made from the public table and the play alone.
struct PublicPlay {
    int Seat = 0; // 0: no computer play yet
    int NumPlayers = 2;
    int Deal = 0;
    Card Played = 0;
    std::vector<Card> Taken;
    bool Sweep = false;
    bool LastPlayOfHand = false;
    std::vector<Card> Left; // the table after the play, in slot order
    int LeftSum = 0;
    // The chance of a sweep on the next turn when LeftSum is 10 or less: the expected number of cards
    // of that value among the next player's, every card not yet exposed being as likely to be his.
    bool RiskWeighed = false;
    double Risk = 0.0;
};

PublicPlay TellPlay(const PublicTable& before, const PlayRecord& play);

// The sweep risk of a table summing to v (1..10) from public facts alone: holds cards of the next player,
// each one of the 40 - seenCount cards not yet exposed, of which 4 - seenByValue[v] have the value v.
double PublicSweepRisk(int v, int holds, const OneBased<int, 10>& seenByValue, int seenCount);

} // namespace ventora
