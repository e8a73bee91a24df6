#include "ai/opponent_model.h"

#include "ai/world_sampler.h"

#include <algorithm>
#include <cmath>

namespace ventora {

namespace {

// A deal of one seat, told from every other and whether it is the running deal or the one before: the
// deal's table and the seat's plays in it.
template <class Plays>
std::uint64_t dealOf(const OneBased<Card, MaxTableSlots>& table, int tableCount, int playCount,
                     const Plays& playerAndCard, int q) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (int t = 1; t <= tableCount; ++t) h = MixHash(h, table[t]);
    for (int i = 0; i < playCount; ++i) {
        const auto [player, card] = playerAndCard(i);
        if (player == q) h = MixHash(h, card);
    }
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
    m.dealsRead_ = dealsRead_;
    m.seen_ = seen_;
    for (int q = 1; q <= 4; ++q) m.trust_[q] = m.posteriorMean(m.logLikelihood_[q]);
    return m;
}

void OpponentModel::observe(const PlayerView& v) {
    // The deal before first: every opponent played all of it, including those that play after this seat
    // and those whose last card came after its own.
    unsigned opponents = 0;
    for (int q = 1; q <= v.NumPlayers; ++q) {
        if (SideOf(q) == SideOf(v.Player)) continue;
        const PlayedDeal& last = v.LastDeal;
        const std::uint64_t deal = dealOf(
            last.Table, last.TableCount, last.PlayCount,
            [&](int i) {
                return std::pair<int, Card>{last.Player[i], last.CardNo[i]};
            },
            q);
        if (last.PlayCount > 0 && remember(q, deal)) opponents |= 1u << q;
    }
    if (opponents != 0) {
        reading_.resetLastDeal(v, opponents);
        learn(reading_.judgeFinished(judged_));
    }
    // Then the running deal, of the opponents that have played all their cards of it by now.
    opponents = 0;
    for (int q = 1; q <= v.NumPlayers; ++q) {
        if (SideOf(q) == SideOf(v.Player) || HandSizeOf(v, q) != 0) continue;
        const std::uint64_t deal = dealOf(
            v.DealTable, v.DealTableCount, v.DealPlayCount,
            [&](int i) {
                return std::pair<int, Card>{v.DealPlays[i].Player, v.DealPlays[i].CardNo};
            },
            q);
        if (remember(q, deal)) opponents |= 1u << q;
    }
    if (opponents != 0) {
        reading_.reset(v, opponents);
        learn(reading_.judgeFinished(judged_));
    }
}

bool OpponentModel::remember(int q, std::uint64_t deal) {
    std::array<std::uint64_t, 2>& known = dealsRead_[q];
    if (known[0] == deal || known[1] == deal) return false;
    known = {deal, known[0]};
    return true;
}

void OpponentModel::learn(int judged) {
    unsigned changed = 0;
    for (int i = 0; i < judged; ++i) {
        const DealReading::Judged& j = judged_[static_cast<std::size_t>(i)];
        if (j.Moves <= 1) continue;
        ++seen_[j.Player];
        changed |= 1u << j.Player;
        std::array<double, Grid>& l = logLikelihood_[j.Player];
        for (int k = 0; k < Grid; ++k) l[k] += std::log((j.Classic ? at(k) : 0.0) + (1.0 - at(k)) / j.Moves);
    }
    for (int q = 1; q <= 4; ++q)
        if (changed >> q & 1u) trust_[q] = posteriorMean(logLikelihood_[q]);
}

} // namespace ventora
