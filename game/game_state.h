#pragma once

#include "game/capture_option.h"
#include "game/card.h"
#include "game/house_rules.h"
#include "game/random_source.h"

#include <array>
#include <string>
#include <vector>

namespace ventora {

// Slots the table can ever need: every card of the deck. Ten are laid out on the cloth; a long run of
// discards can bring more, and none of them may be lost.
constexpr int MaxTableSlots = CardsInDeck;
constexpr int TableSlotsOnCloth = 10;

template <typename T, int N> using OneBased = std::array<T, N + 1>; // index 0 is a spare

// One play of the running deal as everyone at the table saw it: who played which card from which hand
// position, and which table slots (ascending) it took; TookCount 0 for a card laid down.
struct DealPlay {
    std::uint8_t Player = 0;
    std::uint8_t HandPos = 0;
    Card CardNo = 0;
    std::uint8_t TookCount = 0;
    std::array<std::uint8_t, MaxTakenCards> TookSlots{};
};

// The most cards a player can hold: a whole hand dealt at once to four players (ten cards each, none on
// the table) under the house rules; the ordinary deal gives three.
constexpr int MaxHandCards = 10;
using HandCards = OneBased<Card, MaxHandCards>;
using AllHands = OneBased<HandCards, 4>;
// Per hand position: whether that card may not be laid down, and the like.
using HandFlags = OneBased<bool, MaxHandCards>;

// The most plays a deal can hold: every card of the fullest hand for each of four players.
constexpr int MaxDealPlays = MaxHandCards * 4;

// A deal that is over, as the table saw it: its table as dealt and its plays. Packed small, as a search
// copies the state thousands of times a move: the slots each play took follow one another in Taken, which
// holds them all as no card is taken twice in a hand.
struct PlayedDeal {
    OneBased<Card, MaxTableSlots> Table{};
    std::array<Card, MaxDealPlays> CardNo{};
    std::array<std::uint8_t, MaxDealPlays> Player{}, HandPos{}, TookCount{};
    std::array<std::uint8_t, CardsInDeck> Taken{};
    std::uint8_t TableCount = 0, PlayCount = 0;

    // Keeps a deal's table and plays; a deal that would not fit (never in play) is kept as far as it fits.
    void keep(const OneBased<Card, MaxTableSlots>& table, int tableCount,
              const std::array<DealPlay, MaxDealPlays>& plays, int playCount);
    // Its plays as the running deal's are kept; returns how many.
    int unpack(std::array<DealPlay, MaxDealPlays>& out) const;
};

// What the last capture list learnt of the table, so that the next, on the same table or on it with one
// card laid (most turns), need not go through its cards again: slots 1..8 as one word of bytes (which
// tells the table apart while it holds at most seven cards), its count, its values added up, and the sums
// its cards make in the list's own packing. Only the capture list reads or writes it.
struct TableDigest {
    std::uint64_t Slots = 0;
    std::uint64_t Low = 0, Quads = 0, Any = 0;
    int Count = 0, Sum = 0;
    bool ByRules = false; // worked out under the house rules that change what a card takes
};

// How a match stands once a hand is scored.
enum MatchResultId : int { MatchUndecided = 0, MatchWonBySide1 = 1, MatchWonBySide2 = 2, MatchTied = 3 };

// The game and nothing else: its settings and every piece of match, hand, deal, turn and move state,
// named as the rules name it. Arrays are 1-based. The state starts zeroed but for the settings; it holds
// the generator from which the deck is drawn. It is a plain value: a copy plays on by itself, and a
// player that searches copies it thousands of times a move, so what only the window's flow needs (the
// language, the human's clicks, the person's answers) is kept by that flow, in play/Game.
struct GameState {
    GameState(); // seeded from the clock
    explicit GameState(std::unique_ptr<RandomSource> random);

