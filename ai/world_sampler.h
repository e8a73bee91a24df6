#pragma once

#include "rules/player_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace ventora {

// A small, fast generator for the search's own choices (which world, which deck order), seeded from
// what the seat knows so that a decision can be repeated.
struct SearchRandom {
    std::uint64_t state = 0;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) {
        return static_cast<int>((static_cast<unsigned __int128>(next()) * unsigned(n)) >> 64);
    }
};

// Folds one more value into a hash; the seeds of a decision are built with it.
inline std::uint64_t MixHash(std::uint64_t h, std::uint64_t value) {
    SearchRandom r{h ^ (value * 0xff51afd7ed558ccdull)};
    return r.next();
}

// A hash of everything the view holds that a person at the table knows: the same for every way the
// hidden cards may lie, different (almost surely) for any other position.
std::uint64_t KnownPositionHash(const PlayerView& v);

// How many cards player q holds at the turn of view v: who has played in this round of the deal holds one
// card fewer than who is still to play.
int HandSizeOf(const PlayerView& v, int q);

// A state for a search to assign worlds into: with room for more capture options than a table usually
// gives, so that assigning a world into it allocates nothing.
GameState SearchState();

// Worlds that fit what the player of a view knows: the cards he cannot see dealt at random among the
// other hands (each as many as the turn says he holds) and the deck, his own hand, the table, the piles,
// the scores and the turn exactly as they are.
class WorldSampler {
  public:
    WorldSampler();
    explicit WorldSampler(const PlayerView& v);
    // Starts again from another view, reusing the storage: no allocation once warm.
    void reset(const PlayerView& v);

    // The cards nobody has shown: not in the seat's hand, not on the table, in no pile; ascending.
    int unseenCount() const { return unseenCount_; }
    const std::array<Card, CardsInDeck>& unseen() const { return unseen_; }
    // How many cards player q holds at this turn.
    int handSizeOf(int q) const { return handSize_[q]; }

    // Lays a new world into w: the known position with the unseen cards shuffled by r into the other
    // hands and the deck, the deck's generator reseeded from r. The player's options are listed.
    void sample(SearchRandom& r, GameState& w) {
        drawHands(r);
        lay(r, w);
    }

    // The same in two steps, so that a world can be judged by its hands before it is laid out: deals the
    // other hands (kept in hands(), the player's own as it is), then lays the world of those hands.
    void drawHands(SearchRandom& r);
    const AllHands& hands() const { return hands_; }
    void lay(SearchRandom& r, GameState& w) const { layWith(r.next(), w, hands_); }
    // Lays the world of hands kept from an earlier drawHands, the deck's generator seeded with deck: the
    // same hands and seed lay the same world again.
    void layWith(std::uint64_t deck, GameState& w, const AllHands& hands) const;

    // With two players, how many hands the other may hold: the ways to choose its cards among the unseen
    // (0 with more players, or when they are more than limit).
    long handChoices(long limit) const;
    // Calls f(hands) with each of those hands in turn (its cards in an order drawn by r), the seat's own
    // as it is.
    template <class F> void forEachHand(SearchRandom& r, F&& f) {
        const int q = 3 - player_, size = handSize_[q];
        std::array<int, MaxHandCards> at{};
        for (int i = 0; i < size; ++i) at[i] = i;
        for (;;) {
            hands_ = known_.Hands;
            for (int i = 0; i < size; ++i) hands_[q][i + 1] = unseen_[at[i]];
            for (int i = size; i > 1; --i) std::swap(hands_[q][i], hands_[q][1 + r.below(i)]);
            f(std::as_const(hands_));
            // The next choice in lexicographic order of the positions among the unseen.
            int k = size - 1;
            while (k >= 0 && at[k] == unseenCount_ - size + k) --k;
            if (k < 0) return;
            ++at[k];
            for (int i = k + 1; i < size; ++i) at[i] = at[i - 1] + 1;
        }
    }

    // Calls f(hands) with player q's hand of hands in each order of its cards, or, when they have more
    // orders than most, in most orders drawn by r; the cards' order in hands is of no account, and hands is
    // left in the last order tried. A hidden hand's order is as hidden as its cards, and a player that
    // breaks ties by position plays it.
    template <class F> void forEachOrder(AllHands& hands, int q, int most, SearchRandom& r, F&& f) const {
        const int size = handSize_[q];
        HandCards& h = hands[q];
        long orders = 1;
        for (int i = 2; i <= size && orders <= most; ++i) orders *= i;
        if (orders > most) {
            for (int k = 0; k < most; ++k) {
                for (int i = size; i > 1; --i) std::swap(h[i], h[1 + r.below(i)]);
                f(std::as_const(hands));
            }
            return;
        }
        // Every order once, from the cards ascending: which order the hand came in never shows.
        Card* first = &h[1];
        std::sort(first, first + size);
        do f(std::as_const(hands));
        while (std::next_permutation(first, first + size));
    }

  private:
    GameState blank_, known_;
    std::array<Card, CardsInDeck> unseen_{};
    std::array<Card, CardsInDeck> shuffled_{};
    AllHands hands_{};
    int unseenCount_ = 0;
    OneBased<int, 4> handSize_{};
    int player_ = 0;
};

} // namespace ventora
