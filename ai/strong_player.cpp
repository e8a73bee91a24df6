#include "ai/strong_player.h"

#include "ai/deal_reading.h"
#include "ai/world_sampler.h"
#include "game/capture_options.h"
#include "game/shown_text.h"
#include "rules/end_of_hand.h"
#include "rules/primiera.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <unordered_map>

namespace ventora {

std::vector<Move> LegalMoves(const PlayerView& v) {
    std::vector<Move> moves;
    for (int k = 1; k <= v.CaptureOptionCount(); ++k) moves.push_back(Move{v.CaptureOptions[k].HandIdx, k});
    for (int h = 1; h <= v.CardsInHand; ++h) {
        bool captures = false;
        for (int k = 1; k <= v.CaptureOptionCount() && !captures; ++k)
            captures = v.CaptureOptions[k].HandIdx == h;
        if (!captures) moves.push_back(Move{h, 0});
    }
    return moves;
}

namespace {

constexpr int HalfHandPlays = (CardsInDeck - 4) / 2;

bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The points of a played-out hand for each side, the rest of the table given to the last taker.
OneBased<int, 2> handPoints(GameState& s) {
    GiveRestToLastTaker(s);
    OneBased<int, 2> cards{}, coins{}, prim{}, points{};
    for (int side = 1; side <= 2; ++side) {
        cards[side] = CapturedCount(s, side, 1, CardsInDeck);
        coins[side] = CapturedCount(s, side, 1, 10);
        prim[side] = PrimieraOf(s, side).Total;
        points[side] = s.SweepCount[side] + (s.Captured[side][SevenOfCoins] ? 1 : 0);
    }
    points[1] += (cards[1] > cards[2]) + (coins[1] > coins[2]) + (prim[1] > prim[2]);
    points[2] += (cards[2] > cards[1]) + (coins[2] > coins[1]) + (prim[2] > prim[1]);
    return points;
}

ComputerChoice choiceOf(Move m) {
    ComputerChoice c;
    c.kind = m.captures() ? ComputerChoice::Kind::Capture : ComputerChoice::Kind::Discard;
    c.OptionIdx = m.OptionIdx;
    c.HandPos = m.HandPos;
    return c;
}

// A playout policy for the searching seat's own side: of its moves, the one whose capture, less what the
// next player then takes as the classic player would, is worth most by the classic player's weights. It
// looks at the next player's hand in the world it is played in: a shortcut of the playouts, which only
// ever hold sampled hands.
class GreedyReplyPolicy final : public Policy {
  public:
    Move Choose(const GameState& s, int p) override {
        const PlayerView v = PlayerView::of(s, p);
        std::array<Move, 24> moves;
        int n = 0;
        for (int k = 1; k <= v.CaptureOptionCount() && n < 21; ++k)
            moves[n++] = Move{v.CaptureOptions[k].HandIdx, k};
        for (int h = 1; h <= v.CardsInHand; ++h) {
            bool captures = false;
            for (int k = 1; k <= v.CaptureOptionCount() && !captures; ++k)
                captures = v.CaptureOptions[k].HandIdx == h;
            if (!captures) moves[n++] = Move{h, 0};
        }
        if (n == 1) return moves[0];
        int best = 0;
        double bestScore = -1e300;
        for (int i = 0; i < n; ++i) {
            double score = moves[i].captures() ? OptionScore(v, moves[i].OptionIdx) : 0.0;
            scratch_ = s;
            if (PlayMove(scratch_, p, moves[i])) {
                const int q = PlayerToMove(scratch_);
                if (q != 0 && SideOf(q) != SideOf(p)) {
                    FindCaptureOptions(scratch_, q);
                    const PlayerView w = PlayerView::of(scratch_, q);
                    const ComputerChoice reply = ChooseComputerMove(w);
                    if (reply.kind == ComputerChoice::Kind::Capture) score -= OptionScore(w, reply.OptionIdx);
                }
            }
            if (score > bestScore) bestScore = score, best = i;
        }
        return moves[best];
    }

