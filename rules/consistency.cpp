#include "rules/consistency.h"

#include "rules/capture_options.h"
#include "rules/plays.h"

#include <algorithm>
#include <sstream>

namespace ventora {

namespace {

int positionInOrder(const GameState& s, int player) {
    for (int pos = 1; pos <= s.NumPlayers; ++pos)
        if (s.PlayerOrder[pos] == player) return pos;
    return 0;
}

void checkHandSizes(const GameState& s, std::ostringstream& out) {
    const bool dealRunning = s.DealStep >= 1 && s.DealStep <= s.CardsPerDeal;
    for (int p = 1; p <= 4; ++p) {
        int held = 0;
        for (int i = 1; i <= MaxHandCards; ++i) held += s.Hands[p][i] != 0;
        if (p > s.NumPlayers || !dealRunning) {
            if (held != 0) out << "player " << p << " holds " << held << " cards outside a deal; ";
            continue;
        }
        const int base = s.CardsPerDeal + 1 - s.DealStep;
        const int pos = positionInOrder(s, p);
        const bool ok = pos < s.TurnPos   ? held == base - 1
                        : pos > s.TurnPos ? held == base
                                          : held == base || held == base - 1;
        if (pos == 0)
            out << "player " << p << " has no place in PlayerOrder; ";
        else if (!ok)
            out << "player " << p << " holds " << held << " cards at step " << s.DealStep << ", turn "
                << s.TurnPos << "; ";
    }
}

// Replays the running deal from its table as dealt: every play must have been legal on the table it found,
// and the table must be what the plays made of it. Only an illegal move, or a state changed behind the
// rules' back, can make either fail.
void checkDealPlays(const GameState& s, std::ostringstream& out) {
    if (!s.KeepDealRecord) return; // nothing recorded to replay
    if (s.DealStep < 1 || s.DealStep > s.CardsPerDeal || s.DealPlayCount < 0 ||
        s.DealPlayCount > MaxDealPlays)
        return;
    OneBased<Card, MaxTableSlots> table{};
    int count = std::clamp(s.DealTableCount, 0, MaxTableSlots);
    for (int t = 1; t <= count; ++t) table[t] = s.DealTable[t];
    for (int i = 0; i < s.DealPlayCount; ++i) {
        const DealPlay& d = s.DealPlays[i];
        if (d.TookCount > count ||
            !IsLegalTake(s.HouseRules, table.data(), count, d.CardNo, d.TookSlots.data(), d.TookCount)) {
            out << "play " << i + 1 << " of the deal (player " << int(d.Player) << ", card " << int(d.CardNo)
                << ", taking " << int(d.TookCount) << ") breaks the rules; ";
            return;
        }
        if (d.TookCount == 0) {
            if (count < MaxTableSlots) table[++count] = d.CardNo;
            continue;
        }
        for (int k = 0; k < d.TookCount; ++k) table[d.TookSlots[k]] = 0;
        count = CloseTableGaps(table, count);
    }
    // The table as it lies, gaps and all while a play is still on screen, holds the same cards.
    OneBased<bool, CardsInDeck> replayed{}, lying{};
    for (int t = 1; t <= count; ++t) replayed[table[t]] = true;
    for (int t = 1; t <= MaxTableSlots; ++t)
        if (s.TableCards[t] >= 1 && s.TableCards[t] <= CardsInDeck) lying[s.TableCards[t]] = true;
    for (int c = 1; c <= CardsInDeck; ++c)
        if (replayed[c] != lying[c])
            out << "card " << c
                << (lying[c] ? " lies on the table but no play of the deal left it there"
                             : " should lie on the table after the deal's plays")
                << "; ";
}

} // namespace

std::string CheckConsistency(const GameState& s) {
    std::ostringstream out;
    OneBased<int, CardsInDeck> inHand{}, onTable{}, inPile{};
    for (int p = 1; p <= 4; ++p)
        for (int i = 1; i <= MaxHandCards; ++i)
            if (Card c = s.Hands[p][i]) {
                if (c > CardsInDeck)
                    out << "player " << p << " holds the invalid card " << int(c) << "; ";
                else
                    ++inHand[c];
            }
    for (int slot = 1; slot <= MaxTableSlots; ++slot)
        if (Card c = s.TableCards[slot]) {
            if (c > CardsInDeck)
                out << "table slot " << slot << " holds the invalid card " << int(c) << "; ";
            else
                ++onTable[c];
            // The table of a turn lies within slots 1..TableCount; the redrawing relies on it.
            if (slot > s.TableCount)
                out << "table slot " << slot << " is past TableCount " << s.TableCount << "; ";
        }
    for (int side = 1; side <= 2; ++side)
        for (int c = 1; c <= CardsInDeck; ++c) inPile[c] += s.Captured[side][c];

    // The rest of the table is given to the last taker but stays in TableCards until the next hand.
    const bool handOver = s.DealStep == s.CardsPerDeal + 1;
    OneBased<int, 10> exposed{};
    for (int c = 1; c <= CardsInDeck; ++c) {
        const int places = inHand[c] + onTable[c] + inPile[c];
        const bool restGiven = handOver && onTable[c] == 1 && inPile[c] == 1 && inHand[c] == 0;
        if (places > 1 && !restGiven) out << "card " << c << " is in " << places << " places; ";
        if (s.Drawn[c] != (places > 0))
            out << "card " << c
                << (s.Drawn[c] ? " is drawn but nowhere" : " is out of the deck but not drawn") << "; ";
        if (places > 0 && inHand[c] == 0) ++exposed[CardValue(static_cast<Card>(c))];
    }
    int seenTotal = 0;
    for (int v = 1; v <= 10; ++v) {
        seenTotal += s.SeenByValue[v];
        if (s.SeenByValue[v] != exposed[v])
            out << "SeenByValue[" << v << "] is " << s.SeenByValue[v] << " but " << exposed[v]
                << " are exposed; ";
    }
    if (s.SeenCount != seenTotal)
        out << "SeenCount is " << s.SeenCount << " but the values add up to " << seenTotal << "; ";
    checkHandSizes(s, out);
    checkDealPlays(s, out);
    std::string faults = out.str();
    if (faults.size() >= 2) faults.resize(faults.size() - 2);
    return faults;
}

} // namespace ventora
