#include "client/remote_table.h"
#include "client/table_texts.h"
#include "game/scripted_person.h"
#include "play/human_move.h"

#include <gtest/gtest.h>

namespace ventora::client {
namespace {

struct SentPlay {
    Card card;
    std::vector<Card> take;
    int turn;
};

struct FakeSender : TableSender {
    std::vector<SentPlay> plays;
    int ready = 0, readyHand = 0;
    void sendPlay(Card card, const std::vector<Card>& take, int turn) override {
        plays.push_back({card, take, turn});
    }
    void sendReady(int hand) override {
        ++ready;
        readyHand = hand;
    }
};

// A window at a shared table with nothing but the model: the game, its person and where plays go.
struct RemoteFixture : ::testing::Test {
    ScriptedPerson person;
    Game g{person};
    FakeSender sender;
    RemoteTable table{g, sender};

    // A two-seat view for `seat` during the first step of the first deal.
    static SeatView view(int seat, int toMove, std::vector<Card> hand, std::vector<Card> onTable, int n = 2) {
        SeatView v;
        v.Seat = seat;
        v.Settings.NumPlayers = n;
        v.Phase = TablePhase::Playing;
        v.MatchNumber = 123;
        for (int q = 1; q <= n; ++q) {
            v.Seats[q].Person = true;
            v.Seats[q].Name = "P" + std::to_string(q);
            v.HandCounts[q] = 3;
        }
        v.HandCounts[seat] = static_cast<int>(hand.size());
        v.Hand = std::move(hand);
        v.Table = std::move(onTable);
        v.ToMove = toMove;
        v.Turn = 0;
        CompleteView(v);
        return v;
    }

