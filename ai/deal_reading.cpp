#include "ai/deal_reading.h"

#include "ai/computer_player.h"
#include "ai/world_sampler.h"
#include "rules/capture_options.h"
#include "rules/player_view.h"
#include "rules/plays.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ventora {

DealReading::DealReading() : probe_(std::make_unique<SeededRandom>(0)) {
    plays_.reserve(MaxDealPlays);
}

DealReading::DealReading(const PlayerView& v, unsigned readSeats) : DealReading() {
    reset(v, readSeats);
}

void DealReading::reset(const PlayerView& v, unsigned readSeats) {
    // The counts of exposed cards before the deal: today's, less every card played since.
    OneBased<int, 10> seen = v.SeenByValue;
    int seenCount = v.SeenCount;
    for (int i = 0; i < v.DealPlayCount; ++i) {
        --seen[CardValue(v.DealPlays[i].CardNo)];
        --seenCount;
    }
    read(v, v.DealTable, v.DealTableCount, v.DealPlays, v.DealPlayCount, seen, seenCount, readSeats);
    for (int q = 1; q <= v.NumPlayers; ++q) heldNow_[q] = HandSizeOf(v, q);
}

void DealReading::resetLastDeal(const PlayerView& v, unsigned readSeats) {
    const int playCount = v.LastDeal.unpack(lastPlays_);
    OneBased<int, 10> seen{};
    int seenCount = 0;
    if (v.DealNo > 0) {
        // The same hand: today's counts less the running deal's plays and the last deal's.
        seen = v.SeenByValue;
        seenCount = v.SeenCount;
        for (const auto& [plays, count] :
             {std::pair{&v.DealPlays, v.DealPlayCount}, std::pair{&std::as_const(lastPlays_), playCount}})
            for (int i = 0; i < count; ++i) {
                --seen[CardValue((*plays)[static_cast<std::size_t>(i)].CardNo)];
                --seenCount;
            }
    } else {
        // The last deal of the hand before, which held every card not yet seen: all but its plays.
        for (int value = 1; value <= 10; ++value) seen[value] = CardsInDeck / 10;
        seenCount = CardsInDeck;
        for (int i = 0; i < playCount; ++i) {
            --seen[CardValue(lastPlays_[i].CardNo)];
            --seenCount;
        }
    }
    read(v, v.LastDeal.Table, v.LastDeal.TableCount, lastPlays_, playCount, seen, seenCount, readSeats);
    // Every seat has played all its cards of that deal.
    heldNow_ = {};
}

void DealReading::read(const PlayerView& v, const OneBased<Card, MaxTableSlots>& table, int tableCount,
                       const std::array<DealPlay, MaxDealPlays>& plays, int playCount,
                       const OneBased<int, 10>& seenBefore, int seenCountBefore, unsigned readSeats) {
    dealPlays_ = plays;
    plays_.clear();
    LayKnownPosition(probe_, v);
    // Each seat's place in the deal's order, from its first round of plays where there is one.
    for (int pos = 1; pos <= v.NumPlayers; ++pos) turnPosOf_[v.PlayerOrder[pos]] = pos;
    for (int i = 0; i < std::min(playCount, v.NumPlayers); ++i)
        if (plays[i].Player >= 1 && plays[i].Player <= 4) turnPosOf_[plays[i].Player] = i + 1;

    Before b;
    for (int t = 1; t <= tableCount; ++t) b.Table[t] = table[t];
    b.TableCount = tableCount;
    b.SeenByValue = seenBefore;
    b.SeenCount = seenCountBefore;
    for (int i = 0; i < playCount; ++i) {
        const DealPlay& d = plays[i];
        b.PlayIdx = i;
        if (d.Player >= 1 && d.Player <= 4 && (readSeats >> d.Player & 1u)) plays_.push_back(b);
        ++b.SeenByValue[CardValue(d.CardNo)];
        ++b.SeenCount;
        if (d.TookCount == 0) {
            b.Table[++b.TableCount] = d.CardNo;
            continue;
        }
        for (int k = 0; k < d.TookCount; ++k) b.Table[d.TookSlots[k]] = 0;
        b.TableCount = CloseTableGaps(b.Table, b.TableCount);
    }
    std::reverse(plays_.begin(), plays_.end());
}

