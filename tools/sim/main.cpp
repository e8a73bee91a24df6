// ventora-sim: plays whole matches without a window, for testing the game at scale and measuring it.

#include "tools/sim/simulator.h"

#include <cstdio>
#include <fstream>
#include <iostream>

using namespace ventora;
using namespace ventora::sim;

namespace {

// Reads the cards of a deck file (integers 1..40) as the generator values 0..39 that give them.
bool readDeck(const std::string& path, std::vector<int>& values, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the deck file " + path;
        return false;
    }
    std::string word;
    while (in >> word) {
        int card = 0;
        try {
            std::size_t used = 0;
            card = std::stoi(word, &used);
            if (used != word.size()) card = 0;
        } catch (const std::exception&) {
            card = 0;
        }
        if (card < 1 || card > 40) {
            error = "the deck file holds '" + word + "', not a card 1..40";
            return false;
        }
        values.push_back(card - 1);
    }
    return true;
}

int usage(const std::string& error) {
    std::fprintf(stderr, "ventora-sim: %s\n%s", error.c_str(), SimUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return usage(error);

    std::unique_ptr<RandomSource> deck;
    if (options->deckFile) {
        std::vector<int> values;
        if (!readDeck(*options->deckFile, values, error)) return usage(error);
        deck = std::make_unique<SequenceRandom>(std::move(values));
    } else if (options->seed) {
        deck = std::make_unique<SeededRandom>(*options->seed);
    } else {
        deck = makeClockRandom();
    }

    std::FILE* log = nullptr;
    const bool logToStdout = options->logFile && *options->logFile == "-";
    if (logToStdout)
        log = stdout;
    else if (options->logFile && !(log = std::fopen(options->logFile->c_str(), "w")))
        return usage("cannot write the log file " + *options->logFile);

    int status = 0;
    Simulator simulator(*options, std::move(deck), log);
    try {
        std::string fault;
        status = simulator.run(fault);
        if (status != 0) std::fprintf(stderr, "ventora-sim: consistency fault: %s\n", fault.c_str());
    } catch (const SequenceUsedUp&) {
        std::fprintf(stderr, "deck file used up\n");
        status = 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ventora-sim: %s\n", e.what());
        status = 1;
    }
    if (log && log != stdout) std::fclose(log);
    if (status == 0 && !logToStdout) printSummary(simulator.summary(), stdout);
    return status;
}