  private:
    GameState scratch_{std::make_unique<SeededRandom>(0)};
};

// One decision's search: the worlds, what each move came to in them, and (with depth 2) the situations
// in which the seat will choose its next move of the deal.
class Search {
  public:
    Search(const PlayerView& v, const StrongSettings& settings, const MatchOdds* odds,
           std::vector<Move> moves)
        : v_(v), settings_(settings), odds_(odds), moves_(std::move(moves)), total_(moves_.size(), 0.0),
          side_(SideOf(v.Player)), world_(std::make_unique<SeededRandom>(0)),
          out_(std::make_unique<SeededRandom>(0)) {
        if (settings_.GreedyOwn)
            for (int q = 1; q <= v.NumPlayers; ++q)
                if (SideOf(q) == side_) seats_[q] = &greedy_;
    }

    // Plays every move out in worlds sampled by r, then settles the situations; returns the worlds used,
    // fewer once the deadline has passed, or 0 when told to stop (the totals are then of no use).
    int run(SearchRandom& r, int worlds, bool depth2, const DecisionBudget& budget) {
        WorldSampler sampler(v_);
        unsigned readSeats = 0;
        if (settings_.ReadPlays)
            for (int q = 1; q <= v_.NumPlayers; ++q)
                if (SideOf(q) != side_) readSeats |= 1u << q;
        DealReading reading(v_, readSeats);
        const long maxTries =
            reading.readsAnything() ? static_cast<long>(worlds) * settings_.ReadAttempts : worlds;
        int played = 0;
        for (long tries = 0; played < worlds; ++tries) {
            if (budget.stopped()) return 0;
            if (played > 0 && budget.pastDeadline()) break;
            sampler.drawHands(r);
            // Once the reading has rejected too many worlds, the opponents do not play as it assumes.
            if (tries < maxTries && reading.readsAnything() && !reading.fits(sampler.hands())) continue;
            sampler.lay(r, world_);
            for (int i = 0; i < static_cast<int>(moves_.size()); ++i) playOut(i, depth2);
            ++played;
        }
        for (Situation& sit : situations_) {
            if (budget.stopped()) return 0;
            total_[sit.move] += settle(sit);
        }
        return played;
    }

    const std::vector<double>& totals() const { return total_; }

  private:
    // The worlds in which a move led to the same plays by the others up to the seat's next turn of this
    // deal: one situation it will see, where it chooses its next move for all of them together.
    struct Situation {
        int move = 0;
        std::vector<GameState> worlds;
    };

    double value(GameState& done) const {
        const OneBased<int, 2> pts = handPoints(done);
        const int other = 3 - side_;
        return odds_ ? odds_->winAfterHand(v_.MatchPoints[side_] + pts[side_],
                                           v_.MatchPoints[other] + pts[other])
                     : pts[side_] - pts[other];
    }

    void playOut(int i, bool depth2) {
        GameState& out = out_;
        out = world_;
        bool more = PlayMove(out, v_.Player, moves_[i]);
        if (more && depth2) {
            for (int q = PlayerToMove(out); more && q != v_.Player && out.DealNo == v_.DealNo;
                 q = PlayerToMove(out)) {
                FindCaptureOptions(out, q);
                more = PlayMove(out, q, classic_.Choose(out, q));
            }
            if (more && out.DealNo == v_.DealNo) {
                auto [at, fresh] =
                    situationOf_.try_emplace(situationKey(i, out), static_cast<int>(situations_.size()));
                if (fresh) situations_.push_back(Situation{i, {}});
                situations_[at->second].worlds.push_back(out);
                return;
            }
        }
        if (more) PlayRestOfHand(out, seats_);
        total_[i] += value(out);
    }

    std::uint64_t situationKey(int i, const GameState& out) const {
        std::uint64_t key = MixHash(0, static_cast<std::uint64_t>(i));
        if (settings_.ByTable) {
            // The table alone fixes the moves it will have; what it saw beyond that is let go.
            for (int t = 1; t <= MaxTableSlots && out.TableCards[t] != 0; ++t)
                key = MixHash(key, out.TableCards[t]);
            return key;
        }
        for (int k = v_.DealPlayCount; k < out.DealPlayCount; ++k) {
            const DealPlay& d = out.DealPlays[k];
            key = MixHash(key, d.Player | d.CardNo << 4 | d.TookCount << 12 | d.TookSlots[0] << 16 |
                                   d.TookSlots[1] << 24 |
                                   static_cast<std::uint64_t>(d.TookSlots[2] | d.TookSlots[3] << 8) << 32);
        }
        return key;
    }

