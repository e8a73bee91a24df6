/*
 * Plays seeded card matches through the simulator and holds its log, its summary and its options
 * to one another. The log tests fill a SimOptions, let runLogged play the run and return the log
 * as lines, and pick numbers out of those lines with field and pairField. Comparisons between runs
 * rest on the seed: each run starts a fresh random source from the same number, so a difference
 * can only come from the option switched in between. The parser tests play nothing and look at the
 * parsed values alone.
 */
#include "tools/sim/simulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace ventora::sim {
namespace {

// The options must carry a seed, as it is dereferenced here without a test. Each returned line
// keeps its newline, and two calls with equal options can be compared whole.
std::vector<std::string> runLogged(const SimOptions& options) {
    std::FILE* log = std::tmpfile();
    LogWriter writer(fileno(log), "the test's log");
    // The simulator gets a plain pointer to the writer, so the writer is declared first and is
    // destroyed after it.
    Simulator simulator(options, std::make_unique<SeededRandom>(*options.seed), &writer);
    std::string fault;
    // An EXPECT, since the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_EQ(simulator.run(fault), 0) << fault;
    // The writer works on the descriptor beneath the stream. Its output has to be written out
    // first, and then the position, left at the end by the writing, set back to the start, or
    // fgets would find nothing to read.
    writer.flush();
    std::rewind(log);
    std::vector<std::string> lines;
    // fgets takes at most 1023 characters at a time, so a longer log line would come back as two
    // entries and upset the tests that count or pair lines.
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, log)) lines.emplace_back(buffer);
    std::fclose(log);
    return lines;
}

// Gives -1 for a name that is not in the line, which fails the comparisons with the positive
// numbers expected below. The quotes around the name belong to the pattern: "hand" does not match
// "hands".
int field(const std::string& line, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + name + "\":(-?\\d+)"))) return -1;
    return std::stoi(m[1]);
}

// Reads a value of the form [12,28], without spaces or signs. A missing pair gives -1 twice, so
// that a sum such as the forty cards fails too.
std::pair<int, int> pairField(const std::string& line, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + name + "\":\\[(\\d+),(\\d+)\\]"))) return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// Reads the log as a running tally: play lines are counted until a hand line closes them, and hand
// lines add to the totals until a match line closes those.
TEST(Simulator, LogFollowsTheMatchHandByHand) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(players);
        SimOptions options;
        options.players = players;
        options.matches = 4;
        options.seed = 3;
        options.check = true;
        const auto lines = runLogged(options);
        // The plays start again with each hand and the totals with each match; the count of
        // matches runs through the whole log.
        int playsInHand = 0, matches = 0, lastHand = 0;
        std::pair<int, int> totals{0, 0};
        for (const std::string& line : lines) {
            if (line.find("\"type\":\"play\"") != std::string::npos) {
                ++playsInHand;
                // A deal lasts three plays for each player. With two players, plays 1 to 6 belong
                // to deal 1, play 7 gives 1 + 6 / 6 = 2 and play 36 gives 1 + 35 / 6 = 6; with
                // four players play 36 is in deal 3.
                EXPECT_EQ(field(line, "deal"), 1 + (playsInHand - 1) / (3 * players)) << line;
                EXPECT_GE(field(line, "player"), 1);
                EXPECT_LE(field(line, "player"), players);
                // A play takes nothing or up to four cards, and the sweep flag has to be the last
                // field before the closing brace.
                EXPECT_TRUE(std::regex_search(
                    line, std::regex("\"took\":\\[(\\d+(,\\d+){0,3})?\\],\"sweep\":(true|false)\\}")))
                    << line;
            } else if (line.find("\"type\":\"hand\"") != std::string::npos) {
                // Six deals of six plays for two players, three deals of twelve for four: 36
                // either way.
                EXPECT_EQ(playsInHand, 36);
                playsInHand = 0;
                // The number of the latest hand has to equal the count of hands in the match line
                // that follows.
                lastHand = field(line, "hand");
                const auto points = pairField(line, "points");
                const auto now = pairField(line, "totals");
                // The totals in a hand line already include that hand: after 4 and 6, a hand of 3
                // and 1 has to show 7 and 7.
                EXPECT_EQ(now.first, totals.first + points.first) << line;
                EXPECT_EQ(now.second, totals.second + points.second) << line;
                totals = now;
                const auto cards = pairField(line, "cards");
                // Both pairs are split between two sides, also with four players, and together
                // they account for the full forty cards and ten coins.
                EXPECT_EQ(cards.first + cards.second, 40) << line;
                const auto coins = pairField(line, "coins");
                EXPECT_EQ(coins.first + coins.second, 10) << line;
            } else {
                // Only three types of line exist, so whatever is neither a play nor a hand has to
                // be a match.
                ASSERT_NE(line.find("\"type\":\"match\""), std::string::npos) << line;
                ++matches;
                EXPECT_EQ(field(line, "match"), matches);
                EXPECT_EQ(field(line, "hands"), lastHand);
                const int result = field(line, "result");
                EXPECT_EQ(result, totals.first > totals.second ? 1 : 2) << line;
                // The last hand may carry the winner past the target, hence at least eleven and
                // not exactly.
                EXPECT_GE(std::max(totals.first, totals.second), 11);
                // Without this the first hand of the next match would be added to the old totals
                // and fail.
                totals = {0, 0};
            }
        }
        EXPECT_EQ(matches, 4);
    }
}

