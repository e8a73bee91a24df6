#pragma once

#include "ai/strong_player.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ventora {

// The top level: the strong player of the table's size with a larger budget of playouts (four times its
// budget with four players, eight times with two) and, with two players, its own side's playouts weighing
// the next player's answer (which measured better with two players and worse with four) and the hand's
// last deal played against the best defence.
StrongSettings ExpertSettings(int numPlayers);
// text (StrongSettings::parse) over ExpertSettings of each size of table.
std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed = 1, const std::string& text = {});

} // namespace ventora
