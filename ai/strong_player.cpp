#include "ai/strong_player.h"

#include "ai/deal_reading.h"
#include "ai/endgame.h"
#include "ai/world_sampler.h"
#include "game/shown_text.h"
#include "rules/capture_options.h"
#include "rules/end_of_hand.h"
#include "rules/house_rules.h"
#include "rules/primiera.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <vector>

namespace ventora {

namespace {

constexpr int HalfHandPlays = (CardsInDeck - 4) / 2;
// The orders of a hidden hand weighed at most: every order of four cards; a bigger hand of the house
// rules is weighed in as many orders drawn at random.
constexpr int MaxOrders = 24;

bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The points of a played-out hand for each side, the rest of the table given to the last taker.
OneBased<int, 2> handPoints(GameState& s) {
    GiveRestToLastTaker(s);
    return CountHand(s).Points;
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
        std::array<Move, 21 + MaxHandCards> moves; // the first 21 captures and every card laid down
        int n = 0;
        ForEachLegalMove(v.CaptureOptions, v.CardsInHand, [&](Move m) {
            if (n < 21 || !m.captures()) moves[n++] = m;
        });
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
    GameState scratch_ = SearchState();
};

// A playout policy for an opponent that plays far from the classic player, as the reading takes it to
// play: the classic player's choice as often as it is trusted to, any legal move alike otherwise. Reseeded
// per world, so that every move of the seat is played out against the same chances.
class TrustedPolicy final : public Policy {
  public:
    void reset(const OneBased<double, 4>& trust) { trust_ = trust; }
    void reseed(std::uint64_t seed) { r_.state = seed; }
    Move Choose(const GameState& s, int p) override {
        constexpr int Scale = 1 << 24;
        if (r_.below(Scale) < trust_[p] * Scale) return classic_.Choose(s, p);
        int n = 0;
        ForEachLegalMove(s.CaptureOptions, s.CardsInHand, [&n](Move) { ++n; });
        int k = r_.below(n);
        Move chosen{1, 0};
        ForEachLegalMove(s.CaptureOptions, s.CardsInHand, [&](Move m) {
            if (k-- == 0) chosen = m;
        });
        return chosen;
    }

  private:
    ClassicPolicy classic_;
    OneBased<double, 4> trust_{};
    SearchRandom r_;
};

// What a played-out hand is worth to the searching side: its chance of winning the match once the hand
// is scored, or the hand's margin.
class SideValue final : public HandValue {
  public:
    void reset(const PlayerView& v, const MatchOdds* odds) {
        side_ = SideOf(v.Player);
        own_ = v.MatchPoints[side_];
        other_ = v.MatchPoints[3 - side_];
        odds_ = odds;
    }
    double of(GameState& done) const override {
        const OneBased<int, 2> pts = handPoints(done);
        const int other = 3 - side_;
        return odds_ ? odds_->winAfterHand(own_ + pts[side_], other_ + pts[other]) : pts[side_] - pts[other];
    }

