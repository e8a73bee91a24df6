#include "play/execute_play.h"

#include "play/turns.h"

namespace ventora {

void CaptureText(std::string& text, int playedValue, const int* takenValues, int count) {
    // Written into a buffer and assigned once, so the caption keeps its storage from play to play.
    const bool tight = count == 4;
    char buffer[32];
    char* out = buffer;
    auto put = [&out](const char* piece) {
        while (*piece) *out++ = *piece++;
    };
    auto putValue = [&out](int value) { // a card value, 1..10
        if (value >= 10) *out++ = '1';
        *out++ = static_cast<char>('0' + value % 10);
    };
    putValue(playedValue);
    put(tight ? "=" : " = ");
    for (int i = 0; i < count; ++i) {
        if (i > 0) put(tight ? "+" : " + ");
        putValue(takenValues[i]);
    }
    text.assign(buffer, out);
}

void ExecuteCapture(Game& g, int p, int k, int h) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const Card c = s.Hands[p][h];
    const int v = CardValue(c);
    const int side = SideOf(p);
    const TCaptureOption o = s.CaptureOptions[k];

    ++s.SeenByValue[v];
    ++s.SeenCount;
    s.LastTakerSide = side;
    if (p != s.HumanPlayer()) {
        w.HandImages[p][h]->showPicture(c);
        for (int slot = 1; slot <= s.TableCount; ++slot) w.TableFrames[slot]->hide();
        for (int i = 1; i <= o.Count; ++i) w.TableFrames[o.TableIdx[i]]->show();
    }
    if (s.SweepPending) {
        (side == 1 ? w.Image23 : w.Image24).show();
        (side == 1 ? w.Label5 : w.Label6).show();
        ++s.SweepCount[side];
        // From the sixth sweep on, the fifth marker shows the latest one.
        const int marker = s.SweepCount[side] <= 5 ? s.SweepCount[side] : 5;
        w.SweepMarkers[side][marker]->showPicture(c);
    }
    s.Captured[side][c] = true;
    s.Hands[p][h] = 0;

    for (int slot = 1; slot <= s.TableCount; ++slot) s.TableKeep[slot] = true;
    int taken[4] = {};
    Card capturedCards[4] = {};
    for (int i = 1; i <= o.Count; ++i) {
        s.TableKeep[o.TableIdx[i]] = false;
        taken[i - 1] = s.TableValues[o.TableIdx[i]];
        capturedCards[i - 1] = s.TableCards[o.TableIdx[i]];
    }
    for (int slot = 1; slot <= s.TableCount; ++slot)
        if (!s.TableKeep[slot]) {
            s.Captured[side][s.TableCards[slot]] = true;
            s.TableCards[slot] = 0;
        }
    if (g.listener) {
        PlayRecord play{p, c, {}, o.Count, s.SweepPending};
        for (int i = 1; i <= o.Count; ++i) play.took[i - 1] = capturedCards[i - 1];
        g.listener->onPlay(play);
    }
    w.Bevel1.show();
    w.Label1.show();
    w.Label2.show();
    CaptureText(w.Label2.caption, v, taken, o.Count);
}

void LayDown(Game& g, int p, int h) {
    GameState& s = g.S;
    const Card c = s.Hands[p][h];
    if (g.listener) g.listener->onPlay(PlayRecord{p, c, {}, 0, false});
    ++s.SeenByValue[CardValue(c)];
    ++s.SeenCount;
    ++s.TableCount;
    s.TableCards[s.TableCount] = c;
    s.Hands[p][h] = 0;
}

void FinishPlay(Game& g, int p) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    --s.CardsInHand;
    for (int i = 1; i <= s.CardsInHand; ++i)
        if (s.Hands[p][i] == 0) {
            s.Hands[p][i] = s.Hands[p][i + 1];
            s.Hands[p][i + 1] = 0;
        }
    for (int i = 1; i <= 3; ++i) {
        if (i <= s.CardsInHand)
            w.HandImages[p][i]->showPicture(p == s.HumanPlayer() ? s.Hands[p][i] : CardBack);
        else
            w.HandImages[p][i]->hide();
    }
    // The play touched only slots 1..TableCount (the table of this turn, and a discard's new slot);
    // every slot past it is already empty, hidden and unframed.
    const int used = s.TableCount;
    int filled = 0;
    for (int slot = 1; slot <= used; ++slot)
        if (s.TableCards[slot] != 0) s.TableCards[++filled] = s.TableCards[slot];
    for (int slot = filled + 1; slot <= used; ++slot) s.TableCards[slot] = 0;
    for (int slot = 1; slot <= used; ++slot) {
        if (s.TableCards[slot] != 0)
            w.TableSlots[slot]->showPicture(s.TableCards[slot]);
        else
            w.TableSlots[slot]->hide();
        w.TableFrames[slot]->hide();
    }
    for (int i = 1; i <= 3; ++i) w.HandFrames[i]->hide();
    AdvanceTurn(g);
}

} // namespace ventora
