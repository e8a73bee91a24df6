#include "play/match_number.h"

#include "play/menu_commands.h"

namespace ventora {

bool StartNumberedMatch(Game& g, int number) {
    if (!g.Form1.NuovaPartita1.enabled || number < FirstMatchNumber || number > LastMatchNumber) return false;
    // The same generator and seeding as ventora-sim's --seed, so a match number can be checked there.
    g.S.Random.reseed(static_cast<std::uint64_t>(number));
    NuovaPartita1Click(g);
    return true;
}

} // namespace ventora
