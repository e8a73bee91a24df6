#pragma once

#include "ai/strong_player.h"

#include <cstdint>
#include <memory>

namespace ventora {

// The top level: the strong player with four times its budget of playouts and, with two players, its own
// side's playouts weighing the next player's answer (which measured better with two players and worse
// with four).
StrongSettings ExpertSettings(int numPlayers);
std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed = 1);

} // namespace ventora
