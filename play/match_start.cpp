#include "play/match_start.h"

#include "play/turns.h"

namespace ventora {

void StartMatch(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.NumeroGiocatori1.enabled = false;
    for (Control* c : {&w.BitBtn2, &w.Inizio_Gioco, &w.BConta_Punti, &w.Ultima}) c->hide();

    s.MatchResult = 0;
    s.QuitRequested = false;
    s.MatchPoints = {};
    s.HandsPlayed = 0;
    for (auto& history : s.HandHistory) history.assign(1, 0);
    if (s.NumPlayers == 4)
        s.PlayerOrder = {0, 4, 1, 2, 3};
    else
        s.PlayerOrder = {0, 2, 1, 0, 0};

    StartHand(g);
    StartDeal(g);
}

namespace {

void layTable(Game& g) {
    GameState& s = g.S;
    for (;;) {
        s.Drawn = {};
        s.SeenByValue = {};
        s.SeenCount = 0;
        s.TableCards = {};
        s.Captured = {};
        s.SweepCount = {};
        for (int slot = 1; slot <= 4; ++slot) {
            const Card c = DrawCard(s);
            s.TableCards[slot] = c;
            ++s.SeenByValue[CardValue(c)];
            ++s.SeenCount;
        }
        s.TableCount = 4; // the turn's own count follows at once; until then the table is known too
        BindTableControls(g.Form1, s.NumPlayers);
        int kings = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            g.Form1.TableSlots[slot]->showPicture(s.TableCards[slot]);
            kings += CardValue(s.TableCards[slot]) == 10;
        }
        if (kings < 3) return;
    }
}

} // namespace

void StartHand(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.BitBtn2.show();
    for (Control* c : {&w.BitBtn1, &w.Inizio_Gioco, &w.BConta_Punti, &w.Bevel1, &w.Label1, &w.Label2,
                       &w.Label5, &w.Image23, &w.Image24, &w.Ultima})
        c->hide();
    s.DealNo = 0;
    // Nobody holds a card before the deal; a hand stopped midway must not leave its cards in the hands
    // of seats the next match may not even have.
    s.Hands = {};
    for (int pos = 1; pos <= s.NumPlayers; ++pos)
        s.PlayerOrder[pos] = s.PlayerOrder[pos] + 1 > s.NumPlayers ? 1 : s.PlayerOrder[pos] + 1;
    layTable(g);
}

} // namespace ventora
