#include "play/chances.h"

#include "ai/strategy.h"
#include "ai/world_sampler.h"
#include "rules/playout.h"

#include <memory>

namespace ventora {

namespace {

constexpr std::uint64_t ChanceSeed = 0xc4a9ce5;

// True when the player to move has made his play and it waits to be closed: the deal then holds one
// play more than the turns before his.
bool playWaitsToClose(const GameState& s) {
    return PlayerToMove(s) != 0 && s.DealPlayCount == (s.DealStep - 1) * s.NumPlayers + s.TurnPos;
}

} // namespace

const MatchOdds& ChanceEstimate::odds(const GameState& s) {
    if (!odds_ || !odds_->fits(s.NumPlayers, s.PointsToWin, s.HouseRules))
        odds_ = MatchOdds::of(s.NumPlayers, s.PointsToWin, s.HouseRules);
    return *odds_;
}

double ChanceEstimate::oddsAfter(const GameState& s, int side) {
    return odds(s).winAfterHand(s.MatchPoints[side], s.MatchPoints[3 - side]);
}

double ChanceEstimate::of(const GameState& s, int p, bool scoreDue) {
    const int side = SideOf(p);
    GameState now = s;
    bool handDone = PlayerToMove(now) == 0;
    if (playWaitsToClose(now)) {
        const int q = PlayerToMove(now);
        ClosePlay(now, q);
        switch (AdvanceTurnState(now)) {
        case NextStep::Turn:
            break;
        case NextStep::Deal:
            // Every hand is empty until the next deal, which the sampled worlds deal themselves.
            now.CardsInHand = 0;
            break;
        case NextStep::HandOver:
            handDone = scoreDue = true;
            break;
        }
    }
    if (handDone) {
        // Every card is known: the hand's points follow from the piles and the table.
        if (scoreDue) EndHand(now);
        return oddsAfter(now, side);
    }

    const PlayerView v = PlayerView::of(now, p);
    const std::uint64_t key = KnownPositionHash(v);
    if (lastKey_ == key) return last_;
    WorldSampler sampler(v);
    SearchRandom r{MixHash(ChanceSeed, key)};
    ClassicPolicy classic;
    const SeatPolicies seats{nullptr, &classic, &classic, &classic, &classic};
    GameState world(std::make_unique<SeededRandom>(0));
    double sum = 0.0;
    for (int i = 0; i < worlds_; ++i) {
        sampler.sample(r, world);
        if (PlayerToMove(world) == 0) DealHands(world);
        PlayRestOfHand(world, seats);
        EndHand(world);
        sum += oddsAfter(world, side);
    }
    lastKey_ = key;
    last_ = sum / worlds_;
    return last_;
}

} // namespace ventora
