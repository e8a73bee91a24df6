#pragma once

#include "ai/strategy.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ventora {

// What a player is made with: the seed of its own choices and its settings text (empty for its defaults),
// as the simulator's --strong gives it.
struct PlayerSettings {
    std::uint64_t Seed = 1;
    std::string Text;
};

// One computer player the program offers: its name (the simulator's --computer, --partner and --human
// take it), its caption in the Option > Computer player menu in each language (index Italian, English),
// and how to make one. Searches says that its thinking time is worth measuring.
struct PlayerEntry {
    std::string_view Name;
    std::string_view Caption[3];
    bool Searches = false;
    std::unique_ptr<Strategy> (*Make)(const PlayerSettings&) = nullptr;
    // Whether the settings text suits this player; sets error when it does not.
    bool (*Accepts)(const std::string& text, std::string& error) = nullptr;
};

// Every computer player, in the order of the menu (the ladder, weakest first). A new
// player is a Strategy of its own file and one row of this table (ai/player_registry.cpp).
std::span<const PlayerEntry> Players();

// The row of the player named name, or nullptr.
const PlayerEntry* FindPlayer(std::string_view name);

// The index in Players() of the player a new game starts with: the classic one.
int DefaultPlayerIndex();

// The row's index in Players(), or -1.
int PlayerIndex(std::string_view name);

} // namespace ventora
