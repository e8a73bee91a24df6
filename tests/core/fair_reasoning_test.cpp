#include "ai/strong_player.h"
#include "explain/reasoning_text.h"
#include "game/card_names.h"
#include "game/scripted_person.h"
#include "play/computer_turn.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"
#include "rules/plays.h"
#include "scoring/match_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace ventora {
namespace {

// A computer seat's player that notes, at every decision, the whole state it decided in and what it
// weighed, so that a test can play the same decision again with other hidden cards.
struct NotingPlayer : Strategy {
    Strategy& inner;
    const Game& game;
    struct Decision {
        GameState before;
        ComputerChoice choice;
        ComputerReasoning why;
    };
    std::vector<Decision> decisions;

    NotingPlayer(Strategy& inner, const Game& game) : inner(inner), game(game) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        const ComputerChoice choice = inner.Decide(v, why);
        decisions.push_back({game.S, choice, why ? *why : ComputerReasoning{}});
        return choice;
    }
};

// Plays the card at hand position HandPos taking exactly the table slots given, whatever else it holds.
struct FixedPlayer : Strategy {
    int handPos = 0;
    std::vector<int> slots; // the option's table slots; empty to lay the card down
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        if (why) *why = ComputerReasoning{};
        ComputerChoice c;
        c.HandPos = handPos;
        for (int k = 1; k <= v.CaptureOptionCount() && !slots.empty(); ++k) {
            const TCaptureOption& o = v.CaptureOptions[k];
            std::vector<int> taken;
            o.forEachSlot([&](int slot) { taken.push_back(slot); });
            if (o.HandIdx == handPos && taken == slots) {
                c.kind = ComputerChoice::Kind::Capture;
                c.OptionIdx = k;
            }
        }
        return c;
    }
};

std::vector<int> slotsOf(const GameState& s, const ComputerChoice& c) {
    if (c.kind != ComputerChoice::Kind::Capture) return {};
    const TCaptureOption& o = s.CaptureOptions[c.OptionIdx];
    std::vector<int> taken;
    o.forEachSlot([&](int slot) { taken.push_back(slot); });
    return taken;
}