  private:
    int side_ = 1, own_ = 0, other_ = 0;
    const MatchOdds* odds_ = nullptr;
};

// The mean trust of the seats of the other side than player's.
double otherSideTrust(const PlayerView& v, const OneBased<double, 4>& trust) {
    double sum = 0.0;
    int seats = 0;
    for (int q = 1; q <= v.NumPlayers; ++q)
        if (SideOf(q) != SideOf(v.Player)) sum += trust[q], ++seats;
    return sum / seats;
}

// Whether the exact search plays against the classic player as trusted rather than the best defence: an
// other side trusted less than EndFrom plays otherwise than the classic player, which need not be
// carelessly (a strong player, trusted about half, solves the end itself).
bool modelsEnd(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust) {
    return settings.EndModel && (settings.EndFrom == 0 || otherSideTrust(v, trust) * 100 >= settings.EndFrom);
}

// Whether the exact search may take the other side to make the classic player's choice always.
bool suresUp(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust) {
    return modelsEnd(v, settings, trust) && settings.Sure > 0 &&
           otherSideTrust(v, trust) * 100 >= settings.Sure;
}

// The deal from which a playout of view v's decision is solved exactly, -1 for none. With exact 2, the
// last deal in the playouts of the deal before it. Crossing the deal before the last is affordable only
// against an opponent taken to play as the classic player always (trusted at least Sure): then with
// exact 3 the playouts of the deal two before the last are solved from the deal before the last on, and
// with exact 4 those of the deal before the last from where they stand.
int exactFrom(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust) {
    if (settings.Exact < 2 || v.NumPlayers != 2) return -1;
    const bool crosses = suresUp(v, settings, trust);
    if (v.DealNo == v.DealsPerHand - 2) return settings.Exact >= 4 && crosses ? v.DealNo : v.DealNo + 1;
    if (v.DealNo == v.DealsPerHand - 3 && settings.Exact >= 3 && crosses) return v.DealNo + 1;
    return -1;
}

// The seats whose plays of the deal the search reads (bit q for player q). A seat trusted little plays
// much as any legal move: its plays tell next to nothing of its hand, and weighing the worlds by them
// only adds noise and time.
unsigned readSeatsOf(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust) {
    unsigned seats = 0;
    if (settings.ReadPlays)
        for (int q = 1; q <= v.NumPlayers; ++q)
            if (SideOf(q) != SideOf(v.Player) && trust[q] * 100 >= settings.ReadFrom) seats |= 1u << q;
    return seats;
}

void legalMovesInto(const PlayerView& v, std::vector<Move>& moves) {
    moves.clear();
    ForEachLegalMove(v.CaptureOptions, v.CardsInHand, [&moves](Move m) { moves.push_back(m); });
}

} // namespace

// One decision's search, and the storage it keeps for the next: the worlds, what each move came to in
// them, and (with depth 2) the situations in which the seat will choose its next move of the deal. Every
// container is cleared, never freed, so that a warm search allocates nothing.
class StrongSearch {
  public:
    StrongSearch() : world_(SearchState()), out_(SearchState()) {
        // More moves than a position ever offers, so that their lists never grow.
        for (std::vector<Move>* m : {&moves_, &next_}) m->reserve(64);
        for (std::vector<double>* d : {&total_, &even_, &odd_, &weightOf_}) d->reserve(64);
        for (std::vector<int>* l : {&active_, &samplesOf_}) l->reserve(64);
    }

    std::vector<Move>& moves() { return moves_; }
    SideValue& sideValue() { return value_; }

    // The last deal of two players, where the other hand's cards are known by elimination but not their
    // order, by which the classic player breaks its ties: every move's exact value in each order of that
    // hand, its mean weighed by how likely each order makes the other's plays of the deal. Against the
    // best defence the order is of no account: one will do.
    void solve(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust,
               SearchRandom& r) {
        modelEnd(v, settings, trust, settings.SureLast && suresUp(v, settings, trust));
        sampler_.reset(v);
        sampler_.drawHands(r);
        const std::uint64_t deck = r.next();
        reading_.reset(v, readSeatsOf(v, settings, trust));
        total_.assign(moves_.size(), 0.0);
        weightOf_.assign(moves_.size(), 0.0);
        samplesOf_.assign(moves_.size(), 0);
        const auto weigh = [&](const Hands& hands, bool read) {
            const double w = read ? reading_.likelihood(hands, trust) : 1.0;
            if (w <= 0.0) return;
            sampler_.layWith(deck, world_, hands);
            for (std::size_t i = 0; i < moves_.size(); ++i) {
                total_[i] += w * exact_.valueAfter(world_, v.Player, moves_[i], SideOf(v.Player), value_);
                weightOf_[i] += w;
                ++samplesOf_[i];
            }
        };
        Hands hands = sampler_.hands();
        const int other = 3 - v.Player;
        if (!modelsEnd(v, settings, trust)) {
            weigh(hands, false);
            return;
        }
        const bool read = reading_.readsAnything();
        sampler_.forEachOrder(hands, other, MaxOrders, r, [&](const Hands& h) { weigh(h, read); });
        // No order explains the plays (an opponent trusted fully that played otherwise): read nothing.
        if (read && weightOf_[0] <= 0.0)
            sampler_.forEachOrder(hands, other, MaxOrders, r, [&](const Hands& h) { weigh(h, false); });
    }

