#include "ai/deal_reading.h"

#include "ai/computer_player.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

#include <algorithm>
#include <memory>

namespace ventora {

DealReading::DealReading(const PlayerView& v, unsigned readSeats)
    : dealPlays_(v.DealPlays), probe_(std::make_unique<SeededRandom>(0)) {
    LayKnownPosition(probe_, v);
    for (int pos = 1; pos <= v.NumPlayers; ++pos) turnPosOf_[v.PlayerOrder[pos]] = pos;

    Before b;
    for (int t = 1; t <= v.DealTableCount; ++t) b.Table[t] = v.DealTable[t];
    b.TableCount = v.DealTableCount;
    // The counts of exposed cards before a play: today's, less every card played since.
    b.SeenByValue = v.SeenByValue;
    b.SeenCount = v.SeenCount;
    for (int i = 0; i < v.DealPlayCount; ++i) {
        --b.SeenByValue[CardValue(v.DealPlays[i].CardNo)];
        --b.SeenCount;
    }
    std::vector<Before> ahead;
    for (int i = 0; i < v.DealPlayCount; ++i) {
        const DealPlay& d = v.DealPlays[i];
        b.PlayIdx = i;
        if (d.Player >= 1 && d.Player <= 4 && (readSeats >> d.Player & 1u)) ahead.push_back(b);
        ++b.SeenByValue[CardValue(d.CardNo)];
        ++b.SeenCount;
        if (d.TookCount == 0) {
            b.Table[++b.TableCount] = d.CardNo;
            continue;
        }
        for (int k = 0; k < d.TookCount; ++k) b.Table[d.TookSlots[k]] = 0;
        b.TableCount = CloseTableGaps(b.Table, b.TableCount);
    }
    plays_.assign(ahead.rbegin(), ahead.rend());
}

bool DealReading::fits(const OneBased<OneBased<Card, 3>, 4>& handsNow) {
    // Each read seat's hand is rebuilt backwards: before a play, the played card sat at its position.
    OneBased<OneBased<Card, 3>, 4> hands = handsNow;
    OneBased<int, 4> held{};
    for (int q = 1; q <= probe_.NumPlayers; ++q)
        for (int i = 1; i <= 3; ++i) held[q] += hands[q][i] != 0;
    for (const Before& b : plays_) {
        const DealPlay& d = dealPlays_[b.PlayIdx];
        const int q = d.Player;
        OneBased<Card, 3>& h = hands[q];
        if (held[q] >= 3 || d.HandPos < 1 || d.HandPos > held[q] + 1) return false;
        for (int i = held[q]; i >= d.HandPos; --i) h[i + 1] = h[i];
        h[d.HandPos] = d.CardNo;
        ++held[q];

        GameState& s = probe_;
        s.Hands[q] = h;
        s.CardsInHand = held[q];
        s.DealStep = 4 - held[q];
        s.TurnPos = turnPosOf_[q];
        s.TableCards = b.Table;
        s.TableCount = b.TableCount;
        s.SeenByValue = b.SeenByValue;
        s.SeenCount = b.SeenCount;
        FindCaptureOptions(s, q);
        const ComputerChoice c = ChooseComputerMove(PlayerView::of(s, q));
        if (c.HandPos != d.HandPos) return false;
        const bool captured = c.kind == ComputerChoice::Kind::Capture;
        if (captured != (d.TookCount != 0)) return false;
        if (captured) {
            const TCaptureOption& o = s.CaptureOptions[c.OptionIdx];
            if (o.Count != d.TookCount) return false;
            for (int k = 0; k < o.Count; ++k)
                if (o.TableIdx[k + 1] != d.TookSlots[k]) return false;
        }
    }
    return true;
}

} // namespace ventora
