#pragma once

namespace ventora {

// Lowers the calling thread's priority (a nice of 10): the estimates worked out in the background yield
// to the game's own thread when the processor is busy, yet never stop altogether.
void LowerThisThreadsPriority();

} // namespace ventora
