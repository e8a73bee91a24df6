#pragma once

#include "ai/player_names.h"
#include "ai/strategy.h"

#include <cstdint>
#include <memory>

namespace ventora {

// A level below the classic player: its mistakes are a beginner's, made about half as often.
inline constexpr PlayerNames EasyNames{"easy", "Facile", "Easy"};
std::unique_ptr<Strategy> MakeEasyPlayer(std::uint64_t seed = 1);

} // namespace ventora
