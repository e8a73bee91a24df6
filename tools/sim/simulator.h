#pragma once

#include "ai/player_registry.h"
#include "explain/public_play.h"
#include "play/game.h"
#include "tools/sim/log_writer.h"
#include "tools/sim/sim_options.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace ventora::sim {

// What a run of matches came to.
struct SimSummary {
    long long matches = 0, hands = 0, ties = 0, sweeps = 0, plays = 0;
    OneBased<long long, 2> wins{}, points{};
    double seconds = 0.0;
    long long decisions = 0;          // of a searching player (strong or expert), in any seat
    double msMean = 0.0, msP99 = 0.0; // its thinking time per decision
};

// A strategy that times every decision of the one it stands for.
class TimedStrategy final : public Strategy {
  public:
    explicit TimedStrategy(Strategy& inner) : inner_(inner) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return DecideWithin(v, why, DecisionBudget{});
    }
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override;
    bool Searches() const override { return inner_.Searches(); }
    void NewMatch() override { inner_.NewMatch(); }
    const std::vector<double>& milliseconds() const { return ms_; }

  private:
    Strategy& inner_;
    std::vector<double> ms_;
};

// A strategy that notes what the table shows as its seat is about to decide, so that the log can tell
// the play as the reasoning panel does.
class WatchedStrategy final : public Strategy {
  public:
    WatchedStrategy(Strategy& inner, PublicTable& before) : inner_(inner), before_(before) {}
    ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
        return DecideWithin(v, why, DecisionBudget{});
    }
    ComputerChoice DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                const DecisionBudget& budget) override {
        before_ = PublicTableOf(v);
        return inner_.DecideWithin(v, why, budget);
    }
    bool Searches() const override { return inner_.Searches(); }
    void NewMatch() override { inner_.NewMatch(); }

  private:
    Strategy& inner_;
    PublicTable& before_;
};

// Plays whole matches headless. By default through the same handlers and screen model as the window:
// the human's seat by the clicks a person makes, the computer players' moves confirmed with OK, the
// score button at the end of every hand, Yes to every question, New Game after a decided match. With
// direct set, through the rules and the playout alone, the human's seat making the moves its clicks
// would make. Either way it follows the game's events, which it counts and can write to a log as JSON
// lines; the two ways write the same log.
class Simulator final : public Person, public PlayListener {
  public:
    Simulator(const SimOptions& options, std::unique_ptr<RandomSource> deck, LogWriter* log);

    // Plays until options.matches matches are decided. Returns 0, or 1 after a consistency fault (with
    // fault describing it). A fixed deck that runs out throws SequenceUsedUp.
    int run(std::string& fault);

    // The steps of run, for benchmarks: set the options and start the first match; play one hand to its
    // score (false after a fault); then start the next hand, or the next match after a decided one.
    void startFirstMatch();
    bool playHand(std::string& fault);
    void startNext();
    const SimSummary& summary() const { return summary_; }
    // Whether each deal is kept once the next is dealt, for a seat or the review that reads it.
    bool keepsDealBefore() const { return game_.S.KeepLastDeal; }
    bool keepsDealRecord() const { return game_.S.KeepDealRecord; }

    void showScoreDialog() override {}
    void showScoreHistory() override {}
    void showAbout() override {}
    Answer ask(const std::string&) override { return Answer::Yes; }
    void message(const std::string&) override {}
    void closeMainWindow() override {}
    void openHelp() override {}
    std::optional<Rgb> pickColour(Rgb) override { return std::nullopt; }

    void onPlay(const PlayRecord& play) override;
    void onHandScored(const HandScore& score) override;
    void onMatchResult(const MatchRecord& result) override;

  private:
    // How many clicks on which card the human's policy makes, right after his options are listed.
    std::pair<int, int> humanClicks();
    // The human's clicks of his turn and his OK.
    void playHumanTurn();
    bool playHandByHandlers(std::string& fault);
    bool playHandDirectly(std::string& fault);
    // A direct hand's plays when nothing watches between them: no human clicks, review, log or check.
    void playUnwatchedPlays();
    bool checkAfter(const char* what, std::string& fault) {
        return !options_.check || consistent(what, fault);
    }
    bool consistent(const char* what, std::string& fault);
    void writeLine();
    void writePlay(const PlayRecord& play);
    void writeReasoning(const PlayRecord& play);
    void writeReview();

    SimOptions options_;
    LogWriter* log_;
    // The computer player named name, made on first use and shared by every seat that plays it; a player
    // that searches is timed.
    Strategy& playerNamed(const std::string& name);
    void newMatch();

    Game game_;
    std::vector<std::unique_ptr<Strategy>> made_;
    std::vector<std::pair<std::string, Strategy*>> named_;
    std::vector<TimedStrategy*> timed_;
    // With --reasoning: every computer seat watched, and the table its last decision saw.
    std::vector<std::unique_ptr<WatchedStrategy>> watched_;
    PublicTable before_;
    StrongStrategy reviewer_; // of its own, so that reviewing changes no seat's play
    std::mt19937_64 humanRandom_;
    SimSummary summary_;
    long long match_ = 1;
    bool matchDecided_ = false;
    bool unwatched_ = false; // a direct hand's plays go by without a look: playUnwatchedPlays
    std::string line_;
};

// The move that clicking hand position b n times (n >= 1) and then OK makes, right after the options of
// the player to move are listed: the n-th capture of that card, cycling, or the card laid down.
Move ClickedMove(const GameState& s, int b, int n);

// Writes the summary, one figure a line.
void printSummary(const SimSummary& summary, std::FILE* out);

} // namespace ventora::sim