    // Seat 1 plays the 38 and the table turns to seat 2 on the given turn: the play, then the view after
    // it, which is returned.
    SeatView seatOnePlays38(int turn) {
        PlayShown play;
        play.Seat = 1;
        play.CardNo = 38;
        table.receive(play);
        SeatView next = view(2, 2, {5, 17, 33}, {2, 3, 14, 27, 38});
        next.HandCounts[1] = 2;
        next.Turn = turn;
        CompleteView(next);
        table.receive(next);
        return next;
    }
};

TEST(RemoteSeats, ThePersonSitsAtTheBottomAndPartnersFaceEachOther) {
    // For each seat of the person: the window's player of seats 1..4.
    const struct {
        int n, seat;
        std::array<int, 4> local;
    } cases[] = {{2, 1, {2, 1, 0, 0}}, {2, 2, {1, 2, 0, 0}}, {4, 1, {4, 1, 2, 3}},
                 {4, 2, {3, 4, 1, 2}}, {4, 3, {2, 3, 4, 1}}, {4, 4, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        ScriptedPerson person;
        Game g(person);
        FakeSender sender;
        RemoteTable table(g, sender);
        SeatView v;
        v.Seat = c.seat;
        v.Settings.NumPlayers = c.n;
        table.receive(v);
        for (int q = 1; q <= c.n; ++q) {
            EXPECT_EQ(table.localPlayer(q), c.local[q - 1]) << c.n << " players, seat " << c.seat;
            EXPECT_EQ(table.seatOf(table.localPlayer(q)), q);
            // The person's side is the window's "Noi".
            EXPECT_EQ(SideOf(table.localPlayer(q)) == 2, SideOf(q) == SideOf(c.seat));
        }
        EXPECT_EQ(table.localPlayer(c.n + 1), 0);
    }
}

TEST(CompleteView, TheStepAndTheOrderFollowFromTheCountsAndTheSeatToMove) {
    const struct {
        int n, toMove;
        std::array<int, 4> counts;
        int step, turnPos;
        std::array<int, 4> order;
    } cases[] = {
        {2, 1, {3, 3}, 1, 1, {1, 2}},
        {2, 2, {2, 3}, 1, 2, {1, 2}},
        {2, 1, {2, 1}, 2, 2, {2, 1}},
        {4, 3, {3, 3, 3, 3}, 1, 1, {3, 4, 1, 2}},
        {4, 1, {1, 0, 0, 0}, 3, 4, {2, 3, 4, 1}},
        {4, 4, {1, 1, 1, 2}, 2, 4, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SeatView v;
        v.Settings.NumPlayers = c.n;
        v.ToMove = c.toMove;
        for (int q = 1; q <= c.n; ++q) v.HandCounts[q] = c.counts[q - 1];
        v.Table = {1, 12};
        v.Captured[2] = {21, 2};
        CompleteView(v);
        EXPECT_EQ(v.DealStep, c.step) << "to move " << c.toMove;
        EXPECT_EQ(v.TurnPos, c.turnPos) << "to move " << c.toMove;
        for (int i = 1; i <= c.n; ++i) EXPECT_EQ(v.PlayerOrder[i], c.order[i - 1]);
        // Exposed: the two table cards and the pile, two aces and two twos.
        EXPECT_EQ(v.SeenCount, 4);
        EXPECT_EQ(v.SeenByValue[1], 2);
        EXPECT_EQ(v.SeenByValue[2], 2);
    }
}

// Another seat's play waits for the person's OK; what the server said since waits behind it.
TEST_F(RemoteFixture, AnotherSeatsPlayWaitsForThePersonsOk) {
    table.receive(view(2, 1, {5, 17, 33}, {2, 3, 14, 27}));
    EXPECT_FALSE(g.Form1.Image19.enabled);
    PlayShown play;
    play.Seat = 1;
    play.CardNo = 15; // a five of cups takes the two and the three
    play.Took = {2, 3};
    table.receive(play);
    SeatView after = view(2, 2, {5, 17, 33}, {14, 27});
    after.HandCounts[1] = 2;
    after.Captured[1] = {15, 2, 3};
    after.Turn = 1;
    CompleteView(after);
    table.receive(after);

    const MainWindowModel& w = g.Form1;
    EXPECT_TRUE(table.waitingForOk());
    EXPECT_TRUE(w.BitBtn2.clickable());
    EXPECT_EQ(w.HandImages[1][3]->picture, 15); // turned up at its player's last card
    EXPECT_TRUE(w.TableFrames[1]->visible);
    EXPECT_TRUE(w.TableFrames[2]->visible);
    EXPECT_FALSE(w.TableFrames[3]->visible);
    EXPECT_FALSE(w.Image19.enabled); // the view behind the play has not been shown yet
    EXPECT_EQ(w.LastCapture.Played, 5);

    table.okAfterPlay();
    EXPECT_FALSE(table.waitingForOk());
    EXPECT_FALSE(w.BitBtn2.visible);
    EXPECT_TRUE(w.Image19.clickable());
    EXPECT_TRUE(w.Label4.visible);
    EXPECT_EQ(g.S.TableCount, 2);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.S.Hands[1][i], 0) << "the other hand is never held";
    EXPECT_EQ(w.HandImages[1][1]->picture, CardBack);
    EXPECT_FALSE(w.HandImages[1][3]->visible);
}

// The person's move goes to the server as the card and the cards it takes, and nothing moves until the
// server says so.
TEST_F(RemoteFixture, ThePersonsMoveIsSentNotPlayed) {
    table.receive(view(2, 2, {5, 17, 33}, {2, 3, 14, 27}));
    ASSERT_TRUE(g.Form1.Image21.clickable());
    // Position 1 is the five: its capture of 2 + 3.
    Image19Click(g);
    table.confirmMove();
    ASSERT_EQ(sender.plays.size(), 1u);
    EXPECT_EQ(sender.plays[0].card, 5);
    EXPECT_EQ(sender.plays[0].take, (std::vector<Card>{2, 3}));
    EXPECT_FALSE(g.Form1.Image19.enabled);
    EXPECT_FALSE(g.Form1.BitBtn1.visible);
    EXPECT_EQ(g.S.TableCount, 4);
    table.confirmMove();
    EXPECT_EQ(sender.plays.size(), 1u) << "one move a turn";

    // Refused: said in the language, and the turn is the person's again.
    table.receive(Notice{"not your turn", "not-your-turn"});
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], "La giocata non è stata accettata: not your turn");
    EXPECT_TRUE(g.Form1.Image19.clickable());
}

// A move sent just before the connection dropped may never have arrived: seated again, the person
// plays the turn the view says is his.
TEST_F(RemoteFixture, AMoveLostWithTheConnectionIsPlayedAgain) {
    const SeatView v = view(2, 2, {5, 17, 33}, {2, 3, 14, 27});
    table.receive(v);
    Image21Click(g);
    table.confirmMove();
    ASSERT_EQ(sender.plays.size(), 1u);
    table.receive(v);
    EXPECT_FALSE(g.Form1.Image19.enabled) << "still waiting for the server's answer";
    table.rejoined();
    table.receive(v);
    EXPECT_TRUE(g.Form1.Image19.clickable());
    EXPECT_TRUE(g.Form1.Label4.visible);
}

// A redrawn view of the same turn (someone came or went) keeps the person's choice.
TEST_F(RemoteFixture, TheSameTurnDrawnAgainKeepsTheChoice) {
    const SeatView v = view(2, 2, {5, 17, 33}, {2, 3, 14, 27});
    table.receive(v);
    Image19Click(g);
    ASSERT_TRUE(g.Form1.BitBtn1.visible);
    SeatView again = v;
    again.Seats[1].Connected = false;
    table.receive(again);
    EXPECT_TRUE(g.Form1.BitBtn1.visible);
    EXPECT_TRUE(g.Form1.HandFrames[1]->visible);
    EXPECT_TRUE(g.Form1.TableFrames[1]->visible);
    EXPECT_EQ(g.Choice.SelectedHandCard, 1);
}

// The score dialog is written from the server's figures, the coins and primiera cards from the piles the
// window saw taken, the sides turned so that the person's is "Noi"; the next hand waits behind it.
TEST_F(RemoteFixture, TheHandsScoreShowsThePersonsSideAsOurs) {
    SeatView v = view(1, 1, {7}, {40});
    v.HandCounts[2] = 1;
    v.Captured[1] = {1, 2, 3, 4, 5, 6, 11};
    v.Captured[2] = {8, 9, 10, 21, 31};
    v.LastTakerSide = 2;
    CompleteView(v);
    table.receive(v);
    PlayShown last;
    last.Seat = 1;
    last.CardNo = 7;
    table.receive(last); // laid down: with the king on the table it goes to the last taker, side 2
    HandScored h;
    h.Score.Hand = 1;
    h.Score.Cards = {0, 7, 8};
    h.Score.Points = {0, 2, 1};
    h.Score.Totals = {0, 2, 1};
    table.receive(h);
    SeatView next = view(1, 2, {12, 13, 14}, {22, 23, 24, 25});
    next.HandsPlayed = 1;
    table.receive(next);

    g.BtnBottomDlg.WriteFigures();
    const ScoreDialogModel& d = g.BtnBottomDlg;
    ASSERT_TRUE(g.Form1.BConta_Punti.clickable());
    // Seat 1 is the person: the server's side 1 is the window's side 2.
    EXPECT_EQ(d.Label6.caption, "Carte nostre  = 7");
    EXPECT_EQ(d.Label5.caption, "Carte loro     = 8");
    EXPECT_EQ(d.Label15.caption, "2");
    EXPECT_TRUE(d.Image[10 + 1].visible); // the ace of coins on the person's row
    EXPECT_TRUE(d.Image[8].visible);      // the eight of coins on the others'
    EXPECT_TRUE(d.Bevel6.visible);        // the seven of coins went to the others with the table
    EXPECT_FALSE(d.Bevel7.visible);
    EXPECT_EQ(g.S.HandsPlayed, 0) << "the next hand waits for the score";

    table.scoreButton();
    EXPECT_EQ(person.log.back(), "score dialog");
    EXPECT_EQ(sender.ready, 1);
    EXPECT_EQ(sender.readyHand, 1);
    EXPECT_EQ(g.S.HandsPlayed, 1);
    EXPECT_FALSE(g.Form1.BConta_Punti.visible);
}

TEST_F(RemoteFixture, TheEndOfTheMatchIsToldAndTheMenusComeBack) {
    table.receive(view(2, 1, {5}, {}));
    EXPECT_FALSE(g.Form1.NuovaPartita1.enabled);
    EXPECT_TRUE(table.matchRunning());
    table.receive(MatchEnded{MatchWonBySide2});
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], tableText(TableText::YouWon, Italian) + "\n" +
                                      "Partita numero 123: File > Replay Match... la rigioca da solo.");
    EXPECT_FALSE(table.matchRunning());
    EXPECT_TRUE(table.finished());
    EXPECT_TRUE(g.Form1.NuovaPartita1.enabled);
    // A view of the match still running, sent again when a seat changed hands, does not revive it.
    table.receive(view(2, 1, {5}, {}));
    EXPECT_TRUE(table.finished());
    EXPECT_TRUE(g.Form1.NuovaPartita1.enabled);
    table.leave();
    EXPECT_FALSE(table.atTable());
    EXPECT_FALSE(g.Form1.HandImages[2][1]->visible);
}

