/*
 * Keeps one fixed table of the computer players, each entry pairing names with a maker and a check
 * of its settings text. Lookups by name go through PlayerIndex, and the small adapters give every
 * maker the same signature, passing on only the settings it uses.
 */
#include "ai/player_registry.h"

#include "ai/beginner_player.h"
#include "ai/easy_player.h"
#include "ai/expert_player.h"
#include "ai/strong_levels.h"
#include "ai/strong_player.h"

#include <array>

namespace ventora {

namespace {

bool noSettings(const std::string& text, std::string& error) {
    if (text.empty()) return true;
    error = "this player takes no settings";
    return false;
}

// Only tells whether the text parses; the parsed settings are dropped, as makeStrong and
// makeExpert pass on the text itself.
bool strongSettings(const std::string& text, std::string& error) {
    return StrongSettings::parse(text, error).has_value();
}

std::unique_ptr<Strategy> makeClassic(const PlayerSettings&) {
    return std::make_unique<ClassicStrategy>();
}

std::unique_ptr<Strategy> makeStrong(const PlayerSettings& p) {
    return MakeSizedStrongPlayer(p.Seed, p.Text, StrongDefaults);
}

std::unique_ptr<Strategy> makeBeginner(const PlayerSettings& p) {
    return MakeBeginnerPlayer(p.Seed);
}

std::unique_ptr<Strategy> makeEasy(const PlayerSettings& p) {
    return MakeEasyPlayer(p.Seed);
}

std::unique_ptr<Strategy> makeExpert(const PlayerSettings& p) {
    return MakeExpertPlayer(p.Seed, p.Text);
}

// The ladder, weakest first.
const std::array<PlayerEntry, 5> Table{{
    {"beginner", {"", "&Principiante", "&Beginner"}, false, makeBeginner, noSettings},
    {"easy", {"", "F&acile", "&Easy"}, false, makeEasy, noSettings},
    {"classic", {"", "&Classico", "&Classic"}, false, makeClassic, noSettings},
    {"strong", {"", "&Forte", "&Strong"}, true, makeStrong, strongSettings},
    {"expert", {"", "&Esperto", "E&xpert"}, true, makeExpert, strongSettings},
}};

} // namespace

std::span<const PlayerEntry> Players() {
    return Table;
}

// The pointer leads into the static table, so the caller must not free it; an unknown name gives
// null.
const PlayerEntry* FindPlayer(std::string_view name) {
    const int i = PlayerIndex(name);
    return i < 0 ? nullptr : &Table[static_cast<std::size_t>(i)];
}

int DefaultPlayerIndex() {
    return PlayerIndex("classic");
}

// Compares the exact spelling and counts from 0: "strong" gives 3, "Strong" gives -1.
int PlayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Name == name) return static_cast<int>(i);
    return -1;
}

} // namespace ventora