    // Who the exact deal plays against: the classic player as trusted (the other side's seats' mean),
    // or the best defence; when the search crosses into the last deal, the classic player always.
    void modelEnd(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust,
                  bool crosses = false) {
        const double other = otherSideTrust(v, trust);
        exact_.modelOtherSide(modelsEnd(v, settings, trust) ? &classic_ : nullptr, other,
                              crosses ? other : 2.0);
    }

    // Plays every move out in worlds sampled by r, then settles the situations; returns the worlds used.
    // Fewer worlds once the deadline has passed, or 0 when told to stop (the totals are then of no use).
    // With focusWorlds, the two best moves after that are played out in as many worlds more, the others
    // left as they stand.
    int run(const PlayerView& v, const StrongSettings& settings, const OneBased<double, 4>& trust,
            SearchRandom& r, int worlds, int focusWorlds, bool depth2, const DecisionBudget& budget) {
        v_ = &v;
        settings_ = &settings;
        side_ = SideOf(v.Player);
        depth2_ = depth2;
        exactFrom_ = exactFrom(v, settings, trust);
        if (exactFrom_ >= 0) modelEnd(v, settings, trust, exactFrom_ < v.DealsPerHand - 1);
        seats_ = SeatPolicies{nullptr, &classic_, &classic_, &classic_, &classic_};
        if (settings.GreedyOwn)
            for (int q = 1; q <= v.NumPlayers; ++q)
                if (SideOf(q) == side_) seats_[q] = &greedy_;
        trusted_.reset(trust);
        for (int q = 1; q <= v.NumPlayers; ++q)
            if (SideOf(q) != side_ && trust[q] * 100 < settings.MixBelow) seats_[q] = &trusted_;
        total_.assign(moves_.size(), 0.0);
        weightOf_.assign(moves_.size(), 0.0);
        samplesOf_.assign(moves_.size(), 0);
        // Every world of every move may reach a situation: room for them all, grown only in a decision
        // with more worlds than any before it; the table of situations at most half full.
        const std::size_t most =
            depth2 ? std::max(static_cast<std::size_t>(worlds) * moves_.size(), std::size_t{2} * focusWorlds)
                   : 0;
        if (kept_.capacity() < most) {
            kept_.reserve(most);
            for (std::vector<int>* list : {&situationMove_, &start_, &fill_, &order_})
                list->reserve(most + 1);
        }
        worlds_.reserve(static_cast<std::size_t>(std::max(worlds, focusWorlds)));
        candidates_.reserve(static_cast<std::size_t>(std::max(worlds, focusWorlds)) * settings.Draws);
        table_ = 64;
        while (table_ < 2 * most) table_ *= 2;

        sampler_.reset(v);
        reading_.reset(v, readSeatsOf(v, settings, trust));
        active_.clear();
        for (int i = 0; i < static_cast<int>(moves_.size()); ++i) active_.push_back(i);
        const int played = playRound(settings, trust, r, worlds, budget);
        if (played == 0 || focusWorlds == 0 || moves_.size() < 3 || budget.pastDeadline()) return played;
        // The two best so far: where the choice is made, more worlds pay most.
        int first = 0, second = -1;
        for (int i = 1; i < static_cast<int>(moves_.size()); ++i) {
            if (better(i, first))
                second = first, first = i;
            else if (second < 0 || better(i, second))
                second = i;
        }
        active_.assign({first, second});
        return playRound(settings, trust, r, focusWorlds, budget) == 0 ? 0 : played;
    }

    // The mean value of move i over the worlds it was played in.
    double mean(int i) const { return total_[i] / weightOf_[i]; }
    // Whether move i is worth more than move j: by their sums when both were played in the same worlds,
    // which two means rounded alike could not tell apart.
    bool better(int i, int j) const {
        return weightOf_[i] == weightOf_[j] ? total_[i] > total_[j] : mean(i) > mean(j);
    }
    int samples(int i) const { return samplesOf_[i]; }

