#include "play/match_start.h"

#include "play/turns.h"
#include "rules/plays.h"

namespace ventora {

void StartMatch(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.NumeroGiocatori1.enabled = false;
    for (Control* c : {&w.BitBtn2, &w.Inizio_Gioco, &w.BConta_Punti, &w.Ultima}) c->hide();

    g.QuitRequested = false;
    for (Strategy* seat : g.Seats)
        if (seat) seat->NewMatch();
    g.Review.newMatch();
    BeginMatch(s);
    // A match may begin from anywhere, a stopped one's table too.
    BindTableControls(w, s.NumPlayers);
    StartHand(g);
    StartDeal(g);
}

void StartHand(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.BitBtn2.show();
    for (Control* c : {&w.BitBtn1, &w.Inizio_Gioco, &w.BConta_Punti, &w.Bevel1, &w.Label1, &w.Label2,
                       &w.Label5, &w.Image23, &w.Image24, &w.Ultima})
        c->hide();
    BeginHand(s);
    g.Reasoning.StartHand();
    g.Review.clear();
    w.ReviewHand1.enabled = false;
    // The scored hand took its cards off the table and hid their slots; what else it showed goes.
    ClearTableForHand(w);
    for (int slot = 1; slot <= s.TableCount; ++slot) w.TableSlots[slot]->showPicture(s.TableCards[slot]);
}

} // namespace ventora
