#include "net/seat_view.h"
#include "net/table.h"
#include "rules/consistency.h"
#include "rules/house_rules.h"
#include "rules/playout.h"

#include "ai/strategy.h"
#include "ai/strong_player.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <map>
#include <random>
#include <set>

using namespace ventora;
using namespace ventora::net;

namespace {

QJsonObject playEvent(const Table& t, Move m) {
    const int seat = t.seatToMove();
    return {{"e", "play"},
            {"seat", seat},
            {"pos", m.HandPos},
            {"option", m.OptionIdx},
            {"card", t.state().Hands[seat][m.HandPos]}};
}

QJsonObject seatEvent(int seat) {
    return {{"e", "seat"}, {"seat", seat}, {"name", QString("P%1").arg(seat)}, {"token", QString(64, 'a')}};
}

// Between hands, deals the next one as the server does once everyone has seen the score; true if it did.
bool dealNext(Table& t, std::vector<QJsonObject>* events = nullptr, TableOutput* out = nullptr) {
    if (!t.betweenHands()) return false;
    const QJsonObject next{{"e", "next"}};
    if (events) events->push_back(next);
    EXPECT_TRUE(t.apply(next, out));
    return true;
}

// Plays the running match to its end with the classic player in every seat, as the server's computer
// seats do, keeping every event.
void playOutClassic(Table& t, std::vector<QJsonObject>& events, TableOutput* out = nullptr) {
    while (t.matchRunning()) {
        if (dealNext(t, &events, out)) continue;
        const Move m = MoveOf(ChooseComputerMove(PlayerView::of(t.state(), t.seatToMove())));
        events.push_back(playEvent(t, m));
        ASSERT_TRUE(t.apply(events.back(), out));
    }
}

#ifdef VENTORA_SIM_PATH
std::string simLog(int players, int seed, const std::string& rules = "") {
    const std::string command = std::string(VENTORA_SIM_PATH) + " play --direct --players " +
                                std::to_string(players) + " --seed " + std::to_string(seed) +
                                " --matches 1 --log -" + (rules.empty() ? "" : " --rules " + rules);
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}
#endif

} // namespace

// A numbered match is dealt as the window and the simulator deal it: the same match number, played by
// the classic player in every seat, gives the simulator's log byte for byte.
TEST(Table, ANumberedMatchIsTheSimulatorsMatchOfThatSeed) {
#ifndef VENTORA_SIM_PATH
    GTEST_SKIP() << "ventora-sim is not built";
#else
    for (int players : {2, 4})
        for (int number : {1, 77, 4242}) {
            TableSettings settings;
            settings.players = players;
            Table t("ACEF-HJKM-NPRT", settings);
            std::vector<QJsonObject> events{{{"e", "start"}, {"match", number}}};
            ASSERT_TRUE(t.apply(events[0], nullptr));
            playOutClassic(t, events);
            EXPECT_EQ(t.log(), simLog(players, number)) << players << " players, match " << number;
        }
    // With house rules, the simulator's match of those rules; the deals of four at a table of four.
    for (const auto& [players, rules] :
         {std::pair{2, "ace-takes-all,king-of-coins,napola"}, std::pair{2, "any-sum"},
          std::pair{4, "scopone"}, std::pair{4, "scientifico,napola"}}) {
        TableSettings settings;
        settings.players = players;
        std::string error;
        settings.rules = *ParseRules(rules, players, error);
        Table t("ACEF-HJKM-NPRT", settings);
        std::vector<QJsonObject> events{{{"e", "start"}, {"match", 31}}};
        ASSERT_TRUE(t.apply(events[0], nullptr));
        playOutClassic(t, events);
        EXPECT_EQ(t.log(), simLog(players, 31, rules)) << rules;
    }
#endif
}

TEST(Table, ReplayingItsEventsRebuildsTheSameTable) {
    TableSettings settings;
    settings.players = 4;
    settings.target = 16;
    Table live("ACEF-HJKM-NPRT", settings);
    std::vector<QJsonObject> events{seatEvent(2), {{"e", "start"}, {"match", 99}}};
    for (const auto& e : events) ASSERT_TRUE(live.apply(e, nullptr));
    playOutClassic(live, events);
    events.push_back({{"e", "start"}, {"match", 100}});
    ASSERT_TRUE(live.apply(events.back(), nullptr));
    for (int i = 0; i < 20; ++i) {
        if (dealNext(live, &events)) continue;
        const Move m = MoveOf(ChooseComputerMove(PlayerView::of(live.state(), live.seatToMove())));
        events.push_back(playEvent(live, m));
        ASSERT_TRUE(live.apply(events.back(), nullptr));
    }
    Table replayed("ACEF-HJKM-NPRT", settings);
    for (const auto& e : events) ASSERT_TRUE(replayed.apply(e, nullptr));
    EXPECT_EQ(replayed.log(), live.log());
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(replayed.viewFrame(seat), live.viewFrame(seat));
    EXPECT_EQ(CheckConsistency(replayed.state()), "");
}