  private:
    using Hands = AllHands;
    struct Candidate {
        Hands hands;
        double weight;
    };
    struct World {
        Hands hands;
        std::uint64_t deck; // the deck's seed
    };
    struct Kept {
        int world, move, situation;
        double weight;
    };

    // Plays the active moves out in worlds more worlds and settles their situations; returns the worlds
    // played, 0 when told to stop.
    int playRound(const StrongSettings& settings, const OneBased<double, 4>& trust, SearchRandom& r,
                  int worlds, const DecisionBudget& budget) {
        worlds_.clear();
        kept_.clear();
        slotKey_.assign(table_, 0);
        slotOf_.assign(table_, -1);
        situationMove_.clear();
        int played = 0;
        // Few enough hands to weigh them all: the soft reading's way, however little it reads (the exact
        // reading keeps its own).
        const bool everyHand = settings.EveryHand && settings.Draws > 1 &&
                               !(settings.ReadPlays && !settings.SoftRead) &&
                               sampler_.handChoices(static_cast<long>(worlds) * settings.Draws) > 0;
        if (!everyHand && !reading_.readsAnything()) {
            for (; played < worlds; ++played) {
                if (budget.stopped()) return 0;
                if (played > 0 && budget.pastDeadline()) break;
                sampler_.drawHands(r);
                playWorld(r, sampler_.hands(), 1.0);
            }
        } else if (!everyHand && !settings.SoftRead) {
            const long maxTries = static_cast<long>(worlds) * settings.ReadAttempts;
            for (long tries = 0; played < worlds; ++tries) {
                if (budget.stopped()) return 0;
                if (played > 0 && budget.pastDeadline()) break;
                sampler_.drawHands(r);
                // Once the reading has rejected too many worlds, the opponents do not play as it assumes.
                if (tries < maxTries && !reading_.fits(sampler_.hands())) continue;
                playWorld(r, sampler_.hands(), 1.0);
                ++played;
            }
        } else {
            played = readSoftly(r, worlds, trust, settings.Draws, everyHand, budget);
            if (played == 0) return 0;
        }
        if (!settleAll(budget)) return 0;
        return played;
    }

    // Hands drawn by the sampler (or, with everyHand, every hand the other may hold, once each), each
    // weighed by how likely it makes the opponents' plays. With one draw a world every world is played
    // with its weight; with more the worlds are drawn among the hands in proportion to their weights
    // (systematic resampling) and count alike.
    int readSoftly(SearchRandom& r, int worlds, const OneBased<double, 4>& trust, int draws, bool everyHand,
                   const DecisionBudget& budget) {
        candidates_.clear();
        double sum = 0.0;
        const auto weigh = [&](const Hands& hands) {
            const double w = reading_.likelihood(hands, trust);
            candidates_.push_back({hands, w});
            sum += w;
        };
        if (everyHand && settings_->AllOrders && reading_.readsAnything()) {
            // The other's plays of the deal may tell the order of its hand too, which its playouts keep.
            sampler_.forEachHand(r, [&](const Hands& hands) {
                ordered_ = hands;
                sampler_.forEachOrder(ordered_, 3 - v_->Player, MaxOrders, r, weigh);
            });
        } else if (everyHand) {
            sampler_.forEachHand(r, weigh);
        } else {
            for (long c = 0; c < static_cast<long>(worlds) * draws; ++c) {
                if (budget.stopped()) return 0;
                sampler_.drawHands(r);
                weigh(sampler_.hands());
            }
        }
        if (sum <= 0.0) { // no hand explains the plays (trust 1 and no classic opponent): read nothing
            for (Candidate& c : candidates_) c.weight = 1.0;
            sum = static_cast<double>(candidates_.size());
        }
        int played = 0;
        if (draws == 1) {
            for (const Candidate& c : candidates_) {
                if (budget.stopped()) return 0;
                if (played > 0 && budget.pastDeadline()) break;
                if (c.weight > 0.0) playWorld(r, c.hands, c.weight), ++played;
            }
            return played;
        }
        const double step = sum / worlds;
        double at = step * (static_cast<double>(r.next() >> 11) * 0x1.0p-53), cumulative = 0.0;
        for (const Candidate& c : candidates_) {
            if (budget.stopped()) return 0;
            if (played > 0 && budget.pastDeadline()) break;
            cumulative += c.weight;
            for (; at < cumulative && played < worlds; at += step, ++played) {
                if (played > 0 && budget.pastDeadline()) return played;
                playWorld(r, c.hands, 1.0);
            }
        }
        return played;
    }