// Three runs from one seed: without the review, with it, and with it played directly. Cutting the
// review out of a reviewed line has to give back the plain line.
TEST(Simulator, ReviewAddsTheStrongPlayersChoiceToEachPlayOfTheHuman) {
    // The groups count by their opening brackets: 3 is the card, 4 and 5 belong to the list of
    // cards taken, and 6 is the cost. The leading comma is part of the pattern, so removing a
    // match leaves the rest of the line as it was. A negative cost does not match.
    const std::regex review(",\"review\":\\{\"hand_pos\":([1-3]),\"option\":(\\d+),\"card\":(\\d+),\"took\":"
                            "\\[(\\d+(,\\d+){0,3})?\\],\"cost\":(\\d\\.\\d{4})\\}");
    for (int players : {2, 4}) {
        SimOptions options;
        options.players = players;
        options.seed = 6;
        options.human = HumanPolicy::Random;
        options.strongSettings = "rollouts=40,worlds=4";
        // Taken before the review is switched on, as all the runs share this one options object.
        const auto plain = runLogged(options);
        options.review = true;
        const auto reviewed = runLogged(options);
        options.direct = true;
        EXPECT_EQ(runLogged(options), reviewed) << "the direct way reviews the same plays alike";
        // The loop reads both logs with one index, so unequal lengths have to end the test here.
        ASSERT_EQ(reviewed.size(), plain.size());
        int humanPlays = 0;
        double costs = 0.0;
        for (std::size_t i = 0; i < reviewed.size(); ++i) {
            SCOPED_TRACE(reviewed[i]);
            std::smatch m;
            // The human has the last seat, 2 or 4. The closing quote in the searched text keeps
            // "player" from counting as "play".
            const bool human =
                field(plain[i], "player") == players && plain[i].find("\"play\"") != std::string::npos;
            // Required both ways: each play of the human has a review, and no other line has one.
            ASSERT_EQ(std::regex_search(reviewed[i], m, review), human);
            EXPECT_EQ(std::regex_replace(reviewed[i], review, ""), plain[i]) << "nothing else changes";
            if (!human) continue;
            ++humanPlays;
            EXPECT_GE(std::stoi(m[3]), 1);
            EXPECT_LE(std::stoi(m[3]), 40);
            costs += std::stod(m[6]);
            EXPECT_LE(std::stod(m[6]), 1.0);
        }
        // Without these two checks a log with no human plays, or with every cost at zero, would
        // pass the loop.
        EXPECT_GT(humanPlays, 0);
        EXPECT_GT(costs, 0.0) << "a random human gives something away";
    }
}

TEST(Simulator, SummaryCountsWhatWasPlayed) {
    SimOptions options;
    options.matches = 5;
    options.seed = 8;
    // A null writer means a run without a log; the summary is kept all the same.
    Simulator simulator(options, std::make_unique<SeededRandom>(8), nullptr);
    std::string fault;
    ASSERT_EQ(simulator.run(fault), 0) << fault;
    const SimSummary& sum = simulator.summary();
    EXPECT_EQ(sum.matches, 5);
    // Wins and points are indexed by side, 1 or 2. Each match has exactly one winner, so the wins
    // add up to the matches.
    EXPECT_EQ(sum.wins[1] + sum.wins[2], 5);
    EXPECT_EQ(sum.plays, 36 * sum.hands);
    EXPECT_GE(sum.points[1] + sum.points[2], sum.hands) << "every hand is worth at least the seven of coins";
}

