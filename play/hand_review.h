#pragma once

#include "ai/opponent_model.h"
#include "ai/strong_player.h"
#include "game/game_state.h"
#include "rules/plays.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ventora {

// One of the human's plays of a hand weighed by the strong player from what his seat knew then: the
// table and his hand at that moment, his play, the play the strong player would have made in his seat,
// and what each was worth as the chance of winning the match for his side.
struct ReviewedPlay {
    int Order = 0;                 // 1.. : the play's place among the seat's plays of the hand
    int DealNo = 0;                // 1..DealsPerHand
    std::vector<Card> Table, Hand; // as they lay before the play, in slot and hand order

    Move Played; // the seat's play, in the position's hand positions and options
    Card PlayedCard = 0;
    std::vector<Card> PlayedTook;
    Move Choice; // the strong player's
    Card ChoiceCard = 0;
    std::vector<Card> ChoiceTook;

    // Whether the strong player weighed the moves: not when the play was the only one there was.
    bool Weighed = false;
    bool PlayedWeighed = false; // the seat's play is among the moves weighed
    double PlayedValue = 0.0;   // its chance of winning the match, 0..1
    double ChoiceValue = 0.0;
    double Cost = 0.0; // ChoiceValue - PlayedValue; 0 when the play was the choice or forced

    bool sameAsChoice() const { return Played == Choice; }
    // The cost is known: the play was the choice, or both were weighed. A strong player that left the
    // seat's play unweighed would leave it unknown (today's weighs every legal move).
    bool costKnown() const { return sameAsChoice() || (Weighed && PlayedWeighed); }
};

// The moments of one hand at which a seat played, kept so that the hand can be reviewed once it is over.
// Each is a copy of the state right before the play (the seat's options listed); the review decides
// from that seat's view of the copy alone, never from the other hands or the deck it also holds. It keeps
// one seat's plays (the human's), and with each what that seat had seen of its opponents' plays in the
// match up to then, so that the strong player reviews each play knowing what the seat knew, no more.
class HandReview {
  public:
    // The strong player's seed for reviews: a review of the same hand always says the same.
    static constexpr std::uint64_t Seed = 0x7e71e3;

    // Forgets the hand kept: a new hand starts.
    void clear() {
        moments_.clear();
        ++hand_;
    }
    // A match starts: the hand kept and what the seat had seen of its opponents are forgotten.
    void newMatch() {
        clear();
        seen_.reset();
    }
    // Keeps the moment before player p plays m, right after FindCaptureOptions(s, p).
    void record(const GameState& s, int p, Move m);
    int count() const { return static_cast<int>(moments_.size()); }
    // A new number at every clear(): which hand the plays kept belong to.
    std::uint64_t hand() const { return hand_; }
    // The i-th kept moment (0-based): the state before the play, whose play it was and the play.
    const GameState& stateBefore(int i) const { return moments_[i].before; }
    int playerOf(int i) const { return moments_[i].player; }
    Move playOf(int i) const { return moments_[i].played; }

    // Every kept play reviewed by a strong player of these settings, the costliest first (plays of equal
    // cost in the order they were made).
    std::vector<ReviewedPlay> review(const StrongSettings& settings = {}) const;
    // The last kept play reviewed by strong, for a log that follows the hand as it goes; strong is told
    // what the seat had seen by then, whatever it learnt before.
    ReviewedPlay reviewLast(StrongStrategy& strong) const;

    // Orders reviewed plays the costliest first, plays of equal cost in the order they were made.
    static void rank(std::vector<ReviewedPlay>& plays);
    // Play m of player p, right after FindCaptureOptions(s, p), reviewed by strong from p's view of s.
    static ReviewedPlay reviewOne(const GameState& s, int p, Move m, StrongStrategy& strong);

  private:
    struct Moment {
        GameState before;
        int player;
        Move played;
        OpponentModel seen; // the opponents' plays of the match the seat had seen, this view's included
    };
    std::vector<Moment> moments_;
    // Made at the match's first kept play: a fresh model weighs its prior (hundreds of logs and
    // exponentials), which a match played without a review should not pay for.
    std::optional<OpponentModel> seen_;
    std::uint64_t hand_ = 0;
};

} // namespace ventora
