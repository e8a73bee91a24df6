#include "tools/sim/simulator.h"
#include "rules/consistency.h"

#include "ai/computer_player.h"
#include "ai/strong_levels.h"
#include "explain/reasoning_text.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/playout.h"
#include "scoring/match_end.h"

#include <algorithm>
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

StrongSettings strongSettings(const SimOptions& o) {
    std::string error;
    const StrongSettings defaults = StrongDefaults(o.players);
    return StrongSettings::parse(o.strongSettings, error, defaults).value_or(defaults);
}

// text as a JSON string: quoted, with quotes, backslashes and control characters escaped (the rest is
// UTF-8, which JSON takes as it is).
void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

ComputerChoice TimedStrategy::DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                           const DecisionBudget& budget) {
    const auto start = std::chrono::steady_clock::now();
    const ComputerChoice choice = inner_.DecideWithin(v, why, budget);
    ms_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return choice;
}

Move ClickedMove(const GameState& s, int b, int n) {
    return NthMoveOf(s.CaptureOptions, b, n);
}

Simulator::Simulator(const SimOptions& options, std::unique_ptr<RandomSource> deck, LogWriter* log)
    : options_(options), log_(log), game_(*this, std::move(deck)),
      reviewer_(HandReview::Seed, strongSettings(options)), humanRandom_(humanSeed(options)) {
    game_.listener = this;
    game_.TellPlays = log_ != nullptr; // plays are only written into a log
    game_.KeepReview = options.review;
    // A stop signal ends the decision in progress; the line of its play is the last one written.
    game_.Budget.Stop = &LogWriter::stopToken();
    for (int p = 1; p < options.players; ++p) {
        const bool partner = options.players == 4 && p == 2;
        const std::string& name = partner ? options.partner.value_or(options.computer) : options.computer;
        if (name != Players()[static_cast<std::size_t>(DefaultPlayerIndex())].Name)
            game_.Seats[p] = &playerNamed(name);
        if (options.reasoning) {
            watched_.push_back(std::make_unique<WatchedStrategy>(*game_.Seats[p], before_));
            game_.Seats[p] = watched_.back().get();
        }
    }
    if (options.human == HumanPolicy::Player) playerNamed(options.humanPlayer);
    // The deal before is read only by the players that search (each of them timed) and by the review.
    game_.S.KeepLastDeal = options.review || !timed_.empty();
    // The running deal's record is read by every player but the classic one (each made by name), by the
    // review and by the check, which replays it; a table of classic players alone keeps none.
    game_.S.KeepDealRecord = options.review || options.check || !named_.empty();
    unwatched_ =
        options.direct && options.human == HumanPolicy::Ai && !options.review && !options.check && !log_;
}

Strategy& Simulator::playerNamed(const std::string& name) {
    for (const auto& [known, player] : named_)
        if (known == name) return *player;
    const PlayerEntry* row = FindPlayer(name);
    if (!row) throw std::invalid_argument("no computer player is named '" + name + "'");
    // --strong and --expert set those players' settings; every player's choices are seeded alike.
    const std::string text = name == "strong"   ? options_.strongSettings
                             : name == "expert" ? options_.expertSettings
                                                : std::string();
    made_.push_back(row->Make(PlayerSettings{1, text}));
    Strategy* player = made_.back().get();
    if (row->Searches) {
        auto timed = std::make_unique<TimedStrategy>(*player);
        timed_.push_back(timed.get());
        player = timed.get();
        made_.push_back(std::move(timed));
    }
    named_.emplace_back(name, player);
    return *player;
}

// Every player made, the human seat's too, and the review forget the last match's plays.
void Simulator::newMatch() {
    for (const auto& player : made_) player->NewMatch();
    game_.Review.newMatch();
}

// Written into its two callers: a call returning the pair cost more than the human's clicks themselves.
[[gnu::always_inline]] inline std::pair<int, int> Simulator::humanClicks() {
    const GameState& s = game_.S;
    switch (options_.human) {
    case HumanPolicy::First:
        return {1, 1};
    case HumanPolicy::Random: {
        const int position = 1 + static_cast<int>(humanRandom_() % s.CardsInHand);
        const int options = CapturesOf(s.CaptureOptions, position);
        return {position, 1 + static_cast<int>(humanRandom_() % std::max(1, options))};
    }
    case HumanPolicy::Ai:
    case HumanPolicy::Player:
        break;
    }
    const PlayerView& view = game_.Views[s.HumanPlayer()];
    const ComputerChoice choice =
        options_.human == HumanPolicy::Player
            ? playerNamed(options_.humanPlayer).DecideWithin(view, nullptr, game_.Budget)
            : ChooseComputerMove(view);
    int clicks = 1;
    if (choice.kind == ComputerChoice::Kind::Capture) {
        clicks = 0;
        for (int k = 1; k <= choice.OptionIdx; ++k) clicks += s.CaptureOptions[k].HandIdx == choice.HandPos;
    }
    return {choice.HandPos, clicks};
}

