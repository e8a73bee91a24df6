/*
 * Checks the hint the human can ask for on his turn: what it frames, what it says, and that asking
 * leaves the game as it was. Tests either lay a fixed position and start the human's turn, or
 * start a seeded match and drive it through the click handlers until the points can be counted.
 * PlayLog turns each play into text so that two runs can be compared. The checks on wording read
 * the panel after each hint and each computer play, against the cards still hidden at that moment.
 */
#include "explain/reasoning_text.h"
#include "game/card_names.h"
#include "play/hint.h"
#include "play/human_move.h"
#include "play/match_start.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "table_fixture.h"

#include <cctype>

namespace ventora {
namespace {

using testing::TableFixture;

// Every play as the core tells it, to compare two runs of the same match.
struct PlayLog : PlayListener {
    std::vector<std::string> plays;
    void onPlay(const PlayRecord& p) override {
        // Player, card, then the cards taken: player 2 taking card 7 with card 17 gives "2:17,7",
        // and a card laid down has no comma.
        std::string line = std::to_string(p.player) + ":" + std::to_string(p.card);
        for (int i = 0; i < p.tookCount; ++i) line += "," + std::to_string(p.took[i]);
        plays.push_back(line);
    }
};

// True when text names card in words as a card name of its own (so that "re di spade" is not found in
// "tre di spade").
bool names(const std::string& text, Card card, int language) {
    const std::string name = CardName(card, language);
    // A match inside a longer word does not end the search, since the name may still stand by
    // itself further on. The cast is needed because isalpha is undefined for a negative char,
    // which an accented letter can be.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
    return false;
}

// The cards the human cannot see now: every computer seat's hand and the deck.
std::vector<Card> hiddenFromHuman(const GameState& s) {
    std::vector<Card> hidden;
    for (int c = 1; c <= CardsInDeck; ++c)
        if (!s.Drawn[c]) hidden.push_back(static_cast<Card>(c));
    // The human sits in the highest seat, so with four players a partner's hand counts as hidden
    // too. Empty positions hold 0 and are skipped.
    for (int p = 1; p < s.HumanPlayer(); ++p)
        for (int i = 1; i <= 3; ++i)
            if (s.Hands[p][i]) hidden.push_back(s.Hands[p][i]);
    return hidden;
}

struct Hint : TableFixture {
    PlayLog log;
    // Counts the panel checks that ran to their end. A failed ASSERT returns before the increment,
    // so a test can compare the total with the plays it expects.
    int told = 0;

    bool humanToMove() const { return PlayerToMove(s) == s.HumanPlayer(); }

    // The panel's words, in both languages, name no card the human cannot see: the hint while it is
    // the latest thing told, else the last computer play.
    void expectNoHiddenCard() {
        const std::vector<Card> hidden = hiddenFromHuman(s);
        for (int language : {Italian, English}) {
            const auto& hint = g.Reasoning.Hint();
            std::vector<std::string> lines =
                hint ? ReasoningLines(*hint, language) : PublicPlayLines(g.Reasoning.LastPlay(), language);
            // The title joins the lines so that it passes through the same search.
            lines.push_back(hint ? ReasoningTitle(*hint, language)
                                 : PublicPlayTitle(g.Reasoning.LastPlay(), language));
            for (const std::string& line : lines)
                for (Card c : hidden)
                    ASSERT_FALSE(names(line, c, language)) << line << " names a hidden card";
        }
        ++told;
    }

