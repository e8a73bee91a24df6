#include "ai/opponent_model.h"

#include "ai/world_sampler.h"

#include <algorithm>
#include <cmath>

namespace ventora {

namespace {

// A deal of one seat, told from every other: the scores, the deal's number and table, and the seat's
// first play.
std::uint64_t dealOf(const PlayerView& v, int q) {
    std::uint64_t h = MixHash(MixHash(MixHash(0, v.DealNo), v.MatchPoints[1]), v.MatchPoints[2]);
    for (int t = 1; t <= v.DealTableCount; ++t) h = MixHash(h, v.DealTable[t]);
    for (int i = 0; i < v.DealPlayCount; ++i)
        if (v.DealPlays[i].Player == q) return MixHash(h, v.DealPlays[i].CardNo);
    return h;
}

} // namespace

OpponentModel::OpponentModel(double prior) {
    // The prior's curve and the trust before any play depend on the prior alone, and every match makes a
    // model afresh: the last prior's are kept (per thread, as each table's decisions run on a pool), so
    // that a match does not pay two hundred logarithms and four hundred exponentials again.
    thread_local struct {
        double prior = -1.0;
        std::array<double, Grid> curve{};
        double trust = 0.0;
    } last;
    if (last.prior != prior) {
        // A Beta prior with its mean at the given trust.
        for (int k = 0; k < Grid; ++k)
            prior_[k] = (PriorPlays * prior - 1.0) * std::log(at(k)) +
                        (PriorPlays * (1.0 - prior) - 1.0) * std::log(1.0 - at(k));
        last = {prior, prior_, posteriorMean(logLikelihood_[1])};
    }
    prior_ = last.curve;
    for (int q = 1; q <= 4; ++q) trust_[q] = last.trust;
}

double OpponentModel::posteriorMean(const std::array<double, Grid>& logLikelihood) const {
    double top = -1e300;
    for (int k = 0; k < Grid; ++k) top = std::max(top, prior_[k] + logLikelihood[k]);
    double mean = 0.0, sum = 0.0;
    for (int k = 0; k < Grid; ++k) {
        const double w = std::exp(prior_[k] + logLikelihood[k] - top);
        mean += w * at(k);
        sum += w;
    }
    return mean / sum;
}

OpponentModel OpponentModel::withPrior(double prior) const {
    OpponentModel m(prior);
    m.logLikelihood_ = logLikelihood_;
    m.lastDeal_ = lastDeal_;
    m.seen_ = seen_;
    for (int q = 1; q <= 4; ++q) m.trust_[q] = m.posteriorMean(m.logLikelihood_[q]);
    return m;
}

void OpponentModel::observe(const PlayerView& v) {
    unsigned opponents = 0;
    for (int q = 1; q <= v.NumPlayers; ++q)
        if (SideOf(q) != SideOf(v.Player) && HandSizeOf(v, q) == 0 && lastDeal_[q] != dealOf(v, q))
            opponents |= 1u << q;
    if (opponents == 0) return;
    reading_.reset(v, opponents);
    const int n = reading_.judgeFinished(judged_);
    for (int q = 1; q <= v.NumPlayers; ++q)
        if (opponents >> q & 1u) lastDeal_[q] = dealOf(v, q);
    unsigned changed = 0;
    for (int i = 0; i < n; ++i) {
        const DealReading::Judged& j = judged_[static_cast<std::size_t>(i)];
        if (j.Moves <= 1) continue;
        ++seen_[j.Player];
        changed |= 1u << j.Player;
        std::array<double, Grid>& l = logLikelihood_[j.Player];
        for (int k = 0; k < Grid; ++k) l[k] += std::log((j.Classic ? at(k) : 0.0) + (1.0 - at(k)) / j.Moves);
    }
    for (int q = 1; q <= v.NumPlayers; ++q)
        if (changed >> q & 1u) trust_[q] = posteriorMean(logLikelihood_[q]);
}

} // namespace ventora
