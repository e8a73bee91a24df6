// ventora-sim run as a program, the way a user or a script runs it: its exit statuses, its messages and
// its output files, with standard output captured, full or closed, and with signals. The program under
// test is the one built here, or the one named by the environment variable VENTORA_SIM.

#include "game/card_names.h"
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

enum class Stdout { Captured, Full, Closed, Given };

struct Outcome {
    int status = -1; // the exit status, or 128 + the signal that ended it, as a shell shows it
    std::string out, err;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A deck file's worth of cards 1..40, spread by a small generator.
std::string deckText(int values) {
    std::string text;
    unsigned state = 12345;
    for (int i = 0; i < values; ++i) {
        state = state * 1103515245u + 12345u;
        text += std::to_string((state >> 16) % 40 + 1) + (i % 20 == 19 ? "\n" : " ");
    }
    return text;
}

// A summary without its last line, the speed, which differs from run to run.
std::string withoutSpeed(const std::string& summary) {
    return summary.substr(0, summary.find("hands per second"));
}

int shellStatus(int waitStatus) {
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

class SimCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "ventora-sim-XXXXXX";
        ASSERT_TRUE(::mkdtemp(pattern.data())) << std::strerror(errno);
        dir_ = pattern;
        const char* chosen = std::getenv("VENTORA_SIM");
        sim_ = chosen && *chosen ? chosen : VENTORA_SIM_PATH;
        std::signal(SIGPIPE, SIG_IGN); // a pipe to a program that has ended must not end the test
    }
    void TearDown() override {
        // A program that a failed test left running is ended, not left behind.
        for (pid_t pid : running_)
            if (::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Starts ventora-sim in the test's directory, standard error and (unless told otherwise) standard
    // output going to files, with the stop signals at their defaults whatever the test runner set, and
    // with fileSizeLimit_ as its limit on the size of a file it writes.
    pid_t start(const std::vector<std::string>& args, Stdout out = Stdout::Captured, int stdinFd = -1,
                int stdoutFd = -1) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addchdir_np(&files, dir_.c_str());
        if (stdinFd >= 0)
            posix_spawn_file_actions_adddup2(&files, stdinFd, STDIN_FILENO);
        else
            posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        switch (stdoutFd >= 0 ? Stdout::Given : out) {
        case Stdout::Given:
            posix_spawn_file_actions_adddup2(&files, stdoutFd, STDOUT_FILENO);
            break;
        case Stdout::Captured:
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, path("stdout").c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        case Stdout::Full:
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        case Stdout::Closed:
            posix_spawn_file_actions_addclose(&files, STDOUT_FILENO);
            break;
        }
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, path("stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        for (int s : {SIGHUP, SIGINT, SIGTERM, SIGUSR1, SIGPIPE, SIGXFSZ}) sigaddset(&defaults, s);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        std::vector<std::string> all = {sim_};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        // The child inherits the limit; this process keeps it only for the moment of the spawn.
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        struct rlimit lowered = limit;
        lowered.rlim_cur = std::min(limit.rlim_max, fileSizeLimit_);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        const int error = posix_spawn(&pid, sim_.c_str(), &files, &attributes, argv.data(), environ);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        EXPECT_EQ(error, 0) << "cannot start " << sim_ << ": " << std::strerror(error);
        if (error != 0) return -1;
        running_.push_back(pid);
        return pid;
    }

    Outcome finish(pid_t pid) {
        Outcome o;
        int waitStatus = 0;
        if (pid > 0 && ::waitpid(pid, &waitStatus, 0) == pid) o.status = shellStatus(waitStatus);
        std::erase(running_, pid);
        o.out = readFile(path("stdout"));
        o.err = readFile(path("stderr"));
        return o;
    }

    Outcome run(const std::vector<std::string>& args, Stdout out = Stdout::Captured) {
        return finish(start(args, out));
    }

    // As finish, but a program still running after the time given is killed and reported (status -1),
    // so that a program that hangs fails the test instead of stopping it.
    Outcome finishWithin(pid_t pid, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        int waitStatus = 0;
        while (pid > 0 && ::waitpid(pid, &waitStatus, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "still running after " << limit.count() << " ms";
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                std::erase(running_, pid);
                return Outcome{};
            }
            ::usleep(2000);
        }
        Outcome o = finish(-1);
        o.status = shellStatus(waitStatus);
        std::erase(running_, pid);
        return o;
    }

    std::string dir_, sim_;
    std::vector<pid_t> running_;
    rlim_t fileSizeLimit_ = RLIM_INFINITY;
};

// Lost output is an error that names the output and the system's reason, with status 4; a log file
// keeps whole lines only.
TEST_F(SimCommand, OutputThatCannotBeWrittenEndsTheRunWithStatus4) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        Stdout out;
        const char* names;
        int error;
        rlim_t fileSizeLimit = RLIM_INFINITY;
    } cases[] = {
        {"log that cannot be created",
         {"play", "--matches", "3", "--log", "no/such/dir.log"},
         Stdout::Captured,
         "the log file no/such/dir.log",
         ENOENT},
        {"log over the file size limit",
         {"play", "--matches", "100", "--log", "limited.log"},
         Stdout::Captured,
         "the log file limited.log",
         EFBIG,
         100'000},
        {"log to a full device",
         {"play", "--matches", "3", "--log", "/dev/full"},
         Stdout::Captured,
         "/dev/full",
         ENOSPC},
        {"summary to a full standard output",
         {"play", "--matches", "3"},
         Stdout::Full,
         "standard output",
         ENOSPC},
        {"log to a full standard output",
         {"play", "--matches", "3", "--log", "-"},
         Stdout::Full,
         "standard output",
         ENOSPC},
        {"log to a closed standard output",
         {"play", "--matches", "3", "--log", "-"},
         Stdout::Closed,
         "standard output",
         EBADF},
        {"summary to a closed standard output",
         {"play", "--matches", "3"},
         Stdout::Closed,
         "standard output",
         EBADF},
        {"summary to a closed standard output beside a log file",
         {"play", "--matches", "3", "--log", "file.log"},
         Stdout::Closed,
         "standard output",
         EBADF},
        {"usage to a closed standard output", {"--help"}, Stdout::Closed, "standard output", EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fileSizeLimit_ = c.fileSizeLimit;
        const Outcome o = run(c.args, c.out);
        fileSizeLimit_ = RLIM_INFINITY;
        EXPECT_EQ(o.status, 4) << o.err;
        EXPECT_TRUE(contains(o.err, c.names)) << o.err;
        EXPECT_TRUE(contains(o.err, std::strerror(c.error))) << o.err;
    }
    const std::string limited = readFile(path("limited.log"));
    EXPECT_GT(limited.size(), 50'000u);
    EXPECT_LE(limited.size(), 100'000u);
    EXPECT_EQ(limited.back(), '\n') << "the line the limit cut is taken back";
    // With standard output closed the log file keeps the log alone, not the summary.
    const std::string log = readFile(path("file.log"));
    EXPECT_FALSE(contains(log, "matches "))
        << log.substr(log.size() - std::min<std::size_t>(200, log.size()));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), std::count(log.begin(), log.end(), '}'))
        << "every line is a whole object";
}

TEST_F(SimCommand, ArgumentsAreTakenOnlyAsMeant) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message; // on standard error
    } cases[] = {
        {{"play", "--seed", "1", "--log", "--check"}, 2, "--log needs a value, not the option '--check'"},
        {{"play", "--log"}, 2, "--log needs a value"},
        {{"play", "--log="}, 2, "--log needs a value"},
        {{"play", "--deck=--check"}, 2, "--deck needs a value, not the option '--check'"},
        {{"play", "--frobnicate", "1"}, 2, "unknown argument '--frobnicate'"},
        {{"play", "extra"}, 2, "unknown argument 'extra'"},
        {{"deal"}, 2, "unknown command 'deal'"},
        {{}, 2, "the command 'play' is missing"},
        {{"play", "--players", "2", "--players", "4"}, 2, "--players is given twice"},
        {{"play", "--players=2", "--players", "2"}, 2, "--players is given twice"},
        {{"play", "--check", "--check"}, 2, "--check is given twice"},
        {{"play", "--check=yes"}, 2, "--check takes no value"},
        {{"play", "--players", "3"}, 2, "bad value '3' for --players"},
        {{"play", "--target=12"}, 2, "bad value '12' for --target"},
        {{"play", "--human", "nobody"}, 2, "bad value 'nobody' for --human"},
        {{"play", "--matches", "0"}, 2, "bad value '0' for --matches"},
        {{"play", "--seed", "-1"}, 2, "bad value '-1' for --seed"},
        {{"play", "--strong", "rollouts=200000000"},
         2,
         "--strong: bad strong player setting 'rollouts=200000000': rollouts takes a whole number 1..100000"},
        {{"play", "--strong", "worlds=2000000000"},
         2,
         "'worlds=2000000000': worlds takes a whole number 1..10000"},
        {{"play", "--strong", "rollouts=100,"}, 2, "--strong: bad strong player setting '': an empty item"},
        {{"play", "--strong", "rollouts=100,rollouts=5"}, 2, "'rollouts=5': rollouts is given twice"},
        {{"play", "--strong", "rollouts=100,speed=9,depth=1"}, 2, "'speed=9': unknown key"},
        {{"play", "--strong=read=maybe"}, 2, "'read=maybe': read takes soft, on or off"},
        {{"play", "--strong", "readfrom=101"}, 2, "'readfrom=101': readfrom takes a whole number 0..100"},
        {{"play", "--expert", "rollouts=100,rollouts=5"},
         2,
         "--expert: bad strong player setting 'rollouts=5': rollouts is given twice"},
        {{"play", "--reasoning"}, 2, "--reasoning needs --log"},
        {{"play", "--log", "-", "--reasoning=yes"}, 2, "--reasoning takes no value"},
        {{"play", "--log", "-", "--language", "en"}, 2, "--language needs --reasoning"},
        {{"play", "--log", "-", "--reasoning", "--language", "fr"}, 2, "bad value 'fr' for --language"},
        {{"play", "--log", "-", "--reasoning", "--language"}, 2, "--language needs a value"},
        {{"play", "--review"}, 2, "--review needs --log"},
        {{"play", "--rules", "scopone"},
         2,
         "bad value 'scopone' for --rules: the house rule 'scopone' needs four players"},
        {{"play", "--players", "2", "--rules", "napola,scientifico"},
         2,
         "the house rule 'scientifico' needs four players"},
        {{"play", "--rules", "scientifico,scopone", "--players", "4"},
         2,
         "'scopone' and 'scientifico' exclude each other"},
        {{"play", "--players", "4", "--rules", "scopone,scopone"},
         2,
         "the house rule 'scopone' is given twice"},
        {{"play", "--review=yes", "--log", "-"}, 2, "--review takes no value"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        SCOPED_TRACE(o.err);
        EXPECT_EQ(o.status, c.status);
        EXPECT_TRUE(contains(o.err, c.message));
        EXPECT_TRUE(contains(o.err, "usage: ventora-sim play"));
    }
    EXPECT_NE(::access(path("--check").c_str(), F_OK), 0) << "a log file named after the option was written";

    const Outcome inlineValues = run({"play", "--players=4", "--matches=2", "--seed=1", "--human=random"});
    EXPECT_EQ(inlineValues.status, 0) << inlineValues.err;
    EXPECT_TRUE(contains(inlineValues.out, "matches 2\n")) << inlineValues.out;
    const Outcome separateValues =
        run({"play", "--players", "4", "--matches", "2", "--seed", "1", "--human", "random"});
    EXPECT_EQ(withoutSpeed(inlineValues.out), withoutSpeed(separateValues.out));

    for (const std::vector<std::string>& help : {std::vector<std::string>{"--help"},
                                                 {"play", "--help"},
                                                 {"-h"},
                                                 {"play", "--players", "3", "--help"}}) {
        const Outcome o = run(help);
        EXPECT_EQ(o.status, 0) << help.back();
        EXPECT_EQ(o.out.rfind("usage: ventora-sim play", 0), 0u) << o.out;
        EXPECT_EQ(o.err, "");
    }
}

// A deck that cannot be read, or holds something that is no card, is a bad argument (status 2) with the
// reason; a short deck is used up (status 3).
TEST_F(SimCommand, DeckFilesThatCannotServeSayWhy) {
    ::mkdir(path("a directory").c_str(), 0755);
    writeFile(path("short.deck"), "1 2 3 4 5 6 7 8 9 10\n11 12 13");
    writeFile(path("41.deck"), "1 2 41 3");
    writeFile(path("zero.deck"), "0");
    const struct {
        std::string deck;
        int status;
        std::string message;
    } cases[] = {
        {"a directory", 2, "cannot read the deck file a directory: " + std::string(std::strerror(EISDIR))},
        {"missing.deck", 2, "cannot open the deck file missing.deck: " + std::string(std::strerror(ENOENT))},
        // Opens, but reading its first bytes fails: an unreadable stream, not an empty one.
        {"/proc/self/mem", 2, "cannot read the deck file /proc/self/mem: " + std::string(std::strerror(EIO))},
        {"41.deck", 2, "the deck file 41.deck holds \"41\" as value 3 (byte 5), not a card 1..40"},
        {"zero.deck", 2, "holds \"0\" as value 1 (byte 1)"},
        {"short.deck", 3, "deck file used up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        const Outcome o = run({"play", "--deck", c.deck});
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_TRUE(contains(o.err, c.message)) << o.err;
    }
}

// A bad value is shown short, escaped and with its place, whatever bytes it holds.
TEST_F(SimCommand, BadDeckValuesAreShownShortAndEscaped) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"1 2 \x1b[2J\x1b[H 3", "holds \"\\x1b[2J\\x1b[H\" as value 3 (byte 5)"},
        {std::string("1\n\n7 ab\0cd 3", 11), "holds \"ab\\x00cd\" as value 3 (byte 6)"},
        {"5 " + std::string(10'000'000, 'x'),
         "holds \"" + std::string(32, 'x') + "\"... as value 2 (byte 3)"},
        {"5 \"\\\xff", "holds \"\\\"\\\\\\xff\" as value 2 (byte 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        writeFile(path("bad.deck"), c.bytes);
        const Outcome o = run({"play", "--deck", "bad.deck"});
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(contains(o.err, c.shown)) << o.err;
        EXPECT_LT(o.err.size(), 200u);
        EXPECT_TRUE(std::all_of(o.err.begin(), o.err.end(), [](unsigned char ch) {
            return ch == '\n' || (ch >= 0x20 && ch < 0x7f);
        })) << "raw bytes echoed";
    }
}