// Another seat's card is turned up at the place in its hand it was played from.
TEST_F(RemoteFixture, AnotherSeatsCardLeavesItsOwnPlace) {
    for (int pos : {1, 2, 3}) {
        table.leave();
        table.receive(view(2, 1, {5, 17, 33}, {2, 3, 14, 27}));
        PlayShown play;
        play.Seat = 1;
        play.HandPos = pos;
        play.CardNo = 38;
        table.receive(play);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(g.Form1.HandImages[1][i]->picture, i == pos ? 38 : CardBack) << "played from " << pos;
        SeatView next = view(2, 2, {5, 17, 33}, {2, 3, 14, 27, 38});
        next.HandCounts[1] = 2;
        next.Turn = 1;
        CompleteView(next);
        table.receive(next);
        table.okAfterPlay();
        // The deal's reading (the strong hint) sees where it came from, by the window's players.
        ASSERT_EQ(g.S.DealPlayCount, 1);
        EXPECT_EQ(g.S.DealPlays[0].HandPos, pos);
        EXPECT_EQ(g.S.DealPlays[0].Player, table.localPlayer(1));
    }
}

// A view that carries the running deal's plays (a window seated again mid-deal missed some) gives the
// window the deal as the server saw it, by the window's players.
TEST_F(RemoteFixture, TheDealsPlaysComeWithTheView) {
    SeatView v = view(2, 2, {5, 17, 33}, {2, 3, 14, 27});
    v.HandCounts[1] = 2;
    v.DealTable = {2, 3, 14, 27, 38};
    v.DealPlays = {DealPlay{1, 3, 18, 1, {5}}};
    CompleteView(v);
    table.receive(v);
    ASSERT_EQ(g.S.DealPlayCount, 1);
    EXPECT_EQ(g.S.DealPlays[0].Player, table.localPlayer(1));
    EXPECT_EQ(g.S.DealPlays[0].HandPos, 3);
    EXPECT_EQ(g.S.DealPlays[0].TookSlots[0], 5);
    ASSERT_EQ(g.S.DealTableCount, 5);
    EXPECT_EQ(g.S.DealTable[5], 38);
}

