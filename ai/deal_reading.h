#pragma once

#include "rules/player_view.h"

#include <vector>

namespace ventora {

// What the plays of the running deal reveal of the hands of the opponents. The classic player's choice
// follows from its hand and the table, so a world in which a seat that plays as the classic player,
// holding the cards the world gives it (and those it has played since the deal), would have played
// otherwise than it did cannot be the real one; a seat that may play otherwise makes such a world only
// less likely. Built from the view alone: the table before each play is replayed from the deal's table
// and its plays. One reading can be reset for view after view without allocating once warm.
class DealReading {
  public:
    DealReading();
    // Reads the plays of the seats in readSeats (bit q for player q) made in the running deal.
    DealReading(const PlayerView& v, unsigned readSeats);
    void reset(const PlayerView& v, unsigned readSeats);
    // Reads instead the plays of the seats in readSeats made in the deal before the running one, which
    // every seat has played to its end (nothing when the match has had no deal before).
    void resetLastDeal(const PlayerView& v, unsigned readSeats);

    bool readsAnything() const { return !plays_.empty(); }

    // True when every read seat, holding what hands gives it, would have made each of its plays as the
    // classic player.
    bool fits(const AllHands& hands) { return likelihood(hands, 1.0) > 0.0; }
    bool fits(const GameState& world) { return fits(world.Hands); }

    // How likely the read seats' plays are when each seat, holding what hands gives it, makes the classic
    // player's choice with probability trust and otherwise any of its legal moves alike (the classic one
    // among them): the product over the plays. 0 only when a play was impossible from that hand, or with
    // trust 1 when a play was not the classic one.
    double likelihood(const AllHands& hands, double trust);
    // The same with a trust of each seat's own (indexed by player).
    double likelihood(const AllHands& hands, const OneBased<double, 4>& trust);

    // A read play judged: whose it was, whether it was the classic player's choice, among how many legal
    // moves.
    struct Judged {
        int Player = 0;
        bool Classic = false;
        int Moves = 0;
    };
    // Every read play of a seat that has played all its cards of the deal (the others' are skipped), its
    // hand then known from the plays alone: latest first, into out; returns how many.
    int judgeFinished(std::array<Judged, MaxDealPlays>& out);

  private:
    // Keeps, for each play of readSeats in plays, the table and the exposed-card counts before it, from
    // the deal's table and the counts before its first play.
    void read(const PlayerView& v, const OneBased<Card, MaxTableSlots>& table, int tableCount,
              const std::array<DealPlay, MaxDealPlays>& plays, int playCount,
              const OneBased<int, 10>& seenBefore, int seenCountBefore, unsigned readSeats);
    // Judges the read plays latest first, the hands rebuilt backwards from handsNow; calls f(judged) for
    // each, stopping when it returns false. Returns false when a play was impossible from that hand.
    template <class F> bool judge(const AllHands& handsNow, unsigned seats, F&& f);

    struct Before {
        int PlayIdx = 0; // into the deal's plays
        OneBased<Card, MaxTableSlots> Table{};
        int TableCount = 0;
        OneBased<int, 10> SeenByValue{};
        int SeenCount = 0;
    };
    std::vector<Before> plays_; // latest first
    std::array<DealPlay, MaxDealPlays> dealPlays_{};
    std::array<DealPlay, MaxDealPlays> lastPlays_{}; // the deal before's, unpacked
    GameState probe_;
    OneBased<int, 4> turnPosOf_{};
    OneBased<int, 4> heldNow_{}; // the cards each seat holds at the view's turn
};

} // namespace ventora