// Argument values and file names reach a message escaped and cut short, whatever bytes they hold.
TEST_F(SimCommand, ArgumentsAndFileNamesAreShownShortAndEscaped) {
    const std::string huge(100'000, 'v');
    const std::string shownHuge = "'" + std::string(80, 'v') + "'...";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string shown;
    } cases[] = {
        {{"play", "--human", "\x1b]0;owned\x07"}, 2, "bad value '\\x1b]0;owned\\x07' for --human"},
        {{"play", "--players", huge}, 2, "bad value " + shownHuge + " for --players"},
        {{"play", "--x\x1b[2J"}, 2, "unknown argument '--x\\x1b[2J'"},
        {{"play", huge}, 2, "unknown argument " + shownHuge},
        {{"\x9b" + huge}, 2, "unknown command '\\x9b" + std::string(79, 'v') + "'..."},
        {{"play", "--strong", "read=\x1b[2J" + huge},
         2,
         "'read=\\x1b[2J" + std::string(23, 'v') + "'...: read takes"},
        {{"play", "--deck", "\x1b[31m.deck"}, 2, "cannot open the deck file \\x1b[31m.deck: "},
        {{"play", "--deck", huge}, 2, "cannot open the deck file " + std::string(80, 'v') + "...: "},
        {{"play", "--log", "no/\x1b[31m.log"}, 4, "cannot create the log file no/\\x1b[31m.log: "},
        {{"play", "--log", "no/" + huge},
         4,
         "cannot create the log file no/" + std::string(77, 'v') + "...: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_TRUE(contains(o.err, c.shown)) << o.err;
        EXPECT_LT(o.err.size(), 1000u);
        EXPECT_TRUE(std::all_of(o.err.begin(), o.err.end(), [](unsigned char ch) {
            return ch == '\n' || (ch >= 0x20 && ch < 0x7f);
        })) << "raw bytes echoed";
    }
}

// The deck is read as the game draws: a stream whose end has not come yet is enough for the matches
// asked for, and the program ends without waiting for the rest.
TEST_F(SimCommand, DeckIsReadAsTheGameDraws) {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t pid =
        start({"play", "--deck", "/dev/stdin", "--matches", "2", "--human", "random", "--seed", "4"},
              Stdout::Captured, pipeFds[0]);
    ::close(pipeFds[0]);
    std::thread writer([fd = pipeFds[1]] {
        const std::string cards = deckText(200'000);
        for (std::size_t done = 0; done < cards.size();) {
            const ssize_t n = ::write(fd, cards.data() + done, cards.size() - done);
            if (n <= 0) return; // the program has ended and closed its end
            done += static_cast<std::size_t>(n);
        }
    });
    const Outcome o = finish(pid);
    ::close(pipeFds[1]); // only now: the program never saw the end of its deck
    writer.join();
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(contains(o.out, "matches 2\n")) << o.out;
}

// The log never overwrites the deck it is read from, whatever path names it.
TEST_F(SimCommand, LogThatWouldOverwriteTheDeckIsRefused) {
    const std::string deck = deckText(5000);
    writeFile(path("cards.deck"), deck);
    ::mkdir(path("sub").c_str(), 0755);
    ASSERT_EQ(::link(path("cards.deck").c_str(), path("hard.deck").c_str()), 0);
    ASSERT_EQ(::symlink("cards.deck", path("soft.deck").c_str()), 0);
    for (const char* log : {"cards.deck", "./cards.deck", "sub/../cards.deck", "hard.deck", "soft.deck"}) {
        SCOPED_TRACE(log);
        const Outcome o = run({"play", "--deck", "cards.deck", "--log", log});
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(contains(o.err, "the log would overwrite it")) << o.err;
        EXPECT_EQ(readFile(path("cards.deck")), deck);
    }
    // Standard output opened on the deck for appending, as `>> cards.deck` would.
    const int appended = ::open(path("cards.deck").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appended, 0);
    const Outcome toStdout =
        finish(start({"play", "--deck", "cards.deck", "--log", "-"}, Stdout::Given, -1, appended));
    ::close(appended);
    EXPECT_EQ(toStdout.status, 2);
    EXPECT_TRUE(contains(toStdout.err, "standard output is the deck file cards.deck")) << toStdout.err;
    EXPECT_EQ(readFile(path("cards.deck")), deck);
    // A FIFO as both: refused before it is opened, since opening it would wait for a writer.
    ASSERT_EQ(::mkfifo(path("cards.fifo").c_str(), 0644), 0);
    for (const char* log : {"cards.fifo", "./cards.fifo"}) {
        SCOPED_TRACE(log);
        const Outcome o =
            finishWithin(start({"play", "--deck", "cards.fifo", "--log", log}), std::chrono::seconds(20));
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(contains(o.err, "the log would overwrite it")) << o.err;
    }
    const Outcome other = run({"play", "--deck", "cards.deck", "--log", "other.log", "--matches", "1"});
    EXPECT_NE(other.status, 2) << other.err;
    EXPECT_EQ(readFile(path("cards.deck")), deck);
}

// --seed beside --deck still seeds the random human, so that such a run can be repeated exactly.
TEST_F(SimCommand, SeedBesideDeckSeedsTheRandomHuman) {
    writeFile(path("cards.deck"), deckText(20'000));
    auto logOf = [&](const char* seed) {
        const Outcome o =
            run({"play", "--deck", "cards.deck", "--human", "random", "--seed", seed, "--log", "-"});
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    };
    const std::string first = logOf("5");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(logOf("5"), first);
    EXPECT_NE(logOf("6"), first);
}

// Whole lines only: every line of a log is one object.
void expectWholeLines(const std::string& log) {
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n');
    std::istringstream lines(log);
    std::string line;
    for (long long count = 1; std::getline(lines, line); ++count)
        ASSERT_TRUE(line.size() > 2 && line.front() == '{' && line.back() == '}')
            << "line " << count << ": " << line;
}

// True while the process sleeps (its state in /proc is S), as it does when it waits for input.
bool sleeping(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t afterName = text.rfind(") ");
    return afterName != std::string::npos && text.compare(afterName + 2, 1, "S") == 0;
}

// Stopped by a signal, the program ends by it (status 128 + the signal) and its log ends with a whole
// line: in the middle of a run, and while it waits for more of a deck on a pipe that has gone quiet.
TEST_F(SimCommand, StoppedRunsLeaveWholeLines) {
    const struct {
        int signal;
        const char* log;
    } cases[] = {{SIGINT, "run.log"}, {SIGTERM, "-"}, {SIGHUP, "hup.log"}, {SIGUSR1, "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        const std::string logPath = std::string(c.log) == "-" ? path("stdout") : path(c.log);
        const pid_t pid = start({"play", "--matches", "1000000000", "--log", c.log});
        ASSERT_GT(pid, 0);
        struct stat st {};
        int waitStatus = 0;
        // Wait until the log is well under way, without ever taking the program's end for it.
        while (::stat(logPath.c_str(), &st) != 0 || st.st_size < 300'000) {
            ASSERT_EQ(::waitpid(pid, &waitStatus, WNOHANG), 0) << "ended before being stopped";
            ::usleep(2000);
        }
        ::kill(pid, c.signal);
        const Outcome o = finish(pid);
        EXPECT_EQ(o.status, 128 + c.signal) << o.err;
        expectWholeLines(readFile(logPath));
    }

    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const std::string someCards = deckText(300); // a hand or two, not a match
    ASSERT_EQ(::write(pipeFds[1], someCards.data(), someCards.size()), ssize_t(someCards.size()));
    const pid_t pid =
        start({"play", "--deck", "/dev/stdin", "--log", "quiet.log"}, Stdout::Captured, pipeFds[0]);
    ASSERT_GT(pid, 0);
    // Wait until it has read every card there is and sleeps waiting for more.
    for (int unread = 1; unread > 0 || !sleeping(pid);) {
        int waitStatus = 0;
        ASSERT_EQ(::waitpid(pid, &waitStatus, WNOHANG), 0) << "ended before being stopped";
        ASSERT_EQ(::ioctl(pipeFds[0], FIONREAD, &unread), 0);
        ::usleep(2000);
    }
    ::kill(pid, SIGINT);
    const Outcome o = finish(pid);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_EQ(o.status, 128 + SIGINT) << o.err;
    expectWholeLines(readFile(path("quiet.log")));
}

// The processor time a running process has used so far, from /proc.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(") ") + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// A stop signal in the middle of a long decision of the strong player ends the run with the signal's
// status and whole log lines. With the largest budget, reading an opponent who never plays as the classic
// player, single decisions of this run take seconds of processor time (in its first hand's last deal two
// take about 8 and 12 in the default build, from 3.4 seconds on). That the stop drops the search itself
// is tested in-process, with the strong player.
TEST_F(SimCommand, StopSignalEndsADecisionInProgress) {
    const pid_t pid =
        start({"play", "--players", "4", "--human", "first", "--partner", "classic", "--computer", "strong",
               "--strong", "rollouts=100000,worlds=10000,attempts=1000", "--seed", "3", "--log", "long.log"});
    ASSERT_GT(pid, 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int waitStatus = 0;
    while (cpuSeconds(pid) < 6.0) {
        ASSERT_EQ(::waitpid(pid, &waitStatus, WNOHANG), 0) << "ended before being stopped";
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "too slow to reach the long decisions";
        ::usleep(5000);
    }
    ::kill(pid, SIGTERM);
    const auto signalled = std::chrono::steady_clock::now();
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &waitStatus, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < signalled + std::chrono::seconds(60))
        ::usleep(2000);
    ASSERT_EQ(ended, pid) << "still deciding a minute after SIGTERM";
    std::erase(running_, pid);
    EXPECT_EQ(shellStatus(waitStatus), 128 + SIGTERM);
    expectWholeLines(readFile(path("long.log")));
}

} // namespace

namespace {

// The value of "name": in a log line, up to the next comma or brace.
std::string field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find("\"" + name + "\":");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 3;
    return line.substr(from, line.find_first_of(",}", from) - from);
}

// The strings of the "reasoning" array of a log line (they hold no quote or backslash).
std::vector<std::string> reasoningOf(const std::string& line) {
    std::vector<std::string> lines;
    const std::size_t at = line.find("\"reasoning\":[");
    if (at == std::string::npos) return lines;
    const std::size_t end = line.find(']', at);
    for (std::size_t open = line.find('"', at + 13); open < end; open = line.find('"', open + 1)) {
        const std::size_t close = line.find('"', open + 1);
        lines.push_back(line.substr(open + 1, close - open - 1));
        open = close;
    }
    return lines;
}

bool namesCard(const std::string& text, int card) {
    for (int language : {ventora::Italian, ventora::English}) {
        const std::string name = ventora::CardName(static_cast<ventora::Card>(card), language);
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
    }
    return false;
}

} // namespace

// With --reasoning every computer play carries the text the panel shows while the hand runs, and that
// text names no card that was hidden at that moment: every card played later in the same hand was then
// in a hand or in the deck. Only the log is read.
TEST_F(SimCommand, ReasoningInTheLogNamesNoCardStillHidden) {
    const std::vector<std::vector<std::string>> runs = {
        {"--players", "2", "--matches", "3", "--seed", "21"},
        {"--players", "4", "--matches", "2", "--seed", "22", "--human", "random", "--language", "en"},
        {"--players", "2", "--matches", "1", "--seed", "23", "--computer", "strong", "--strong",
         "rollouts=24,worlds=4", "--direct"},
        {"--players", "4", "--matches", "1", "--seed", "24", "--computer", "strong", "--strong",
         "rollouts=24,worlds=4", "--language", "it"},
    };
    for (const std::vector<std::string>& extra : runs) {
        std::vector<std::string> args = {"play", "--log", "-", "--reasoning"};
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome o = run(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const int human = extra[1] == "4" ? 4 : 2;
        const std::string took = extra.back() == "en" ? "It " : "Ha ";
        // Every play line of each hand, in order.
        std::vector<std::vector<std::string>> hands;
        std::string hand;
        std::istringstream lines(o.out);
        for (std::string line; std::getline(lines, line);) {
            if (field(line, "type") != "\"play\"") continue;
            const std::string which = field(line, "match") + "/" + field(line, "hand");
            if (which != hand) hands.emplace_back();
            hand = which;
            hands.back().push_back(line);
        }
        int told = 0;
        for (const std::vector<std::string>& plays : hands)
            for (std::size_t i = 0; i < plays.size(); ++i) {
                const std::vector<std::string> text = reasoningOf(plays[i]);
                const bool computer = std::stoi(field(plays[i], "player")) != human;
                ASSERT_EQ(!text.empty(), computer) << plays[i];
                if (!computer) continue;
                ++told;
                EXPECT_EQ(text.front().rfind(took, 0), 0u) << text.front();
                EXPECT_TRUE(namesCard(text.front(), std::stoi(field(plays[i], "card")))) << text.front();
                for (std::size_t later = i + 1; later < plays.size(); ++later) {
                    const int hidden = std::stoi(field(plays[later], "card"));
                    for (const std::string& t : text)
                        EXPECT_FALSE(namesCard(t, hidden)) << t << " / " << hidden;
                }
            }
        EXPECT_GT(told, 17) << "every computer play of at least one hand was told";
    }
}
