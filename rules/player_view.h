#pragma once

#include "game/game_state.h"

namespace ventora {

// What a player at the table may know when he moves: his own hand, the table, the counts of exposed
// cards, and the facts of the turn; and what a person there can remember: who took which cards and how
// many sweeps, the scores, the order of play and every play of the running deal and of the one before. A
// computer player decides from this alone, so it can never look at another hand or at the deck. It is a
// window onto the state: every field but Player refers into it, so a view made once follows the state for as
// long as the state lives, and each turn needs no new one.
struct PlayerView {
    const HandCards& Hand;
    const int& CardsInHand;
    const OneBased<Card, MaxTableSlots>& TableCards;
    const int& TableCount;
    const OneBased<int, MaxHandCards>& HandValues;
    const OneBased<int, MaxTableSlots>& TableValues;
    const int& TableValueSum;
    const std::uint64_t &TableSingles, &TablePairs;    // the values a table card, and two, add up to
    const std::vector<TCaptureOption>& CaptureOptions; // entries 1..CaptureOptionCount(), of this turn
    const OneBased<int, 10>& SeenByValue;
    const int& SeenCount;
    const int &TurnPos, &DealNo, &DealsPerHand, &CardsPerDeal, &NumPlayers;

    int Player; // whose view this is
    const OneBased<CardSet, 2>& Captured;
    const OneBased<int, 2>& SweepCount;
    const OneBased<int, 2>& MatchPoints;
    const int& PointsToWin;
    const int& DealStep;
    const OneBased<int, 4>& PlayerOrder;
    const int& LastTakerSide;
    const OneBased<Card, MaxTableSlots>& DealTable;
    const int& DealTableCount;
    const std::array<DealPlay, MaxDealPlays>& DealPlays;
    const int& DealPlayCount;
    const PlayedDeal& LastDeal; // the deal before the running one, all of it
    const Rules& HouseRules;

    int CaptureOptionCount() const { return static_cast<int>(CaptureOptions.size()) - 1; }

    // The view of player p, right after FindCaptureOptions(s, p).
    static PlayerView of(const GameState& s, int p) {
        return PlayerView{s.Hands[p],       s.CardsInHand,   s.TableCards,
                          s.TableCount,     s.HandValues,    s.TableValues,
                          s.TableValueSum,  s.TableSingles,  s.TablePairs,
                          s.CaptureOptions, s.SeenByValue,   s.SeenCount,
                          s.TurnPos,        s.DealNo,        s.DealsPerHand,
                          s.CardsPerDeal,   s.NumPlayers,    p,
                          s.Captured,       s.SweepCount,    s.MatchPoints,
                          s.PointsToWin,    s.DealStep,      s.PlayerOrder,
                          s.LastTakerSide,  s.DealTable,     s.DealTableCount,
                          s.DealPlays,      s.DealPlayCount, s.LastDeal,
                          s.HouseRules};
    }
};

// The views of seats 1..4 of one state, made once: a turn asks for its seat's view and copies nothing.
// Neither copied nor moved, as the views refer into the state it was made for.
class SeatViews {
  public:
    explicit SeatViews(const GameState& s)
        : views_{PlayerView::of(s, 1), PlayerView::of(s, 2), PlayerView::of(s, 3), PlayerView::of(s, 4)} {}
    SeatViews(const SeatViews&) = delete;
    SeatViews& operator=(const SeatViews&) = delete;
    const PlayerView& operator[](int p) const { return views_[static_cast<std::size_t>(p - 1)]; }

  private:
    std::array<PlayerView, 4> views_;
};

// Lays into w the position the seat of v knows, as a state that can be played on: the settings and house
// rules, the scores, the piles, the table, the seat's own hand, the turn and the running deal's record, and
// Drawn for every card the seat can see. The other hands are left empty and their cards in the deck, for
// the caller to deal as it sees fit; the seat's options are not listed. It knows the deal before, but a
// deal dealt from it keeps none: a search plays on from it, and nothing there reads one.
void LayKnownPosition(GameState& w, const PlayerView& v);

} // namespace ventora
