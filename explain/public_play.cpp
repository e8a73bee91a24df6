#include "explain/public_play.h"

#include "rules/plays.h"

namespace ventora {

PublicTable PublicTableOf(const PlayerView& v) {
    PublicTable t;
    t.NumPlayers = v.NumPlayers;
    t.Deal = v.DealNo + 1;
    for (int slot = 1; slot <= v.TableCount; ++slot) t.Cards.push_back(v.TableCards[slot]);
    t.SeenByValue = v.SeenByValue;
    t.SeenCount = v.SeenCount;
    t.LastPlayOfHand = IsLastPlayOfHand(v.TurnPos, v.NumPlayers, v.CardsInHand, v.DealNo, v.DealsPerHand);
    // Every player of a step holds as many cards at his turn; after the step's last play the next one
    // has played his card of it, and after a deal's last play he is dealt the next deal's cards.
    if (t.LastPlayOfHand)
        t.NextHolds = 0;
    else if (v.TurnPos < v.NumPlayers)
        t.NextHolds = v.CardsInHand;
    else
        t.NextHolds = v.CardsInHand > 1 ? v.CardsInHand - 1 : v.CardsPerDeal;
    return t;
}

double PublicSweepRisk(int v, int holds, const OneBased<int, 10>& seenByValue, int seenCount) {
    const int unseen = CardsInDeck - seenCount;
    if (v < 1 || v > 10 || unseen <= 0) return 0.0;
    const int left = 4 - seenByValue[v];
    return left > 0 ? holds * static_cast<double>(left) / static_cast<double>(unseen) : 0.0;
}

PublicPlay TellPlay(const PublicTable& before, const PlayRecord& play) {
    PublicPlay r;
    r.Seat = play.player;
    r.NumPlayers = before.NumPlayers;
    r.Deal = before.Deal;
    r.Played = play.card;
    r.Taken.assign(play.took.begin(), play.took.begin() + play.tookCount);
    r.Sweep = play.sweep;
    r.LastPlayOfHand = before.LastPlayOfHand;
    std::vector<bool> takenOnce(r.Taken.size(), false);
    for (Card c : before.Cards) {
        bool taken = false;
        for (std::size_t i = 0; i < r.Taken.size() && !taken; ++i)
            if (!takenOnce[i] && r.Taken[i] == c) taken = takenOnce[i] = true;
        if (!taken) r.Left.push_back(c);
    }
    if (r.Taken.empty()) r.Left.push_back(play.card);
    for (Card c : r.Left) r.LeftSum += CardValue(c);
    // The played card is exposed now too; a table over ten cannot be swept by one card.
    if (!r.Left.empty() && r.LeftSum <= 10 && before.NextHolds > 0) {
        OneBased<int, 10> seen = before.SeenByValue;
        ++seen[CardValue(play.card)];
        r.RiskWeighed = true;
        r.Risk = PublicSweepRisk(r.LeftSum, before.NextHolds, seen, before.SeenCount + 1);
    }
    return r;
}

} // namespace ventora
