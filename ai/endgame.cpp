/*
 * Searches the rest of a hand depth first, with one stored state per play. Both entry points put
 * the position in entry 0; afterMove copies an entry into the next and plays there, search tries
 * the moves found, and the two call each other until PlayMove reports the end and the HandValue
 * scores it. The side, value and model are shared by the whole recursion, so one object runs one
 * search at a time.
 */
#include "ai/endgame.h"

#include "ai/world_sampler.h"

#include "rules/capture_options.h"
#include "rules/playout.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ventora {

ExactEndgame::ExactEndgame()
    : stack_{SearchState(), SearchState(), SearchState(), SearchState(), SearchState(),
             SearchState(), SearchState(), SearchState(), SearchState(), SearchState(),
             SearchState(), SearchState(), SearchState(), SearchState()} {}

double ExactEndgame::value(const GameState& s, int side, const HandValue& v) {
    side_ = side;
    value_ = &v;
    stack_[0] = s;
    return search(0, -1e300, 1e300);
}

// Goes straight to afterMove, so the capture options in s must already be found: search lists them
// only for the positions after m.
double ExactEndgame::valueAfter(const GameState& s, int p, Move m, int side, const HandValue& v) {
    side_ = side;
    value_ = &v;
    stack_[0] = s;
    return afterMove(0, p, m, -1e300, 1e300);
}

double ExactEndgame::afterMove(int depth, int p, Move m, double alpha, double beta) {
    // Entry 0 holds the start and each play needs one more, so 14 entries allow 13 plays before
    // this throws.
    if (depth + 1 >= static_cast<int>(stack_.size()))
        throw std::logic_error("the exact search was asked about a deal longer than it can hold");
    GameState& child = stack_[depth + 1];
    child = stack_[depth];
    ++nodes_;
    if (!PlayMove(child, p, m)) return value_->of(child);
    return search(depth + 1, alpha, beta);
}

double ExactEndgame::search(int depth, double alpha, double beta) {
    GameState& s = stack_[depth];
    const int p = PlayerToMove(s);
    FindCaptureOptions(s, p);
    const int options = s.CaptureOptionCount();
    const bool maximise = SideOf(p) == side_;
    // With one certain move this position is worth exactly what its child is, so the window passes
    // through unchanged.
    if (!maximise && sure_) return afterMove(depth, p, model_->Choose(s, p), alpha, beta);
    if (!maximise && model_) {
        // The other side as modelled: its model's move with probability trust, any legal move alike
        // otherwise. No bound holds across the mean, so its moves are searched with the full window.
        const Move likely = model_->Choose(s, p);
        double sum = 0.0, atLikely = 0.0;
        int moves = 0;
        const auto add = [&](Move m) {
            const double x = afterMove(depth, p, m, -1e300, 1e300);
            sum += x;
            ++moves;
            if (m == likely) atLikely = x;
        };
        for (int k = 1; k <= options; ++k) add(Move{s.CaptureOptions[k].HandIdx, k});
        for (int h = 1; h <= s.CardsInHand; ++h) {
            bool captures = false;
            for (int k = 1; k <= options && !captures; ++k) captures = s.CaptureOptions[k].HandIdx == h;
            if (!captures) add(Move{h, 0});
        }
        // The likely move counts in sum too: with trust 0.9 and four moves worth 1, 0, 0, 0, the
        // first being likely, this gives 0.9 + 0.1 * 1 / 4 = 0.925.
        return trust_ * atLikely + (1.0 - trust_) * sum / moves;
    }
    double best = maximise ? -1e300 : 1e300;
    // Each capture option, then each card that can take nothing, laid down; the child's copy leaves this
    // state's options as they are.
    const auto consider = [&](Move m) {
        const double x = afterMove(depth, p, m, alpha, beta);
        if (maximise) {
            best = std::max(best, x);
            alpha = std::max(alpha, x);
        } else {
            best = std::min(best, x);
            beta = std::min(beta, x);
        }
        // Once the window closes, the remaining moves cannot change the choice higher up: with
        // alpha 3, a reply worth 2 lowers beta to 2 and the loop stops.
        return alpha >= beta;
    };
    for (int k = 1; k <= options; ++k)
        if (consider(Move{s.CaptureOptions[k].HandIdx, k})) return best;
    for (int h = 1; h <= s.CardsInHand; ++h) {
        bool captures = false;
        for (int k = 1; k <= options && !captures; ++k) captures = s.CaptureOptions[k].HandIdx == h;
        if (!captures && consider(Move{h, 0})) return best;
    }
    return best;
}

} // namespace ventora
