#include "rules/plays.h"

#include "rules/house_rules.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <string>

namespace ventora {

int CapturesOf(const std::vector<TCaptureOption>& options, int b) {
    int n = 0;
    for (std::size_t k = 1; k < options.size(); ++k) n += options[k].HandIdx == b;
    return n;
}

Move NthMoveOf(const std::vector<TCaptureOption>& options, int b, int n) {
    const int count = CapturesOf(options, b);
    if (count == 0) return Move{b, 0};
    const int nth = (n - 1) % count + 1;
    int seen = 0;
    for (std::size_t k = 1; k < options.size(); ++k)
        if (options[k].HandIdx == b && ++seen == nth) return Move{b, static_cast<int>(k)};
    return Move{b, 0}; // not reached: the nth option exists
}

std::vector<Move> LegalMoves(const PlayerView& v) {
    std::vector<Move> moves;
    ForEachLegalMove(v.CaptureOptions, v.CardsInHand, [&moves](Move m) { moves.push_back(m); });
    return moves;
}

namespace {

// UnlistedMoveReason, inlined where every listed move is checked.
[[gnu::always_inline]] inline const char* unlistedReason(const GameState& s, int p, Move m) {
    if (p < 1 || p != PlayerToMove(s)) return "it is not the player's turn";
    if (m.HandPos < 1 || m.HandPos > s.CardsInHand || s.Hands[p][m.HandPos] == 0)
        return "the player holds no card at that position";
    const int v = CardValue(s.Hands[p][m.HandPos]);
    // What the table lets a card take was worked out with the turn's capture list.
    if (!m.captures()) return (s.TableReach >> v & 1u) ? "a card that can capture must capture" : nullptr;
    if (m.OptionIdx < 0 || m.OptionIdx > s.CaptureOptionCount()) return "there is no such capture option";
    if (s.CaptureOptions[m.OptionIdx].HandIdx != m.HandPos) return "the capture option is another card's";
    return nullptr;
}

} // namespace

const char* UnlistedMoveReason(const GameState& s, int p, Move m) {
    return unlistedReason(s, p, m);
}

const char* IllegalMoveReason(const GameState& s, int p, Move m) {
    if (const char* why = UnlistedMoveReason(s, p, m)) return why;
    if (!m.captures()) return nullptr;
    const int v = CardValue(s.Hands[p][m.HandPos]);
    const TCaptureOption& o = s.CaptureOptions[m.OptionIdx];
    const char* const wrong = "the rules do not let the card take those table cards";
    if (o.Count < 1 || o.Count > s.TableCount) return wrong;
    // Slots 1..TableCount, as many as the option says it takes.
    const std::uint64_t onTable = ((std::uint64_t{1} << std::min(s.TableCount, MaxTableSlots)) - 1) << 1;
    if ((o.Slots & ~onTable) != 0) return wrong;
    int sum = 0, taken = 0;
    o.forEachSlot([&](int slot) {
        sum += s.TableValues[slot];
        ++taken;
    });
    if (taken != o.Count) return wrong;
    const bool single = (s.TableSingles >> v & 1u) != 0;
    return IsLegalGroup(s.HouseRules, v, o.Count, s.TableCount, sum, single) ? nullptr : wrong;
}

void BeginMatch(GameState& s) {
    s.MatchResult = MatchUndecided;
    s.MatchPoints = {};
    s.HandsPlayed = 0;
    for (auto& history : s.HandHistory) history.assign(1, 0);
    const DealShape shape = DealShapeOf(s.HouseRules, s.NumPlayers);
    s.CardsPerDeal = shape.CardsPerDeal;
    s.DealsPerHand = shape.DealsPerHand;
    if (s.NumPlayers == 4)
        s.PlayerOrder = {0, 4, 1, 2, 3};
    else
        s.PlayerOrder = {0, 2, 1, 0, 0};
    // Nothing of another match's deals is carried into this one.
    s.DealTable = {};
    s.DealTableCount = s.DealPlayCount = 0;
    s.LastDeal = {};
}

void BeginHand(GameState& s) {
    s.DealNo = 0;
    // Nobody holds a card before the deal; a hand stopped midway must not leave its cards in the hands
    // of seats the next match may not even have.
    s.Hands = {};
    for (int pos = 1; pos <= s.NumPlayers; ++pos)
        s.PlayerOrder[pos] = s.PlayerOrder[pos] + 1 > s.NumPlayers ? 1 : s.PlayerOrder[pos] + 1;
    for (;;) {
        s.Drawn = {};
        s.SeenByValue = {};
        s.SeenCount = 0;
        s.TableCards = {};
        s.Captured = {};
        s.SweepCount = {};
        int kings = 0;
        const int laid = DealShapeOf(s.HouseRules, s.NumPlayers).TableCards;
        for (int slot = 1; slot <= laid; ++slot) {
            const Card c = DrawCard(s);
            s.TableCards[slot] = c;
            ++s.SeenByValue[CardValue(c)];
            ++s.SeenCount;
            kings += CardValue(c) == 10;
        }
        s.TableCount = laid; // the turn's own count follows at once; until then the table is known too
        if (kings < 3) return;
    }
}

namespace {

// The deal's record begun: the deal before kept when it is read, the table as this deal finds it.
void beginDealRecord(GameState& s) {
    // The table as the deal finds it, without gaps between plays: the slots up to the first empty one.
    // Slots past it are cleared only as far as the last deal's snapshot reached.
    const int before = std::min(s.DealTableCount, MaxTableSlots);
    // Kept only for a reader; otherwise none is left, not even one laid with the position.
    if (s.KeepLastDeal)
        s.LastDeal.keep(s.DealTable, before, s.DealPlays, s.DealPlayCount);
    else
        s.LastDeal.TableCount = s.LastDeal.PlayCount = 0;
    // Slots 1..8 read as one word: its lowest byte of 0 is the first empty slot (a borrow only runs
    // upwards, so the lowest flag is exact). A table of at most seven cards is copied in one store, which
    // also empties the snapshot's slots up to 8.
    std::uint64_t word;
    std::memcpy(&word, &s.TableCards[1], sizeof word);
    const std::uint64_t emptyBytes = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
    int n = 0;
    if (emptyBytes != 0) {
        n = std::countr_zero(emptyBytes) / 8;
        const std::uint64_t cards = n == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * n));
        std::memcpy(&s.DealTable[1], &cards, sizeof cards);
        for (int slot = 9; slot <= before; ++slot) s.DealTable[slot] = 0;
    } else {
        while (n < MaxTableSlots && s.TableCards[n + 1] != 0) {
            ++n;
            s.DealTable[n] = s.TableCards[n];
        }
        // A few slots at most, but for the house rules: eight zeros at once where they fit, not a memset.
        if (before > n && before - n <= 8 && n + 8 <= MaxTableSlots)
            std::memset(&s.DealTable[static_cast<std::size_t>(n + 1)], 0, 8);
        else
            for (int slot = n + 1; slot <= before; ++slot) s.DealTable[slot] = 0;
    }
    s.DealTableCount = n;
    s.DealPlayCount = 0;
}

} // namespace