    void playWorld(SearchRandom& r, const Hands& hands, double weight) {
        const std::uint64_t deck = r.next();
        sampler_.layWith(deck, world_, hands);
        worlds_.push_back({hands, deck});
        for (const int i : active_) {
            weightOf_[i] += weight;
            ++samplesOf_[i];
            playOut(i, weight);
        }
    }

    // Plays the hand on from out to its end and values it; near the end of a two-player hand, the rest is
    // solved exactly from the deal exactFrom names once it is dealt.
    double finish(GameState& out, std::uint64_t world) {
        trusted_.reseed(world);
        if (exactFrom_ < 0) {
            PlayRestOfHand(out, seats_);
            return value_.of(out);
        }
        for (int q = PlayerToMove(out); q != 0 && out.DealNo < exactFrom_; q = PlayerToMove(out)) {
            FindCaptureOptions(out, q);
            if (!PlayMove(out, q, seats_[q]->Choose(out, q))) return value_.of(out);
        }
        return exact_.value(out, side_, value_);
    }

    // Plays move i in the world just laid, and the others' answers as the classic player's; true when
    // that reaches the seat's next turn of the deal.
    bool playToNextTurn(GameState& out, int i, bool& more) {
        more = PlayMove(out, v_->Player, moves_[i]);
        if (!more || !depth2_) return false;
        for (int q = PlayerToMove(out); more && q != v_->Player && out.DealNo == v_->DealNo;
             q = PlayerToMove(out)) {
            FindCaptureOptions(out, q);
            more = PlayMove(out, q, classic_.Choose(out, q));
        }
        return more && out.DealNo == v_->DealNo;
    }

    void playOut(int i, double weight) {
        GameState& out = out_;
        out = world_;
        bool more = false;
        if (playToNextTurn(out, i, more)) {
            // Only the world is kept: the situation replays it when it is settled, which keeps the
            // search's storage small enough to stay in the cache.
            kept_.push_back(
                {static_cast<int>(worlds_.size()) - 1, i, situationOf(i, situationKey(i, out)), weight});
            return;
        }
        total_[i] += weight * (more ? finish(out, worlds_.back().deck) : value_.of(out));
    }

    // Lays kept world k again and replays it to the seat's next turn.
    void replay(const Kept& k, GameState& out) {
        const World& w = worlds_[k.world];
        sampler_.layWith(w.deck, out, w.hands);
        bool more = false;
        playToNextTurn(out, k.move, more);
    }

    // The situation of move i with the given key, a new one if none has it yet.
    int situationOf(int i, std::uint64_t key) {
        const std::size_t mask = slotKey_.size() - 1;
        for (std::size_t at = key & mask;; at = (at + 1) & mask) {
            if (slotOf_[at] < 0) {
                slotKey_[at] = key;
                slotOf_[at] = static_cast<int>(situationMove_.size());
                situationMove_.push_back(i);
                return slotOf_[at];
            }
            if (slotKey_[at] == key) return slotOf_[at];
        }
    }

    std::uint64_t situationKey(int i, const GameState& out) const {
        std::uint64_t key = MixHash(0, static_cast<std::uint64_t>(i));
        if (settings_->ByTable) {
            // The table alone fixes the moves it will have; what it saw beyond that is let go.
            for (int t = 1; t <= MaxTableSlots && out.TableCards[t] != 0; ++t)
                key = MixHash(key, out.TableCards[t]);
            return key;
        }
        for (int k = v_->DealPlayCount; k < out.DealPlayCount; ++k) {
            const DealPlay& d = out.DealPlays[k];
            key = MixHash(key, d.Player | d.CardNo << 4 | d.TookCount << 12 | d.TookSlots[0] << 16 |
                                   d.TookSlots[1] << 24 |
                                   static_cast<std::uint64_t>(d.TookSlots[2] | d.TookSlots[3] << 8) << 32);
        }
        return key;
    }

