#pragma once

#include "ai/strategy.h"

#include <cstdint>
#include <memory>

namespace ventora {

// A level below the classic player: its mistakes are a beginner's, made about half as often.
std::unique_ptr<Strategy> MakeEasyPlayer(std::uint64_t seed = 1);

} // namespace ventora
