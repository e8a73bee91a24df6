#pragma once

#include "ai/computer_player.h"
#include "ai/strategy.h"
#include "position.h"
#include "rules/capture_options.h"
#include "rules/playout.h"
#include "rules/plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ventora::testing {

// A position as computer player 1 sees it, laid directly into a GameState: the table, his hand (its size
// is CardsInHand) and the cards played earlier in the hand. The table and the earlier cards count as
// exposed, as they would in play; the player's own hand does not. FindCaptureOptions has run.
struct AiPosition {
    GameState s{std::make_unique<SeededRandom>(1)};

    AiPosition(const std::vector<int>& table, const std::vector<int>& hand,
               const std::vector<int>& playedBefore = {}) {
        LayPosition(s, 2, {1, 2}, table, {hand}, 1, static_cast<int>(hand.size()));
        for (int c : playedBefore) Expose(s, c);
        FindCaptureOptions(s, 1);
    }

    PlayerView view() const { return PlayerView::of(s, 1); }
};

// Every card of the deck but the given ones, in ascending order: what has been played before the very
// last play of a hand, when the player's last card is the only one it has not seen.
inline std::vector<int> allCardsBut(std::initializer_list<int> held, const std::vector<int>& alsoBut = {}) {
    std::vector<int> cards;
    for (int c = 1; c <= CardsInDeck; ++c) {
        bool out = false;
        for (int h : held) out = out || h == c;
        for (int h : alsoBut) out = out || h == c;
        if (!out) cards.push_back(c);
    }
    return cards;
}

// The classic player makes the next plays of a dealt hand; the options of the player to move are listed.
inline void ClassicPlaysOn(GameState& s, int plays) {
    ClassicPolicy classic;
    for (int i = 0; i < plays; ++i) {
        const int p = PlayerToMove(s);
        FindCaptureOptions(s, p);
        PlayMove(s, p, classic.Choose(s, p));
    }
    FindCaptureOptions(s, PlayerToMove(s));
}

// A seeded match's first hand played by the classic player up to the given play; the options of the
// player to move are listed.
inline GameState ClassicPlaysInto(int players, std::uint64_t seed, int plays) {
    GameState s(std::make_unique<SeededRandom>(seed));
    SetNumPlayers(s, players);
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    ClassicPlaysOn(s, plays);
    return s;
}

// The score the rules mean: one running double, each amount added in the order given.
inline double runningSum(std::initializer_list<double> amounts) {
    double sum = 0.0;
    for (double a : amounts) sum += a;
    return sum;
}

// Two players decide v alike: the same move, and each move searched with the same value on as many
// playouts. Gives back the first one's reasoning.
inline ComputerReasoning ExpectDecideAlike(Strategy& first, Strategy& second, const PlayerView& v) {
    ComputerReasoning a, b;
    EXPECT_EQ(MoveOf(first.Decide(v, &a)), MoveOf(second.Decide(v, &b)));
    EXPECT_EQ(a.Searched.size(), b.Searched.size());
    for (std::size_t i = 0; i < std::min(a.Searched.size(), b.Searched.size()); ++i) {
        EXPECT_EQ(a.Searched[i].Value, b.Searched[i].Value) << "move " << i;
        EXPECT_EQ(a.Searched[i].Samples, b.Searched[i].Samples) << "move " << i;
    }
    return a;
}

} // namespace ventora::testing