    // The sum over the situation's worlds of its best next move's value.
    double settle(Situation& sit) {
        GameState& first = sit.worlds.front();
        FindCaptureOptions(first, v_.Player);
        const std::vector<Move> next = LegalMoves(PlayerView::of(first, v_.Player));
        GameState& out = out_;
        if (next.size() <= 1 || static_cast<int>(sit.worlds.size()) < settings_.MinGroup) {
            // Too few worlds to choose on without fooling itself: it will play as the classic player does.
            double sum = 0.0;
            for (const GameState& w : sit.worlds) {
                out = w;
                PlayRestOfHand(out, seats_);
                sum += value(out);
            }
            return sum;
        }
        // Each next move's sum over the even and the odd worlds. With Split, the move chosen on one half
        // is valued on the other, so that luck in the choice does not lift the value.
        std::vector<double> even(next.size(), 0.0), odd(next.size(), 0.0);
        for (std::size_t j = 0; j < next.size(); ++j)
            for (std::size_t k = 0; k < sit.worlds.size(); ++k) {
                out = sit.worlds[k];
                FindCaptureOptions(out, v_.Player);
                if (PlayMove(out, v_.Player, next[j])) PlayRestOfHand(out, seats_);
                (k % 2 == 0 ? even : odd)[j] += value(out);
            }
        if (!settings_.Split) {
            double best = -1e300;
            for (std::size_t j = 0; j < next.size(); ++j) best = std::max(best, even[j] + odd[j]);
            return best;
        }
        const auto bestOf = [](const std::vector<double>& sums) {
            return static_cast<std::size_t>(std::max_element(sums.begin(), sums.end()) - sums.begin());
        };
        return odd[bestOf(even)] + even[bestOf(odd)];
    }

    const PlayerView& v_;
    const StrongSettings& settings_;
    ClassicPolicy classic_;
    GreedyReplyPolicy greedy_;
    SeatPolicies seats_{nullptr, &classic_, &classic_, &classic_, &classic_};
    const MatchOdds* odds_;
    std::vector<Move> moves_;
    std::vector<double> total_;
    int side_;
    GameState world_, out_;
    std::vector<Situation> situations_;
    std::unordered_map<std::uint64_t, int> situationOf_;
};

void fillReasoning(ComputerReasoning& why, const std::vector<Move>& moves, const std::vector<double>& total,
                   int played, int best) {
    for (std::size_t i = 0; i < moves.size(); ++i)
        why.Searched.push_back({moves[i].HandPos, moves[i].OptionIdx, total[i] / played, played});
    std::stable_sort(why.Searched.begin(), why.Searched.end(),
                     [](const auto& a, const auto& b) { return a.Value > b.Value; });
    // The move played heads the list even when another found the same value.
    const auto chosen = std::find_if(why.Searched.begin(), why.Searched.end(), [&](const auto& m) {
        return m.HandPos == moves[best].HandPos && m.OptionIdx == moves[best].OptionIdx;
    });
    std::rotate(why.Searched.begin(), chosen, chosen + 1);
}

} // namespace

std::optional<StrongSettings> StrongSettings::parse(const std::string& text, std::string& error) {
    // The numbers' ranges keep a decision's playouts and its stored worlds within an int and within
    // memory (a few hundred megabytes at the top of each).
    struct Number {
        const char* key;
        int StrongSettings::*field;
        int min, max;
    };
    static constexpr Number Numbers[] = {
        {"rollouts", &StrongSettings::Rollouts, 1, MaxRollouts},
        {"worlds", &StrongSettings::MinWorlds, 1, MaxWorlds},
        {"attempts", &StrongSettings::ReadAttempts, 1, 1000},
        {"depth", &StrongSettings::Depth, 1, 2},
        {"group", &StrongSettings::MinGroup, 1, MaxWorlds},
    };
    struct Choice {
        const char* key;
        bool StrongSettings::*field;
        const char *off, *on;
    };
    static constexpr Choice Choices[] = {
        {"value", &StrongSettings::MatchValue, "margin", "match"},
        {"read", &StrongSettings::ReadPlays, "off", "on"},
        {"key", &StrongSettings::ByTable, "plays", "table"},
        {"settle", &StrongSettings::Split, "max", "split"},
        {"own", &StrongSettings::GreedyOwn, "classic", "greedy"},
    };
    StrongSettings s;
    std::vector<std::string> given;
    const auto refuse = [&](const std::string& item, const std::string& why) {
        error = "bad strong player setting " + QuotedText(item, 32) + ": " + why;
        return std::nullopt;
    };
    for (std::size_t start = 0; start <= text.size() && !text.empty();) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) return refuse(item, "an empty item (a comma too many)");
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) return refuse(item, "not key=value");
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        const Number* number = nullptr;
        const Choice* choice = nullptr;
        for (const Number& n : Numbers)
            if (key == n.key) number = &n;
        for (const Choice& c : Choices)
            if (key == c.key) choice = &c;
        if (!number && !choice)
            return refuse(item, "unknown key (the keys are rollouts, worlds, attempts, depth, group, value, "
                                "read, key, settle, own)");
        if (std::find(given.begin(), given.end(), key) != given.end())
            return refuse(item, key + " is given twice");
        given.push_back(key);
        if (number) {
            int n = 0;
            if (!parseInt(value, n) || n < number->min || n > number->max)
                return refuse(item, key + " takes a whole number " + std::to_string(number->min) + ".." +
                                        std::to_string(number->max));
            s.*(number->field) = n;
        } else if (value == choice->off || value == choice->on) {
            s.*(choice->field) = value == choice->on;
        } else {
            return refuse(item, key + " takes " + choice->off + " or " + choice->on);
        }
        if (end == text.size()) break;
    }
    return s;
}