    void startMatch(int players, std::uint64_t seed) {
        // The seed is set before the match starts, so that the deal follows from it; the listener
        // too, so that no early play is missed.
        reseed(seed);
        g.listener = &log;
        (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        NuovaPartita1Click(g);
    }

    // The human takes his first card's first capture, or lays it down; OK after a computer's move.
    void playHand(bool hintFirst) {
        for (int plays = 0; !w.BConta_Punti.visible; ++plays) {
            // A hand has 36 plays, so 100 is reached only if the flow stalls; the test then fails
            // instead of looping forever.
            ASSERT_LT(plays, 100);
            if (humanToMove()) {
                if (hintFirst) {
                    Hint1Click(g);
                    expectNoHiddenCard();
                }
                // The first position is filled as long as he holds a card, because the hand closes
                // its gaps. One click is enough to choose a card.
                Image19Click(g);
                BitBtn1Click(g);
            } else {
                // The computer's move still waits for OK here, so its seat is still the one to
                // move. Callers must set KeepReasoning first: without it Seat stays 0 and this
                // fails.
                ASSERT_EQ(g.Reasoning.LastPlay().Seat, PlayerToMove(s))
                    << "the panel tells the seat that just played";
                ASSERT_FALSE(g.Reasoning.Hint()) << "a computer play follows the hint";
                expectNoHiddenCard();
                BitBtn2Click(g);
            }
        }
    }
};

TEST_F(Hint, FramesTheCardAndTheCaptureTheComputerPlayerWouldPlay) {
    // The human (player 2) holds the seven of cups, which takes the seven of coins, and two threes.
    lay(2, {2, 1}, {7, 25, 36, 38}, {{11, 12, 13}, {33, 17, 34}});
    StartHumanTurn(g);
    Hint1Click(g);
    // Card 17 is second in the hand and card 7 first on the table, hence position 2 and slot 1.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.HintHandFrames[i].visible, i == 2) << i;
    for (int k = 1; k <= MaxTableSlots; ++k) EXPECT_EQ(w.HintTableFrames[k].visible, k == 1) << k;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HandFrames[i]->visible) << "the hint is no choice";
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w.TableFrames[k]->visible);
    EXPECT_FALSE(w.BitBtn1.visible);
    ASSERT_TRUE(g.Reasoning.Hint());
    EXPECT_TRUE(g.Reasoning.Hint()->ForHuman);
    EXPECT_EQ(ReasoningLines(*g.Reasoning.Hint(), English).front(),
              "Take the seven of coins with the seven of cups.");
}

// What the human's clicks lead to: the move state and every frame, after each click and after OK.
struct ClickTrace {
    // One entry per snapshot in the first three vectors; plays holds what the listener heard over
    // the whole run.
    std::vector<OneBased<int, MaxHandCards>> cursors;
    std::vector<int> options;
    std::vector<std::vector<bool>> frames;
    std::vector<std::string> plays;
    bool operator==(const ClickTrace&) const = default;
};

TEST_F(Hint, ChangesNothingTheHumansNextClicksDependOn) {
    // The four of clubs takes the ace and the three, or the two twos: two captures to cycle through.
    const auto clicks = [this](bool hint) {
        ClickTrace t;
        lay(2, {2, 1}, {31, 23, 32, 12}, {{11, 14, 15}, {34, 17, 40}});
        // Both runs share this log, so the plays of the first must not end up in the trace of the
        // second.
        log.plays.clear();
        g.listener = &log;
        StartHumanTurn(g);
        if (hint) {
            // Copies, taken before the hint, so that a change made by the click shows up in the
            // comparison.
            const std::vector<TCaptureOption> options = s.CaptureOptions;
            const HumanChoice before = g.Choice;
            Hint1Click(g);
            const HumanChoice& c = g.Choice;
            EXPECT_EQ(c.OptionShown, before.OptionShown);
            EXPECT_EQ(c.SelectedHandCard, before.SelectedHandCard);
            EXPECT_EQ(c.SelectedOption, before.SelectedOption);
            EXPECT_EQ(c.CaptureChosen, before.CaptureChosen);
            EXPECT_EQ(s.CaptureOptions, options);
        }
        const auto snap = [&] {
            t.cursors.push_back(g.Choice.OptionShown);
            t.options.push_back(g.Choice.SelectedOption);
            std::vector<bool> f;
            // Eight flags per snapshot: four table slots, three hand positions and the OK button.
            for (int k = 1; k <= 4; ++k) f.push_back(w.TableFrames[k]->visible);
            for (int i = 1; i <= 3; ++i) f.push_back(w.HandFrames[i]->visible);
            f.push_back(w.BitBtn1.visible);
            t.frames.push_back(f);
        };
        // Two captures need three clicks to show the cycle coming round: first, second, first
        // again.
        for (int click = 0; click < 3; ++click) {
            Image19Click(g);
            snap();
        }
        BitBtn1Click(g);
        snap();
        t.plays = log.plays;
        return t;
    };
    // The run with the hint comes last, so the checks below on the hint's frames look at a window
    // where they had been shown.
    const ClickTrace without = clicks(false);
    const ClickTrace with = clicks(true);
    EXPECT_EQ(with, without);
    ASSERT_EQ(without.options.size(), 4u);
    EXPECT_NE(without.options[0], without.options[1]) << "the second click frames the other capture";
    EXPECT_EQ(without.options[0], without.options[2]) << "the third comes back to the first";
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HintHandFrames[i].visible) << "the hint goes with the play";
    for (int k = 1; k <= MaxTableSlots; ++k) EXPECT_FALSE(w.HintTableFrames[k].visible);
    EXPECT_FALSE(w.Hint1.enabled);
}

