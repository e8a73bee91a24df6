#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ventora::sim {

// How the human's seat clicks: as a computer player would (Ai, the classic one; or a level), its first
// card's first capture, or at random.
enum class HumanPolicy { Ai, First, Random, Strong, Beginner, Easy, Expert };

// The player of the computer seats: a level of the ladder.
enum class ComputerPolicy { Classic, Strong, Beginner, Easy, Expert };

// The command line of `ventora-sim play`.
struct SimOptions {
    int players = 2;
    int target = 11;
    long long matches = 1;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> deckFile;
    HumanPolicy human = HumanPolicy::Ai;
    std::optional<std::string> logFile; // "-" for standard output
    bool check = false;
    bool direct = false; // through the rules and the playout alone, no handlers and no screen
    bool help = false;   // --help: print the usage and do nothing else
    bool review = false; // each play of the human's seat reviewed by the strong player in the log
    ComputerPolicy computer = ComputerPolicy::Classic;
    std::optional<ComputerPolicy> partner; // seat 2 with four players; as computer when not given
    std::string strongSettings;  // the strong player's settings, as StrongSettings::parse reads them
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