void DealHands(GameState& s) {
    if (s.KeepDealRecord) beginDealRecord(s);
    s.TurnPos = 1;
    s.DealStep = 1;
    s.CardsInHand = s.CardsPerDeal;
    SplitMix40* seeded = s.Random.seeded();
    if (!seeded) {
        for (int p = 1; p <= s.NumPlayers; ++p)
            for (int pos = 1; pos <= s.CardsPerDeal; ++pos) s.Hands[p][pos] = DrawCard(s);
        return;
    }
    // The same draws as DrawCard, with the generator and the cards drawn (one bit per card) held in
    // locals for the whole deal: a deal takes a hundred values and more, and this is every playout's deal.
    // While a card is left, drawing until one comes up is what DrawCard does, however many it rejects.
    SplitMix40 gen = *seeded;
    std::uint64_t drawn = s.Drawn.to_ullong();
    constexpr std::uint64_t wholeDeck = ((std::uint64_t{1} << CardsInDeck) - 1) << 1;
    for (int p = 1; p <= s.NumPlayers; ++p)
        for (int pos = 1; pos <= s.CardsPerDeal; ++pos) {
            Card c;
            if (drawn != wholeDeck) {
                do c = static_cast<Card>(gen.next() + 1);
                while (drawn >> c & 1u);
                drawn |= std::uint64_t{1} << c;
            } else {
                *seeded = gen;
                s.Drawn = CardSet(drawn);
                c = detail::DrawCardSlowly(s); // says that the deck is empty
                drawn = s.Drawn.to_ullong();
                gen = *seeded;
            }
            s.Hands[p][pos] = c;
        }
    s.Drawn = CardSet(drawn);
    *seeded = gen;
}

namespace {

// Kept out of ApplyPlay, so that the legal move, which is every move a player makes, pays nothing for
// the words of a refusal.
[[noreturn, gnu::cold, gnu::noinline]] void refuse(int p, Move m, const char* why) {
    throw IllegalMove("illegal move of player " + std::to_string(p) + " (hand position " +
                      std::to_string(m.HandPos) + ", option " + std::to_string(m.OptionIdx) + "): " + why);
}

} // namespace

