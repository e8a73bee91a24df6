// ventora-sim: plays whole matches without a window, for testing the game at scale and measuring it.
//
// Exit status: 0 done; 1 a consistency fault or an internal error; 2 bad arguments, or a deck file
// that cannot be read or holds something other than cards; 3 the deck file was used up; 4 the log or
// the summary could not be created or written. Stopped by SIGHUP, SIGINT, SIGTERM, SIGUSR1 or SIGUSR2
// while it logs, it ends by that signal after a whole line.

#include "game/shown_text.h"
#include "tools/sim/deck_stream.h"
#include "tools/sim/log_writer.h"
#include "tools/sim/simulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace ventora;
using namespace ventora::sim;

namespace {

enum Status { Done = 0, Fault = 1, BadArguments = 2, DeckUsedUp = 3, OutputFailed = 4 };

int complain(const std::string& message, bool withUsage = false) {
    std::fprintf(stderr, "ventora-sim: %s\n%s", message.c_str(), withUsage ? SimUsage : "");
    return BadArguments;
}

// Writes text to standard output, checked; returns false (after saying why) when it could not.
bool writeStdout(const std::string& text) {
    try {
        LogWriter out(STDOUT_FILENO, "standard output");
        out.write(text);
        out.flush();
        return true;
    } catch (const OutputError& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
        return false;
    }
}

std::string summaryText(const SimSummary& summary) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (!out) throw std::bad_alloc();
    printSummary(summary, out);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

// After a stop signal: the log's whole lines are written out, then the program ends by the signal.
void endIfStopped(LogWriter& log) {
    const int signal = LogWriter::stopSignal();
    if (!signal) return;
    try {
        log.close();
    } catch (const OutputError& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
    }
    LogWriter::endBySignal(signal);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The log is written from scratch, so it must never be the deck it reads: refused by path, and by
// device and inode for a link or another path to the same file, standard output included. deck is the
// deck's status, or null when it has none (a file that does not exist).
std::string logOverwritesDeck(const std::string& logFile, const std::string& deckFile,
                              const struct stat* deck) {
    struct stat log {};
    const bool exists =
        logFile == "-" ? ::fstat(STDOUT_FILENO, &log) == 0 : ::stat(logFile.c_str(), &log) == 0;
    if (logFile != deckFile && !(deck && exists && sameFile(*deck, log))) return {};
    const std::string where = logFile == "-" ? "standard output" : "the log file " + ShownText(logFile);
    return where + " is the deck file " + ShownText(deckFile) + ": the log would overwrite it";
}

// Checked before the deck is opened, since opening a FIFO waits for a writer that may never come, and
// again on the open deck, which a path may name differently by then.
std::string logOverwritesDeck(const SimOptions& o, int deckFd) {
    if (!o.logFile || !o.deckFile) return {};
    struct stat deck {};
    const bool known = deckFd >= 0 ? ::fstat(deckFd, &deck) == 0 : ::stat(o.deckFile->c_str(), &deck) == 0;
    return logOverwritesDeck(*o.logFile, *o.deckFile, known ? &deck : nullptr);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return complain(error, true);
    if (options->help) return writeStdout(SimUsage) ? Done : OutputFailed;

    // A log that outgrows the file size limit then fails its write (EFBIG) and is reported, rather than
    // the program being killed in the middle of a line.
    std::signal(SIGXFSZ, SIG_IGN);

    std::unique_ptr<RandomSource> deck;
    DeckStream* deckStream = nullptr;
    if (const std::string clash = logOverwritesDeck(*options, -1); !clash.empty()) return complain(clash);
    if (options->deckFile) {
        try {
            auto stream = std::make_unique<DeckStream>(*options->deckFile);
            deckStream = stream.get();
            deck = std::move(stream);
        } catch (const DeckError& e) {
            return complain(e.what());
        }
    } else if (options->seed) {
        deck = std::make_unique<SeededRandom>(*options->seed);
    } else {
        deck = makeClockRandom();
    }

    std::unique_ptr<LogWriter> log;
    const bool logToStdout = options->logFile && *options->logFile == "-";
    if (options->logFile) {
        if (deckStream)
            if (const std::string clash = logOverwritesDeck(*options, deckStream->fd()); !clash.empty())
                return complain(clash);
        try {
            log = logToStdout ? std::make_unique<LogWriter>(STDOUT_FILENO, "standard output")
                              : std::make_unique<LogWriter>(LogWriter::create(*options->logFile));
        } catch (const OutputError& e) {
            std::fprintf(stderr, "ventora-sim: %s\n", e.what());
            return OutputFailed;
        }
        LogWriter::stopOnSignals();
        if (deckStream) deckStream->onInterrupt([&log] { endIfStopped(*log); });
    }

    int status = Done;
    Simulator simulator(*options, std::move(deck), log.get());
    try {
        std::string fault;
        if (simulator.run(fault) != 0) {
            std::fprintf(stderr, "ventora-sim: consistency fault: %s\n", fault.c_str());
            status = Fault;
        }
    } catch (const SequenceUsedUp&) {
        std::fprintf(stderr, "ventora-sim: deck file used up\n");
        status = DeckUsedUp;
    } catch (const DeckError& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
        status = BadArguments;
    } catch (const OutputError& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
        status = OutputFailed;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
        status = Fault;
    }
    // The lines written before a fault are kept: they show how it came about.
    if (log) {
        try {
            log->close();
        } catch (const OutputError& e) {
            std::fprintf(stderr, "ventora-sim: %s\n", e.what());
            if (status == Done) status = OutputFailed;
        }
    }
    if (log) endIfStopped(*log);
    if (status == Done && !logToStdout && !writeStdout(summaryText(simulator.summary())))
        status = OutputFailed;
    return status;
}