    // Groups the kept states by situation, in the order they were kept, and settles each situation.
    // Returns false when told to stop before every situation is settled.
    bool settleAll(const DecisionBudget& budget) {
        const std::size_t count = situationMove_.size();
        start_.assign(count + 1, 0);
        for (const Kept& k : kept_) ++start_[k.situation + 1];
        for (std::size_t s = 0; s < count; ++s) start_[s + 1] += start_[s];
        order_.resize(kept_.size());
        fill_.assign(start_.begin(), start_.end() - 1);
        for (std::size_t k = 0; k < kept_.size(); ++k)
            order_[fill_[kept_[k].situation]++] = static_cast<int>(k);
        for (std::size_t s = 0; s < count; ++s) {
            if (budget.stopped()) return false;
            total_[situationMove_[s]] += settle(start_[s], start_[s + 1]);
        }
        return true;
    }

    // The weighted sum over the situation's worlds (order_[from, to)) of its best next move's value.
    double settle(int from, int to) {
        GameState& at = world_;
        replay(kept_[order_[from]], at);
        FindCaptureOptions(at, v_->Player);
        legalMovesInto(PlayerView::of(at, v_->Player), next_);
        GameState& out = out_;
        if (next_.size() <= 1 || to - from < settings_->MinGroup) {
            // Too few worlds to choose on without fooling itself: it will play as the classic player does.
            double sum = 0.0;
            for (int k = from; k < to; ++k) {
                const Kept& kept = kept_[order_[k]];
                replay(kept, out);
                sum += kept.weight * finish(out, worlds_[kept.world].deck);
            }
            return sum;
        }
        // Each next move's sum over the even and the odd worlds. With Split, the move chosen on one half
        // is valued on the other, so that luck in the choice does not lift the value.
        even_.assign(next_.size(), 0.0);
        odd_.assign(next_.size(), 0.0);
        for (int k = from; k < to; ++k) {
            if (k > from) replay(kept_[order_[k]], at);
            for (std::size_t j = 0; j < next_.size(); ++j) {
                out = at;
                FindCaptureOptions(out, v_->Player);
                const double x = PlayMove(out, v_->Player, next_[j])
                                     ? finish(out, worlds_[kept_[order_[k]].world].deck)
                                     : value_.of(out);
                ((k - from) % 2 == 0 ? even_ : odd_)[j] += kept_[order_[k]].weight * x;
            }
        }
        if (!settings_->Split) {
            double best = -1e300;
            for (std::size_t j = 0; j < next_.size(); ++j) best = std::max(best, even_[j] + odd_[j]);
            return best;
        }
        const auto bestOf = [](const std::vector<double>& sums) {
            return static_cast<std::size_t>(std::max_element(sums.begin(), sums.end()) - sums.begin());
        };
        return odd_[bestOf(even_)] + even_[bestOf(odd_)];
    }

