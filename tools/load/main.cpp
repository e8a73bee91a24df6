// ventora-load: plays whole matches at many tables of a server on this machine, as scripted persons,
// and reports the throughput and the latency from a move sent to the next view received.
#include "tools/load/scripted_player.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

using namespace ventora::load;

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "ventora-load: %s\n", qPrintable(message));
    return 2;
}

// Works on a copy because nth_element reorders it. The rank is rounded down: of 10 samples, pct 99
// gives 9 * 99 / 100 = 8, the ninth smallest, and pct 50 gives the fifth. The early return for no
// samples also keeps size() - 1 from wrapping.
double percentile(std::vector<double> v, int pct) {
    if (v.empty()) return 0.0;
    const auto k = static_cast<std::ptrdiff_t>((v.size() - 1) * static_cast<std::size_t>(pct) / 100);
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[static_cast<std::size_t>(k)];
}

// Apart from the name localhost, the host must be a literal address: QHostAddress does not look
// names up and stays null for them.
bool isLoopback(const QUrl& url) {
    if (url.host() == "localhost") return true;
    const QHostAddress a(url.host());
    return !a.isNull() && a.isLoopback();
}

} // namespace

// Runs the event loop twice: until every person has finished or the time limit strikes, then
// briefly for the leaves. All persons live on this one thread, so their callbacks change the
// shared counters without locks.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Each person holds a socket of his own, so many tables can exceed the soft limit on open
    // files; it may be raised as far as the hard limit.
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
    }
    QCommandLineParser p;
    p.setApplicationDescription("Plays whole matches at many tables of a ventora-server on this machine.");
    p.addHelpOption();
    p.addOptions({
        {"server", "The server, ws://127.0.0.1:PORT.", "URL"},
        {"tables", "Tables to play at once (1..20000).", "N", "10"},
        {"players", "Seats at each table: 2 or 4.", "N", "2"},
        {"people", "Seats taken by scripted persons (default every seat).", "N"},
        {"matches", "Matches each table plays (1..100).", "M", "1"},
        {"human", "How the persons play: ai (the table's hint), first or random.", "POLICY", "first"},
        {"computer", "The tables' computer player: classic, strong, or mixed (every other table strong).",
         "KIND", "classic"},
        {"target", "Points to win: 11, 16 or 21.", "N", "11"},
        {"first-match", "Play match numbers from N on (default: the server chooses).", "N", "0"},
        {"turn-timeout", "The tables' turn timeout in seconds.", "S", "30"},
        {"think", "Milliseconds a person takes over each move (default 0: at once).", "MS", "0"},
        {"time-limit", "Give up after this many seconds.", "S", "600"},
        {"seed", "Seed of the random persons.", "N", "1"},
        {"any-address", "Allow a server that is not on the loopback address (tests in network namespaces)."},
    });
    p.process(app);

    const QUrl url(p.value("server"));
    if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss"))
        return fail("--server needs a ws:// or wss:// URL");
    if (!p.isSet("any-address") && !isLoopback(url)) return fail("--server must be on the loopback address");
    // Prints its own message, so callers just return 2. The out value is written even when the
    // check fails and may be used only after true.
    auto intOf = [&](const char* name, int lo, int hi, int& out) {
        bool ok = false;
        out = p.value(name).toInt(&ok);
        if (!ok || out < lo || out > hi) {
            std::fprintf(stderr, "ventora-load: --%s must be from %d to %d\n", name, lo, hi);
            return false;
        }
        return true;
    };
    int tables = 0, timeLimit = 0, seed = 0;
    TableWish wish;
    if (!intOf("tables", 1, 20000, tables) || !intOf("players", 2, 4, wish.players) ||
        !intOf("matches", 1, 100, wish.matches) || !intOf("target", 11, 21, wish.target) ||
        !intOf("first-match", 0, 99999, wish.firstMatch) ||
        !intOf("turn-timeout", 1, 600, wish.turnTimeout) || !intOf("think", 0, 60000, wish.thinkMs) ||
        !intOf("time-limit", 1, 86400, timeLimit) || !intOf("seed", 0, 1 << 30, seed))
        return 2;
    if (wish.players == 3) return fail("--players is 2 or 4");
    // Has to follow the parsing of players, which is both the default and the upper bound here.
    // The option has no default text, so it is parsed only when given.
    wish.people = wish.players;
    if (p.isSet("people") && !intOf("people", 1, wish.players, wish.people)) return 2;
    const QString human = p.value("human");
    const Policy policy = human == "ai" ? Policy::Ai : human == "random" ? Policy::Random : Policy::First;
    if (human != "ai" && human != "first" && human != "random") return fail("--human is ai, first or random");
    const QString computer = p.value("computer");
    if (computer != "classic" && computer != "strong" && computer != "mixed")
        return fail("--computer is classic, strong or mixed");

    std::vector<std::unique_ptr<ScriptedPlayer>> players;
    long long plays = 0;
    int finishedTables = 0, done = 0;
    const int total = tables * wish.people;
    QElapsedTimer clock;
    clock.start();
    auto check = [&] {
        if (done == total) app.quit();
    };
    for (int t = 0; t < tables; ++t) {
        TableWish w = wish;
        // Counting from 0, odd tables are strong: 5 mixed tables make 3 classic and 2 strong.
        w.computer = computer == "mixed" ? (t % 2 ? "strong" : "classic") : computer;
        // Steps of 4 per table leave room for the host at 0 and guests at 1 to 3, so persons of
        // one run get different seeds: seed 1, table 3, guest 2 has 7919 + 12 + 2 = 7933.
        auto hostPlayer = std::make_unique<ScriptedPlayer>(
            url, w, policy, static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(t) * 4);
        ScriptedPlayer* host = hostPlayer.get();
        // Only the host's frames are counted, so a move reported to several seats adds one.
        host->onFrame = [&plays](const QJsonObject& o) {
            if (o.value("type").toString() == "played") ++plays;
        };
        std::vector<ScriptedPlayer*> guests;
        for (int g = 1; g < w.people; ++g) {
            players.push_back(std::make_unique<ScriptedPlayer>(url, w, policy,
                                                               static_cast<std::uint64_t>(seed) * 7919 +
                                                                   static_cast<std::uint64_t>(t) * 4 + g));
            guests.push_back(players.back().get());
        }
        // Guests need the table code, so they connect only once the host is seated. The list is
        // copied here, before the host is added to it below, or he would join his own table.
        QObject::connect(host, &ScriptedPlayer::seated, host, [host, guests] {
            for (ScriptedPlayer* g : guests) g->join(host->code());
        });
        guests.push_back(host);
        // The loop's own pointers are captured by value, the counters by reference, as they
        // outlive both event loops. A person who gives up also emits finished, so the count still
        // reaches total, but a host who is not done() leaves finishedTables unchanged.
        for (ScriptedPlayer* pl : guests)
            QObject::connect(pl, &ScriptedPlayer::finished, pl, [&, pl, host] {
                ++done;
                if (pl == host && pl->done()) ++finishedTables;
                check();
            });
        players.push_back(std::move(hostPlayer));
        // Hosts arrive a few at a time, as people do, not all in one instant.
        QTimer::singleShot(t / 50, host, [host] { host->host(); });
    }
    QTimer::singleShot(timeLimit * 1000, &app, [&] {
        std::fprintf(stderr, "ventora-load: time limit reached\n");
        app.quit();
    });
    app.exec();
    // Read before the leave phase, so its 200 ms do not lower the rate; the floor of 1 ms keeps
    // the divisor above zero.
    const double seconds = std::max(1e-3, clock.elapsed() / 1000.0);
    for (auto& pl : players) pl->stop();
    // Let the leaves go out before the sockets close.
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();

    std::vector<double> latencies;
    long long errors = 0, matches = 0;
    int reconnects = 0, races = 0;
    for (auto& pl : players) {
        latencies.insert(latencies.end(), pl->latenciesMs().begin(), pl->latenciesMs().end());
        errors += pl->errors();
        reconnects += pl->reconnects();
        races += pl->races();
        // An unfinished person adds an error even if the server refused nothing, so a run cut
        // short by the time limit exits with 1. One who ran out of reconnects counts twice, here
        // and in errors().
        if (!pl->done()) ++errors;
        if (pl->errors() && !pl->lastError().isEmpty())
            std::fprintf(stderr, "ventora-load: table %s seat %d: %d errors, last %s\n",
                         qPrintable(pl->code()), pl->seat(), pl->errors(), qPrintable(pl->lastError()));
    }
    // Matches of unfinished tables are left out: 9 of 10 tables done with 3 matches each give 27.
    matches = static_cast<long long>(finishedTables) * wish.matches;
    std::printf("tables %d\n", tables);
    std::printf("matches %lld\n", matches);
    std::printf("moves per second %.0f\n", plays / seconds);
    std::printf("latency p50 ms %.1f\n", percentile(latencies, 50));
    std::printf("latency p99 ms %.1f\n", percentile(latencies, 99));
    std::printf("errors %lld\n", errors);
    std::printf("reconnects %d\n", reconnects);
    std::printf("late plays %d\n", races);
    std::printf("seconds %.1f\n", seconds);
    // Late plays and reconnects are reported but do not fail the run by themselves.
    return errors == 0 && finishedTables == tables ? 0 : 1;
}
