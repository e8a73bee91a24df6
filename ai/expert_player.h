#pragma once

#include "ai/player_names.h"
#include "ai/strong_player.h"

#include <cstdint>
#include <memory>

namespace ventora {

// The top level: the strong player with a larger budget of playouts.
inline constexpr PlayerNames ExpertNames{"expert", "Esperto", "Expert"};
StrongSettings ExpertSettings();
std::unique_ptr<Strategy> MakeExpertPlayer(std::uint64_t seed = 1);

} // namespace ventora
