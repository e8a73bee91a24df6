#pragma once

#include "game/scripted_person.h"
#include "play/game.h"
#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace ventora::testing {

// A game with a scripted person and a seeded deck, plus helpers that lay a chosen position directly
// into the state and the screen model, as the flow would have left it.
struct TableFixture : ::testing::Test {
    ScriptedPerson person;
    std::unique_ptr<Game> game = std::make_unique<Game>(person, std::make_unique<SeededRandom>(2024));
    Game& g = *game;
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;

    void reseed(std::uint64_t seed) { s.Random.reseed(seed); }

    // Lays out step 1 of a deal in a hand of numPlayers whose turn order is order, with the given table
    // and hands (0 for an empty position); the player at turnPos is to move. Cards not named stay in
    // the deck; the table counts as exposed.
    void lay(int numPlayers, std::initializer_list<int> order, std::initializer_list<int> table,
             std::initializer_list<std::initializer_list<int>> hands, int turnPos = 1, int cardsInHand = 3) {
        LayPosition(s, numPlayers, std::vector<int>(order), std::vector<int>(table),
                    std::vector<std::vector<int>>(hands.begin(), hands.end()), turnPos, cardsInHand);
        const int slot = static_cast<int>(table.size()) + 1;
        BindTableControls(w, numPlayers);
        BindHandImages(w, numPlayers);
        for (int k = 1; k < slot; ++k) w.TableSlots[k]->showPicture(s.TableCards[k]);
        for (int q = 1; q <= numPlayers; ++q)
            for (int pos = 1; pos <= 3; ++pos) {
                if (!s.Hands[q][pos])
                    w.HandImages[q][pos]->hide();
                else
                    w.HandImages[q][pos]->showPicture(q == numPlayers ? s.Hands[q][pos] : CardBack);
            }
    }

    // Marks card c as already played and captured by side, so that it is neither in the deck nor unseen.
    void capturedBefore(int side, int c) {
        Expose(s, c);
        s.Captured[side][c] = true;
    }

    std::vector<int> table() const {
        std::vector<int> cards;
        for (int k = 1; k <= MaxTableSlots && s.TableCards[k]; ++k) cards.push_back(s.TableCards[k]);
        return cards;
    }

    std::vector<int> framedSlots() const {
        std::vector<int> framed;
        for (int k = 1; k <= MaxTableSlots; ++k)
            if (w.TableFrames[k]->visible) framed.push_back(k);
        return framed;
    }

    void expectConsistent() const { EXPECT_EQ(CheckConsistency(s), "") << "state is inconsistent"; }
};

} // namespace ventora::testing
