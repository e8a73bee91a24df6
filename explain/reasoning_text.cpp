/*
 * Turns a recorded decision, or the public record of one play, into finished sentences in Italian
 * or English. The public functions settle the language once, pick one of two constant phrase
 * tables, and glue its fragments to card names and numbers. A full record becomes its choice, then
 * either the searched moves or the ranked captures and discards; a public play takes a shorter
 * path that reads its own fields. Nothing here ranks, weighs or picks a move: order, verdict flags
 * and risks come from the record as given. The code keeps no state between calls, so calls may
 * come in any order.
 */
#include "explain/reasoning_text.h"

#include "game/card_names.h"
#include "game/game_state.h"

#include <cstdio>

namespace ventora {

namespace {

// Every phrase of the panel in one language; the two tables below hold the same phrases in the same order.
struct Phrases {
    // The fragments are joined as they stand, so their leading and trailing spaces, commas and
    // colons are part of the text. All fields share one type and are filled by position: a string
    // left out of a table still compiles, but shifts each later phrase by one and leaves the last
    // pointer null.
    const char *and_, *takes, *laysDown;
    const char *titleHint, *titleNone, *titleTwo, *titleRight, *titlePartner, *titleLeft;
    const char *tookWith, *laidDown, *hintTake, *hintLay, *with, *sweep;
    const char *searchedHead, *value, *over, *samples;
    // risk opens with a comma because it continues a clause already begun, as in "leaves 6 on the
    // table, sweep risk 0.120"; riskAlone starts the clause after a card's name and colon.
    const char *capturesHead, *score, *leaves, *onTable, *risk, *riskAlone, *overTen;
    const char *chosen, *refused, *refusedPlayed, *notWeighed;
    const char *fallbackPlayed, *fallbackDiscard, *keptHead, *neverLaid, *canCapture;
    const char *noCapture, *discardsHead, *laid, *smallest, *keptSeven, *keptCoin, *keptSix, *keptSingle,
        *keptPair, *higher, *sameValue;
    // From onlyCard on, these are clauses set between why and a full stop that discardLines adds,
    // so they carry no full stop of their own. keeps ends in a space because a list of cards
    // follows it.
    const char *why, *onlyCard, *equalValues, *allRisky, *overTenRule, *noRisk, *keeps, *notSeven, *notCoin,
        *notSix, *noSingle, *noPair, *noneLeft, *noneLeftCoins, *lowest;
    // leavesOnTable and leavesOnTableOne differ by number, since the Italian verb agrees with the
    // count of cards. leftInAll is a printf format and must hold exactly one %d, as must dealHead
    // below.
    const char *sum, *tableEmpty, *leavesOnTable, *leavesOnTableOne, *leftInAll, *lastPlayNoRisk,
        *overTenNoRisk, *publicRisk, *restLater;
    const char *handTitle, *handBack, *handEmpty, *dealHead, *seatOpponent, *seatRight, *seatPartner,
        *seatLeft;
};

const Phrases ItalianPhrases = {
    " e ",
    " prende ",
    "posa ",
    "Consiglio: cosa giocherebbe il computer al tuo posto",
    "Ancora nessuna giocata del computer",
    "L'ultima giocata dell'avversario",
    "L'ultima giocata dell'avversario di destra",
    "L'ultima giocata del compagno",
    "L'ultima giocata dell'avversario di sinistra",
    "Ha preso ",
    "Ha posato ",
    "Prendi ",
    "Posa ",
    " con ",
    ": scopa",
    "Mosse valutate guardando avanti, dalla migliore:",
    "valore ",
    " su ",
    " smazzate",
    "Prese in ordine di punteggio, dalla migliore:",
    "punteggio ",
    "lascia ",
    " sul tavolo",
    ", rischio di scopa ",
    "rischio di scopa ",
    ", più di dieci: nessun rischio",
    "scelta",
    "rifiutata: il rischio supera il punteggio",
    "rifiutata, ma giocata",
    "non esaminata: ne era già stata scelta una",
    "Tutte le prese rifiutate: si gioca quella con punteggio meno rischio più alto.",
    "Tutte le prese rifiutate: si posa una carta che non può prendere.",
    "Tenute: ",
    " (mai posato)",
    " (può prendere)",
    "Nessuna presa possibile.",
    "Carte che si possono posare:",
    "posata",
    " (il rischio minore)",
    "tenuta, è un sette",
    "tenuta, è un denaro",
    "tenuta, è un sei",
    "tenuta, fa sette con una carta del tavolo",
    "tenuta, fa sette con due carte del tavolo",
    "più alta",
    "stesso valore",
    "Perché: ",
    "l'unica carta che si può posare",
    "tutte dello stesso valore: la prima che non è un denaro",
    "ogni carta rischia una scopa: il rischio minore",
    "lascia sul tavolo più di dieci",
    "non lascia rischio di scopa",
    "tiene ",
    "non è un sette: i sette si tengono",
    "non è un denaro: i denari si tengono",
    "non è un sei: i sei si tengono",
    "non fa sette con una carta del tavolo, mentre un sette può ancora uscire",
    "non fa sette con due carte del tavolo, mentre un sette può ancora uscire",
    "tutte escluse: l'ultima che non è un denaro",
    "tutte escluse, tutte denari: la più bassa",
    "la carta più bassa rimasta",
    "La somma: ",
    "Il tavolo resta vuoto.",
    "Sul tavolo restano ",
    "Sul tavolo resta ",
    ", %d in tutto.",
    "L'ultima giocata della mano: nessun rischio di scopa.",
    "Più di dieci: nessun rischio di scopa.",
    "Rischio di scopa, dalle carte scoperte: ",
    "Il resto del ragionamento si vedrà a mano finita.",
    "La mano appena giocata",
    "Torna all'ultima giocata",
    "Nessuna giocata del computer in questa mano.",
    "Smazzata %d, ",
    "l'avversario",
    "l'avversario di destra",
    "il compagno",
    "l'avversario di sinistra"};

// English needs no separate singular, so "It leaves " stands twice to keep the positions in step
// with the Italian table. The sentence closes after the cards, which is why leftInAll holds " on
// the table" here and not in Italian.
const Phrases EnglishPhrases = {" and ",
                                " takes ",
                                "lay down ",
                                "Hint: what the computer player would play for you",
                                "No computer play yet",
                                "Your opponent's last play",
                                "The right-hand opponent's last play",
                                "Your partner's last play",
                                "The left-hand opponent's last play",
                                "It took ",
                                "It laid down ",
                                "Take ",
                                "Lay down ",
                                " with ",
                                ": a sweep",
                                "Moves weighed by looking ahead, best first:",
                                "value ",
                                " over ",
                                " deals",
                                "Captures ranked by score, best first:",
                                "score ",
                                "leaves ",
                                " on the table",
                                ", sweep risk ",
                                "sweep risk ",
                                ", over ten: no risk",
                                "chosen",
                                "refused: the risk exceeds the score",
                                "refused, yet played",
                                "not weighed: one was already chosen",
                                "Every capture refused: the best score less risk is played.",
                                "Every capture refused: a card that cannot capture is laid down.",
                                "Kept back: ",
                                " (never laid down)",
                                " (it can capture)",
                                "No capture is possible.",
                                "Cards that may be laid down:",
                                "laid down",
                                " (the smallest)",
                                "kept, a seven",
                                "kept, a coin",
                                "kept, a six",
                                "kept, it makes seven with a table card",
                                "kept, it makes seven with two table cards",
                                "higher",
                                "same value",
                                "Why: ",
                                "the only card that may be laid down",
                                "all of one value: the first that is not a coin",
                                "every card risks a sweep: the smallest risk",
                                "it leaves the table over ten",
                                "it leaves no sweep risk",
                                "it keeps ",
                                "it is not a seven: sevens are kept",
                                "it is not a coin: coins are kept",
                                "it is not a six: sixes are kept",
                                "it makes no seven with a table card while a seven may still come",
                                "it makes no seven with two table cards while a seven may still come",
                                "every card was ruled out: the last that is not a coin",
                                "every card was ruled out, all coins: the lowest",
                                "the lowest card left",
                                "The sum: ",
                                "The table is left empty.",
                                "It leaves ",
                                "It leaves ",
                                " on the table, %d in all.",
                                "The hand's last play: no sweep risk.",
                                "Over ten: no sweep risk.",
                                "Sweep risk from the cards in sight: ",
                                "The rest of its reasoning is told once the hand is over.",
                                "The hand just played",
                                "Back to the last play",
                                "No computer play in this hand.",
                                "Deal %d, ",
                                "your opponent",
                                "the right-hand opponent",
                                "your partner",
                                "the left-hand opponent"};

// Any value other than English gives the Italian table, so an unknown language still yields text.
// The reference is to a constant with static lifetime and may be kept.
const Phrases& phrases(int language) {
    return language == English ? EnglishPhrases : ItalianPhrases;
}

// Brings an arbitrary language number down to the two known ones by the same test as phrases. The
// public functions that write lines do this first, so card names and numbers get the same language
// as the phrases around them.
int lang(int language) {
    return language == English ? English : Italian;
}

// "a, b and c", each card named by name (with or without its article).
template <typename Name> std::string listed(const std::vector<Card>& cards, const Phrases& t, Name name) {
    std::string out;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The last card is joined by the word alone, without a comma. With two cards i = 1 is
        // already the last, giving "a and b"; a single card gets no separator, and an empty list
        // gives an empty string.
        if (i > 0) out += i + 1 == cards.size() ? t.and_ : ", ";
        out += name(cards[i]);
    }
    return out;
}

std::string cardsInList(const std::vector<Card>& cards, int language) {
    return listed(cards, phrases(language), [language](Card c) { return CardName(c, language); });
}

std::string cardsInSentence(const std::vector<Card>& cards, int language) {
    return listed(cards, phrases(language), [language](Card c) { return TheCard(c, language); });
}

// A hint is worded as an instruction ("Take ... with ...") and a computer play as a report ("It
// took ... with ..."). Captures decides the form, not whether Taken is empty, and a sweep is
// mentioned for captures alone.
std::string choiceLine(const DecisionRecord& r, int l) {
    const Phrases& t = phrases(l);
    std::string line;
    if (r.Captures) {
        line = (r.ForHuman ? t.hintTake : t.tookWith) + cardsInSentence(r.Taken, l) + t.with +
               TheCard(r.Played, l);
        if (r.Sweep) line += t.sweep;
    } else {
        line = (r.ForHuman ? t.hintLay : t.laidDown) + TheCard(r.Played, l);
    }
    return line + ".";
}

// "seven of cups takes seven of coins", or "lay down four of cups".
std::string moveWords(Card hand, const std::vector<Card>& taken, int l) {
    const Phrases& t = phrases(l);
    // An empty taken list is what marks a move as laying a card down; the searched moves mix both
    // kinds in one list.
    if (taken.empty()) return t.laysDown + CardName(hand, l);
    return CardName(hand, l) + t.takes + cardsInList(taken, l);
}

// The rank is just the position in Moves, which is not sorted here: the record must already be in
// the order the heading promises. A line reads, for example, "1. seven of cups takes seven of
// coins: value +0.250 over 200 deals — chosen".
void searchedLines(const DecisionRecord& r, int l, std::vector<std::string>& out) {
    const Phrases& t = phrases(l);
    out.push_back(t.searchedHead);
    int rank = 0;
    for (const DecisionRecord::Searched& m : r.Moves) {
        std::string line = std::to_string(++rank) + ". ";
        line += moveWords(m.HandCard, m.Taken, l);
        line += ": " + std::string(t.value) + ReasoningNumber(m.Value, l, true);
        // With no samples the value stands alone, rather than being told as an average over 0
        // deals.
        if (m.Samples > 0) line += t.over + std::to_string(m.Samples) + t.samples;
        if (m.Chosen) line += std::string(" — ") + t.chosen;
        out.push_back(line);
    }
}

// Played is tested first because a refused capture can still be the one played when all were
// refused; testing Refused first would hide that. An unexamined candidate has no verdict of its
// own, so its Refused flag is not read unless it was played. The pointer returned is to a literal
// and needs no freeing.
const char* verdict(const DecisionRecord::Capture& c, const Phrases& t) {
    if (c.Played) return c.Refused ? t.refusedPlayed : t.chosen;
    if (!c.Examined) return t.notWeighed;
    return c.Refused ? t.refused : t.chosen;
}

void captureLines(const DecisionRecord& r, int l, std::vector<std::string>& out) {
    const Phrases& t = phrases(l);
    out.push_back(t.capturesHead);
    int rank = 0;
    for (const DecisionRecord::Capture& c : r.Candidates) {
        std::string line = std::to_string(++rank) + ". ";
        line += moveWords(c.HandCard, c.Taken, l) + ": " + t.score + ReasoningNumber(c.Score, l);
        // Remaining and Risk are told for examined candidates alone; for the others the line goes
        // straight from the score to the verdict. When the risk was not weighed, the table left is
        // described as over ten instead of showing a number.
        if (c.Examined) {
            line += std::string("; ") + t.leaves + std::to_string(c.Remaining) + t.onTable;
            line += c.RiskWeighed ? t.risk + ReasoningNumber(c.Risk, l) : std::string(t.overTen);
        }
        out.push_back(line + " — " + verdict(c, t));
    }
    // Tells how the turn ended once all were refused: FallbackPlayed means a capture was made
    // after all, otherwise a card was laid down and ReasoningLines adds the discard lines after
    // these.
    if (r.AllRefused) out.push_back(r.FallbackPlayed ? t.fallbackPlayed : t.fallbackDiscard);
    if (!r.KeptBack.empty()) {
        std::string kept = t.keptHead;
        for (std::size_t i = 0; i < r.KeptBack.size(); ++i) {
            if (i > 0) kept += ", ";
            // The seven of coins gets its own reason, whether or not it could capture; any other
            // card in KeptBack is explained as able to capture.
            kept += TheCard(r.KeptBack[i], l) + (r.KeptBack[i] == SevenOfCoins ? t.neverLaid : t.canCapture);
        }
        out.push_back(kept + ".");
    }
}

// Why a card that could be laid down was kept back, told from the cascade: a risk is recorded only by
// the risk rule, and each later rule excludes by a property the earlier ones did not look at.
enum class KeptFor { Nothing, Risk, Seven, Coin, Six, SevenWithOne, SevenWithTwo };

// Looks for one table card that completes seven with c: a four matches a three on the table. A
// seven or higher cannot match, since card values start at 1.
bool makesSevenWithOne(const DecisionRecord& r, Card c) {
    for (Card t : r.Table)
        if (CardValue(t) + CardValue(c) == 7) return true;
    return false;
}

// The order of the tests decides which reason is told when several fit. The seven of coins is kept
// as a seven, not as a coin; the six of cups with an ace on the table is kept as a six, though 6 +
// 1 makes seven. Changing the order changes the texts and the cards ruleWords lists.
KeptFor keptFor(const DecisionRecord& r, const DecisionRecord::Discard& d) {
    if (!d.Excluded) return KeptFor::Nothing;
    // Any positive risk counts, even one that prints as 0.000, such as 0.0004.
    if (d.Risk > 0) return KeptFor::Risk;
    if (CardValue(d.CardNo) == 7) return KeptFor::Seven;
    if (IsCoin(d.CardNo)) return KeptFor::Coin;
    if (CardValue(d.CardNo) == 6) return KeptFor::Six;
    // The pair reason is reached by elimination: no pair of table cards is checked here. A new
    // excluding rule would therefore be told as SevenWithTwo until it gets a test above this line.
    return makesSevenWithOne(r, d.CardNo) ? KeptFor::SevenWithOne : KeptFor::SevenWithTwo;
}

// The counterpart of keptFor: it maps the rule that settled the choice to the reason its excluded
// cards carry, so ruleWords can collect them. Rules without such a reason give Nothing, which is
// also what keptFor gives for a card that was not excluded.
KeptFor keptBy(DiscardRule rule) {
    switch (rule) {
    case DiscardRule::Sevens:
        return KeptFor::Seven;
    case DiscardRule::Coins:
        return KeptFor::Coin;
    case DiscardRule::Sixes:
        return KeptFor::Six;
    case DiscardRule::SevenSingle:
        return KeptFor::SevenWithOne;
    case DiscardRule::SevenPair:
        return KeptFor::SevenWithTwo;
    default:
        return KeptFor::Nothing;
    }
}

std::string discardLine(const DecisionRecord& r, const DecisionRecord::Discard& d, const Phrases& t, int l) {
    std::string line = CardName(d.CardNo, l) + ": ";
    const KeptFor why = keptFor(r, d);
    // The chosen card is handled before the reasons because it may itself be excluded, as when all
    // cards are risky and one must still go. Its line then shows the risk it runs instead of a
    // reason for keeping it.
    if (d.Chosen) {
        line += t.laid;
        if (why == KeptFor::Risk) line += t.risk + ReasoningNumber(d.Risk, l);
        if (r.Rule == DiscardRule::AllRisky) line += t.smallest;
        return line;
    }
    switch (why) {
    case KeptFor::Risk:
        return line + t.riskAlone + ReasoningNumber(d.Risk, l);
    case KeptFor::Seven:
        return line + t.keptSeven;
    case KeptFor::Coin:
        return line + t.keptCoin;
    case KeptFor::Six:
        return line + t.keptSix;
    case KeptFor::SevenWithOne:
        return line + t.keptSingle;
    case KeptFor::SevenWithTwo:
        return line + t.keptPair;
    case KeptFor::Nothing:
        break;
    }
    // Reached by a card that was neither excluded nor chosen: it lost on value alone, or on
    // nothing but its place among equals.
    return line + (r.Rule == DiscardRule::EqualValues ? t.sameValue : t.higher);
}

// The rule that settled the choice, in words, naming the cards it kept back.
std::string ruleWords(const DecisionRecord& r, const DecisionRecord::Discard& chosen, int l) {
    const Phrases& t = phrases(l);
    const DiscardRule rule = r.Rule;
    if (rule == DiscardRule::OnlyCard) return t.onlyCard;
    if (rule == DiscardRule::EqualValues) return t.equalValues;
    if (rule == DiscardRule::AllRisky) return t.allRisky;
    // Comes before the remaining rules because an excluded card lacks the merit they would credit
    // it with: a seven laid down after all were ruled out cannot be explained by "it is not a
    // seven".
    if (chosen.Excluded) return IsCoin(chosen.CardNo) ? t.noneLeftCoins : t.noneLeft;
    if (rule == DiscardRule::SweepRisk)
        return r.TableSum + CardValue(chosen.CardNo) > 10 ? t.overTenRule : t.noRisk;
    if (rule == DiscardRule::Lowest) return t.lowest;
    std::vector<Card> kept;
    for (const DecisionRecord::Discard& d : r.Discards)
        if (keptFor(r, d) == keptBy(rule)) kept.push_back(d.CardNo);
    // Naming the kept cards is preferred; the general wording below serves when no card carries
    // this rule's reason. A coin excluded with a positive risk, for instance, counts under Risk
    // and is not listed for the Coins rule.
    if (!kept.empty()) return t.keeps + cardsInSentence(kept, l);
    switch (rule) {
    case DiscardRule::Sevens:
        return t.notSeven;
    case DiscardRule::Coins:
        return t.notCoin;
    case DiscardRule::Sixes:
        return t.notSix;
    case DiscardRule::SevenSingle:
        return t.noSingle;
    default:
        return t.noPair;
    }
}

// The no-capture line depends on Candidates, not on Discards, so after refused captures it is left
// out and the discard list follows the capture lines directly.
void discardLines(const DecisionRecord& r, int l, std::vector<std::string>& out) {
    const Phrases& t = phrases(l);
    if (r.Candidates.empty()) out.push_back(t.noCapture);
    if (r.Discards.empty()) return;
    out.push_back(t.discardsHead);
    // Points into r.Discards, which stays unchanged during the call. Without a chosen card or a
    // settled rule the list still appears, but the closing "Why" line is dropped.
    const DecisionRecord::Discard* chosen = nullptr;
    for (const DecisionRecord::Discard& d : r.Discards) {
        if (d.Chosen) chosen = &d;
        out.push_back(discardLine(r, d, t, l));
    }
    if (chosen && r.Rule != DiscardRule::None) out.push_back(t.why + ruleWords(r, *chosen, l) + ".");
}

// format must take exactly one int, since it reaches snprintf unchecked. Text beyond 95 characters
// is cut off, which a longer translation of leftInAll or dealHead would have to respect.
std::string formatted(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// "7 = 3 + 4": the played card's value and the values it took.
std::string sumWords(const PublicPlay& p) {
    std::string line = std::to_string(CardValue(p.Played)) + " = ";
    for (std::size_t i = 0; i < p.Taken.size(); ++i)
        line += (i > 0 ? " + " : "") + std::to_string(CardValue(p.Taken[i]));
    return line;
}

// The seat matters at a table of four alone; for any other number of players the answer is the
// single opponent. At four, a seat other than 1 or 2 is told as the left-hand one.
const char* seatWords(int seat, int numPlayers, const Phrases& t) {
    if (numPlayers != 4) return t.seatOpponent;
    return seat == 1 ? t.seatRight : seat == 2 ? t.seatPartner : t.seatLeft;
}

} // namespace

// withSign writes a plus before positive values and zero, so 0.25 becomes "+0.250"; it suits move
// values, which can go either way. The comma is put in after formatting, which relies on printf
// writing a point.
std::string ReasoningNumber(double x, int language, bool withSign) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, withSign ? "%+.3f" : "%.3f", x);
    std::string text = buffer;
    if (lang(language) == Italian)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