// The turn clock is the server's: the time it gave, less what passed since the window heard it, also
// while the person was still looking at an earlier play.
TEST_F(RemoteFixture, TheTurnClockCountsDownFromTheServersTimeLeft) {
    long long now = 100000;
    table.nowMs = [&] { return now; };
    SeatView v = view(2, 2, {5, 17, 33}, {2, 3, 14, 27});
    v.Turn = 4;
    table.receive(v);
    EXPECT_EQ(table.view().TurnSecondsLeft, -1) << "no clock until the server tells one";
    table.receive(ClockShown{4, 2, 20000, now});
    EXPECT_EQ(table.view().TurnSecondsLeft, 20);
    EXPECT_NE(table.seatLabels()[2].Caption.find("20 s"), std::string::npos);
    now += 1500;
    table.tick();
    EXPECT_EQ(table.view().TurnSecondsLeft, 19);
    // A clock for another turn is not this one's.
    table.receive(ClockShown{3, 2, 5000, now});
    EXPECT_EQ(table.view().TurnSecondsLeft, 19);
    now += 30000;
    table.tick();
    EXPECT_EQ(table.view().TurnSecondsLeft, 0);

    // Heard while an earlier play still waited for the person's OK: counted from when it was heard.
    SeatView mine = view(2, 1, {5, 17, 33}, {2, 3, 14, 27});
    mine.Turn = 5;
    table.receive(mine);
    seatOnePlays38(6);
    table.receive(ClockShown{6, 2, 30000, now});
    now += 10000;
    table.okAfterPlay();
    EXPECT_EQ(table.view().TurnSecondsLeft, 20);
}

