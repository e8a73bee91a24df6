#pragma once

#include "game/capture_option.h"
#include "game/card.h"
#include "game/random_source.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ventora {

// Slots the table can ever need: every card of the deck. Ten are laid out on the cloth; a long run of
// discards can bring more, and none of them may be lost.
constexpr int MaxTableSlots = CardsInDeck;
constexpr int TableSlotsOnCloth = 10;

template <typename T, int N> using OneBased = std::array<T, N + 1>; // index 0 is a spare

// Every setting and every piece of match, hand, deal, turn and move state of one run of the program,
// named as the rules name it. Arrays are 1-based. The state starts zeroed but for the four settings;
// it owns the random source from which the deck is drawn.
struct GameState {
    GameState();
    explicit GameState(std::unique_ptr<RandomSource> random);

    // Settings, chosen from the menus.
    int NumPlayers = 2;
    int DealsPerHand = 6;
    int PointsToWin = 11;
    int Language = 1; // 1 Italian, 2 English

    // Match.
    OneBased<int, 2> MatchPoints{};
    int HandsPlayed = 0;
    // HandHistory[side][hand] for hand 1..HandsPlayed; each vector keeps a spare element 0.
    OneBased<std::vector<int>, 2> HandHistory{std::vector<int>(1), std::vector<int>(1), std::vector<int>(1)};
    int MatchResult = 0; // 0 undecided, 1 side 1 won, 2 side 2 won, 3 tie
    bool QuitRequested = false;
    OneBased<int, 4> PlayerOrder{};

    // Hand.
    OneBased<bool, CardsInDeck> Drawn{};
    OneBased<Card, MaxTableSlots> TableCards{};
    OneBased<int, 10> SeenByValue{};
    int SeenCount = 0;
    OneBased<OneBased<bool, CardsInDeck>, 2> Captured{};
    OneBased<int, 2> SweepCount{};
    int DealNo = 0;
    int LastTakerSide = 0; // kept across hands and matches; 0 until the first capture of the run

    // Deal and turn.
    OneBased<OneBased<Card, 3>, 4> Hands{};
    int CardsInHand = 0;
    int DealStep = 0;
    int TurnPos = 0;

    // Move.
    int TableCount = 0;
    OneBased<int, 3> HandValues{};
    OneBased<int, MaxTableSlots> TableValues{};
    std::vector<TCaptureOption> CaptureOptions{TCaptureOption{}}; // entries 1..CaptureOptionCount()
    bool SweepPending = false;
    OneBased<bool, 3> HandKeep{};
    OneBased<int, 3> OptionCount{};
    OneBased<int, 3> OptionCursor{};
    int SelectedHandCard = 0;
    int SelectedOption = 0;
    bool CaptureChosen = false;
    OneBased<bool, MaxTableSlots> TableKeep{};

    std::unique_ptr<RandomSource> Random;

    int CaptureOptionCount() const { return static_cast<int>(CaptureOptions.size()) - 1; }
    int HumanPlayer() const { return NumPlayers; }
};

// Draws a card that has not left the deck in this hand and marks it drawn: rejection sampling over the
// random source. Throws std::logic_error when all forty cards are out, which the play never allows.
Card DrawCard(GameState& s);

// Sets NumPlayers with its DealsPerHand.
void SetNumPlayers(GameState& s, int numPlayers);

// Checks that every card is in exactly one place among the deck, the hands, the table and the two piles,
// that Drawn marks exactly the cards out of the deck, that the hands hold the number of cards the turn
// says, and that the counts of exposed cards agree. Returns an empty string when all holds, otherwise a
// description of every fault found.
std::string CheckConsistency(const GameState& s);

} // namespace ventora