std::string ReasoningTitle(const DecisionRecord& r, int language) {
    const Phrases& t = phrases(language);
    // ForHuman is tested before Seat, so a hint keeps its title whatever seat the record holds.
    // Seat 0 stands for no play yet.
    if (r.ForHuman) return t.titleHint;
    if (r.Seat == 0) return t.titleNone;
    if (r.NumPlayers != 4) return t.titleTwo;
    return r.Seat == 1 ? t.titleRight : r.Seat == 2 ? t.titlePartner : t.titleLeft;
}

std::vector<std::string> ReasoningLines(const DecisionRecord& r, int language) {
    const int l = lang(language);
    std::vector<std::string> out;
    if (r.Seat == 0) return out;
    out.push_back(choiceLine(r, l));
    // A record with searched moves is told by them alone; its Candidates and Discards are not
    // read. Otherwise both lists below can appear in one answer, when captures were ranked but a
    // card was laid down.
    if (!r.Moves.empty()) {
        searchedLines(r, l, out);
        return out;
    }
    if (!r.Candidates.empty()) captureLines(r, l, out);
    if (!r.Captures) discardLines(r, l, out);
    return out;
}

} // namespace ventora

namespace ventora {

std::string PublicPlayTitle(const PublicPlay& p, int language) {
    // Borrows the title choice through a record holding just the two fields copied here; ForHuman
    // keeps its default. If ReasoningTitle comes to read another field, it must be copied here as
    // well.
    DecisionRecord seat;
    seat.Seat = p.Seat;
    seat.NumPlayers = p.NumPlayers;
    return ReasoningTitle(seat, language);
}

std::vector<std::string> PublicPlayLines(const PublicPlay& p, int language) {
    const int l = lang(language);
    const Phrases& t = phrases(l);
    std::vector<std::string> out;
    if (p.Seat == 0) return out;
    // Here an empty Taken marks a card laid down, as PublicPlay is read without a separate capture
    // flag. The sum line is added for captures alone.
    if (p.Taken.empty()) {
        out.push_back(t.laidDown + TheCard(p.Played, l) + ".");
    } else {
        out.push_back(t.tookWith + cardsInSentence(p.Taken, l) + t.with + TheCard(p.Played, l) +
                      (p.Sweep ? t.sweep : "") + ".");
        out.push_back(t.sum + sumWords(p) + ".");
    }
    if (p.Left.empty()) {
        out.push_back(t.tableEmpty);
    } else {
        // "Sul tavolo restano ..., 3 in tutto." / "It leaves ... on the table, 3 in all."
        const std::string cards = cardsInSentence(p.Left, l);
        // The number told is LeftSum, not how many cards are left: a three and a four with a
        // LeftSum of 7 end in "7 in all".
        out.push_back((p.Left.size() == 1 ? t.leavesOnTableOne : t.leavesOnTable) + cards +
                      formatted(t.leftInAll, p.LeftSum));
        // The last play is tested first, so its own reason is given even when a risk was recorded.
        // The over-ten text is what remains when the risk was not weighed.
        if (p.LastPlayOfHand)
            out.push_back(t.lastPlayNoRisk);
        else if (p.RiskWeighed)
            out.push_back(t.publicRisk + ReasoningNumber(p.Risk, l) + ".");
        else
            out.push_back(t.overTenNoRisk);
    }
    out.push_back(t.restLater);
    return out;
}

std::string HandReasoningTitle(int language) {
    return phrases(lang(language)).handTitle;
}

std::string HandReasoningButton(bool listing, int language) {
    const Phrases& t = phrases(lang(language));
    return listing ? t.handBack : t.handTitle;
}

std::vector<ReasoningSection> HandReasoningSections(const std::vector<DecisionRecord>& hand, int language) {
    const int l = lang(language);
    const Phrases& t = phrases(l);
    std::vector<ReasoningSection> out;
    // An empty hand still gives one section, with an empty heading and a single line, so the
    // caller has something to show.
    if (hand.empty()) {
        out.push_back({"", {t.handEmpty}});
        return out;
    }
    // Sections keep the order of the records. A heading reads "Deal 3, the right-hand opponent"; a
    // record with Seat 0 would still get a heading, but no lines.
    for (const DecisionRecord& r : hand)
        out.push_back(
            {formatted(t.dealHead, r.Deal) + seatWords(r.Seat, r.NumPlayers, t), ReasoningLines(r, l)});
    return out;
}

} // namespace ventora
