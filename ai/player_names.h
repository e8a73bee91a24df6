#pragma once

namespace ventora {

// What a player is called: its name on the simulator's command line, and its caption in Option >
// Computer player in each language.
struct PlayerNames {
    const char* Name;
    const char* Italian;
    const char* English;
};

} // namespace ventora
