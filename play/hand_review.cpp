/*
 * Keeps a copy of the game state for each recorded play, then has a strong player decide the same
 * position so that the two moves can be compared by value. Recording must come before the move is
 * applied, because its hand position and option index are later read against the stored state.
 * Both review paths give the strong player the opponent model stored with the moment, then let it
 * decide from the seat's view; the full review finally sorts by cost.
 */
#include "play/hand_review.h"

#include <algorithm>

namespace ventora {

namespace {

// The card move m plays and the table cards it takes, read from the view.
void describe(const PlayerView& v, Move m, Card& card, std::vector<Card>& took) {
    card = v.Hand[m.HandPos];
    took.clear();
    if (!m.captures()) return;
    const TCaptureOption& o = v.CaptureOptions[m.OptionIdx];
    o.forEachSlot([&](int slot) { took.push_back(v.TableCards[slot]); });
}

const ComputerReasoning::SearchedMove* find(const ComputerReasoning& why, Move m) {
    for (const auto& s : why.Searched)
        if (s.HandPos == m.HandPos && s.OptionIdx == m.OptionIdx) return &s;
    return nullptr;
}

} // namespace

void HandReview::record(const GameState& s, int p, Move m) {
    if (!seen_) seen_.emplace();
    // Observed before the copy below is taken, so the model kept with this moment includes this
    // view, while later plays leave it unchanged.
    seen_->observe(PlayerView::of(s, p));
    moments_.push_back(Moment{s, p, m, *seen_});
}

ReviewedPlay HandReview::reviewOne(const GameState& s, int p, Move m, StrongStrategy& strong) {
    // Everything below reads the seat's view only.
    const PlayerView v = PlayerView::of(s, p);
    ReviewedPlay r;
    r.DealNo = v.DealNo + 1;
    for (int t = 1; t <= v.TableCount; ++t) r.Table.push_back(v.TableCards[t]);
    for (int i = 1; i <= v.CardsInHand; ++i) r.Hand.push_back(v.Hand[i]);
    r.Played = m;
    describe(v, m, r.PlayedCard, r.PlayedTook);

    ComputerReasoning why;
    const ComputerChoice choice = strong.Decide(v, &why);
    r.Choice = MoveOf(choice);
    describe(v, r.Choice, r.ChoiceCard, r.ChoiceTook);
    const auto* chosen = find(why, r.Choice);
    const auto* played = find(why, m);
    // A lone legal move is played without weighing: it costs nothing, and its worth is not known.
    r.Weighed = chosen && chosen->Samples > 0;
    r.PlayedWeighed = played && played->Samples > 0;
    if (r.Weighed) r.ChoiceValue = chosen->Value;
    if (r.PlayedWeighed) r.PlayedValue = played->Value;
    // A choice worth 0.62 against a play worth 0.55 costs 0.07; a play valued above the choice
    // costs 0, never less.
    if (r.Weighed && r.PlayedWeighed && !r.sameAsChoice())
        r.Cost = std::max(0.0, r.ChoiceValue - r.PlayedValue);
    if (r.sameAsChoice()) r.PlayedValue = r.ChoiceValue;
    return r;
}

ReviewedPlay HandReview::reviewLast(StrongStrategy& strong) const {
    const Moment& m = moments_.back();
    strong.learnt(m.seen);
    ReviewedPlay r = reviewOne(m.before, m.player, m.played, strong);
    r.Order = count();
    return r;
}

std::vector<ReviewedPlay> HandReview::review(const StrongSettings& settings) const {
    StrongStrategy strong(Seed, settings);
    std::vector<ReviewedPlay> plays;
    for (const Moment& m : moments_) {
        strong.learnt(m.seen);
        plays.push_back(reviewOne(m.before, m.player, m.played, strong));
        // Numbered from 1 before ranking, so Order still tells when the play was made once the
        // list is sorted.
        plays.back().Order = static_cast<int>(plays.size());
    }
    rank(plays);
    return plays;
}

void HandReview::rank(std::vector<ReviewedPlay>& plays) {
    std::stable_sort(plays.begin(), plays.end(), [](const ReviewedPlay& a, const ReviewedPlay& b) {
        return a.Cost > b.Cost || (a.Cost == b.Cost && a.Order < b.Order);
    });
}

} // namespace ventora
