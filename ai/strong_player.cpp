#include "ai/strong_player.h"

namespace ventora {

// Interim: decides as the classic player until the search lands.
ComputerChoice StrongStrategy::Decide(const PlayerView& v, ComputerReasoning* why) {
    return ChooseComputerMove(v, why);
}

} // namespace ventora