TEST(Table, RefusesEventsThatDoNotFitAndStaysAsItWas) {
    TableSettings settings;
    Table t("ACEF-HJKM-NPRT", settings);
    ASSERT_TRUE(t.apply(seatEvent(1), nullptr));
    const QJsonObject bad[] = {
        seatEvent(1),                   // the seat is a person's already
        seatEvent(3),                   // no such seat
        {{"e", "leave"}, {"seat", 2}},  // nobody to leave
        {{"e", "start"}, {"match", 0}}, // no such match number
        {{"e", "play"}, {"seat", 1}, {"pos", 1}, {"option", 0}, {"card", 1}}, // no match
        {{"e", "next"}},                                                      // no hand to follow
        {{"e", "move"}, {"from", 2}, {"to", 1}},                              // nobody to move
        {{"e", "move"}, {"from", 1}, {"to", 1}},
        {{"e", "move"}, {"from", 1}, {"to", 3}}, // no such seat
        {{"e", "teleport"}},
    };
    for (const QJsonObject& e : bad)
        EXPECT_FALSE(t.apply(e, nullptr)) << QJsonDocument(e).toJson().toStdString();
    ASSERT_TRUE(t.apply({{"e", "start"}, {"match", 5}}, nullptr));
    const int seat = t.seatToMove();
    const QByteArray before = t.viewFrame(seat);
    const Card held = t.state().Hands[seat][1];
    EXPECT_FALSE(
        t.apply({{"e", "play"}, {"seat", 3 - seat}, {"pos", 1}, {"option", 0}, {"card", held}}, nullptr));
    EXPECT_FALSE(t.apply(
        {{"e", "play"}, {"seat", seat}, {"pos", 1}, {"option", 0}, {"card", held == 1 ? 2 : 1}}, nullptr));
    EXPECT_FALSE(
        t.apply({{"e", "play"}, {"seat", seat}, {"pos", 4}, {"option", 0}, {"card", held}}, nullptr));
    EXPECT_FALSE(
        t.apply({{"e", "play"}, {"seat", seat}, {"pos", 1}, {"option", 99}, {"card", held}}, nullptr));
    EXPECT_EQ(t.viewFrame(seat), before);
    EXPECT_FALSE(t.apply({{"e", "next"}}, nullptr)) << "a hand is being played";
    EXPECT_FALSE(t.apply({{"e", "move"}, {"from", 1}, {"to", 2}}, nullptr)) << "the match runs";
}

// Between hands nobody moves until the next hand is dealt; a journal written before the table waited
// for the persons' OK (no "next" events) replays to the same match.
TEST(Table, WaitsBetweenHandsAndReplaysAJournalThatNeverWaited) {
    TableSettings settings;
    Table live("ACEF-HJKM-NPRT", settings);
    std::vector<QJsonObject> events{seatEvent(1), {{"e", "start"}, {"match", 61}}};
    for (const auto& e : events) ASSERT_TRUE(live.apply(e, nullptr));
    while (!live.betweenHands()) {
        const Move m = MoveOf(ChooseComputerMove(PlayerView::of(live.state(), live.seatToMove())));
        events.push_back(playEvent(live, m));
        ASSERT_TRUE(live.apply(events.back(), nullptr));
    }
    EXPECT_EQ(live.seatToMove(), 0);
    Move m;
    EXPECT_EQ(live.checkPlay(1, live.state().Hands[1][1], {}, -1, m)->code, "not-your-turn");
    const QJsonObject between = QJsonDocument::fromJson(live.viewFrame(1)).object();
    EXPECT_TRUE(between.value("betweenHands").toBool());
    EXPECT_EQ(between.value("handNumber").toInt(), 1);
    EXPECT_EQ(between.value("toMove").toInt(), 0);
    // The rest of the table went to the last taker: nothing lies there until the next deal.
    EXPECT_TRUE(between.value("table").toArray().isEmpty());
    EXPECT_TRUE(between.value("dealPlays").toArray().isEmpty());
    playOutClassic(live, events);
    Table old("ACEF-HJKM-NPRT", settings);
    for (const auto& e : events) {
        if (e.value("e") == "next") continue;
        ASSERT_TRUE(old.apply(e, nullptr));
    }
    EXPECT_EQ(old.log(), live.log());
    EXPECT_FALSE(old.matchRunning());
}

