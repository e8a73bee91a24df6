#pragma once

#include "game/card.h"
#include "game/game_state.h"
#include "rules/primiera.h"

#include <array>

namespace ventora {

// One play as it happened: who played which card, which table cards it took (in the order of the
// option's slots; none when the card was laid down) and whether it counted as a sweep.
struct PlayRecord {
    int player = 0;
    Card card = 0;
    std::array<Card, MaxTakenCards> took{};
    int tookCount = 0;
    bool sweep = false;
};

// One scored hand, line by line and per side, as the score dialog shows it.
struct HandScore {
    int Hand = 0;                      // the hand's number in its match, from 1
    OneBased<int, 2> Cards{}, Coins{}; // cards and coins each side took
    OneBased<int, 2> CardsPoint{}, CoinsPoint{}, SevenPoint{}, PrimieraPoint{}; // 0 or 1 each
    OneBased<int, 2> Sweeps{};                                                  // a point each
    OneBased<int, 2> KingOfCoinsPoint{}; // re bello, when the house rules count it: 0 or 1 each
    OneBased<int, 2> NapolaPoints{};     // napola, when the house rules count it: 0, or 3 to 10
    OneBased<Primiera, 2> PrimieraOf{};  // each side's best cards and their worth
    OneBased<int, 10> CoinHolder{};      // the side that took each coin, 0 for nobody
    int SevenOfCoinsSide = 0;            // the side that took the seven of coins, 0 for nobody
    OneBased<int, 2> Points{};           // the hand's points
    OneBased<int, 2> Totals{};           // the match points after the hand
};

// How a match stood after a hand that gave it a result. A tie (MatchTied) is told too: the match then
// goes on until one side is ahead.
struct MatchRecord {
    int Result = MatchUndecided;
    int Hands = 0;
    OneBased<int, 2> Totals{};
};

// Told of every play the moment it is applied, of every scored hand and of every match result, so that a
// front end (a log, a replay, statistics) can follow the game without reading the state or the screen.
// The game works the same whether or not anyone listens.
class PlayListener {
  public:
    virtual ~PlayListener() = default;
    virtual void onPlay(const PlayRecord& play) = 0;
    virtual void onHandScored(const HandScore&) {}
    virtual void onMatchResult(const MatchRecord&) {}
};

} // namespace ventora