TEST_F(Hint, AWholeMatchPlaysTheSameWithHintsAsWithout) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(::testing::Message() << players << " players");
        PlayLog without;
        {
            ScriptedPerson other;
            // A separate game with the same seed, 7, as the match played with hints below. It does
            // not set KeepReasoning, so the comparison also covers the recording of reasons.
            Game plain(other, std::make_unique<SeededRandom>(7));
            plain.listener = &without;
            (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(plain);
            NuovaPartita1Click(plain);
            while (!plain.Form1.BConta_Punti.visible) {
                if (PlayerToMove(plain.S) == plain.S.HumanPlayer()) {
                    Image19Click(plain);
                    BitBtn1Click(plain);
                } else {
                    BitBtn2Click(plain);
                }
            }
        }
        log.plays.clear();
        g.KeepReasoning = true;
        startMatch(players, 7);
        playHand(true);
        EXPECT_EQ(log.plays, without.plays);
        // Forty cards less the four dealt to the table. The count also rules out two logs that
        // agree only because both stopped early.
        EXPECT_EQ(log.plays.size(), 36u);
        // Stopping a match asks for confirmation; the scripted Yes clears the way for the next
        // round's match.
        person.answers = {Answer::Yes};
        InterrompiPartita1Click(g);
    }
}

TEST_F(Hint, NeverNamesACardTheHumanCannotSee) {
    g.KeepReasoning = true;
    for (int players : {2, 4})
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed);
            startMatch(players, seed);
            playHand(true);
            person.answers = {Answer::Yes};
            InterrompiPartita1Click(g);
        }
    // Two table sizes times five seeds make ten hands, with one check for each of their 36 plays:
    // 360.
    EXPECT_EQ(told, 10 * 36);
}

TEST_F(Hint, DoesNothingOutsideTheHumansTurn) {
    Hint1Click(g); // no match
    EXPECT_FALSE(g.Reasoning.Hint());
    lay(2, {1, 2}, {7, 25, 36, 38}, {{17, 33, 34}, {11, 12, 13}});
    // Puts the window in the state it has while a computer's move waits for OK.
    w.BitBtn2.show();
    Hint1Click(g); // the computer is to move
    EXPECT_FALSE(g.Reasoning.Hint());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HintHandFrames[i].visible);
}

TEST_F(Hint, StopGameTakesItsFramesAway) {
    // A computer seat may lead, so its moves are confirmed until the turn reaches the human.
    startMatch(2, 3);
    while (!humanToMove()) BitBtn2Click(g);
    Hint1Click(g);
    InterrompiPartita1Click(g); // Yes
    EXPECT_FALSE(w.Hint1.enabled);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HintHandFrames[i].visible);
    for (int k = 1; k <= MaxTableSlots; ++k) EXPECT_FALSE(w.HintTableFrames[k].visible);
}

// A player that lays down its last card, whatever the position: not what the classic player plays.
struct LastCardPlayer : Strategy {
    int asked = 0;
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        ++asked;
        // The caller may pass null when it wants no reasons.
        if (why) *why = ComputerReasoning{};
        ComputerChoice c;
        // Positions count from 1 without gaps, so the number of cards held is also the position of
        // the last one: 3 here.
        c.HandPos = v.CardsInHand;
        return c;
    }
};

TEST_F(Hint, AsksThePlayerChosenForTheSeats) {
    LastCardPlayer last;
    lay(2, {2, 1}, {7, 25, 36, 38}, {{11, 12, 13}, {33, 17, 34}});
    // The seat keeps a plain pointer, so the player must outlive the clicks below. Seat 2 is the
    // human's own.
    g.Seats[2] = &last;
    StartHumanTurn(g);
    Hint1Click(g);
    EXPECT_EQ(last.asked, 1);
    // The same position as in the first hint test, where position 2 was framed; position 3 can
    // only come from this player.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.HintHandFrames[i].visible, i == 3) << i;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w.HintTableFrames[k].visible);
    ASSERT_TRUE(g.Reasoning.Hint());
    EXPECT_EQ(ReasoningLines(*g.Reasoning.Hint(), English).front(), "Lay down the four of clubs.");
}

TEST_F(Hint, TheComputersPlayIsRecordedOnlyWhenTheWindowKeepsReasoning) {
    startMatch(2, 3);
    // Stops when the computer's move waits for OK, already decided without a record.
    while (humanToMove()) {
        Image19Click(g);
        BitBtn1Click(g);
    }
    EXPECT_EQ(g.Reasoning.LastPlay().Seat, 0) << "without KeepReasoning nothing is recorded";
    BitBtn2Click(g);
    // Set only after that move is confirmed, so the next computer decision is the first one
    // recorded.
    g.KeepReasoning = true;
    while (!w.BitBtn2.visible) {
        Image19Click(g);
        BitBtn1Click(g);
    }
    EXPECT_EQ(g.Reasoning.LastPlay().Seat, 1);
    EXPECT_FALSE(g.Reasoning.Hint());
    // The test does not know which position the computer plays from, so a match at any of the
    // three will do.
    bool turnedUp = false;
    for (int i = 1; i <= 3; ++i)
        turnedUp = turnedUp || w.HandImages[1][i]->picture == g.Reasoning.LastPlay().Played;
    EXPECT_TRUE(turnedUp) << "the record is of the card the computer turned up";
}

} // namespace
} // namespace ventora
