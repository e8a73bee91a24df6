/*
 * Rebuilds a playable state from one seat's view: the shared facts are copied, while the hands and
 * Drawn are built anew from the cards the seat can see.
 */
#include "rules/player_view.h"

namespace ventora {

void LayKnownPosition(GameState& w, const PlayerView& v) {
    SetNumPlayers(w, v.NumPlayers);
    w.DealsPerHand = v.DealsPerHand;
    w.CardsPerDeal = v.CardsPerDeal;
    w.PointsToWin = v.PointsToWin;
    w.HouseRules = v.HouseRules;
    w.MatchPoints = v.MatchPoints;
    w.PlayerOrder = v.PlayerOrder;
    w.Captured = v.Captured;
    w.SweepCount = v.SweepCount;
    w.DealNo = v.DealNo;
    w.LastTakerSide = v.LastTakerSide;
    w.CardsInHand = v.CardsInHand;
    w.DealStep = v.DealStep;
    w.TurnPos = v.TurnPos;
    w.DealTable = v.DealTable;
    w.DealTableCount = v.DealTableCount;
    w.DealPlays = v.DealPlays;
    w.DealPlayCount = v.DealPlayCount;
    w.LastDeal = v.LastDeal;
    // What is played on from here reads no deal before: a deal dealt from here leaves none.
    w.KeepLastDeal = false;
    w.SeenByValue = v.SeenByValue;
    w.SeenCount = v.SeenCount;
    w.TableCount = v.TableCount;
    // v must not be a view of w itself: its fields are references, and this clearing would empty
    // the table before it is read.
    w.TableCards = {};
    for (int t = 1; t <= v.TableCount; ++t) w.TableCards[t] = v.TableCards[t];
    w.Hands = {};
    for (int i = 1; i <= v.CardsInHand; ++i) w.Hands[v.Player][i] = v.Hand[i];
    // Cards in the other hands stay undrawn, so a later deal can draw them: 3 cards held, 4 on the
    // table and 6 captured mark 13.
    w.Drawn = {};
    for (int i = 1; i <= v.CardsInHand; ++i) w.Drawn[v.Hand[i]] = true;
    for (int t = 1; t <= v.TableCount; ++t) w.Drawn[v.TableCards[t]] = true;
    for (int side = 1; side <= 2; ++side)
        for (int c = 1; c <= CardsInDeck; ++c) w.Drawn[c] = w.Drawn[c] || v.Captured[side][c];
}

} // namespace ventora
