#pragma once

#include "game/card.h"

#include <array>

namespace ventora {

// One play as it happened: who played which card, which table cards it took (in the order of the
// option's slots; none when the card was laid down) and whether it counted as a sweep.
struct PlayRecord {
    int player = 0;
    Card card = 0;
    std::array<Card, 4> took{};
    int tookCount = 0;
    bool sweep = false;
};

// Told of every play the moment it is applied, so that a front end (a log, a replay) can follow the
// game without reading the state. The game works the same whether or not anyone listens.
class PlayListener {
  public:
    virtual ~PlayListener() = default;
    virtual void onPlay(const PlayRecord& play) = 0;
};

} // namespace ventora