ComputerChoice StrongStrategy::DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                            const DecisionBudget& budget) {
    if (budget.stopped()) return ChooseComputerMove(v, why);
    if (why) *why = ComputerReasoning{};
    std::vector<Move> moves = LegalMoves(v);
    const int n = static_cast<int>(moves.size());
    if (n <= 1) {
        const Move m = n == 1 ? moves[0] : Move{1, 0};
        if (why) why->Searched.push_back({m.HandPos, m.OptionIdx, 0.0, 0});
        return choiceOf(m);
    }
    if (settings_.MatchValue &&
        (!odds_ || oddsPlayers_ != v.NumPlayers || odds_->pointsToWin() != v.PointsToWin)) {
        odds_ = MatchOdds::of(v.NumPlayers, v.PointsToWin);
        oddsPlayers_ = v.NumPlayers;
    }

    // The budget counts playouts of half a hand; shorter ones near the end of the hand buy more worlds,
    // and choosing the next move again costs a playout for each of them.
    const int playsLeft = std::max(1, CardsInDeck - 4 - v.DealNo * 3 * v.NumPlayers - v.DealPlayCount);
    const int nextBranching = settings_.Depth == 2 ? v.CardsInHand : 1;
    const int rollouts =
        budget.Rollouts > 0 ? std::min(budget.Rollouts, StrongSettings::MaxRollouts) : settings_.Rollouts;
    const int worlds = std::clamp(rollouts * HalfHandPlays / (n * playsLeft * nextBranching),
                                  settings_.MinWorlds, std::max(settings_.MinWorlds, rollouts / n));

    SearchRandom r{MixHash(seed_, KnownPositionHash(v))};
    Search search(v, settings_, settings_.MatchValue ? &*odds_ : nullptr, moves);
    const int played = search.run(r, worlds, nextBranching > 1, budget);
    if (played == 0) return ChooseComputerMove(v, why);
    const std::vector<double>& total = search.totals();
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (total[i] > total[best]) best = i;
    if (why) fillReasoning(*why, moves, total, played, best);
    return choiceOf(moves[best]);
}

} // namespace ventora