// The host moves a person to an empty seat or swaps two, before a match; the host's seat follows him,
// and a replay of the journal seats everyone where they went.
TEST(Table, MovingAPersonSwapsSeatsAndTheHostFollows) {
    TableSettings settings;
    settings.players = 4;
    Table t("ACEF-HJKM-NPRT", settings, true, 1);
    const std::vector<QJsonObject> events{seatEvent(1),
                                          seatEvent(2),
                                          {{"e", "move"}, {"from", 2}, {"to", 4}},
                                          {{"e", "move"}, {"from", 1}, {"to", 4}}};
    for (const auto& e : events) ASSERT_TRUE(t.apply(e, nullptr));
    EXPECT_EQ(t.seat(1).name, "P2");
    EXPECT_EQ(t.seat(4).name, "P1");
    EXPECT_FALSE(t.seat(2).person);
    EXPECT_EQ(t.host(), 4);
    Table replayed("ACEF-HJKM-NPRT", settings, true, 1);
    for (const auto& e : events) ASSERT_TRUE(replayed.apply(e, nullptr));
    EXPECT_EQ(replayed.host(), 4);
    EXPECT_EQ(replayed.seat(1).tokenDigest, t.seat(1).tokenDigest);
}

// Each refusal of a play names its fault: the seat, the card, the capture, the turn.
TEST(Table, CheckPlayNamesWhatIsWrongWithAPlay) {
    TableSettings settings;
    Table t("ACEF-HJKM-NPRT", settings);
    Move m;
    EXPECT_EQ(t.checkPlay(1, 1, {}, -1, m)->code, "no-match");
    // Walk a seeded match to a turn where the mover has a card that captures and one that does not.
    bool tested = false;
    for (int number = 1; number < 200 && !tested; ++number) {
        ASSERT_TRUE(t.apply({{"e", "start"}, {"match", number}}, nullptr));
        std::vector<QJsonObject> events;
        while (t.matchRunning() && !tested) {
            if (dealNext(t, &events)) continue;
            const int seat = t.seatToMove();
            const GameState& s = t.state();
            const std::vector<Move> legal = LegalMoves(PlayerView::of(s, seat));
            const auto capture =
                std::find_if(legal.begin(), legal.end(), [](Move x) { return x.captures(); });
            const auto laid = std::find_if(legal.begin(), legal.end(), [](Move x) { return !x.captures(); });
            if (capture != legal.end() && laid != legal.end() &&
                s.CaptureOptions[capture->OptionIdx].Count == 1) {
                const Card taker = s.Hands[seat][capture->HandPos];
                const Card taken = s.TableCards[s.CaptureOptions[capture->OptionIdx].firstSlot()];
                const Card idle = s.Hands[seat][laid->HandPos];
                Card notHeld = 1;
                while (std::find(&s.Hands[seat][1], &s.Hands[seat][1] + 3, notHeld) != &s.Hands[seat][1] + 3)
                    ++notHeld;
                Card offTable = 1; // a card neither on the table nor the taker
                auto onTable = [&](Card c) {
                    for (int i = 1; i <= s.TableCount; ++i)
                        if (s.TableCards[i] == c) return true;
                    return false;
                };
                while (onTable(offTable) || offTable == taker) ++offTable;
                EXPECT_EQ(t.checkPlay(3 - seat, taker, {taken}, -1, m)->code, "not-your-turn");
                EXPECT_EQ(t.checkPlay(seat, taker, {taken}, t.turn() + 1, m)->code, "stale-turn");
                EXPECT_EQ(t.checkPlay(seat, notHeld, {}, -1, m)->code, "card-not-in-hand");
                EXPECT_EQ(t.checkPlay(seat, taker, {}, -1, m)->code, "must-capture");
                EXPECT_EQ(t.checkPlay(seat, taker, {offTable}, -1, m)->code, "illegal-capture");
                EXPECT_EQ(t.checkPlay(seat, idle, {taken}, -1, m)->code, "cannot-capture");
                ASSERT_FALSE(t.checkPlay(seat, taker, {taken}, t.turn(), m).has_value());
                EXPECT_EQ(m, *capture);
                ASSERT_FALSE(t.checkPlay(seat, idle, {}, -1, m).has_value());
                EXPECT_EQ(m, *laid);
                tested = true;
                break;
            }
            const Move next = MoveOf(ChooseComputerMove(PlayerView::of(s, seat)));
            ASSERT_TRUE(t.apply(playEvent(t, next), nullptr));
        }
        if (!tested) playOutClassic(t, events);
    }
    EXPECT_TRUE(tested);
}

