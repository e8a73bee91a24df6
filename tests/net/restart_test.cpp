// The server killed with SIGKILL at random points of several matches and started again on the same
// journal: the persons rejoin with their tokens, and each finished table's log, read back from the
// journal, is the log of the same match played without interruption.
//   ventora_net_restart_test SERVER [--kills N] [--tables N] [--seed N]
#include "ai/strategy.h"
#include "ai/strong_player.h"
#include "net/table.h"
#include "tools/load/scripted_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <random>

using namespace ventora;
using namespace ventora::net;
using HumanPolicy = ventora::load::Policy;
using ventora::load::ScriptedPlayer;
using ventora::load::TableWish;

namespace {

// Counted from the last restart, for the matches still being played then.
constexpr int TimeLimitMs = 90000;

// Waits while running the event loop, which the scripted players need for their sockets and
// timers; a plain sleep would stop them. The condition is tested before the first pass, so one
// that already holds returns at once, and the answer is that of the last test.
bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    bool ok = done();
    while (!ok && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ok = done();
    }
    return ok;
}

// The server process with what must outlive it: the journal path and the port stay the same while
// process is replaced on each start.
struct Server {
    QString program, journal;
    int port = 0;
    std::unique_ptr<QProcess> process;

    bool start() {
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The limits are raised because the clients all connect from one address and would
        // otherwise be held back as a crowd.
        process->start(program, {"--port", QString::number(port), "--journal", journal, "--max-per-address",
                                 "1000", "--rate", "1000", "--burst", "1000"});
        QByteArray out;
        const bool up = waitUntil(
            [&] {
                // Output may arrive in pieces, so it is gathered until a whole line is there. A
                // process that has ended also stops the wait, and the missing text then makes
                // start fail.
                out += process->readAllStandardOutput();
                return out.contains('\n') || process->state() == QProcess::NotRunning;
            },
            10000);
        const int colon = static_cast<int>(out.lastIndexOf(':'));
        if (!up || !out.startsWith("listening on ws://") || colon < 0) return false;
        // The number after the last colon is the port, so a line ending in ":4567" gives 4567. It
        // is kept for the next start, so the clients find the server again at the same address.
        port = out.mid(colon + 1).trimmed().toInt();
        return true;
    }
    void kill() {
        process->kill(); // SIGKILL: no chance to close anything
        // The old process must be gone before the next one takes over its port and journal.
        process->waitForFinished(5000);
    }
};