    const PlayerView* v_ = nullptr;
    const StrongSettings* settings_ = nullptr;
    ClassicPolicy classic_;
    GreedyReplyPolicy greedy_;
    TrustedPolicy trusted_;
    SeatPolicies seats_{};
    SideValue value_;
    ExactEndgame exact_;
    WorldSampler sampler_;
    DealReading reading_;
    std::vector<Move> moves_, next_;
    std::vector<double> total_, even_, odd_;
    // The moves played out in this round, and each move's weight of worlds and their count.
    std::vector<int> active_;
    std::vector<double> weightOf_;
    std::vector<int> samplesOf_;
    std::size_t table_ = 64;
    int side_ = 1;
    bool depth2_ = false;
    int exactFrom_ = -1; // the deal from which the playouts are solved exactly, -1 for none
    GameState world_, out_;
    std::vector<Candidate> candidates_;
    Hands ordered_{}; // a hand the other may hold, in the order being weighed
    // The worlds played, and those that reached the seat's next turn with the situation of each.
    std::vector<World> worlds_;
    std::vector<Kept> kept_;
    // The situations: the move of each, found by key in an open-addressing table.
    std::vector<int> situationMove_;
    std::vector<std::uint64_t> slotKey_;
    std::vector<int> slotOf_;
    std::vector<int> start_, fill_, order_;
};

namespace {

void fillReasoning(ComputerReasoning& why, const std::vector<Move>& moves, const StrongSearch& search,
                   int best) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int at = static_cast<int>(i);
        why.Searched.push_back({moves[i].HandPos, moves[i].OptionIdx, search.mean(at), search.samples(at)});
    }
    std::stable_sort(why.Searched.begin(), why.Searched.end(),
                     [](const auto& a, const auto& b) { return a.Value > b.Value; });
    // The move played heads the list even when another found the same value.
    const auto chosen = std::find_if(why.Searched.begin(), why.Searched.end(), [&](const auto& m) {
        return m.HandPos == moves[best].HandPos && m.OptionIdx == moves[best].OptionIdx;
    });
    std::rotate(why.Searched.begin(), chosen, chosen + 1);
}

} // namespace

