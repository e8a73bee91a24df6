#pragma once

#include "client/seat_view.h"
#include "play/game.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ventora::client {

// Where the remote table's moves go: the connection to the table's server.
class TableSender {
  public:
    virtual ~TableSender() = default;
    // The card and the table cards it takes (none to lay it down), answering turn `turn` of the table.
    virtual void sendPlay(Card card, const std::vector<Card>& take, int turn) = 0;
    // The person has seen the score of hand `hand` (numbered from 1 in its match).
    virtual void sendReady(int hand) = 0;
};

// One seat's name as the window shows it beside that seat's cards.
struct SeatLabel {
    bool Visible = false;
    bool ToMove = false;
    std::string Name;    // the person's, or the computer's
    std::string Clock;   // the turn clock while a person is to move, else empty
    std::string Caption; // the name and the clock
};

// The window at a shared table: the game's screen model written from what the table's server tells this
// seat, never from a rule of its own. The state (Game::S) holds only the seat's view: its own hand, the
// table, the piles, the counts; the other hands are zero. The person sits at the bottom, as player
// NumPlayers; seats are turned into the window's players so that partners still face each other.
//
// Pacing is local: another seat's play is shown as a computer play is today and waits for this person's
// OK; what the server sends meanwhile waits in order behind it. The window's buttons reach the handlers
// below instead of the local match's.
class RemoteTable {
  public:
    RemoteTable(Game& g, TableSender& sender);

    // Everything the server tells, in its order.
    void receive(TableEvent event);

    // BitBtn2 and the pointing hands: OK after another seat's play.
    void okAfterPlay();
    // BitBtn1: sends the chosen card and capture.
    void confirmMove();
    // BConta_Punti: shows the hand's score, then tells the server the person is ready.
    void scoreButton();
    // Option > Hint, when the table allows hints: the seat's own strategy, on the seat's own view.
    void hint();
    // The turn clock: the time the server gave the person to move, less what has passed since.
    void tick();
    // Leave Table: the window goes back to what it shows between matches.
    void leave();
    // Seated again after the connection dropped: a move sent just before may never have arrived, so the
    // turn is drawn afresh from the view that follows.
    void rejoined();

    bool atTable() const { return joined_; }
    bool matchRunning() const { return joined_ && !matchOver_; }
    // The match is over and everything the server told has been shown.
    bool finished() const { return joined_ && matchOver_ && pending_.empty() && !waitingOk_ && !scoreShown_; }
    bool hintsAllowed() const { return view_.Settings.HintsAllowed; }
    const SeatView& view() const { return view_; }
    int matchNumber() const { return view_.MatchNumber; }
    int localPlayer(int seat) const;
    int seatOf(int localPlayer) const;
    const OneBased<SeatLabel, 4>& seatLabels() const { return labels_; }
    bool waitingForOk() const { return waitingOk_; }
    // Between hands, after this person's OK: the names of the persons the next hand still waits for.
    const std::vector<std::string>& waitingFor() const { return waitingFor_; }
    // How the table stands for this window, in a line: for a failing test to say where it stopped.
    std::string describe() const;

    // Told of every play and scored hand in the server's seat numbers, for a log.
    PlayListener* listener = nullptr;
    // The steady clock the turn clock is counted by; tests set their own.
    std::function<long long()> nowMs = SteadyMs;

  private:
    void pump();
    void apply(const SeatView& v);
    void apply(const PlayShown& p);
    void apply(const HandScored& h);
    void apply(const MatchEnded& m);
    void apply(const Notice& n);
    void apply(const ClockShown& c);
    void apply(const WaitingFor& w);
    void fillState();
    void draw();
    void drawHumanTurn();
    void writeLabels();
    void updateClock();
    void lockMenus(bool locked);
    int localSide(int serverSide) const;

    Game& g_;
    TableSender& sender_;
    SeatView view_;
    std::deque<TableEvent> pending_;
    bool pumping_ = false;
    bool joined_ = false;
    bool matchOver_ = false;
    bool waitingOk_ = false;
    bool scoreShown_ = false; // the score button waits for the person
    // The piles and the table as the plays shown left them (server sides), for the score's details.
    OneBased<std::vector<Card>, 2> piles_{};
    std::vector<Card> tableNow_;
    int lastTaker_ = 0;
    bool moveSent_ = false;
    long turnKey_ = -1;                           // the turn whose choice the person is making
    OneBased<std::vector<Card>, 2> sweepCards_{}; // per window side, this hand
    bool captureShown_ = false;
    OneBased<SeatLabel, 4> labels_{};
    int clockTurn_ = -1;          // the turn the server's clock was told for
    long long clockDeadline_ = 0; // by nowMs
    // The table as the server last told it, ahead of what is shown while the person is still on an
    // earlier play: the seats' names mark whose turn it is now, with its clock.
    struct Ahead {
        bool Told = false;
        int MatchNumber = 0, Seat = 0;
        TablePhase Phase = TablePhase::Waiting;
        int ToMove = 0, Turn = 0;
        int ClockTurn = -1;
        long long ClockDeadline = 0; // by nowMs
    } ahead_;
    int aheadSeconds() const;
    std::vector<std::string> waitingFor_;
    int scoredHand_ = 0; // the hand whose score the person is being shown
    Rules ownRules_;     // the window's house rules, given back when it leaves the table
};

} // namespace ventora::client
