/*
 * Pins the exact sentences, in English and Italian, that explain a computer player's decision, and
 * the shorter account of a play given before the hand is over. In the decision tests a laid-out
 * position goes to ChooseComputerMove, which returns a choice and fills a ComputerReasoning.
 * RecordDecision joins both with the seat and the position, and ReasoningLines turns that record
 * into text. The public-play tests run no choice: they build a PublicTable and a PlayRecord by
 * hand, join them with TellPlay and read PublicPlayLines. Because whole sentences are compared, a
 * change to the scores, the risk figures or the order of candidates fails here just as a change of
 * wording does.
 */
#include "ai_position.h"
#include "explain/reasoning_text.h"
#include "game/card_names.h"

#include <string>
#include <vector>

namespace ventora {
namespace {

using testing::AiPosition;

TEST(CardNames, EveryRankAndSuitInBothLanguages) {
    // Each suit takes ten consecutive numbers, in the order coins, cups, swords, clubs. So 18 is
    // the eighth card of the second ten, the knave of cups, and 36 the sixth of the fourth, the
    // six of clubs. The aces are listed because Italian elides their article: l'asso, but il
    // sette.
    const struct {
        Card card;
        const char *italian, *english, *theItalian, *theEnglish;
    } cases[] = {
        {1, "asso di denari", "ace of coins", "l'asso di denari", "the ace of coins"},
        {7, "sette di denari", "seven of coins", "il sette di denari", "the seven of coins"},
        {12, "due di coppe", "two of cups", "il due di coppe", "the two of cups"},
        {18, "fante di coppe", "knave of cups", "il fante di coppe", "the knave of cups"},
        {29, "cavallo di spade", "knight of swords", "il cavallo di spade", "the knight of swords"},
        {30, "re di spade", "king of swords", "il re di spade", "the king of swords"},
        {31, "asso di bastoni", "ace of clubs", "l'asso di bastoni", "the ace of clubs"},
        {36, "sei di bastoni", "six of clubs", "il sei di bastoni", "the six of clubs"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardName(c.card, Italian), c.italian);
        EXPECT_EQ(CardName(c.card, English), c.english);
        EXPECT_EQ(TheCard(c.card, Italian), c.theItalian);
        EXPECT_EQ(TheCard(c.card, English), c.theEnglish);
    }
}

// The third argument asks for a plus sign on positive values; a negative one has its minus either
// way. Short fractions are padded, so -1.5 gives three decimals too.
TEST(ReasoningNumber, ThreeDecimalsWithTheLanguagesSeparator) {
    EXPECT_EQ(ReasoningNumber(0.25714, English), "0.257");
    EXPECT_EQ(ReasoningNumber(0.25714, Italian), "0,257");
    EXPECT_EQ(ReasoningNumber(0.412, English, true), "+0.412");
    EXPECT_EQ(ReasoningNumber(-1.5, Italian, true), "-1,500");
}

// The record and lines of the decision computer player 1 makes in p, told as its own play (forHuman
// false) or as a hint in that seat (true).
std::vector<std::string> linesOf(const AiPosition& p, bool forHuman, int language) {
    // The choice must come first, since it fills the reasoning that RecordDecision then stores.
    // Both calls view the same const position, so the indices in the choice still point at the
    // right hand cards and capture options.
    ComputerReasoning why;
    const ComputerChoice choice = ChooseComputerMove(p.view(), &why);
    return ReasoningLines(RecordDecision(1, forHuman, p.view(), choice, why), language);
}

// The seven of cups takes the seven of coins; the six of swords could take the six of clubs, but the
// better capture is accepted first.
const AiPosition& twoCaptures() {
    // Built on the first call and then shared by several tests, so it is const: a test that needs
    // a variation has to build a position of its own. The hand order matters too, as the seven is
    // hand card 1, the six 2 and the three 3.
    static const AiPosition p({7, 25, 36, 38}, {17, 26, 33});
    return p;
}

// The table adds up to 7 + 5 + 6 + 8 = 26, so taking the seven leaves 19. More than ten cannot be
// swept by one card, hence no risk and the first capture is accepted. The second is still listed
// with its score, but without a risk, because it was never weighed.
TEST(ReasoningLines, ACaptureInTheHumansSeatNamesEveryCandidate) {
    const std::vector<std::string> english = {
        "Take the seven of coins with the seven of cups.",
        "Captures ranked by score, best first:",
        "1. seven of cups takes seven of coins: score 1.612; leaves 19 on the table, over ten: no risk — "
        "chosen",
        "2. six of swords takes six of clubs: score 0.195 — not weighed: one was already chosen",
    };
    EXPECT_EQ(linesOf(twoCaptures(), true, English), english);
    // The same decision in Italian: the order and the figures stay, while the decimal separator
    // becomes a comma.
    const std::vector<std::string> italian = {
        "Prendi il sette di denari con il sette di coppe.",
        "Prese in ordine di punteggio, dalla migliore:",
        "1. sette di coppe prende sette di denari: punteggio 1,612; lascia 19 sul tavolo, più di dieci: "
        "nessun "
        "rischio — scelta",
        "2. sei di spade prende sei di bastoni: punteggio 0,195 — non esaminata: ne era già stata scelta una",
    };
    EXPECT_EQ(linesOf(twoCaptures(), true, Italian), italian);
}

// Told once the hand is over, a computer seat's decision names every candidate, the cards it held too.
TEST(ReasoningLines, ACaptureOfAComputerSeatInFullNamesEveryCandidate) {
    const std::vector<std::string> english = {
        "It took the seven of coins with the seven of cups.",
        "Captures ranked by score, best first:",
        "1. seven of cups takes seven of coins: score 1.612; leaves 19 on the table, over ten: no risk — "
        "chosen",
        "2. six of swords takes six of clubs: score 0.195 — not weighed: one was already chosen",
    };
    EXPECT_EQ(linesOf(twoCaptures(), false, English), english);
    // Index 3 is the last candidate, after the play, the heading and the chosen capture. It names
    // the six of swords, a card still in the computer's hand, which is what a full account may
    // reveal.
    EXPECT_EQ(linesOf(twoCaptures(), false, Italian)[3],
              "2. sei di spade prende sei di bastoni: punteggio 0,195 — non esaminata: ne era già stata "
              "scelta una");
}

// The five of swords would take the five of clubs and leave the two of cups, which a two of the next
// player could sweep: refused. The knave and the knight cannot capture, so one of them is laid down.
TEST(ReasoningLines, EveryCaptureRefusedLaysDownACardThatCannotCapture) {
    // The risk agrees with 3 x 3 / 35 = 0.257: three cards in the next hand, three twos not in
    // sight, and 35 cards neither on the table nor in this hand. It is above the score of 0.145,
    // so the capture is refused. The five is then kept because it can capture, which leaves the
    // eight and the nine, and the lower one goes.
    const AiPosition p({12, 35}, {25, 38, 39});
    const std::vector<std::string> hint = {
        "Lay down the knave of clubs.",
        "Captures ranked by score, best first:",
        "1. five of swords takes five of clubs: score 0.145; leaves 2 on the table, sweep risk 0.257 — "
        "refused: "
        "the risk exceeds the score",
        "Every capture refused: a card that cannot capture is laid down.",
        "Kept back: the five of swords (it can capture).",
        "Cards that may be laid down:",
        "knave of clubs: laid down",
        "knight of clubs: higher",
        "Why: the lowest card left.",
    };
    EXPECT_EQ(linesOf(p, true, English), hint);
    // Only the opening sentence depends on whom the text is for: a hint gives an instruction, a
    // computer seat's record reports what was done. The remaining lines must be identical.
    std::vector<std::string> seat = hint;
    seat[0] = "It laid down the knave of clubs.";
    EXPECT_EQ(linesOf(p, false, English), seat);
}

TEST(ReasoningLines, TheSevenOfCoinsKeptBackIsSaidSoInTheHumansSeat) {
    // The three of cups takes the three of swords, leaving the ace of clubs, which an ace could sweep:
    // refused. The seven of coins is never laid down, so the five, the one card left, is.
    const AiPosition p({23, 31}, {7, 13, 35}, {});
    const std::vector<std::string> lines = linesOf(p, true, English);
    // An assertion rather than an expectation, so that the test stops before it indexes a list
    // that is too short.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Lay down the five of clubs.");
    EXPECT_EQ(lines.back(), "Why: the only card that may be laid down.");
    // Searched for anywhere in the list, so the test does not depend on how many lines the
    // captures take up. The kept cards are named in hand order, each with its own reason.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "Kept back: the seven of coins (never laid down), the three of cups (it can capture)."),
        lines.end());
}

// One position and the reason expected for the discard made in it.
struct RuleCase {
    const char* what;
    // Card numbers. Cards in playedBefore are out of play and in sight, which lowers the chance
    // that the next player holds their values.
    std::vector<int> table, hand, playedBefore;
    // The bare reason: the test adds the leading word and the full stop for each language.
    const char *why, *whyItalian;
};

// Each step of the discard cascade that can settle a choice, said in words, naming the cards kept: the
// same in the human's seat and, once the hand is over, in a computer seat.
TEST(ReasoningLines, EveryDiscardRuleInWords) {
    // The hands are made so that one rule decides. With an empty table and 5, 8 and 3 in hand,
    // three fives and two eights are not in sight but only one three, so the three risks least.
    // The six is safe once the other three sixes have been played. Beside a two, a four leaves 6,
    // which can be swept, while a nine leaves 11. A two is kept where a five lies on the table, as
    // 2 + 5 = 7, and a four where an ace and a two do, as 4 + 1 + 2 = 7.
    const RuleCase cases[] = {
        {"one card",
         {30, 39},
         {38},
         {1, 11},
         "the only card that may be laid down",
         "l'unica carta che si può posare"},
        {"the four of coins and the four of cups",
         {38, 39},
         {4, 14},
         {1, 11},
         "all of one value: the first that is not a coin",
         "tutte dello stesso valore: la prima che non è un denaro"},
        {"empty table, every card risky",
         {},
         {25, 38, 13},
         {3, 23, 18, 34, 36, 40},
         "every card risks a sweep: the smallest risk",
         "ogni carta rischia una scopa: il rischio minore"},
        {"empty table, the six safe",
         {},
         {26, 39},
         {6, 16, 36, 1, 11},
         "it leaves no sweep risk",
         "non lascia rischio di scopa"},
        {"a two on the table: the four risky, the nine leaves it over ten",
         {12},
         {14, 39},
         {},
         "it leaves the table over ten",
         "lascia sul tavolo più di dieci"},
        {"6 + 5: the seven of cups kept",
         {16, 25},
         {17, 40},
         {1, 11},
         "it keeps the seven of cups",
         "tiene il sette di coppe"},
        {"the three of coins kept",
         {20, 28},
         {3, 39},
         {1, 11},
         "it keeps the three of coins",
         "tiene il tre di denari"},
        {"the six of cups kept",
         {20, 28},
         {16, 24},
         {1, 11},
         "it keeps the six of cups",
         "tiene il sei di coppe"},
        {"the two would make seven with the five",
         {15, 30},
         {22, 39},
         {1, 11},
         "it keeps the two of swords",
         "tiene il due di spade"},
        {"the four would make seven with the ace and the two",
         {21, 32, 30},
         {24, 38},
         {5, 15},
         "it keeps the four of swords",
         "tiene il quattro di spade"},
        {"no step settles",
         {30, 39},
         {38, 24, 13},
         {1, 11},
         "the lowest card left",
         "la carta più bassa rimasta"},
        {"the three and the four of coins, both ruled out",
         {20, 28},
         {3, 4},
         {1, 11},
         "every card was ruled out, all coins: the lowest",
         "tutte escluse, tutte denari: la più bassa"},
        {"the three risky, both sevens kept",
         {34},
         {17, 27, 3},
         {1, 11, 21},
         "every card was ruled out: the last that is not a coin",
         "tutte escluse: l'ultima che non è un denaro"},
    };
    // The reason is the last line of the account, so back() finds it whatever number of cards is
    // listed above it. Each case is told four ways, as a hint and as a computer seat's play in
    // both languages, and the reason must not change with the seat.
    for (const RuleCase& c : cases) {
        const AiPosition p(c.table, c.hand, c.playedBefore);
        // The cases are about discards alone: a capture on offer could be accepted, or would hold
        // its card back and change which cards compete. A new case must therefore have no hand
        // card equal to a table card or to a sum of them. A failure here ends the whole test, so
        // later cases do not run.
        ASSERT_EQ(p.s.CaptureOptionCount(), 0) << c.what;
        EXPECT_EQ(linesOf(p, true, English).back(), std::string("Why: ") + c.why + ".") << c.what;
        EXPECT_EQ(linesOf(p, false, English).back(), std::string("Why: ") + c.why + ".") << c.what;
        EXPECT_EQ(linesOf(p, true, Italian).back(), std::string("Perché: ") + c.whyItalian + ".") << c.what;
        EXPECT_EQ(linesOf(p, false, Italian).back(), std::string("Perché: ") + c.whyItalian + ".") << c.what;
    }
}

TEST(ReasoningLines, EachCardThatCouldGoWithWhyItWasKeptInTheHumansSeat) {
    // A four on the table: the three would leave seven (a sweep risk), the two sevens are sevens.
    const AiPosition p({34}, {17, 27, 3}, {1, 11, 21});
    const std::vector<std::string> lines = linesOf(p, true, Italian);
    // The last five lines are the heading, one line for each of the three hand cards, and the
    // reason.
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    // The three would make 4 + 3 = 7, a total one card can sweep, while a seven makes 11. The risk
    // figure is copied from the line under test, after its last space, so this comparison fixes
    // the wording and the order but not the number. With every card ruled out, the last one that
    // is not a coin goes: the seven of swords, not the seven of cups.
    const std::vector<std::string> expected = {
        "Carte che si possono posare:",
        "sette di coppe: tenuta, è un sette",
        "sette di spade: posata",
        "tre di denari: rischio di scopa " + tail[3].substr(tail[3].rfind(' ') + 1),
        "Perché: tutte escluse: l'ultima che non è un denaro.",
    };
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(lines.front(), "Posa il sette di spade.");
}

// When the reasoning holds searched moves, the account lists those with their values and numbers
// of deals, in place of the ranked captures with scores and risks.
TEST(ReasoningLines, ASearchingPlayersMovesWithTheirValues) {
    const AiPosition& p = twoCaptures();
    ComputerReasoning why;
    const ComputerChoice choice = ChooseComputerMove(p.view(), &why);
    // As a searching player fills it: the seven's capture, a discard of the three, the six's capture.
    const int sevenTakes = choice.OptionIdx;
    // Finds the option that uses hand card 2, the six of swords. Options are numbered from 1 and 0
    // stands for a discard, so if none were found the move below would read as laying the six down
    // and the expected text would not match.
    int sixTakes = 0;
    for (int k = 1; k <= p.s.CaptureOptionCount(); ++k)
        if (p.s.CaptureOptions[k].HandIdx == 2) sixTakes = k;
    // Each entry holds the hand card, the capture option or 0 for a discard, the value, and the
    // number of deals it was averaged over. They are given best first, the order the lines are
    // expected in. The first matches the choice made above, which is why that line is marked as
    // chosen.
    why.Searched = {{1, sevenTakes, 0.412, 200}, {3, 0, -0.05, 200}, {2, sixTakes, -0.1, 200}};
    const std::vector<std::string> hint = {
        "Take the seven of coins with the seven of cups.",
        "Moves weighed by looking ahead, best first:",
        "1. seven of cups takes seven of coins: value +0.412 over 200 deals — chosen",
        "2. lay down three of clubs: value -0.050 over 200 deals",
        "3. six of swords takes six of clubs: value -0.100 over 200 deals",
    };
    EXPECT_EQ(ReasoningLines(RecordDecision(1, true, p.view(), choice, why), English), hint);
    // As with the ranked captures, only the first sentence changes between the hint and the
    // computer seat.
    std::vector<std::string> seat = hint;
    seat[0] = "It took the seven of coins with the seven of cups.";
    EXPECT_EQ(ReasoningLines(RecordDecision(1, false, p.view(), choice, why), English), seat);
}

// A public table by hand: its cards, the values exposed besides them, and how many cards the next
// player holds (0 for the hand's last play).
PublicTable publicTable(std::vector<Card> cards, std::vector<Card> playedBefore, int nextHolds) {
    // The counts must include the table cards as well as those played before, because the sweep
    // risk is worked out from every card in sight. With {12} on the table and {5, 15} played,
    // SeenByValue is 1 for two and 2 for five, and SeenCount is 3. The card about to be played is
    // not counted yet.
    PublicTable t;
    t.Deal = 2;
    t.Cards = cards;
    for (Card c : cards) ++t.SeenByValue[CardValue(c)];
    for (Card c : playedBefore) ++t.SeenByValue[CardValue(c)];
    t.SeenCount = static_cast<int>(cards.size() + playedBefore.size());
    t.NextHolds = nextHolds;
    t.LastPlayOfHand = nextHolds == 0;
    return t;
}

// A play by seat 1; an empty list makes it a discard.
PlayRecord playOf(Card card, std::vector<Card> took, bool sweep = false) {
    // The list of taken cards starts zeroed and the size beside it tells how many entries count.
    // The copy below does not enlarge it, so took must not hold more cards than it has room for.
    PlayRecord play{1, card, {}, static_cast<int>(took.size()), sweep};
    std::copy(took.begin(), took.end(), play.took.begin());
    return play;
}

TEST(PublicPlayLines, ThePlayTheSumAndTheTableItLeaves) {
    const std::string rest = "The rest of its reasoning is told once the hand is over.";
    // The risk is the next player's cards times the unseen cards of the value left, over all cards
    // not in sight. With two fives out it is 3 x 2 / 36 = 0.167; a next player with one card
    // brings it to 1 x 2 / 36 = 0.056; with all four fives out it is 0. Only cards in sight enter
    // it, so the figure gives away nothing of the computer's hand. The cases at index 0 and 2 are
    // used again below, so their places matter.
    const struct {
        const char* what;
        PublicTable before;
        PlayRecord play;
        std::vector<std::string> english;
    } cases[] = {
        {"a capture leaving more than ten",
         publicTable({23, 14, 30, 31}, {}, 3),
         playOf(17, {23, 14}),
         {"It took the three of swords and the four of cups with the seven of cups.", "The sum: 7 = 3 + 4.",
          "It leaves the king of swords and the ace of clubs on the table, 11 in all.",
          "Over ten: no sweep risk.", rest}},
        {"a sweep",
         publicTable({25, 12}, {}, 3),
         playOf(7, {25, 12}, true),
         {"It took the five of swords and the two of cups with the seven of coins: a sweep.",
          "The sum: 7 = 5 + 2.", "The table is left empty.", rest}},
        // Exposed: the two, both fives played before and now the three: 3 x (4 - 2) / (40 - 4).
        {"a card laid down leaving five",
         publicTable({12}, {5, 15}, 3),
         playOf(33, {}),
         {"It laid down the three of clubs.",
          "It leaves the two of cups and the three of clubs on the table, 5 in all.",
          "Sweep risk from the cards in sight: 0.167.", rest}},
        {"the next player holds one card",
         publicTable({12}, {5, 15}, 1),
         playOf(33, {}),
         {"It laid down the three of clubs.",
          "It leaves the two of cups and the three of clubs on the table, 5 in all.",
          "Sweep risk from the cards in sight: 0.056.", rest}},
        {"every five is out",
         publicTable({12}, {5, 15, 25, 35}, 3),
         playOf(33, {}),
         {"It laid down the three of clubs.",
          "It leaves the two of cups and the three of clubs on the table, 5 in all.",
          "Sweep risk from the cards in sight: 0.000.", rest}},
        {"the hand's last play",
         publicTable({12}, {}, 0),
         playOf(33, {}),
         {"It laid down the three of clubs.",
          "It leaves the two of cups and the three of clubs on the table, 5 in all.",
          "The hand's last play: no sweep risk.", rest}},
    };
    for (const auto& c : cases) {
        const PublicPlay told = TellPlay(c.before, c.play);
        EXPECT_EQ(PublicPlayLines(told, English), c.english) << c.what;
        // Here Italian is checked only for having as many lines as English; the wording is
        // compared below on chosen cases.
        EXPECT_EQ(PublicPlayLines(told, Italian).size(), c.english.size()) << c.what;
    }
    const std::vector<std::string> italian = {
        "Ha preso il tre di spade e il quattro di coppe con il sette di coppe.", "La somma: 7 = 3 + 4.",
        "Sul tavolo restano il re di spade e l'asso di bastoni, 11 in tutto.",
        "Più di dieci: nessun rischio di scopa.", "Il resto del ragionamento si vedrà a mano finita."};
    EXPECT_EQ(PublicPlayLines(TellPlay(cases[0].before, cases[0].play), Italian), italian);
    // A discard has no sum line, so the table comes at index 1 and the risk at index 2; after a
    // capture the table is at index 2.
    EXPECT_EQ(PublicPlayLines(TellPlay(cases[2].before, cases[2].play), Italian)[1],
              "Sul tavolo restano il due di coppe e il tre di bastoni, 5 in tutto.");
    EXPECT_EQ(PublicPlayLines(TellPlay(cases[2].before, cases[2].play), Italian)[2],
              "Rischio di scopa, dalle carte scoperte: 0,167.");
    EXPECT_EQ(PublicPlayLines(TellPlay(publicTable({12, 33}, {}, 3), playOf(15, {12, 33}, true)), Italian)[0],
              "Ha preso il due di coppe e il tre di bastoni con il cinque di coppe: scopa.");
    // One card left takes the singular verb, resta instead of restano. Ten is the highest total
    // that still carries a sweep risk.
    EXPECT_EQ(PublicPlayLines(TellPlay(publicTable({30, 40}, {}, 3), playOf(20, {30})), Italian)[2],
              "Sul tavolo resta il re di bastoni, 10 in tutto.");
    // A default PublicPlay stands for no play so far: it yields no lines, and a title that says
    // so.
    EXPECT_TRUE(PublicPlayLines(PublicPlay{}, English).empty());
    EXPECT_EQ(PublicPlayTitle(PublicPlay{}, English), "No computer play yet");
}

// What the next player holds at his turn follows from the turn alone.
TEST(PublicTableOf, TheNextPlayersCardsFromTheTurn) {
    // A player later in the turn order has not played this round and still holds the full count:
    // turn 3 of 4 with two cards gives 2. After the last in order the next one has already played,
    // so he holds one fewer: 3 becomes 2. If that would be none, a new deal gives him 3, unless
    // the deal was the last, numbered 5 with two players and 2 with four, the first being 0. Then
    // nobody plays next and the hand ends.
    const struct {
        int players, turnPos, cardsInHand, dealNo;
        int nextHolds;
        bool lastOfHand;
    } cases[] = {
        {2, 1, 3, 0, 3, false}, {2, 2, 3, 0, 2, false}, {2, 2, 1, 0, 3, false}, {2, 2, 1, 5, 0, true},
        {4, 3, 2, 1, 2, false}, {4, 4, 2, 1, 1, false}, {4, 4, 1, 2, 0, true},  {2, 1, 1, 5, 1, false},
    };
    for (const auto& c : cases) {
        // Built anew for each case, as the fields that follow are overwritten. The three cards in
        // the hand stay the same whatever CardsInHand says, so the expected counts can come only
        // from the turn and the deal.
        AiPosition p({12, 25}, {33, 7, 18});
        SetNumPlayers(p.s, c.players);
        p.s.TurnPos = c.turnPos;
        p.s.CardsInHand = c.cardsInHand;
        p.s.DealNo = c.dealNo;
        const PublicTable t = PublicTableOf(p.view());
        EXPECT_EQ(t.NextHolds, c.nextHolds) << c.players << " " << c.turnPos << " " << c.cardsInHand;
        EXPECT_EQ(t.LastPlayOfHand, c.lastOfHand);
        EXPECT_EQ(t.Cards, (std::vector<Card>{12, 25}));
        // Only the two table cards count. Counting the seat's own three as well would let the
        // public risk figure hint at what it holds.
        EXPECT_EQ(t.SeenCount, 2) << "the seat's own cards are not exposed";
    }
}

TEST(HandReasoningSections, EachDecisionUnderItsDealAndSeat) {
    const AiPosition& p = twoCaptures();
    ComputerReasoning why;
    const ComputerChoice choice = ChooseComputerMove(p.view(), &why);
    DecisionRecord first = RecordDecision(1, false, p.view(), choice, why);
    // Copied before the changes, so the two records differ only in seat and deal, while the number
    // of players is set to four in both. Without that, seat 1 would be called simply the opponent.
    DecisionRecord partner = first;
    partner.NumPlayers = first.NumPlayers = 4;
    partner.Seat = 2;
    partner.Deal = 3;
    const std::vector<ReasoningSection> sections = HandReasoningSections({first, partner}, English);
    // Must hold before the sections are indexed. They come in the order of the records, one for
    // each.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].Heading, "Deal 1, the right-hand opponent");
    EXPECT_EQ(sections[0].Lines, ReasoningLines(first, English));
    EXPECT_EQ(sections[1].Heading, "Deal 3, your partner");
    EXPECT_EQ(HandReasoningSections({partner}, Italian)[0].Heading, "Smazzata 3, il compagno");
    EXPECT_EQ(HandReasoningTitle(Italian), "La mano appena giocata");
    EXPECT_EQ(HandReasoningTitle(English), "The hand just played");
    // The button names where it leads: false offers the whole hand, true the way back to the last
    // play.
    EXPECT_EQ(HandReasoningButton(false, English), "The hand just played");
    EXPECT_EQ(HandReasoningButton(true, Italian), "Torna all'ultima giocata");
}

TEST(ReasoningTitle, SaysWhoseDecisionItIs) {
    // A default record means no decision has been made yet, so it has a title but no lines.
    DecisionRecord r;
    EXPECT_EQ(ReasoningTitle(r, English), "No computer play yet");
    EXPECT_TRUE(ReasoningLines(r, English).empty());
    const struct {
        int players, seat;
        bool hint;
        const char *english, *italian;
    } cases[] = {
        {2, 1, false, "Your opponent's last play", "L'ultima giocata dell'avversario"},
        {4, 1, false, "The right-hand opponent's last play", "L'ultima giocata dell'avversario di destra"},
        {4, 2, false, "Your partner's last play", "L'ultima giocata del compagno"},
        {4, 3, false, "The left-hand opponent's last play", "L'ultima giocata dell'avversario di sinistra"},
        {4, 4, true, "Hint: what the computer player would play for you",
         "Consiglio: cosa giocherebbe il computer al tuo posto"},
    };
    // The same record is used again with only these three fields set, so the title has to come
    // from them alone. With two players seat 1 is just the opponent; with four, seats 1 to 3 are
    // the right-hand opponent, the partner and the left-hand opponent. A hint gets a title that
    // names no seat.
    for (const auto& c : cases) {
        r.NumPlayers = c.players;
        r.Seat = c.seat;
        r.ForHuman = c.hint;
        EXPECT_EQ(ReasoningTitle(r, English), c.english);
        EXPECT_EQ(ReasoningTitle(r, Italian), c.italian);
    }
}

} // namespace
} // namespace ventora
