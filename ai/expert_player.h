#pragma once

#include "ai/strong_player.h"

#include <cstdint>
#include <memory>

namespace ventora {

// The top level: the strong player with a larger budget of playouts.
StrongSettings ExpertSettings();
std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed = 1);

} // namespace ventora