// A direct run that nothing watches (no log, the human's seat played as the classic player) plays its own
// loop: it must come to the very sums of the same run with a log, and of the run through the handlers.
TEST(Simulator, AnUnwatchedDirectRunSumsUpAsAWatchedOne) {
    for (const int players : {2, 4}) {
        SimOptions options;
        options.players = players;
        options.matches = 12;
        options.seed = 17;
        // Sets the way of playing in the shared options and starts again from the same seed. The
        // writer is made in any case; only the pointer handed over decides whether the run is
        // watched.
        const auto summed = [&](bool direct, bool logged) {
            options.direct = direct;
            std::FILE* file = std::tmpfile();
            LogWriter writer(fileno(file), "the test's log");
            Simulator simulator(options, std::make_unique<SeededRandom>(*options.seed),
                                logged ? &writer : nullptr);
            std::string fault;
            EXPECT_EQ(simulator.run(fault), 0) << fault;
            const SimSummary sum = simulator.summary();
            std::fclose(file);
            // Only counts that the seed determines are listed. The summary's timings differ from
            // run to run and would break the comparison.
            return std::vector<long long>{sum.matches, sum.hands,   sum.ties,      sum.sweeps,   sum.plays,
                                          sum.wins[1], sum.wins[2], sum.points[1], sum.points[2]};
        };
        const std::vector<long long> unwatched = summed(true, false);
        EXPECT_EQ(unwatched, summed(true, true)) << players << " players";
        EXPECT_EQ(unwatched, summed(false, false)) << players << " players, through the handlers";
        // Three runs that played nothing would also agree, so the number of matches is checked by
        // itself.
        EXPECT_EQ(unwatched[0], 12);
    }
}

TEST(SimOptions, ParsesEveryOption) {
    std::string error;
    // The "-" after --log has to be taken as its value although it begins like an option.
    const auto o = parseSimOptions({"play", "--players", "4", "--target", "16", "--matches", "7", "--seed",
                                    "99", "--deck", "d.txt", "--human", "random", "--log", "-", "--check"},
                                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->players, 4);
    EXPECT_EQ(o->target, 16);
    EXPECT_EQ(o->matches, 7);
    EXPECT_EQ(o->seed, 99u);
    EXPECT_EQ(o->deckFile, "d.txt");
    EXPECT_EQ(o->human, HumanPolicy::Random);
    EXPECT_EQ(o->logFile, "-");
    EXPECT_TRUE(o->check);
    const auto defaults = parseSimOptions({"play"}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->players, 2);
    EXPECT_EQ(defaults->target, 11);
    EXPECT_EQ(defaults->matches, 1);
    // No seed stays an empty optional, which can be told from a given seed of 0.
    EXPECT_FALSE(defaults->seed);
    EXPECT_EQ(defaults->human, HumanPolicy::Ai);
    EXPECT_EQ(defaults->computer, "classic");
    EXPECT_FALSE(defaults->partner);
}

TEST(SimOptions, ChoosesThePlayerOfEachSeat) {
    std::string error;
    const auto o =
        parseSimOptions({"play", "--players", "4", "--human", "strong", "--computer", "classic", "--partner",
                         "strong", "--strong", "rollouts=100,read=off", "--expert", "worlds=64"},
                        error);
    ASSERT_TRUE(o) << error;
    // Naming a player for the human's seat sets two fields: the policy becomes Player and the name
    // goes to humanPlayer. The settings are kept as the text given.
    EXPECT_EQ(o->human, HumanPolicy::Player);
    EXPECT_EQ(o->humanPlayer, "strong");
    EXPECT_EQ(o->computer, "classic");
    EXPECT_EQ(o->partner, "strong");
    EXPECT_EQ(o->strongSettings, "rollouts=100,read=off");
    EXPECT_EQ(o->expertSettings, "worlds=64");
    // An unknown level, the name "ai" for the partner, and two settings with values the parser has
    // to refuse. It does so at once, before any simulator is made.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"play", "--computer", "clever"},
                                                {"play", "--partner", "ai"},
                                                {"play", "--strong", "rollouts=none"},
                                                {"play", "--expert", "own=mine"}})
        EXPECT_FALSE(parseSimOptions(bad, error)) << bad[1] << " " << bad[2];
}

