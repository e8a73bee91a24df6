#pragma once

#include "ai/strategy.h"

#include <cstdint>
#include <memory>

namespace ventora {

// The lowest level: the classic player making a beginner's mistakes often, about one decision in two
// where one can be made.
std::unique_ptr<Strategy> MakeBeginnerPlayer(std::uint64_t seed = 1);

} // namespace ventora
