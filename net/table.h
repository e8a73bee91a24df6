#pragma once

#include "game/game_state.h"
#include "net/protocol.h"
#include "rules/events.h"
#include "rules/plays.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

namespace ventora::net {

// Who sits in a seat: a person (with the digest of his seat token) or, until one sits down and after
// one leaves for good, the table's computer player.
struct Seat {
    bool person = false;
    QString name;
    QByteArray tokenDigest; // SHA-256 of the token, hex; the token itself is never kept
};

// Where a table's frames go. Only seats held by a person are sent anything.
class TableOutput {
  public:
    virtual ~TableOutput() = default;
    virtual void send(int seat, const QByteArray& frame) = 0;
};

// One table: its settings, its seats and its match, changed only by events. An event is a JSON object,
// the same whether it was just accepted or is read back from the journal, so that a table replayed
// from its journal is the table that was running:
//   {"e":"seat","seat":N,"name":S,"token":DIGEST}   a person sits down
//   {"e":"leave","seat":N}                           he hands the seat to the computer for good
//   {"e":"start","match":N}                          a match begins with the deck of match number N
//   {"e":"play","seat":N,"pos":H,"option":K,"card":C} an accepted move (K 0: the card laid down)
//   {"e":"next"}                                     the next hand is dealt (all said OK, or time ran out)
//   {"e":"move","from":A,"to":B}                     before a match, the host moves a person (a swap
//                                                    when B holds one too)
// Every card goes through the rules; what a seat is sent is built by SeatViewJson from its PlayerView.
class Table final : private PlayListener {
  public:
    // keepLog: write log(), which only a replay that prints it needs.
    Table(QString code, TableSettings settings, bool keepLog = true, int host = 1);

    // Applies an event that was checked (live) or journalled (replay). out may be null (replay). Returns
    // false, leaving the table as it was, for an event that does not fit the table: a damaged journal.
    bool apply(const QJsonObject& event, TableOutput* out);

    // The move seat would make by playing card taking the table cards take, or why it may not.
    std::optional<ProtocolError> checkPlay(int seat, Card card, const std::vector<Card>& take, int turn,
                                           Move& move) const;

    const QString& code() const { return code_; }
    const TableSettings& settings() const { return settings_; }
    const Seat& seat(int n) const { return seats_[n]; }
    int seatCount() const { return settings_.players; }
    int personCount() const;
    // The host's seat: it follows the host when he is moved.
    int host() const { return host_; }
    bool matchRunning() const { return running_; }
    // A hand of the running match is scored and the next one waits for its "next" event.
    bool betweenHands() const { return running_ && betweenHands_; }
    int matchesStarted() const { return matchIndex_; }
    int matchNumber() const { return matchNumber_; }
    int turn() const { return turn_; } // plays accepted in the running match
    int seatToMove() const { return running_ ? PlayerToMove(s_) : 0; }
    // The state with the options of the seat to move listed: what a computer decision is made from.
    const GameState& state() const { return s_; }
    QByteArray viewFrame(int seat) const;
    // The whole table's log (when kept), one JSON line per play, scored hand and decided match, in the
    // simulator's format, so that a finished table can be compared with ventora-sim --seed N.
    const std::string& log() const { return log_; }

  private:
    void onPlay(const PlayRecord& play) override;
    void onHandScored(const HandScore& h) override;
    void onMatchResult(const MatchRecord& r) override;
    void toPersons(const QByteArray& frame);
    void sendViews();
    void startMatch(int number);
    void play(int seat, Move m);
    void nextHand();

    QString code_;
    TableSettings settings_;
    OneBased<Seat, 4> seats_{};
    GameState s_;
    bool running_ = false;
    bool betweenHands_ = false;
    int host_ = 1;
    int playPos_ = 0; // the hand position of the play being applied, for its `played` frame
    int matchIndex_ = 0;
    int matchNumber_ = 0;
    int turn_ = 0;
    bool keepLog_;
    std::string log_;
    TableOutput* out_ = nullptr; // for the duration of apply
};

} // namespace ventora::net