// Every level takes every seat by its name; "classic" in the human's seat is the classic player's
// clicks, as "ai" is.
TEST(SimOptions, EveryLevelTakesEverySeatByItsName) {
    for (const char* name : {"beginner", "easy", "classic", "strong", "expert"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto o = parseSimOptions(
            {"play", "--players", "4", "--human", name, "--computer", name, "--partner", name}, error);
        ASSERT_TRUE(o) << error;
        const bool classic = std::string(name) == "classic";
        EXPECT_EQ(o->human, classic ? HumanPolicy::Ai : HumanPolicy::Player);
        // The classic level goes by the Ai policy, so no name is expected in humanPlayer for it.
        if (!classic) {
            EXPECT_EQ(o->humanPlayer, name);
        }
        EXPECT_EQ(o->computer, name);
        EXPECT_EQ(o->partner, std::string(name));
    }
}

// The careless levels play whole checked matches in every seat, the same way by the handlers and
// directly.
TEST(Simulator, TheCarelessLevelsPlayTheSameLogEitherWay) {
    // The second pair swaps the levels, so that each plays both as the human and as the computer.
    for (const auto& [human, computer] : {std::pair<std::string, std::string>{"beginner", "easy"},
                                          std::pair<std::string, std::string>{"easy", "beginner"}}) {
        SimOptions options;
        options.players = 4;
        options.matches = 2;
        options.seed = 12;
        options.human = HumanPolicy::Player;
        options.humanPlayer = human;
        options.computer = computer;
        options.check = true;
        const std::vector<std::string> byHandlers = runLogged(options);
        options.direct = true;
        EXPECT_EQ(runLogged(options), byHandlers);
        // Two empty logs would be equal too. Two matches of a single hand each would make 76
        // lines, 36 plays and a hand line and a match line apiece, so over 100 means at least
        // three hands.
        EXPECT_GT(byHandlers.size(), 100u);
    }
}

// The deal before is kept only where something reads it: a searching player in any seat, or the review;
// the running deal's record also for every player but the classic one and for the check, which replays it.
TEST(Simulator, KeepsTheDealBeforeAndTheRecordOnlyForTheirReaders) {
    // An empty partner or human leaves that option at its default; keeps and records are the
    // answers expected.
    struct Case {
        const char* what;
        int players;
        std::string computer, partner, human;
        bool review, check, keeps, records;
    };
    const Case cases[] = {
        {"classic players", 2, "classic", "", "", false, false, false, false},
        {"classic players, checked", 4, "classic", "", "", false, true, false, true},
        {"careless levels", 4, "beginner", "easy", "", false, false, false, true},
        {"a strong opponent", 2, "strong", "", "", false, false, true, true},
        {"an expert partner", 4, "classic", "expert", "", false, false, true, true},
        {"a strong human seat", 2, "classic", "", "strong", false, false, true, true},
        {"the review", 2, "classic", "", "", true, false, true, true},
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.players = c.players;
        options.computer = c.computer;
        // Assigning the empty string would give the optional a value, which is not the same as
        // having no partner.
        if (!c.partner.empty()) options.partner = c.partner;
        if (!c.human.empty()) {
            options.human = HumanPolicy::Player;
            options.humanPlayer = c.human;
        }
        options.review = c.review;
        options.check = c.check;
        for (const bool direct : {false, true}) {
            options.direct = direct;
            // No run is started: what is kept is already settled when the simulator is made.
            const Simulator simulator(options, std::make_unique<SeededRandom>(3), nullptr);
            EXPECT_EQ(simulator.keepsDealBefore(), c.keeps) << c.what << (direct ? ", direct" : "");
            EXPECT_EQ(simulator.keepsDealRecord(), c.records) << c.what << (direct ? ", direct" : "");
        }
    }
}

TEST(Simulator, TheStrongPlayerIsTimedWhereverItPlays) {
    SimOptions options;
    options.players = 4;
    options.matches = 1;
    // With four players the human sits in seat 4 and the partner in seat 2.
    options.human = HumanPolicy::Player;
    options.humanPlayer = "strong";
    options.partner = "strong";
    options.strongSettings = "rollouts=24,worlds=4";
    options.check = true;
    options.direct = true;
    Simulator simulator(options, std::make_unique<SeededRandom>(8), nullptr);
    std::string fault;
    ASSERT_EQ(simulator.run(fault), 0) << fault;
    const SimSummary& sum = simulator.summary();
    // Seats 2 and 4 make half of the plays.
    EXPECT_EQ(sum.decisions * 2, sum.plays);
    // The time taken cannot be foretold, so only its sign is checked.
    EXPECT_GE(sum.msP99, 0.0);
}

} // namespace
} // namespace ventora::sim
