#include "tools/sim/sim_options.h"

#include "ai/strong_player.h"

#include <charconv>

namespace ventora::sim {

const char* const SimUsage =
    "usage: ventora-sim play [--players 2|4] [--target 11|16|21] [--matches N] [--seed S] [--deck FILE]\n"
    "                        [--human ai|first|random|strong] [--computer classic|strong]\n"
    "                        [--partner classic|strong] [--strong SETTINGS] [--log FILE|-] [--check] "
    "[--direct]\n";

namespace {

template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    if (args.empty() || args[0] != "play") {
        error = "the only command is 'play'";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--check" || a == "--direct") {
            (a == "--check" ? o.check : o.direct) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a;
            return std::nullopt;
        }
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--players")
            ok = parseNumber(v, o.players) && (o.players == 2 || o.players == 4);
        else if (a == "--target")
            ok = parseNumber(v, o.target) && (o.target == 11 || o.target == 16 || o.target == 21);
        else if (a == "--matches")
            ok = parseNumber(v, o.matches) && o.matches >= 1;
        else if (a == "--seed")
            ok = parseNumber(v, o.seed.emplace());
        else if (a == "--deck")
            o.deckFile = v;
        else if (a == "--log")
            o.logFile = v;
        else if (a == "--human") {
            if (v == "ai")
                o.human = HumanPolicy::Ai;
            else if (v == "first")
                o.human = HumanPolicy::First;
            else if (v == "random")
                o.human = HumanPolicy::Random;
            else if (v == "strong")
                o.human = HumanPolicy::Strong;
            else
                ok = false;
        } else if (a == "--computer" || a == "--partner") {
            ComputerPolicy& policy = a == "--computer" ? o.computer : o.partner.emplace();
            if (v == "classic")
                policy = ComputerPolicy::Classic;
            else if (v == "strong")
                policy = ComputerPolicy::Strong;
            else
                ok = false;
        } else if (a == "--strong") {
            std::string why;
            ok = StrongSettings::parse(v, why).has_value();
            o.strongSettings = v;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value '" + v + "' for " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace ventora::sim