namespace {

// Records every frame each seat is sent and checks it, the moment it is sent, against the real state:
// a card may appear in a seat's frame only when it is in that seat's hand, on the table, or in a pile
// (every card in a pile was seen when it was played or taken). Frames may hold only known fields.
class WatchingOutput final : public TableOutput {
  public:
    explicit WatchingOutput(const Table& t) : t_(t) {}
    void send(int seat, const QByteArray& frame) override {
        ++frames;
        const QJsonObject o = QJsonDocument::fromJson(frame).object();
        const GameState& s = t_.state();
        std::set<int> allowed;
        for (int i = 1; i <= MaxHandCards; ++i)
            if (s.Hands[seat][i]) allowed.insert(s.Hands[seat][i]);
        for (int c = 1; c <= CardsInDeck; ++c)
            if (s.Captured[1][c] || s.Captured[2][c]) allowed.insert(c);
        for (int i = 1; i <= MaxTableSlots; ++i)
            if (s.TableCards[i]) allowed.insert(s.TableCards[i]);
        check(seat, o, o.value("type").toString(), allowed);
        last[seat] = o;
    }
    int frames = 0;
    std::map<int, QJsonObject> last;

  private:
    void cards(int seat, const QJsonValue& v, const std::set<int>& allowed, const QString& where) {
        if (v.isArray()) {
            for (const QJsonValue& x : v.toArray()) cards(seat, x, allowed, where);
            return;
        }
        ASSERT_TRUE(v.isDouble()) << where.toStdString();
        EXPECT_TRUE(allowed.count(v.toInt())) << "seat " << seat << " was sent card " << v.toInt() << " in "
                                              << where.toStdString() << " before it could see it";
    }
    void check(int seat, const QJsonObject& o, const QString& type, const std::set<int>& allowed) {
        static const std::map<QString, std::set<QString>> cardFields{
            {"view", {"hand", "table", "captured", "dealTable"}},
            {"played", {"card", "took"}},
            {"handOver", {}},
            {"matchOver", {}},
            {"started", {}}};
        static const std::map<QString, std::set<QString>> otherFields{
            {"view",
             {"type", "v", "seat", "toMove", "deal", "dealsPerHand", "handCounts", "sweeps", "points",
              "target", "lastTaker", "match", "handNumber", "turn", "running", "betweenHands", "index",
              "legal"}},
            // The place in the hand a card left: what the computer players see of a play too.
            {"played", {"type", "v", "seat", "pos", "sweep", "turn"}},
            {"handOver",
             {"type", "v", "hand", "points", "totals", "cards", "coins", "primiera", "sweeps", "kingOfCoins",
              "napola"}},
            {"matchOver", {"type", "v", "match", "result", "hands", "totals"}},
            {"started", {"type", "v", "match", "index"}}};
        ASSERT_TRUE(cardFields.count(type)) << type.toStdString();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (cardFields.at(type).count(it.key())) {
                cards(seat, it.value(), allowed, type + "." + it.key());
            } else if (it.key() == "dealPlays") {
                for (const QJsonValue& d : it.value().toArray()) {
                    cards(seat, d.toObject().value("card"), allowed, "dealPlays.card");
                    EXPECT_EQ(d.toObject().keys(), (QStringList{"card", "pos", "seat", "slots"}));
                }
            } else if (it.key() == "legal") {
                for (const QJsonValue& m : it.value().toArray()) {
                    cards(seat, m.toObject().value("card"), allowed, "legal.card");
                    cards(seat, m.toObject().value("take"), allowed, "legal.take");
                }
            } else {
                EXPECT_TRUE(otherFields.at(type).count(it.key()))
                    << "unknown field " << it.key().toStdString();
            }
        }
        if (type == "view") {
            EXPECT_EQ(o.value("seat").toInt(), seat);
            const QJsonArray counts = o.value("handCounts").toArray();
            for (int q = 1; q <= t_.seatCount(); ++q) {
                int held = 0;
                for (int i = 1; i <= MaxHandCards; ++i) held += t_.state().Hands[q][i] != 0;
                EXPECT_EQ(counts.at(q - 1).toInt(), t_.matchRunning() ? held : counts.at(q - 1).toInt());
            }
        }
    }
    const Table& t_;
};

} // namespace