    // Settings, chosen from the menus.
    int NumPlayers = 2;
    int DealsPerHand = 6;
    int CardsPerDeal = 3; // the cards each player receives in a deal
    int PointsToWin = 11;
    Rules HouseRules; // chosen between matches, like the number of players
    // Whether a deal, once the next is dealt, is kept in LastDeal: only a player that reads the others'
    // play (the strong player, the review, the chance of winning) wants it, and keeping it is a sixth of
    // a dealt hand's cost. Off, a deal leaves LastDeal empty.
    bool KeepLastDeal = true;
    // Whether the running deal is recorded as the table saw it (DealTable, DealPlays): read by the
    // players that reason from the others' play or draw from the known position, by the consistency
    // check and by the deal before. Off (a table of classic players alone), both stay empty.
    bool KeepDealRecord = true;

    // Match.
    OneBased<int, 2> MatchPoints{};
    int HandsPlayed = 0;
    // HandHistory[side][hand] for hand 1..HandsPlayed; each vector keeps a spare element 0.
    OneBased<std::vector<int>, 2> HandHistory{std::vector<int>(1), std::vector<int>(1), std::vector<int>(1)};
    int MatchResult = MatchUndecided;
    OneBased<int, 4> PlayerOrder{};

    // Hand.
    CardSet Drawn;
    OneBased<Card, MaxTableSlots> TableCards{};
    OneBased<int, 10> SeenByValue{};
    int SeenCount = 0;
    OneBased<CardSet, 2> Captured{};
    OneBased<int, 2> SweepCount{};
    int DealNo = 0;
    int LastTakerSide = 0; // kept across hands and matches; 0 until the first capture of the run

    // Deal and turn.
    AllHands Hands{};
    int CardsInHand = 0;
    int DealStep = 0;
    int TurnPos = 0;
    // The running deal as the table saw it, for a player that reasons from what the others did: the
    // table as it lay when the deal was dealt (slots 1..DealTableCount) and every play since, in order.
    OneBased<Card, MaxTableSlots> DealTable{};
    int DealTableCount = 0;
    std::array<DealPlay, MaxDealPlays> DealPlays{};
    int DealPlayCount = 0;
    // The deal before it, kept when the next is dealt, as everyone at the table saw it too (none at a
    // match's start): every seat has played all of it, so what each held at each play is known.
    PlayedDeal LastDeal;

    // Move.
    int TableCount = 0;
    OneBased<int, MaxHandCards> HandValues{};
    OneBased<int, MaxTableSlots> TableValues{};
    int TableValueSum = 0; // TableValues[1..TableCount] added up
    // What the turn's table lets a card take, one bit per value: some single card of that value lies there
    // (TableSingles), some two add up to it (TablePairs), or some single or group the house rules allow
    // adds up to it (TableReach). Written with the capture list, so that a play can be checked against it,
    // and a player weigh what a card would make with the table, without searching again.
    std::uint64_t TableSingles = 0, TablePairs = 0, TableReach = 0;
    std::vector<TCaptureOption> CaptureOptions{TCaptureOption{}}; // entries 1..CaptureOptionCount()
    TableDigest ListedTable;
    bool SweepPending = false;

    DeckRandom Random;

    int CaptureOptionCount() const { return static_cast<int>(CaptureOptions.size()) - 1; }
    int HumanPlayer() const { return NumPlayers; }
};

// Draws a card that has not left the deck in this hand and marks it drawn: rejection sampling over the
// random source. Throws std::logic_error when all forty cards are out, which the play never allows.
namespace detail {
Card DrawCardSlowly(GameState& s);
}
inline Card DrawCard(GameState& s) {
    // A few rejections are the rule; the slow path counts them and notices an empty deck.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Card c = static_cast<Card>(s.Random.next() + 1);
        if (!s.Drawn[c]) {
            s.Drawn[c] = true;
            return c;
        }
    }
    return detail::DrawCardSlowly(s);
}

// Sets NumPlayers with its DealsPerHand.
void SetNumPlayers(GameState& s, int numPlayers);

} // namespace ventora
