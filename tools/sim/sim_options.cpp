/*
 * Turns the command line into a SimOptions in one pass from left to right, driven by two tables:
 * one of bare flags, one of options that carry a value and a function to check and store it. The
 * options depending on others are settled after that pass, so their order on the command line does
 * not matter. The first problem found ends the parse with a message in error and no options, so a
 * half-filled SimOptions never reaches the caller.
 */
#include "tools/sim/sim_options.h"

#include "ai/player_registry.h"
#include "ai/strong_player.h"
#include "game/language.h"
#include "game/shown_text.h"
#include "rules/house_rules.h"

#include <charconv>
#include <set>
#include <string_view>

namespace ventora::sim {

// Written by hand, apart from the tables below: an option or accepted value changed there must be
// changed here too.
const char* const SimUsage =
    "usage: ventora-sim play [--players 2|4] [--target 11|16|21] [--matches N] [--seed S] [--deck FILE]\n"
    "                        [--human ai|first|random|LEVEL] [--computer LEVEL] [--partner LEVEL]\n"
    "                        [--rules any-sum,ace-takes-all,king-of-coins,napola,scopone|scientifico]\n"
    "                        [--strong SETTINGS] [--expert SETTINGS] [--log FILE|-] [--check] [--direct]\n"
    "                        [--reasoning [--language it|en]] [--review]\n"
    "       LEVEL: beginner|easy|classic|strong|expert\n"
    "       ventora-sim --help\n";

namespace {

// Succeeds only if the whole text is one number that fits T: "12x", "+4", " 4", an empty text and
// an overflow all fail. With "12x" out has already become 12, so callers must go by the result,
// not by out.
template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool oneOf(int value, std::initializer_list<int> allowed) {
    for (int a : allowed)
        if (value == a) return true;
    return false;
}

// The levels by their names on the command line, lowest first.

bool setHuman(SimOptions& o, const std::string& v) {
    // "ai" and "classic" set the same policy. "classic" must be tested before FindPlayer, or that
    // name could select HumanPolicy::Player instead.
    if (v == "ai")
        o.human = HumanPolicy::Ai;
    else if (v == "first")
        o.human = HumanPolicy::First;
    else if (v == "random")
        o.human = HumanPolicy::Random;
    else if (v == "classic")
        o.human = HumanPolicy::Ai;
    else if (FindPlayer(v))
        o.human = HumanPolicy::Player, o.humanPlayer = v;
    else
        return false;
    return true;
}

// Stores the name even when no such player exists; the false result then makes the parser drop the
// whole SimOptions.
bool setPlayer(std::string& player, const std::string& v) {
    player = v;
    return FindPlayer(v) != nullptr;
}

// The options without a value: one line each.
struct Flag {
    std::string_view name;
    bool SimOptions::*field;
};
const Flag Flags[] = {
    {"--check", &SimOptions::check},
    {"--direct", &SimOptions::direct},
    {"--reasoning", &SimOptions::reasoning},
    {"--review", &SimOptions::review},
};

// The options with a value: each sets its field and says whether the value was good (and may say why
// not).
struct Valued {
    std::string_view name;
    // An empty why after a failure gives the general "bad value" message; a filled one replaces
    // it.
    bool (*set)(SimOptions&, const std::string&, std::string& why);
};
const Valued ValuedOptions[] = {
    {"--players",
     [](SimOptions& o, const std::string& v, std::string&) {
         return parseNumber(v, o.players) && oneOf(o.players, {2, 4});
     }},
    {"--target",
     [](SimOptions& o, const std::string& v, std::string&) {
         return parseNumber(v, o.target) && oneOf(o.target, {11, 16, 21});
     }},
    {"--matches", [](SimOptions& o, const std::string& v,
                     std::string&) { return parseNumber(v, o.matches) && o.matches >= 1; }},
    {"--seed",
     [](SimOptions& o, const std::string& v, std::string&) { return parseNumber(v, o.seed.emplace()); }},
    {"--deck",
     [](SimOptions& o, const std::string& v, std::string&) {
         o.deckFile = v;
         return true;
     }},
    {"--human", [](SimOptions& o, const std::string& v, std::string&) { return setHuman(o, v); }},
    {"--computer",
     [](SimOptions& o, const std::string& v, std::string&) { return setPlayer(o.computer, v); }},
    {"--partner",
     [](SimOptions& o, const std::string& v, std::string&) { return setPlayer(o.partner.emplace(), v); }},
    {"--strong",
     [](SimOptions& o, const std::string& v, std::string& why) {
         // The text is what is kept; the parse here serves only to refuse bad settings early, with
         // its reason in why.
         o.strongSettings = v;
         return StrongSettings::parse(v, why).has_value();
     }},
    {"--expert",
     [](SimOptions& o, const std::string& v, std::string& why) {
         o.expertSettings = v;
         return StrongSettings::parse(v, why).has_value();
     }},
    // Read once every option is known, for the rules that depend on the number of players.
    {"--rules",
     [](SimOptions& o, const std::string& v, std::string&) {
         o.rulesText = v;
         return true;
     }},
    {"--log",
     [](SimOptions& o, const std::string& v, std::string&) {
         o.logFile = v;
         return true;
     }},
    {"--language",
     [](SimOptions& o, const std::string& v, std::string&) {
         if (v == "it")
             o.language = Italian;
         else if (v == "en")
             o.language = English;
         return v == "it" || v == "en";
     }},
};

bool isOption(const std::string& a) {
    // rfind from position 0 looks at the start alone. A single dash does not count, so "--log -"
    // can name standard output.
    return a.rfind("--", 0) == 0;
}

} // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    // Searched before anything else is checked, so help wins even over a missing command or a bad
    // option, and even where "-h" stands as a value.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
    }
    if (args.empty() || args[0] != "play") {
        error = args.empty() || isOption(args[0])
                    ? "the command 'play' is missing"
                    : "unknown command " + QuotedText(args[0]) + " (the only one is 'play')";
        return std::nullopt;
    }
    // Holds names without their values, so "--seed=1 --seed 2" counts as given twice.
    std::set<std::string> given;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first '=' splits: "--players=4" gives "--players" and "4", and any later '='
        // stays in the value. Without one, equals is npos and substr keeps the whole argument.
        const std::size_t equals = a.find('=');
        const std::string name = isOption(a) ? a.substr(0, equals) : a;
        const bool inlineValue = isOption(a) && equals != std::string::npos;
        const Flag* flag = nullptr;
        const Valued* valued = nullptr;
        for (const Flag& f : Flags)
            if (f.name == name) flag = &f;
        for (const Valued& v : ValuedOptions)
            if (v.name == name) valued = &v;
        if (!flag && !valued) {
            error = "unknown argument " + QuotedText(a);
            return std::nullopt;
        }
        if (!given.insert(name).second) {
            error = name + " is given twice";
            return std::nullopt;
        }
        if (flag) {
            if (inlineValue) {
                error = name + " takes no value";
                return std::nullopt;
            }
            o.*(flag->field) = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = a.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Moves i onto the value, so that the loop does not read it again as an argument.
            value = args[++i];
        }
        // Holds for both forms: "--log=" and "--log=--check" are refused just like "--log
        // --check".
        if (value.empty() || isOption(value)) {
            error = name + " needs a value" + (value.empty() ? "" : ", not the option " + QuotedText(value));
            return std::nullopt;
        }
        std::string why;
        if (!valued->set(o, value, why)) {
            error = why.empty() ? "bad value " + QuotedText(value) + " for " + name : name + ": " + why;
            return std::nullopt;
        }
    }
    if (o.rulesText) {
        std::string why;
        // o.players is final by now, either given or the default 2, so --rules may come before
        // --players.
        const std::optional<Rules> rules = ParseRules(*o.rulesText, o.players, why);
        if (!rules) {
            error = "bad value '" + *o.rulesText + "' for --rules: " + why;
            return std::nullopt;
        }
        o.rules = *rules;
    }
    // Each of these shapes only what the one before it writes: alone it would silently do nothing.
    if (o.reasoning && !o.logFile) {
        error = "--reasoning needs --log";
        return std::nullopt;
    }
    // Together with the check above, this makes --language require --log as well.
    if (o.language && !o.reasoning) {
        error = "--language needs --reasoning";
        return std::nullopt;
    }
    if (o.review && !o.logFile) {
        error = "--review needs --log";
        return std::nullopt;
    }
    return o;
}

} // namespace ventora::sim