// While the person is still on another seat's play, the names already show whose turn it is at the
// table and count its clock down: his own here, so he sees his time pass before he presses OK.
TEST_F(RemoteFixture, TheNamesFollowTheTablesTurnWhileAnEarlierPlayWaitsForOk) {
    long long now = 100000;
    table.nowMs = [&] { return now; };
    SeatView theirs = view(2, 1, {5, 17, 33}, {2, 3, 14, 27});
    theirs.Turn = 5;
    table.receive(theirs);
    table.receive(ClockShown{5, 1, 30000, now});
    const int them = table.localPlayer(1), me = table.localPlayer(2);
    EXPECT_TRUE(table.seatLabels()[them].ToMove);
    EXPECT_EQ(table.seatLabels()[them].Clock, "30 s");

    const SeatView mine = seatOnePlays38(6);
    table.receive(ClockShown{6, 2, 20000, now});
    ASSERT_TRUE(table.waitingForOk());
    const auto expectMine = [&](const std::string& clock) {
        const auto& labels = table.seatLabels();
        EXPECT_FALSE(labels[them].ToMove);
        EXPECT_EQ(labels[them].Caption, "P1");
        EXPECT_TRUE(labels[me].ToMove);
        EXPECT_EQ(labels[me].Clock, clock);
        EXPECT_EQ(labels[me].Caption, "P2  " + clock);
    };
    expectMine("20 s");
    now += 5000;
    table.tick();
    expectMine("15 s");
    table.okAfterPlay();
    expectMine("15 s");
    EXPECT_EQ(table.view().TurnSecondsLeft, 15);

    // The end of the match: nobody is to move, however late a view of it running comes.
    SeatView over = mine;
    over.Phase = TablePhase::MatchOver;
    table.receive(over);
    table.receive(mine);
    for (int p = 1; p <= 2; ++p) EXPECT_FALSE(table.seatLabels()[p].ToMove) << p;
}

// After the person's OK on the score, the window says whose OK the next hand still waits for; the next
// hand clears it.
TEST_F(RemoteFixture, BetweenHandsItSaysWhoIsStillAwaited) {
    SeatView v = view(1, 0, {}, {}, 4);
    v.Phase = TablePhase::HandOver;
    v.HandsPlayed = 2;
    v.Seats[3].Name = "Carla";
    v.Seats[4].Person = false;
    v.SweepCount = {0, 1, 2}; // the scored hand's, which its score has just shown
    table.receive(v);
    EXPECT_FALSE(g.Form1.Image23.visible || g.Form1.Image24.visible);
    EXPECT_FALSE(g.Form1.SweepMarkers[1][1]->visible);
    table.receive(WaitingFor{2, {1, 3}});
    EXPECT_EQ(table.waitingFor(), (std::vector<std::string>{"Carla"}));
    table.receive(WaitingFor{1, {3}}); // of another hand
    EXPECT_TRUE(table.waitingFor().empty());
    table.receive(WaitingFor{2, {3}});
    SeatView next = view(1, 1, {5, 17, 33}, {2, 3, 14, 27}, 4);
    next.HandsPlayed = 2;
    table.receive(next);
    EXPECT_TRUE(table.waitingFor().empty());
}

// A shared table's captures are listed by its own house rules, and leaving gives the window its own
// back.
TEST_F(RemoteFixture, TheTablesHouseRulesStandInForTheWindowsWhileSeated) {
    g.S.HouseRules.KingOfCoins = true;
    SeatView v = view(2, 2, {1, 17, 33}, {2, 3, 14, 27});
    v.Settings.HouseRules.AceTakesAll = true;
    table.receive(v);
    EXPECT_TRUE(g.S.HouseRules.AceTakesAll);
    EXPECT_FALSE(g.S.HouseRules.KingOfCoins);
    // The ace of coins takes the whole table by that rule.
    Image19Click(g);
    table.confirmMove();
    ASSERT_EQ(sender.plays.size(), 1u);
    EXPECT_EQ(sender.plays[0].take.size(), 4u);
    table.leave();
    EXPECT_TRUE(g.S.HouseRules.KingOfCoins);
    EXPECT_FALSE(g.S.HouseRules.AceTakesAll);
}

