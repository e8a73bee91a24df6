#pragma once

#include "rules/player_view.h"

#include <vector>

namespace ventora {

// What the plays of the running deal reveal of the hands of the seats that play as the classic player.
// The classic player's choice follows from its hand and the table, so a world in which such a seat,
// holding the cards the world gives it (and those it has played since the deal), would have played
// otherwise than it did cannot be the real one. Built from the view alone: the table before each play
// is replayed from the deal's table and its plays.
class DealReading {
  public:
    // Reads the plays of the seats in readSeats (bit q for player q) made in the running deal.
    DealReading(const PlayerView& v, unsigned readSeats);

    bool readsAnything() const { return !plays_.empty(); }

    // True when every read seat, holding what hands gives it, would have made each of its plays.
    bool fits(const OneBased<OneBased<Card, 3>, 4>& hands);
    bool fits(const GameState& world) { return fits(world.Hands); }

  private:
    struct Before {
        int PlayIdx = 0; // into the deal's plays
        OneBased<Card, MaxTableSlots> Table{};
        int TableCount = 0;
        OneBased<int, 10> SeenByValue{};
        int SeenCount = 0;
    };
    std::vector<Before> plays_; // latest first
    std::array<DealPlay, MaxDealPlays> dealPlays_{};
    GameState probe_;
    OneBased<int, 4> turnPosOf_{};
};

} // namespace ventora
