/*
 * Turns menu choices into changes of the shared Game: its rules state, the window model and the
 * computer seats. The enabled flags of the menu items act as the lock between match and settings.
 * Starting a match turns off the number of players and the points to win, and stopping it turns
 * them on again, so the setters that test those flags cannot alter a match under way. Dialogs go
 * through g.person, whose answer decides whether anything changes.
 */
#include "play/menu_commands.h"

#include "game/text_table.h"
#include "play/computer_turn.h"
#include "play/match_start.h"
#include "play/turns.h"
#include "rules/house_rules.h"

#include <utility>

namespace ventora {

void NuovaPartita1Click(Game& g) {
    MainWindowModel& w = g.Form1;
    // During a match this flag is off, so a repeated call cannot deal a new match over the running
    // one.
    if (!w.NuovaPartita1.enabled) return;
    StartMatch(g);
    w.InterrompiPartita1.enabled = true;
    w.Punti21.enabled = true;
    w.NuovaPartita1.enabled = false;
    w.PuntiPartita1.enabled = false;
}

void InterrompiPartita1Click(Game& g) {
    MainWindowModel& w = g.Form1;
    if (!w.InterrompiPartita1.enabled) return;
    // Asked before anything is touched: with any answer but Yes the match goes on as it was.
    if (g.person.ask(Text(TextSeiSicuro, g.Language)) != Answer::Yes) return;
    DropDecision(g); // a decision still being made is not wanted any more
    w.NumeroGiocatori1.enabled = true;
    w.InterrompiPartita1.enabled = false;
    w.NuovaPartita1.enabled = true;
    w.PuntiPartita1.enabled = true;
    w.Hint1.enabled = false;
    // Ultima too: a match stopped in its last deal must not go on announcing it.
    for (Control* c : {&w.Inizio_Gioco, &w.BConta_Punti, &w.BitBtn2, &w.BitBtn1, &w.Bevel1, &w.Label1,
                       &w.Label2, &w.Label4, &w.Label5, &w.Label6, &w.Image23, &w.Image24, &w.Ultima})
        c->hide();
    BindTableControls(w, g.S.NumPlayers);
    for (int p = 1; p <= g.S.NumPlayers; ++p)
        for (int i = 1; i <= MaxHandCards; ++i) w.HandImages[p][i]->hide();
    // The stopped deal is over: its hands go back to the deck, so that no seat keeps cards, or loses
    // its turn, when the number of players changes before the next match.
    GameState& s = g.S;
    if (PlayerToMove(s) != 0) {
        // Goes through four seats whatever the number of players. The exchange empties the slot
        // and yields its card, which is then marked as not drawn; an empty slot yields 0 and is
        // skipped.
        for (int p = 1; p <= 4; ++p)
            for (int i = 1; i <= MaxHandCards; ++i)
                if (const Card c = std::exchange(s.Hands[p][i], 0)) s.Drawn[c] = false;
        s.DealStep = 0;
    }
}

void Esci1Click(Game& g) {
    g.person.message(Text(TextGrazie, g.Language));
    g.person.closeMainWindow();
}

void InternoClick(Game& g) {
    // Without a colour from the dialog the old one stays.
    if (auto colour = g.person.pickColour(g.Form1.ClothColour)) g.Form1.ClothColour = *colour;
}

void EsternoClick(Game& g) {
    if (auto colour = g.person.pickColour(g.Form1.BackgroundColour)) g.Form1.BackgroundColour = *colour;
}

void ColoriOriginali1Click(Game& g) {
    g.Form1.ClothColour = MainWindowModel::OriginalClothColour;
    g.Form1.BackgroundColour = MainWindowModel::OriginalBackgroundColour;
}

namespace {

void setPointsToWin(Game& g, int points) {
    MainWindowModel& w = g.Form1;
    if (!w.PuntiPartita1.enabled) return;
    g.S.PointsToWin = points;
    w.N11Points1.checked = points == 11;
    w.N16Points1.checked = points == 16;
    w.N21Points1.checked = points == 21;
}

// Table captions are not rewritten here: SetDealCaptions sees the changed language at the next
// deal.
void setLanguage(Game& g, int language) {
    g.Language = language;
    g.Form1.Italiano1.checked = language == Italian;
    g.Form1.English1.checked = language == English;
}

void setPlayers(Game& g, int players) {
    MainWindowModel& w = g.Form1;
    if (!w.NumeroGiocatori1.enabled) return;
    // The new count is stored even when the house rules conflict with it; the rules give way, not
    // the count.
    SetNumPlayers(g.S, players);
    // The deals of four players cannot be played by two: they are dropped rather than kept unplayed.
    if (RulesConflict(g.S.HouseRules, players)) g.S.HouseRules.Scopone = g.S.HouseRules.Scientifico = false;
    w.N2Giocatori1.checked = players == 2;
    w.N4Giocatori1.checked = players == 4;
}

} // namespace

void N11Points1Click(Game& g) {
    setPointsToWin(g, 11);
}
void N16Points1Click(Game& g) {
    setPointsToWin(g, 16);
}
void N21Points1Click(Game& g) {
    setPointsToWin(g, 21);
}
void English1Click(Game& g) {
    setLanguage(g, English);
}
void Italiano1Click(Game& g) {
    setLanguage(g, Italian);
}
void N2Giocatori1Click(Game& g) {
    setPlayers(g, 2);
}
void N4Giocatori1Click(Game& g) {
    setPlayers(g, 4);
}
void ComputerPlayerClick(Game& g, int index) {
    MainWindowModel& w = g.Form1;
    if (!w.ComputerPlayer1.enabled || index < 0 || index >= static_cast<int>(g.Computers.size())) return;
    // Every seat gets the same player object, still held by Computers, so StartMatch calls its
    // NewMatch once per filled seat.
    g.Seats.fill(g.Computers[static_cast<std::size_t>(index)].get());
    for (std::size_t i = 0; i < w.ComputerPlayerItems.size(); ++i)
        w.ComputerPlayerItems[i].checked = static_cast<int>(i) == index;
}
void SetHouseRules(Game& g, const Rules& rules) {
    // Rules that conflict with the current number of players are dropped whole, and the former
    // ones stay.
    if (g.Form1.HouseRules1.enabled && !RulesConflict(rules, g.S.NumPlayers)) g.S.HouseRules = rules;
}
void ReviewHand1Click(Game& g) {
    if (g.Form1.ReviewHand1.enabled) g.person.showHandReview();
}
void ShowChances1Click(Game& g) {
    g.Form1.ShowChances1.checked = !g.Form1.ShowChances1.checked;
}
void Contents1Click(Game& g) {
    g.person.openHelp();
}
void Info1Click(Game& g) {
    g.person.showAbout();
}

} // namespace ventora