// The state with the cards seat p still holds, but for the one at keep, swapped with as many others
// that no one at the table can see from the human's seat: in the deck or in another computer hand.
GameState withOtherHiddenCards(const GameState& before, int p, int keep, std::mt19937& random) {
    GameState s = before;
    std::vector<std::pair<int, int>> places; // (player, position) of a hidden card; player 0: the deck
    std::vector<Card> cards;
    for (int c = 1; c <= CardsInDeck; ++c)
        if (!s.Drawn[c]) {
            places.push_back({0, 0});
            cards.push_back(static_cast<Card>(c));
        }
    for (int q = 1; q < s.HumanPlayer(); ++q)
        for (int i = 1; i <= 3; ++i)
            if (q != p && s.Hands[q][i]) {
                places.push_back({q, i});
                cards.push_back(s.Hands[q][i]);
            }
    std::vector<std::size_t> order(cards.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    std::size_t next = 0;
    for (int i = 1; i <= s.CardsInHand; ++i) {
        if (i == keep || !s.Hands[p][i] || next == order.size()) continue;
        const std::size_t j = order[next++];
        const Card mine = s.Hands[p][i];
        const auto [q, pos] = places[j];
        s.Hands[p][i] = cards[j];
        if (q == 0) {
            s.Drawn[cards[j]] = true;
            s.Drawn[mine] = false;
        } else {
            s.Hands[q][pos] = mine;
        }
    }
    FindCaptureOptions(s, p);
    return s;
}

// Both languages' lines of the play told while the hand runs.
std::vector<std::string> toldNow(const Game& g) {
    std::vector<std::string> lines;
    for (int language : {Italian, English}) {
        lines.push_back(PublicPlayTitle(g.Reasoning.LastPlay(), language));
        for (const std::string& line : PublicPlayLines(g.Reasoning.LastPlay(), language))
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> inFull(const DecisionRecord& r) {
    std::vector<std::string> lines = ReasoningLines(r, Italian);
    for (const std::string& line : ReasoningLines(r, English)) lines.push_back(line);
    return lines;
}

// The cards seat p holds in s besides the one at position keep.
std::vector<Card> heldBesides(const GameState& s, int p, int keep) {
    std::vector<Card> held;
    for (int i = 1; i <= s.CardsInHand; ++i)
        if (i != keep && s.Hands[p][i]) held.push_back(s.Hands[p][i]);
    return held;
}

// True when text names card as a card name of its own ("re di spade" is not in "tre di spade").
bool names(const std::string& text, Card card) {
    for (int language : {Italian, English}) {
        const std::string name = CardName(card, language);
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
    }
    return false;
}

struct FairCase {
    const char* player;
    int players;
    int seeds;
};

constexpr int Permutations = 4;

// Over the first hand of many seeded matches, every computer play is told the same, byte for byte in
// both languages, whatever cards the seat still held; once the hand is over, each decision is told in
// full, exactly as the seat weighed it.
TEST(FairReasoning, WhatAPlayTellsDuringTheHandNeverDependsOnTheCardsStillHidden) {
    std::string error;
    StrongStrategy strong(1, *StrongSettings::parse("rollouts=24,worlds=4", error));
    ClassicStrategy classic;
    const FairCase cases[] = {{"classic", 2, 40}, {"classic", 4, 25}, {"strong", 2, 6}, {"strong", 4, 4}};
    for (const FairCase& c : cases) {
        int compared = 0, namedInFull = 0;
        for (int seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.player << ", " << c.players << " players, seed " << seed);
            ScriptedPerson person;
            Game g(person, std::make_unique<SeededRandom>(static_cast<std::uint64_t>(seed)));
            g.KeepReasoning = true;
            NotingPlayer noting(c.player == std::string("strong") ? static_cast<Strategy&>(strong) : classic,
                                g);
            (c.players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
            g.Seats.fill(&noting);
            NuovaPartita1Click(g);
            std::mt19937 random(static_cast<unsigned>(seed));
            std::size_t told = 0;
            for (int plays = 0; !g.Form1.BConta_Punti.visible; ++plays) {
                ASSERT_LT(plays, 100);
                if (PlayerToMove(g.S) == g.S.HumanPlayer()) {
                    Image19Click(g);
                    BitBtn1Click(g);
                    continue;
                }
                ASSERT_EQ(noting.decisions.size(), told + 1);
                EXPECT_TRUE(g.Reasoning.LastHand().empty()) << "nothing in full while the hand runs";
                const NotingPlayer::Decision& d = noting.decisions[told++];
                const int p = PlayerToMove(g.S);
                const std::vector<std::string> shown = toldNow(g);
                const DecisionRecord weighed =
                    RecordDecision(p, false, PlayerView::of(d.before, p), d.choice, d.why);
                for (int k = 0; k < Permutations; ++k) {
                    ScriptedPerson other;
                    Game again(other, std::make_unique<SeededRandom>(1));
                    again.S = withOtherHiddenCards(d.before, p, d.choice.HandPos, random);
                    ASSERT_EQ(CheckConsistency(again.S), "");
                    BindTableControls(again.Form1, c.players);
                    BindHandImages(again.Form1, c.players);
                    again.KeepReasoning = true;
                    FixedPlayer fixed;
                    fixed.handPos = d.choice.HandPos;
                    fixed.slots = slotsOf(d.before, d.choice);
                    again.Seats[p] = &fixed;
                    ComputerMove(again, p);
                    ASSERT_EQ(again.Reasoning.LastPlay().Played, g.Reasoning.LastPlay().Played);
                    EXPECT_EQ(toldNow(again), shown);
                    ++compared;
                }
                // What a leak would show: the full record of the same decision names the cards the
                // seat still held, none of which the text told meanwhile names.
                const std::vector<Card> hidden = heldBesides(d.before, p, d.choice.HandPos);
                for (Card held : hidden) {
                    for (const std::string& line : shown) EXPECT_FALSE(names(line, held)) << line;
                    for (const std::string& line : inFull(weighed)) namedInFull += names(line, held);
                }
                BitBtn2Click(g);
            }
            // The hand is over: every computer decision of it, in order, told in full as weighed.
            const std::vector<DecisionRecord>& hand = g.Reasoning.LastHand();
            ASSERT_EQ(hand.size(), noting.decisions.size());
            for (std::size_t i = 0; i < hand.size(); ++i) {
                const NotingPlayer::Decision& d = noting.decisions[i];
                const int p = d.before.PlayerOrder[d.before.TurnPos];
                EXPECT_EQ(inFull(hand[i]),
                          inFull(RecordDecision(p, false, PlayerView::of(d.before, p), d.choice, d.why)));
                EXPECT_EQ(hand[i].Seat, p);
                EXPECT_EQ(hand[i].Played, d.before.Hands[p][d.choice.HandPos]);
                // Straight from what the seat weighed: every candidate, and each move the strong
                // player valued with its value, named by the card it held.
                EXPECT_EQ(hand[i].Candidates.size(), static_cast<std::size_t>(d.why.CandidateCount));
                ASSERT_EQ(hand[i].Moves.size(), d.why.Searched.size());
                EXPECT_EQ(d.why.Searched.empty(), c.player == std::string("classic"));
                for (std::size_t m = 0; m < d.why.Searched.size(); ++m) {
                    EXPECT_EQ(hand[i].Moves[m].Value, d.why.Searched[m].Value);
                    EXPECT_EQ(hand[i].Moves[m].Samples, d.why.Searched[m].Samples);
                    EXPECT_EQ(hand[i].Moves[m].HandCard, d.before.Hands[p][d.why.Searched[m].HandPos]);
                }
            }
            // A new hand forgets it.
            BConta_PuntiClick(g);
            if (g.Form1.Inizio_Gioco.visible) {
                Inizio_GiocoClick(g);
                EXPECT_TRUE(g.Reasoning.LastHand().empty());
                EXPECT_FALSE(g.Reasoning.HandOver());
            }
        }
        EXPECT_GT(compared, c.seeds * 10) << c.player;
        EXPECT_GT(namedInFull, 0) << c.player << ": the full records name cards that were still hidden";
    }
}

} // namespace
} // namespace ventora