// A hand dealt whole (scientifico: ten cards each, none on the table) is drawn whole: the person's ten
// cards, every other seat's backs by its count, no last deal announced; another seat's card turns up at
// its own place past the third; every card takes a click in the person's turn. Leaving gives the window
// its own deal back.
TEST_F(RemoteFixture, AHandDealtWholeIsDrawnWhole) {
    const std::vector<Card> hand{1, 4, 7, 12, 15, 18, 23, 26, 29, 40};
    SeatView v;
    v.Seat = 2;
    v.Settings.NumPlayers = 4;
    v.Settings.HouseRules.Scientifico = true;
    v.Phase = TablePhase::Playing;
    v.MatchNumber = 9;
    for (int q = 1; q <= 4; ++q) v.HandCounts[q] = 10;
    v.Hand = hand;
    v.ToMove = 1;
    CompleteView(v);
    ASSERT_EQ(v.DealStep, 1);
    table.receive(v);
    const MainWindowModel& w = g.Form1;
    EXPECT_EQ(g.S.CardsPerDeal, 10);
    EXPECT_EQ(g.S.DealsPerHand, 1);
    EXPECT_FALSE(w.Ultima.visible);
    for (int pos = 1; pos <= MaxHandCards; ++pos) {
        EXPECT_TRUE(w.HandImages[4][pos]->visible) << pos;
        EXPECT_EQ(w.HandImages[4][pos]->picture, hand[pos - 1]);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(w.HandImages[p][pos]->picture, CardBack) << p << ":" << pos;
        EXPECT_FALSE(w.HandImages[4][pos]->enabled) << "not the person's turn";
    }
    // Seat 1 is the window's player 3 for the person in seat 2.
    PlayShown play;
    play.Seat = 1;
    play.HandPos = 10;
    play.CardNo = 31;
    table.receive(play);
    EXPECT_EQ(w.HandImages[3][10]->picture, 31);
    EXPECT_EQ(w.HandImages[3][9]->picture, CardBack);

    SeatView next = v;
    next.HandCounts[1] = 9;
    next.Table = {31};
    next.ToMove = 2;
    next.Turn = 1;
    CompleteView(next);
    table.receive(next);
    table.okAfterPlay();
    EXPECT_EQ(g.S.CardsInHand, 10);
    EXPECT_EQ(g.S.DealStep, 1);
    EXPECT_FALSE(w.HandImages[3][10]->visible) << "seat 1 holds nine cards now";
    for (int pos = 1; pos <= MaxHandCards; ++pos) EXPECT_TRUE(w.HandImages[4][pos]->clickable()) << pos;
    // The tenth card, the king of clubs, captures nothing: it is laid down.
    HandCardClick(g, 10);
    table.confirmMove();
    ASSERT_EQ(sender.plays.size(), 1u);
    EXPECT_EQ(sender.plays[0].card, 40);
    EXPECT_TRUE(sender.plays[0].take.empty());

    table.leave();
    EXPECT_EQ(g.S.CardsPerDeal, 3);
    EXPECT_FALSE(g.S.HouseRules.Scientifico);
    for (int pos = 1; pos <= MaxHandCards; ++pos) EXPECT_FALSE(w.HandImages[4][pos]->visible) << pos;
}

// A play refused as late is said in the window's own words.
TEST_F(RemoteFixture, ALatePlayIsToldInTheWindowsLanguage) {
    table.receive(view(2, 2, {5, 17, 33}, {2, 3, 14, 27}));
    table.receive(Notice{"the time for this turn ran out: the computer plays it", "too-late"});
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], tableText(TableText::ErrTooLate, Italian));
}

// The hint asks the person's own strategy on the seat's view, and only at a table that allows it.
TEST_F(RemoteFixture, TheHintFollowsTheTablesSetting) {
    for (bool allowed : {false, true}) {
        SeatView v = view(2, 2, {5, 17, 33}, {2, 3, 14, 27});
        v.Settings.HintsAllowed = allowed;
        v.Turn = allowed ? 1 : 0;
        g.Reasoning = {};
        table.receive(v);
        EXPECT_EQ(g.Form1.Hint1.enabled, allowed);
        table.hint();
        EXPECT_EQ(g.Reasoning.Hint().has_value(), allowed);
    }
}

} // namespace
} // namespace ventora::client