// The same table played in this process without interruption: persons choose as the scripted ones do.
std::string uninterrupted(const TableWish& w, HumanPolicy policy) {
    TableSettings settings;
    settings.players = w.players;
    settings.target = w.target;
    // The code, names and tokens are made up here, so the comparison relies on the log not
    // depending on the code or the tokens.
    Table t("ACEF-HJKM-NPRT", settings);
    for (int seat = 1; seat <= w.people; ++seat)
        t.apply({{"e", "seat"}, {"seat", seat}, {"name", "P"}, {"token", QString(64, 'a')}}, nullptr);
    for (int k = 0; k < w.matches; ++k) {
        // Matches are numbered on from firstMatch: two matches from 101 are 101 and 102.
        t.apply({{"e", "start"}, {"match", w.firstMatch + k}}, nullptr);
        while (t.matchRunning()) {
            // There is no move to choose between hands, so this comes before the seat to move is
            // asked for.
            if (t.betweenHands()) {
                t.apply({{"e", "next"}}, nullptr);
                continue;
            }
            const int seat = t.seatToMove();
            const PlayerView v = PlayerView::of(t.state(), seat);
            const bool person = seat <= w.people;
            // Seats 1 to people are persons and the rest computers. A person under the Ai policy
            // chooses as a computer does, so only the First policy needs a branch. Both ways must
            // give the same move for the same view, or the logs could not agree.
            const Move m = person && policy == HumanPolicy::First ? LegalMoves(v).front()
                                                                  : MoveOf(ChooseComputerMove(v));
            t.apply({{"e", "play"},
                     {"seat", seat},
                     {"pos", m.HandPos},
                     {"option", m.OptionIdx},
                     {"card", t.state().Hands[seat][m.HandPos]}},
                    nullptr);
        }
    }
    return t.log();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ventora_net_restart_test SERVER [--kills N] [--tables N] [--seed N]\n");
        return 2;
    }
    auto option = [&](const QString& name, int fallback) {
        // An absent option gives -1 and index 0 is the program itself, so neither counts; an
        // option with no value after it falls back too.
        const int i = static_cast<int>(args.indexOf(name));
        return i > 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
    };
    const int kills = option("--kills", 4), tables = option("--tables", 6), seed = option("--seed", 1);
    QTemporaryDir dir;
    // Port 0 asks for any free port; start then puts the real one in its place.
    Server server{args[1], dir.filePath("journal.sqlite"), 0, nullptr};
    if (!server.start()) {
        std::fprintf(stderr, "FAIL: the server did not start\n");
        return 1;
    }
    const QUrl url(QString("ws://127.0.0.1:%1").arg(server.port));

    std::vector<std::unique_ptr<ScriptedPlayer>> players;
    std::vector<std::pair<TableWish, HumanPolicy>> wishes;
    std::vector<ScriptedPlayer*> hosts;
    for (int t = 0; t < tables; ++t) {
        TableWish w;
        // The remainders mix the kinds of table. With seed 1, table 0 has two players, two matches
        // from 101 and the First policy; table 3 has four players, two matches from 131 and the Ai
        // policy. Match numbers ten apart leave room for the second match.
        w.players = t % 2 ? 4 : 2;
        w.people = 2;
        w.matches = t % 3 == 0 ? 2 : 1;
        w.firstMatch = 100 * seed + 10 * t + 1;
        w.turnTimeout = 600; // the computer must never play for a person here: he is back long before
        const HumanPolicy policy = t % 4 < 2 ? HumanPolicy::First : HumanPolicy::Ai;
        // wishes and hosts are filled in step, so index t means the same table in both when the
        // logs are compared.
        wishes.emplace_back(w, policy);
        auto host = std::make_unique<ScriptedPlayer>(url, w, policy, 1);
        auto guest = std::make_unique<ScriptedPlayer>(url, w, policy, 2);
        ScriptedPlayer* h = host.get();
        ScriptedPlayer* g = guest.get();
        // The guest needs the table code, which the host has only once seated. The connection is
        // made before host() is called so that the signal is not missed.
        QObject::connect(h, &ScriptedPlayer::seated, g, [h, g] { g->join(h->code()); });
        hosts.push_back(h);
        players.push_back(std::move(host));
        players.push_back(std::move(guest));
        h->host();
    }
    auto allDone = [&] {
        for (auto& p : players)
            if (!p->done()) return false;
        return true;
    };
    // Kills begin once the persons have their seats, since rejoining takes a seat and its token.
    if (!waitUntil(
            [&] {
                for (auto& p : players)
                    if (!p->seat()) return false;
                return true;
            },
            10000)) {
        std::fprintf(stderr, "FAIL: not every person was seated\n");
        return 1;
    }
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    int killed = 0;
    for (; killed < kills && !allDone(); ++killed) {
        // Waits 150 to 749 ms, less if the matches end first. The seed fixes the delays, but the
        // point the play has reached also depends on the speed of the machine.
        waitUntil(allDone, 150 + static_cast<int>(random() % 600));
        // A kill after the last match would interrupt nothing, so it is neither made nor counted.
        if (allDone()) break;
        server.kill();
        if (!server.start()) {
            std::fprintf(stderr, "FAIL: the server did not start again on its journal\n");
            return 1;
        }
    }
    if (!waitUntil(allDone, TimeLimitMs)) {
        std::fprintf(stderr, "FAIL: the matches did not end in time\n");
        return 1;
    }
    int errors = 0;
    // Summed before stop(), so that nothing caused by the closing is counted.
    for (auto& p : players) errors += p->errors() + p->races(); // no turn may time out here
    for (auto& p : players) p->stop();
    // The condition is never true: this just runs the event loop for 300 ms so that the
    // connections can close.
    waitUntil([] { return false; }, 300);
    // An orderly end this time, and exit code 0 is required. The process is gone before its
    // journal is read below.
    server.process->terminate();
    if (!server.process->waitForFinished(10000) || server.process->exitCode() != 0) {
        std::fprintf(stderr, "FAIL: SIGTERM did not end the server cleanly\n");
        return 1;
    }
    int failures = 0;
    for (int t = 0; t < tables; ++t) {
        QProcess print;
        // The same program, run once for each table, prints the log it reads back from the
        // journal.
        print.start(server.program, {"--journal", server.journal, "--print-log", hosts[t]->code()});
        print.waitForFinished(10000);
        const std::string log = print.readAllStandardOutput().toStdString();
        const std::string expected = uninterrupted(wishes[t].first, wishes[t].second);
        // An empty log fails even if the expected one were empty as well, so a table that was not
        // found cannot pass.
        if (log != expected || log.empty()) {
            ++failures;
            std::fprintf(stderr, "FAIL: table %d (%s): its log differs from the uninterrupted match's\n", t,
                         qPrintable(hosts[t]->code()));
        }
    }
    std::printf("tables %d, kills %d, client errors %d, logs differing %d\n", tables, killed, errors,
                failures);
    // A run without a kill fails too, since it would have shown nothing about restarting.
    return failures == 0 && errors == 0 && killed > 0 ? 0 : 1;
}
