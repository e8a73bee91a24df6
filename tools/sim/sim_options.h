#pragma once

#include "game/house_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ventora::sim {

// How the human's seat plays: the classic player's choice clicked (ai), the first card, a random card and
// option, or one of the program's computer players by name (humanPlayer).
enum class HumanPolicy { Ai, First, Random, Player };

// The command line of `ventora-sim play`.
struct SimOptions {
    int players = 2;
    int target = 11;
    long long matches = 1;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> deckFile;
    HumanPolicy human = HumanPolicy::Ai;
    std::string humanPlayer;            // with HumanPolicy::Player: a name from Players()
    std::optional<std::string> logFile; // "-" for standard output
    bool check = false;
    bool direct = false; // through the rules and the playout alone, no handlers and no screen
    bool help = false;   // --help: print the usage and do nothing else
    bool review = false; // each play of the human's seat reviewed by the strong player in the log
    std::string computer = "classic";     // the player of the computer seats: a name from Players()
    std::optional<std::string> partner;   // seat 2 with four players; as computer when not given
    std::string strongSettings;           // the strong player's settings, as StrongSettings::parse reads them
    std::string expertSettings;           // the same over the expert's own
    Rules rules;                          // --rules: the house rules of every match
    std::optional<std::string> rulesText; // as given
    bool reasoning = false;      // every computer play in the log with what the reasoning panel tells
    std::optional<int> language; // of that text: Italian (1) when not given
};

// Parses the arguments after the program name. Options take their value as the next argument or after
// '=' (--players=4); a value may not start with "--", so that a forgotten value never swallows the next
// option. An option given twice, an unknown argument or a bad value is an error: returns nothing and
// sets error, as are --reasoning without --log and --language without --reasoning. --help anywhere asks for
// the usage alone.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const SimUsage;

} // namespace ventora::sim