namespace {

// The hand of player p closed over the card he played: the cards after it move up one position.
void closeHand(GameState& s, int p) {
    --s.CardsInHand;
    for (int i = 1; i <= s.CardsInHand; ++i)
        if (s.Hands[p][i] == 0) {
            s.Hands[p][i] = s.Hands[p][i + 1];
            s.Hands[p][i + 1] = 0;
        }
}

// The play of a move already checked, told in play when it is given; with Close, closed at once as
// ClosePlay would close it.
template <bool Close>
[[gnu::always_inline]] inline Card applyChecked(GameState& s, int p, Move m, PlayRecord* play) {
    const Card c = s.Hands[p][m.HandPos];
    if (play) *play = PlayRecord{p, c, {}, 0, false};
    DealPlay* seen =
        s.KeepDealRecord && s.DealPlayCount < MaxDealPlays ? &s.DealPlays[s.DealPlayCount++] : nullptr;
    if (seen) {
        // Only the slots a play takes are written; the first four are cleared, which is as far as a
        // play's record is ever read past its count.
        seen->Player = static_cast<std::uint8_t>(p);
        seen->HandPos = static_cast<std::uint8_t>(m.HandPos);
        seen->CardNo = c;
        seen->TookCount = 0;
        std::fill_n(seen->TookSlots.begin(), 4, 0);
    }
    ++s.SeenByValue[CardValue(c)];
    ++s.SeenCount;
    s.Hands[p][m.HandPos] = 0;
    if (!m.captures()) {
        ++s.TableCount;
        s.TableCards[s.TableCount] = c;
        if constexpr (Close) closeHand(s, p);
        return c;
    }

    const TCaptureOption& o = s.CaptureOptions[m.OptionIdx];
    const int side = SideOf(p);
    const int count = o.Count;
    if (IsSweep(s, o, c)) s.SweepPending = true;
    s.LastTakerSide = side;
    if (s.SweepPending) ++s.SweepCount[side];
    auto& pile = s.Captured[side];
    pile[c] = true;
    int i = 0;
    for (std::uint64_t rest = o.Slots; rest != 0; rest &= rest - 1, ++i) {
        const int slot = std::countr_zero(rest);
        const Card taken = s.TableCards[slot];
        if (play) play->took[i] = taken;
        pile[taken] = true;
        s.TableCards[slot] = 0;
        if (seen) seen->TookSlots[i] = static_cast<std::uint8_t>(slot);
    }
    if (seen) seen->TookCount = static_cast<std::uint8_t>(count);
    if (play) {
        play->tookCount = count;
        play->sweep = s.SweepPending;
    }
    if constexpr (Close) {
        closeHand(s, p);
        CloseTableGaps(s.TableCards, s.TableCount, o.firstSlot());
    }
    return c;
}

} // namespace

PlayRecord ApplyPlay(GameState& s, int p, Move m) {
    if (const char* why = IllegalMoveReason(s, p, m)) refuse(p, m, why);
    PlayRecord play;
    applyChecked<false>(s, p, m, &play);
    return play;
}

namespace {

// A move from the turn's own list, checked against the list and applied; with Close, closed at once.
template <bool Close>
[[gnu::always_inline]] inline Card applyListed(GameState& s, int p, Move m, PlayRecord* play) {
    if (const char* why = unlistedReason(s, p, m)) refuse(p, m, why);
    // The list is the rules' own; a debugging build checks it all the same.
    assert(IllegalMoveReason(s, p, m) == nullptr);
    // A caller nobody follows asks for no record: that copy writes none.
    return play ? applyChecked<Close>(s, p, m, play) : applyChecked<Close>(s, p, m, nullptr);
}

} // namespace

PlayRecord ApplyListedPlay(GameState& s, int p, Move m) {
    PlayRecord play;
    applyListed<false>(s, p, m, &play);
    return play;
}

Card ApplyListedPlay(GameState& s, int p, Move m, PlayRecord* play) {
    return applyListed<false>(s, p, m, play);
}

Card ApplyAndCloseListedPlay(GameState& s, int p, Move m, PlayRecord* play) {
    return applyListed<true>(s, p, m, play);
}

void ClosePlay(GameState& s, int p, int firstGap) {
    closeHand(s, p);
    CloseTableGaps(s.TableCards, s.TableCount, firstGap);
}

int CloseTableGaps(OneBased<Card, MaxTableSlots>& table, int count, int firstGap) {
    // Each card from the first gap on leaves its slot and lands in the first free one, which may be the
    // same: the slots past the last card are left empty without a second walk.
    int filled = firstGap - 1;
    for (int slot = firstGap; slot <= count; ++slot)
        if (const Card c = table[slot]) {
            table[slot] = 0;
            table[++filled] = c;
        }
    return filled;
}

NextStep AdvanceTurnState(GameState& s) {
    if (++s.TurnPos > s.NumPlayers) {
        s.TurnPos = 1;
        ++s.DealStep;
    }
    if (s.DealStep <= s.CardsPerDeal) {
        s.CardsInHand = s.CardsPerDeal + 1 - s.DealStep;
        return NextStep::Turn;
    }
    ++s.DealNo;
    return s.DealNo == s.DealsPerHand ? NextStep::HandOver : NextStep::Deal;
}

} // namespace ventora