std::optional<StrongSettings> StrongSettings::parse(const std::string& text, std::string& error,
                                                    const StrongSettings& from) {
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
        {"trust", &StrongSettings::Trust, 0, 100},
        {"draws", &StrongSettings::Draws, 1, 64},
        {"exact", &StrongSettings::Exact, 0, 4},
        {"tail", &StrongSettings::TailShare, 1, 100},
        {"cross", &StrongSettings::CrossShare, 1, 100},
        {"sure", &StrongSettings::Sure, 0, 100},
        {"endfrom", &StrongSettings::EndFrom, 0, 100},
        {"mix", &StrongSettings::MixBelow, 0, 100},
        {"readfrom", &StrongSettings::ReadFrom, 0, 100},
        {"focus", &StrongSettings::Focus, 0, 90},
    };
    struct Choice {
        const char* key;
        bool StrongSettings::*field;
        const char *off, *on;
    };
    static constexpr Choice Choices[] = {
        {"value", &StrongSettings::MatchValue, "margin", "match"},
        {"end", &StrongSettings::EndModel, "best", "model"},
        {"key", &StrongSettings::ByTable, "plays", "table"},
        {"settle", &StrongSettings::Split, "max", "split"},
        {"own", &StrongSettings::GreedyOwn, "classic", "greedy"},
        {"fit", &StrongSettings::FitTrust, "off", "on"},
        {"hands", &StrongSettings::EveryHand, "drawn", "all"},
        {"last", &StrongSettings::SureLast, "mixed", "sure"},
        {"orders", &StrongSettings::AllOrders, "one", "all"},
    };
    StrongSettings s = from;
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
        if (!number && !choice && key != "read") {
            // The keys from the tables, so that the list never falls behind them.
            std::string keys = "read";
            for (const Number& n : Numbers) keys += std::string(", ") + n.key;
            for (const Choice& c : Choices) keys += std::string(", ") + c.key;
            return refuse(item, "unknown key (keys: " + keys + ")");
        }
        if (std::find(given.begin(), given.end(), key) != given.end())
            return refuse(item, key + " is given twice");
        given.push_back(key);
        if (key == "read") {
            if (value != "soft" && value != "on" && value != "off")
                return refuse(item, "read takes soft, on or off");
            s.ReadPlays = value != "off";
            s.SoftRead = value == "soft";
        } else if (number) {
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

std::optional<StrongSettings> StrongSettings::parse(const std::string& text, std::string& error) {
    return parse(text, error, StrongSettings{});
}

StrongStrategy::StrongStrategy(std::uint64_t seed, StrongSettings settings)
    : seed_(seed), settings_(settings), opponents_(settings.Trust / 100.0) {}
StrongStrategy::~StrongStrategy() = default;
StrongStrategy::StrongStrategy(const StrongStrategy& other)
    : seed_(other.seed_), settings_(other.settings_), odds_(other.odds_), opponents_(other.opponents_) {}
StrongStrategy& StrongStrategy::operator=(const StrongStrategy& other) {
    seed_ = other.seed_;
    settings_ = other.settings_;
    odds_ = other.odds_;
    opponents_ = other.opponents_;
    return *this;
}

void StrongStrategy::NewMatch() {
    opponents_ = OpponentModel(settings_.Trust / 100.0);
}

ComputerChoice StrongStrategy::DecideWithin(const PlayerView& v, ComputerReasoning* why,
                                            const DecisionBudget& budget) {
    if (budget.stopped()) return ChooseComputerMove(v, why);
    if (why) *why = ComputerReasoning{};
    if (settings_.FitTrust) opponents_.observe(v);
    if (!search_) search_ = std::make_unique<StrongSearch>();
    StrongSearch& search = *search_;
    std::vector<Move>& moves = search.moves();
    legalMovesInto(v, moves);
    const int n = static_cast<int>(moves.size());
    if (n <= 1) {
        const Move m = n == 1 ? moves[0] : Move{1, 0};
        if (why) why->Searched.push_back({m.HandPos, m.OptionIdx, 0.0, 0});
        return choiceOf(m);
    }
    if (settings_.MatchValue && (!odds_ || !odds_->fits(v.NumPlayers, v.PointsToWin, v.HouseRules)))
        odds_ = MatchOdds::of(v.NumPlayers, v.PointsToWin, v.HouseRules);
    search.sideValue().reset(v, settings_.MatchValue ? &*odds_ : nullptr);
    OneBased<double, 4> trust{};
    for (int q = 1; q <= v.NumPlayers; ++q)
        trust[q] = settings_.FitTrust ? opponents_.trust(q) : settings_.Trust / 100.0;
    SearchRandom r{MixHash(seed_, KnownPositionHash(v))};

    if (settings_.Exact >= 1 && v.NumPlayers == 2 && v.DealNo >= v.DealsPerHand - 1) {
        search.solve(v, settings_, trust, r);
    } else {
        // The budget counts playouts of half a hand; shorter ones near the end of the hand buy more
        // worlds, and choosing the next move again costs a playout for each of them.
        const int laid = DealShapeOf(v.HouseRules, v.NumPlayers).TableCards;
        const int playsLeft =
            std::max(1, CardsInDeck - laid - v.DealNo * v.CardsPerDeal * v.NumPlayers - v.DealPlayCount);
        const int nextBranching = settings_.Depth == 2 ? v.CardsInHand : 1;
        const int rollouts =
            budget.Rollouts > 0 ? std::min(budget.Rollouts, StrongSettings::MaxRollouts) : settings_.Rollouts;
        int worlds = std::clamp(rollouts * HalfHandPlays / (n * playsLeft * nextBranching),
                                settings_.MinWorlds, std::max(settings_.MinWorlds, rollouts / n));
        // A playout that ends in an exact search costs many: fewer of them.
        if (exactFrom(v, settings_, trust) >= 0) {
            const int share = v.DealNo == v.DealsPerHand - 2 ? settings_.TailShare : settings_.CrossShare;
            worlds = std::max(settings_.MinWorlds, worlds * share / 100);
        }
        // A share of the worlds goes to a second round on the two best moves only, in as many playouts.
        int focusWorlds = 0;
        if (settings_.Focus > 0 && n >= 3) {
            const int moved = worlds * settings_.Focus / 100;
            worlds = std::max(settings_.MinWorlds, worlds - moved);
            focusWorlds = moved * n / 2;
        }
        const int played = search.run(v, settings_, trust, r, worlds, focusWorlds, nextBranching > 1, budget);
        if (played == 0) return ChooseComputerMove(v, why);
    }
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (search.better(i, best)) best = i;
    if (why) fillReasoning(*why, moves, search, best);
    return choiceOf(moves[best]);
}

} // namespace ventora
