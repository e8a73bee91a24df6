/*
 * Calls the menu handlers directly on the fixture's game and checks the outcome in the game state,
 * the window's controls and the scripted person. Starting a match disables the settings items and
 * a confirmed stop enables them again, so tests that change settings do so between matches. The
 * person takes prepared answers and colours in order and records each question and message, which
 * lets a test check the exact words.
 */
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "rules/consistency.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

using MenuCommands = TableFixture;

TEST_F(MenuCommands, NewGameLocksTheSettings) {
    NuovaPartita1Click(g);
    EXPECT_FALSE(w.NuovaPartita1.enabled);
    EXPECT_FALSE(w.PuntiPartita1.enabled);
    EXPECT_FALSE(w.NumeroGiocatori1.enabled);
    EXPECT_TRUE(w.InterrompiPartita1.enabled);
    EXPECT_TRUE(w.Punti21.enabled);
    // Locked items do nothing.
    N4Giocatori1Click(g);
    // The handlers are called past the disabled menu items, so the refusal has to come from the
    // handlers themselves.
    N21Points1Click(g);
    EXPECT_EQ(s.NumPlayers, 2);
    EXPECT_EQ(s.PointsToWin, 11);
    EXPECT_TRUE(w.N2Giocatori1.checked);
}

TEST_F(MenuCommands, StopGameAsksFirst) {
    NuovaPartita1Click(g);
    const auto hands = s.Hands;
    // One answer for each of the next two stops; the third stop finds none left and gets Yes. The
    // close box counts as a refusal here, while at the end of a match it goes on as Yes does.
    person.answers = {Answer::No, Answer::Closed};
    InterrompiPartita1Click(g);
    InterrompiPartita1Click(g);
    EXPECT_EQ(person.questions, (std::vector<std::string>{"Sei sicuro di voler interrompere la partita?",
                                                          "Sei sicuro di voler interrompere la partita?"}));
    EXPECT_EQ(s.Hands, hands) << "anything but Yes leaves the match as it was";
    EXPECT_TRUE(w.BitBtn2.visible);
    EXPECT_TRUE(w.InterrompiPartita1.enabled);

    // The language can change during a match, and the next question already uses it.
    English1Click(g);
    InterrompiPartita1Click(g); // Yes
    EXPECT_EQ(person.questions.back(), "Are you sure ?");
    EXPECT_TRUE(w.NuovaPartita1.enabled);
    EXPECT_TRUE(w.PuntiPartita1.enabled);
    EXPECT_TRUE(w.NumeroGiocatori1.enabled);
    EXPECT_FALSE(w.InterrompiPartita1.enabled);
    for (Control* c :
         {&w.BitBtn1, &w.BitBtn2, &w.Inizio_Gioco, &w.BConta_Punti, &w.Bevel1, &w.Label4, &w.Ultima})
        EXPECT_FALSE(c->visible);
    for (int k = 1; k <= MaxTableSlots; ++k) EXPECT_FALSE(w.TableSlots[k]->visible);
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HandImages[p][i]->visible);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.TurnIndicators[i]->visible);
}

// A match stopped in the middle of a deal, then the other number of players: nothing of the stopped deal
// is left in a seat, before or after the next New Game.
TEST_F(MenuCommands, StoppedMatchLeavesNothingBehind) {
    // Both passes share one game, so the second starts from what the first left behind.
    for (auto [from, to] : {std::pair{4, 2}, std::pair{2, 4}}) {
        SCOPED_TRACE(std::to_string(from) + " players, then " + std::to_string(to));
        (from == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        NuovaPartita1Click(g);
        InterrompiPartita1Click(g); // Yes
        EXPECT_EQ(CheckConsistency(s), "");
        (to == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        EXPECT_EQ(CheckConsistency(s), "");
        // Until the next match his cards take no click, whatever number of players they were dealt for.
        const auto hands = s.Hands;
        for (int b = 1; b <= 3; ++b) HandCardClick(g, b);
        BitBtn1Click(g);
        EXPECT_FALSE(w.BitBtn1.visible);
        EXPECT_EQ(s.Hands, hands);
        NuovaPartita1Click(g);
        EXPECT_EQ(CheckConsistency(s), "");
        // Going from 4 to 2 players this checks that seats 3 and 4 are empty; going from 2 to 4 it
        // checks nothing.
        for (int p = to + 1; p <= 4; ++p)
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Hands[p][i], 0) << "player " << p;
        // Without this stop the player items would stay locked and the next pass could not change
        // the number.
        InterrompiPartita1Click(g); // Yes
    }
}

TEST_F(MenuCommands, SettingsBetweenMatches) {
    // Going through four players first shows that the values depending on the number are set back
    // for two: 6 deals of 3 cards to 2 players are 36, which with 4 on the table make the deck of
    // 40.
    N4Giocatori1Click(g);
    N2Giocatori1Click(g);
    N16Points1Click(g);
    EXPECT_TRUE(w.N16Points1.checked);
    EXPECT_FALSE(w.N11Points1.checked);
    NuovaPartita1Click(g);
    EXPECT_EQ(s.NumPlayers, 2);
    EXPECT_EQ(s.DealsPerHand, 6);
    EXPECT_EQ(s.PointsToWin, 16);
    EXPECT_EQ(s.PlayerOrder[1], 1);
    EXPECT_EQ(s.PlayerOrder[2], 2);
}

TEST_F(MenuCommands, LanguageAndColours) {
    EXPECT_EQ(g.Language, Italian) << "the program starts in Italian";
    English1Click(g);
    EXPECT_EQ(g.Language, 2);
    EXPECT_TRUE(w.English1.checked);
    EXPECT_FALSE(w.Italiano1.checked);
    Italiano1Click(g);
    EXPECT_EQ(g.Language, 1);

    const Rgb cloth = w.ClothColour;
    // Taken in order: the first dialog is cancelled, the second returns a colour.
    person.colours = {std::nullopt, Rgb{10, 20, 30}};
    InternoClick(g);
    EXPECT_EQ(w.ClothColour, cloth) << "a cancelled colour dialog changes nothing";
    EsternoClick(g);
    EXPECT_EQ(w.BackgroundColour, (Rgb{10, 20, 30}));
}

TEST_F(MenuCommands, ExitSaysGoodbyeInTheCurrentLanguage) {
    English1Click(g);
    Esci1Click(g);
    EXPECT_EQ(person.messages, std::vector<std::string>{"Thanks for playing VENTORA!"});
    EXPECT_EQ(person.mainWindowClosed, 1);
}

} // namespace
} // namespace ventora
