#include "tools/sim/simulator.h"

#include "ai/computer_player.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "scoring/hand_score.h"
#include "scoring/match_end.h"
#include "scoring/primiera.h"

#include <chrono>

namespace ventora::sim {

namespace {

constexpr int MaxClicksPerHand = 1000; // a hand takes 36 plays; far more means the flow is stuck

std::uint64_t humanSeed(const SimOptions& o) {
    // The human's own generator, so that the deal does not depend on how the human plays.
    const std::uint64_t base =
        o.seed ? *o.seed
               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return base ^ 0x9e3779b97f4a7c15ull;
}

} // namespace

Simulator::Simulator(const SimOptions& options, std::unique_ptr<RandomSource> deck, LogWriter* log)
    : options_(options), log_(log), game_(*this, std::move(deck)), humanRandom_(humanSeed(options)) {
    if (log_) game_.listener = this;
}

bool Simulator::humanToMove() const {
    return PlayerToMove(game_.S) == game_.S.HumanPlayer();
}

void Simulator::clickCard(int position, int times) {
    for (int i = 0; i < times; ++i) HandCardClick(game_, position);
}

void Simulator::playHumanTurn() {
    GameState& s = game_.S;
    switch (options_.human) {
    case HumanPolicy::First:
        clickCard(1, 1);
        break;
    case HumanPolicy::Random: {
        const int position = 1 + static_cast<int>(humanRandom_() % s.CardsInHand);
        const int options = std::max(1, s.OptionCount[position]);
        clickCard(position, 1 + static_cast<int>(humanRandom_() % options));
        break;
    }
    case HumanPolicy::Ai: {
        const ComputerChoice choice = ChooseComputerMove(PlayerView::of(s, s.HumanPlayer()));
        int clicks = 1;
        if (choice.kind == ComputerChoice::Kind::Capture) {
            clicks = 0;
            for (int k = 1; k <= choice.OptionIdx; ++k)
                clicks += s.CaptureOptions[k].HandIdx == choice.HandPos;
        }
        clickCard(choice.HandPos, clicks);
        break;
    }
    }
    BitBtn1Click(game_);
}

bool Simulator::checkAfter(const char* what, std::string& fault) {
    if (!options_.check) return true;
    const std::string faults = CheckConsistency(game_.S);
    if (faults.empty()) return true;
    fault = "match " + std::to_string(match_) + ", hand " + std::to_string(game_.S.HandsPlayed + 1) + ", " +
            what + " " + std::to_string(summary_.plays) + ": " + faults;
    return false;
}

void Simulator::startFirstMatch() {
    Game& g = game_;
    (options_.players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
    (options_.target == 21 ? N21Points1Click : options_.target == 16 ? N16Points1Click : N11Points1Click)(g);
    NuovaPartita1Click(g);
}

bool Simulator::playHand(std::string& fault) {
    Game& g = game_;
    for (int clicks = 0; !g.Form1.BConta_Punti.visible; ++clicks) {
        if (clicks == MaxClicksPerHand || (!humanToMove() && !g.Form1.BitBtn2.visible)) {
            fault = "match " + std::to_string(match_) + ": the hand does not go on";
            return false;
        }
        if (humanToMove())
            playHumanTurn();
        else
            BitBtn2Click(g);
        ++summary_.plays;
        if (!checkAfter("play", fault)) return false;
    }
    BConta_PuntiClick(g);
    if (!checkAfter("after scoring, play", fault)) return false;
    const int result = g.S.MatchResult;
    if (result == 3) ++summary_.ties;
    if (result == 1 || result == 2) {
        ++summary_.matches;
        ++summary_.wins[result];
        if (log_) {
            line_ = "{\"type\":\"match\",\"match\":" + std::to_string(match_) +
                    ",\"result\":" + std::to_string(result) +
                    ",\"hands\":" + std::to_string(g.S.HandsPlayed) + "}";
            writeLine();
        }
    }
    return true;
}

void Simulator::startNext() {
    Game& g = game_;
    if (g.Form1.Inizio_Gioco.visible) {
        Inizio_GiocoClick(g);
    } else {
        ++match_;
        NuovaPartita1Click(g);
    }
}

int Simulator::run(std::string& fault) {
    const auto start = std::chrono::steady_clock::now();
    startFirstMatch();
    for (;;) {
        if (!playHand(fault)) return 1;
        if (summary_.matches == options_.matches) break;
        startNext();
    }
    summary_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 0;
}

void Simulator::showScoreDialog() {
    const GameState& s = game_.S;
    ++summary_.hands;
    const int hand = s.HandsPlayed;
    for (int side = 1; side <= 2; ++side) {
        summary_.points[side] += s.HandHistory[side][hand];
        summary_.sweeps += s.SweepCount[side];
    }
    if (!log_) return;
    auto pair = [](long long a, long long b) {
        return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
    };
    line_ = "{\"type\":\"hand\",\"match\":" + std::to_string(match_) + ",\"hand\":" + std::to_string(hand) +
            ",\"points\":" + pair(s.HandHistory[1][hand], s.HandHistory[2][hand]) +
            ",\"totals\":" + pair(s.MatchPoints[1], s.MatchPoints[2]) +
            ",\"cards\":" + pair(CapturedCount(s, 1, 1, 40), CapturedCount(s, 2, 1, 40)) +
            ",\"coins\":" + pair(CapturedCount(s, 1, 1, 10), CapturedCount(s, 2, 1, 10)) +
            ",\"primiera\":" + pair(PrimieraOf(s, 1).Total, PrimieraOf(s, 2).Total) +
            ",\"sweeps\":" + pair(s.SweepCount[1], s.SweepCount[2]) + "}";
    writeLine();
}

void Simulator::onPlay(const PlayRecord& play) {
    const GameState& s = game_.S;
    line_ = "{\"type\":\"play\",\"match\":" + std::to_string(match_) +
            ",\"hand\":" + std::to_string(s.HandsPlayed + 1) + ",\"deal\":" + std::to_string(s.DealNo + 1) +
            ",\"player\":" + std::to_string(play.player) + ",\"card\":" + std::to_string(play.card) +
            ",\"took\":[";
    for (int i = 0; i < play.tookCount; ++i) {
        if (i > 0) line_ += ',';
        line_ += std::to_string(play.took[i]);
    }
    line_ += "],\"sweep\":";
    line_ += play.sweep ? "true}" : "false}";
    writeLine();
}

void Simulator::writeLine() {
    line_ += '\n';
    log_->write(line_);
}

void printSummary(const SimSummary& sum, std::FILE* out) {
    const double hands = sum.hands > 0 ? static_cast<double>(sum.hands) : 1.0;
    std::fprintf(out, "matches %lld\n", sum.matches);
    std::fprintf(out, "hands %lld\n", sum.hands);
    std::fprintf(out, "wins %lld %lld\n", sum.wins[1], sum.wins[2]);
    std::fprintf(out, "ties %lld\n", sum.ties);
    std::fprintf(out, "points per hand %.3f %.3f\n", sum.points[1] / hands, sum.points[2] / hands);
    std::fprintf(out, "sweeps per hand %.3f\n", sum.sweeps / hands);
    std::fprintf(out, "hands per second %.0f\n", sum.seconds > 0 ? sum.hands / sum.seconds : 0.0);
}

} // namespace ventora::sim
