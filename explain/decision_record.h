#pragma once

#include "ai/strategy.h"

#include <vector>

namespace ventora {

// One decision of a computer seat, or a hint for the human's seat, in full: every candidate it weighed,
// the rule that settled it and a searching player's values, with the cards it was about copied out of
// the position, so that it can still be told once the play has changed the table. It names the cards
// the seat still held, so a computer seat's record is shown only once its hand is over (HandExplanations);
// while the hand runs the table is told the PublicPlay alone.
struct DecisionRecord {
    int Seat = 0;          // 0: nothing decided yet
    bool ForHuman = false; // a hint in the human's seat, told as advice
    int NumPlayers = 2;
    int Deal = 0; // the deal of the hand it was made in, from 1

    bool Captures = false; // the choice: a capture, or a card laid down
    Card Played = 0;
    std::vector<Card> Taken; // what the capture takes
    bool Sweep = false;      // it takes the whole table, and it is not the hand's last play
    std::vector<Card> Table; // the table before the play, in slot order
    int TableSum = 0;

    // One ranked capture candidate, best first, as the classic player weighed it.
    struct Capture {
        Card HandCard = 0;
        std::vector<Card> Taken;
        double Score = 0.0;
        bool Examined = false;
        int Remaining = 0;
        bool RiskWeighed = false;
        double Risk = 0.0;
        bool Refused = false;
        bool Played = false; // the capture the choice makes
    };
    std::vector<Capture> Candidates;
    bool AllRefused = false; // every candidate was refused for its risk
    bool FallbackPlayed = false;

    // One card that could be laid down.
    struct Discard {
        Card CardNo = 0;
        bool Excluded = false;
        double Risk = 0.0;
        bool Chosen = false;
    };
    std::vector<Discard> Discards;
    DiscardRule Rule = DiscardRule::None;
    std::vector<Card> KeptBack; // the cards the fallback kept back

    // A move weighed by a player that looks ahead, best first.
    struct Searched {
        Card HandCard = 0;
        std::vector<Card> Taken;
        double Value = 0.0;
        int Samples = 0;
        bool Chosen = false;
    };
    std::vector<Searched> Moves;
};

// The record of choice by seat, decided on view with what the decision weighed. forHuman says that the
// view is the human's own, so that it is told as advice.
DecisionRecord RecordDecision(int seat, bool forHuman, const PlayerView& view, const ComputerChoice& choice,
                              const ComputerReasoning& why);

} // namespace ventora