// Over many matches with a person in every seat, nothing a seat is sent shows a card before that seat
// may see it, and every move the view lists as legal is accepted; at a table of four that deals the
// hand whole too.
TEST(Table, NoSeatIsSentACardItMayNotSee) {
    std::mt19937_64 random(7);
    int frames = 0;
    const struct {
        int players;
        Rules rules;
        int matches;
    } tables[] = {{2, {}, 25}, {4, {}, 25}, {4, {.Scopone = true}, 1}, {4, {.Scientifico = true}, 1}};
    for (const auto& [players, rules, matches] : tables)
        for (int match = 1; match <= matches; ++match) {
            TableSettings settings;
            settings.players = players;
            settings.rules = rules;
            Table t("ACEF-HJKM-NPRT", settings);
            WatchingOutput out(t);
            for (int seat = 1; seat <= players; ++seat) ASSERT_TRUE(t.apply(seatEvent(seat), &out));
            ASSERT_TRUE(t.apply({{"e", "start"}, {"match", match * 37}}, &out));
            while (t.matchRunning()) {
                if (dealNext(t, nullptr, &out)) continue;
                const int seat = t.seatToMove();
                const QJsonArray legal = out.last[seat].value("legal").toArray();
                ASSERT_FALSE(legal.isEmpty());
                const QJsonObject pick = legal.at(static_cast<qsizetype>(random() % legal.size())).toObject();
                std::vector<Card> take;
                for (const QJsonValue& c : pick.value("take").toArray())
                    take.push_back(static_cast<Card>(c.toInt()));
                Move m;
                const auto error =
                    t.checkPlay(seat, static_cast<Card>(pick.value("card").toInt()), take, t.turn(), m);
                ASSERT_FALSE(error.has_value()) << error->code.toStdString();
                ASSERT_TRUE(t.apply(playEvent(t, m), &out));
                ASSERT_EQ(CheckConsistency(t.state()), "");
            }
            frames += out.frames;
        }
    EXPECT_GT(frames, 1000);
}

// A state dealt whole (scopone, scientifico) that reaches the seat views: each seat is sent its own nine
// or ten cards and the others' counts, the mover his legal moves, and the counts follow the plays.
TEST(SeatView, AHandDealtWholeIsSentAsItLies) {
    for (const Rules rules : {Rules{.Scopone = true}, Rules{.Scientifico = true}}) {
        GameState s(std::make_unique<SeededRandom>(7));
        SetNumPlayers(s, 4);
        s.HouseRules = rules;
        BeginMatch(s);
        BeginHand(s);
        DealHands(s);
        const int dealt = rules.Scopone ? 9 : 10;
        for (int p = 1; p <= 4; ++p) {
            const GameState copy = SeatState(s, p);
            const QJsonObject view = SeatViewJson(PlayerView::of(copy, p));
            const QJsonArray hand = view["hand"].toArray();
            ASSERT_EQ(hand.size(), dealt) << "seat " << p;
            for (int i = 0; i < dealt; ++i) EXPECT_EQ(hand[i].toInt(), s.Hands[p][i + 1]);
            EXPECT_EQ(view["handCounts"].toArray(), (QJsonArray{dealt, dealt, dealt, dealt}));
            EXPECT_EQ(view["table"].toArray().size(), rules.Scopone ? 4 : 0);
            EXPECT_EQ(view.contains("legal"), p == 1) << "only the mover is sent his moves";
            if (p == 1 && rules.Scientifico) {
                EXPECT_EQ(view["legal"].toArray().size(), dealt) << "any card on the empty table";
            }
        }
        ClassicPolicy classic;
        FindCaptureOptions(s, 1);
        ASSERT_TRUE(PlayMove(s, 1, classic.Choose(s, 1)));
        const QJsonObject after = SeatViewJson(PlayerView::of(SeatState(s, 3), 3));
        EXPECT_EQ(after["handCounts"].toArray(), (QJsonArray{dealt - 1, dealt, dealt, dealt}));
        EXPECT_EQ(after["toMove"].toInt(), 2);
    }
}
