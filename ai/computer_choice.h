#pragma once

#include "game/card.h"
#include "game/game_state.h"

#include <array>
#include <vector>

namespace ventora {

// What every computer player hands back through the Strategy seam (ai/strategy.h): its move, and, when
// asked, what it weighed.

// Why a discard fell on the card it fell on: the step of the discard cascade that settled it.
enum class DiscardRule {
    None,        // no discard
    OnlyCard,    // a single card could be laid down
    EqualValues, // cards of one value: the first that is not a coin
    AllRisky,    // every candidate risked a sweep by the next player: the smallest risk
    SweepRisk,   // one card left after those that risked a sweep were ruled out
    Sevens,      // settled once the sevens were kept back
    Coins,       // settled once the coins were kept back
    Sixes,       // settled once the sixes were kept back
    SevenSingle, // settled once, while a seven may still come, cards making seven with a table card were kept
    SevenPair,   // settled once cards making seven with two table cards were kept back, likewise
    Lowest,      // no step settled it: the lowest card left
};

// What the computer player weighed for one move, for tests and for showing a player why.
struct ComputerReasoning {
    struct Candidate {
        int OptionIdx = 0;
        double Score = 0.0;       // before any risk
        bool Examined = false;    // the risk check reached this candidate (it stops at the first accepted)
        int Remaining = 0;        // sum of the table cards the capture leaves, when examined
        bool RiskWeighed = false; // the remaining sum was 10 or less, so SweepRisk was asked
        double Risk = 0.0;
        bool Refused = false; // the risk exceeded the score
    };
    std::array<Candidate, 5> Candidates{}; // the ranking, best first
    int CandidateCount = 0;                // min(CaptureOptionCount, 5)
    int AcceptedRank = 0;                  // 1..5, 0 when every candidate was refused or there was none
    bool FallbackPlayed = false;           // every candidate refused and the best score minus risk played
    int FallbackOption = 0;                // every candidate refused: the option of best score minus risk

    struct DiscardCandidate {
        int Position = 0;
        Card CardNo = 0;
        int Value = 0;
        bool Excluded = false;
        double Risk = 0.0;
    };
    std::array<DiscardCandidate, MaxHandCards> DiscardCandidates{};
    int DiscardCandidateCount = 0;
    DiscardRule Rule = DiscardRule::None;
    HandFlags HandKeep{}; // the cards that might not be laid down, as the fallback marked them

    // A player that looks ahead: every move it weighed with the value it found for its side (the
    // expected outcome over the sampled deals), best first. Empty for the classic player.
    struct SearchedMove {
        int HandPos = 0;
        int OptionIdx = 0; // 0 for the card laid down
        double Value = 0.0;
        int Samples = 0;
    };
    std::vector<SearchedMove> Searched;
};

// The whole move of a computer player.
struct ComputerChoice {
    enum class Kind { Capture, Discard };
    Kind kind = Kind::Discard;
    int OptionIdx = 0; // for a capture: the option in CaptureOptions
    int HandPos = 0;   // the hand position played: the option's HandIdx, or the card laid down
};

} // namespace ventora