void Simulator::playHumanTurn() {
    const auto [position, clicks] = humanClicks();
    for (int i = 0; i < clicks; ++i) HandCardClick(game_, position);
    BitBtn1Click(game_);
}

bool Simulator::consistent(const char* what, std::string& fault) {
    const std::string faults = CheckConsistency(game_.S);
    if (faults.empty()) return true;
    fault = "match " + std::to_string(match_) + ", hand " + std::to_string(game_.S.HandsPlayed + 1) + ", " +
            what + " " + std::to_string(summary_.plays) + ": " + faults;
    return false;
}

void Simulator::startFirstMatch() {
    Game& g = game_;
    if (options_.direct) {
        SetNumPlayers(g.S, options_.players);
        g.S.PointsToWin = options_.target;
        g.S.HouseRules = options_.rules;
        newMatch();
        BeginMatch(g.S);
        return;
    }
    // The players first: the deals of four players are taken only with four.
    (options_.players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
    SetHouseRules(g, options_.rules);
    (options_.target == 21 ? N21Points1Click : options_.target == 16 ? N16Points1Click : N11Points1Click)(g);
    newMatch();
    NuovaPartita1Click(g);
}

bool Simulator::playHandByHandlers(std::string& fault) {
    Game& g = game_;
    for (int clicks = 0; !g.Form1.BConta_Punti.visible; ++clicks) {
        // OK shows while a computer player's move waits for it, and only then; otherwise the human plays.
        const bool computerShown = g.Form1.BitBtn2.visible;
        if (clicks == MaxClicksPerHand || (!computerShown && !HumanCardsTakeClicks(g))) {
            fault = "match " + std::to_string(match_) + ": the hand does not go on";
            return false;
        }
        if (computerShown)
            BitBtn2Click(g);
        else
            playHumanTurn();
        ++summary_.plays;
        if (!checkAfter("play", fault)) return false;
    }
    BConta_PuntiClick(g);
    return checkAfter("after scoring, play", fault);
}

bool Simulator::playHandDirectly(std::string& fault) {
    GameState& s = game_.S;
    BeginHand(s);
    DealHands(s);
    game_.Review.clear();
    if (unwatched_) {
        playUnwatchedPlays();
        EndHand(s, this);
        return true;
    }
    for (bool more = true; more;) {
        const int p = PlayerToMove(s);
        FindCaptureOptions(s, p);
        Move m;
        if (p == s.HumanPlayer() && options_.human != HumanPolicy::Ai) {
            const auto [position, clicks] = humanClicks();
            m = ClickedMove(s, position, clicks);
        } else {
            // The seat's own player; for the human's seat the clicks of the ai policy pick exactly its
            // choice.
            m = MoveOf(game_.Seats[p]->DecideWithin(game_.Views[p], nullptr, game_.Budget));
        }
        if (game_.KeepReview && p == s.HumanPlayer()) game_.Review.record(s, p, m);
        // Only a log wants each play; the hands and matches are counted from the end of the hand.
        more = PlayMove(s, p, m, log_ ? this : nullptr);
        ++summary_.plays;
        if (!checkAfter("play", fault)) return false;
    }
    EndHand(s, this);
    return checkAfter("after scoring, play", fault);
}

void Simulator::playUnwatchedPlays() {
    GameState& s = game_.S;
    long long plays = 0;
    // After a play that leaves the hand running, the rules have passed the turn or dealt: the next
    // player is the one at the turn's place in the order.
    for (int p = PlayerToMove(s);; p = s.PlayerOrder[s.TurnPos]) {
        FindCaptureOptions(s, p);
        ++plays;
        if (!PlayMove(s, p, MoveOf(game_.Seats[p]->DecideWithin(game_.Views[p], nullptr, game_.Budget))))
            break;
    }
    summary_.plays += plays;
}

bool Simulator::playHand(std::string& fault) {
    matchDecided_ = false;
    return options_.direct ? playHandDirectly(fault) : playHandByHandlers(fault);
}

void Simulator::startNext() {
    if (!matchDecided_) {
        if (!options_.direct) Inizio_GiocoClick(game_);
        return; // the direct hand begins itself
    }
    ++match_;
    newMatch();
    if (options_.direct)
        BeginMatch(game_.S);
    else
        NuovaPartita1Click(game_);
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
    std::vector<double> ms;
    for (const TimedStrategy* timed : timed_)
        ms.insert(ms.end(), timed->milliseconds().begin(), timed->milliseconds().end());
    summary_.decisions = static_cast<long long>(ms.size());
    if (!ms.empty()) {
        double sum = 0.0;
        for (double t : ms) sum += t;
        summary_.msMean = sum / static_cast<double>(ms.size());
        const auto p99 = ms.begin() + static_cast<std::ptrdiff_t>((ms.size() - 1) * 99 / 100);
        std::nth_element(ms.begin(), p99, ms.end());
        summary_.msP99 = *p99;
    }
    return 0;
}

void Simulator::onHandScored(const HandScore& h) {
    ++summary_.hands;
    for (int side = 1; side <= 2; ++side) {
        summary_.points[side] += h.Points[side];
        summary_.sweeps += h.Sweeps[side];
    }
    if (!log_) return;
    auto pair = [](long long a, long long b) {
        return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
    };
    line_ = "{\"type\":\"hand\",\"match\":" + std::to_string(match_) + ",\"hand\":" + std::to_string(h.Hand) +
            ",\"points\":" + pair(h.Points[1], h.Points[2]) +
            ",\"totals\":" + pair(h.Totals[1], h.Totals[2]) + ",\"cards\":" + pair(h.Cards[1], h.Cards[2]) +
            ",\"coins\":" + pair(h.Coins[1], h.Coins[2]) +
            ",\"primiera\":" + pair(h.PrimieraOf[1].Total, h.PrimieraOf[2].Total) +
            ",\"sweeps\":" + pair(h.Sweeps[1], h.Sweeps[2]);
    // The extra lines of the house rules, only when they are counted: today's records stay as they are.
    if (options_.rules.KingOfCoins)
        line_ += ",\"king_of_coins\":" + pair(h.KingOfCoinsPoint[1], h.KingOfCoinsPoint[2]);
    if (options_.rules.Napola) line_ += ",\"napola\":" + pair(h.NapolaPoints[1], h.NapolaPoints[2]);
    line_ += '}';
    writeLine();
}

void Simulator::onMatchResult(const MatchRecord& r) {
    if (r.Result == MatchTied) {
        ++summary_.ties;
        return;
    }
    matchDecided_ = true;
    ++summary_.matches;
    ++summary_.wins[r.Result];
    if (!log_) return;
    line_ = "{\"type\":\"match\",\"match\":" + std::to_string(match_) +
            ",\"result\":" + std::to_string(r.Result) + ",\"hands\":" + std::to_string(r.Hands) + "}";
    writeLine();
}

void Simulator::onPlay(const PlayRecord& play) {
    // Told of every play, written only into a log: without one the call costs no more than the test.
    if (log_) writePlay(play);
}

void Simulator::writePlay(const PlayRecord& play) {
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
    line_ += play.sweep ? "true" : "false";
    if (options_.reasoning && play.player != s.HumanPlayer()) writeReasoning(play);
    if (options_.review && play.player == s.HumanPlayer() && game_.Review.count() > 0) writeReview();
    line_ += '}';
    writeLine();
}

void Simulator::writeReasoning(const PlayRecord& play) {
    line_ += ",\"reasoning\":[";
    bool first = true;
    for (const std::string& text :
         PublicPlayLines(TellPlay(before_, play), options_.language.value_or(Italian))) {
        if (!first) line_ += ',';
        first = false;
        appendJsonString(line_, text);
    }
    line_ += ']';
}

void Simulator::writeReview() {
    // The play was kept the moment before it was made; the strong player weighs it from that view.
    const ReviewedPlay r = game_.Review.reviewLast(reviewer_);
    char cost[32];
    std::snprintf(cost, sizeof cost, "%.4f", r.Cost);
    line_ += ",\"review\":{\"hand_pos\":" + std::to_string(r.Choice.HandPos) +
             ",\"option\":" + std::to_string(r.Choice.OptionIdx) +
             ",\"card\":" + std::to_string(r.ChoiceCard) + ",\"took\":[";
    for (std::size_t i = 0; i < r.ChoiceTook.size(); ++i) {
        if (i > 0) line_ += ',';
        line_ += std::to_string(r.ChoiceTook[i]);
    }
    line_ += "],\"cost\":";
    line_ += r.costKnown() ? cost : "null";
    line_ += '}';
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
    if (sum.decisions > 0) {
        std::fprintf(out, "decisions %lld\n", sum.decisions);
        std::fprintf(out, "ms per decision %.3f %.3f\n", sum.msMean, sum.msP99);
    }
}

} // namespace ventora::sim