template <class F> bool DealReading::judge(const AllHands& handsNow, unsigned seats, F&& f) {
    // Each read seat's hand is rebuilt backwards: before a play, the played card sat at its position.
    AllHands hands = handsNow;
    OneBased<int, 4> held{};
    for (int q = 1; q <= probe_.NumPlayers; ++q)
        for (int i = 1; i <= probe_.CardsPerDeal; ++i) held[q] += hands[q][i] != 0;
    for (const Before& b : plays_) {
        const DealPlay& d = dealPlays_[b.PlayIdx];
        const int q = d.Player;
        if (!(seats >> q & 1u)) continue;
        HandCards& h = hands[q];
        if (held[q] >= probe_.CardsPerDeal || d.HandPos < 1 || d.HandPos > held[q] + 1) return false;
        for (int i = held[q]; i >= d.HandPos; --i) h[i + 1] = h[i];
        h[d.HandPos] = d.CardNo;
        ++held[q];

        GameState& s = probe_;
        s.Hands[q] = h;
        s.CardsInHand = held[q];
        s.DealStep = s.CardsPerDeal + 1 - held[q];
        s.TurnPos = turnPosOf_[q];
        s.TableCards = b.Table;
        s.TableCount = b.TableCount;
        s.SeenByValue = b.SeenByValue;
        s.SeenCount = b.SeenCount;
        FindCaptureOptions(s, q);
        // The play as a move of that position: the option that took exactly its slots, or the card laid
        // down, which the rules allow only when it could take nothing.
        int option = 0;
        bool layable = true;
        for (int k = 1; k <= s.CaptureOptionCount(); ++k) {
            const TCaptureOption& o = s.CaptureOptions[k];
            if (o.HandIdx == d.HandPos) layable = false;
            if (o.HandIdx != d.HandPos || o.Count != d.TookCount) continue;
            std::uint64_t took = 0;
            for (int i = 0; i < d.TookCount; ++i) took |= std::uint64_t{1} << d.TookSlots[i];
            if (o.slotMask() == took) option = k;
        }
        if (d.TookCount != 0 ? option == 0 : !layable) return false;
        Judged j{q, false, s.CaptureOptionCount()};
        for (int i = 1; i <= held[q]; ++i) {
            bool captures = false;
            for (int k = 1; k <= s.CaptureOptionCount() && !captures; ++k)
                captures = s.CaptureOptions[k].HandIdx == i;
            j.Moves += !captures;
        }
        const ComputerChoice c = ChooseComputerMove(PlayerView::of(s, q));
        j.Classic = c.HandPos == d.HandPos &&
                    (c.kind == ComputerChoice::Kind::Capture ? c.OptionIdx == option : option == 0);
        if (!f(j)) break;
    }
    return true;
}

double DealReading::likelihood(const AllHands& handsNow, double trust) {
    return likelihood(handsNow, OneBased<double, 4>{trust, trust, trust, trust, trust});
}

double DealReading::likelihood(const AllHands& handsNow, const OneBased<double, 4>& trust) {
    double weight = 1.0;
    const bool possible = judge(handsNow, ~0u, [&](const Judged& j) {
        const double t = trust[j.Player];
        weight *= (j.Classic ? t : 0.0) + (1.0 - t) / j.Moves;
        return weight != 0.0;
    });
    return possible ? weight : 0.0;
}

int DealReading::judgeFinished(std::array<Judged, MaxDealPlays>& out) {
    unsigned finished = 0;
    for (int q = 1; q <= probe_.NumPlayers; ++q)
        if (heldNow_[q] == 0) finished |= 1u << q;
    int n = 0;
    // The seats that hold nothing now are rebuilt from their plays alone.
    const AllHands none{};
    if (!judge(none, finished, [&](const Judged& j) {
            out[static_cast<std::size_t>(n++)] = j;
            return true;
        }))
        return 0;
    return n;
}

} // namespace ventora
