#pragma once

#include "client/remote_table.h"
#include "client/seat_view.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <optional>

namespace ventora::ui {

// The window's connection to a table's server: one WebSocket, JSON frames in and out. It reads what
// the server sends into the remote table's events, checking every field before use (a frame that does
// not fit is dropped, never trusted); it sends the seat's plays; and when the connection drops it
// rejoins by itself with the seat's token, waiting longer after each failed try.
class TableLink : public QObject, public client::TableSender {
    Q_OBJECT
  public:
    // Why joining failed, for a message in the person's language.
    enum class Failure { None, WrongCode, TableFull, Version, Unreachable, Other };
    enum class State { Closed, Connecting, Seated, Reconnecting };

    explicit TableLink(QObject* parent = nullptr);
    ~TableLink() override;

    // Connects to url and creates a table with these settings, or joins the table of code.
    void create(const QUrl& url, const QString& name, const client::TableSettings& settings);
    void join(const QUrl& url, const QString& code, const QString& name);
    // Starts the match (the host): number 0 lets the server choose.
    void start(int matchNumber = 0);
    // Hands the seat to the computer for good and closes.
    void leave();
    // Cuts the connection as a network would, for tests; the link rejoins by itself.
    void dropForTest();

    void sendPlay(Card card, const std::vector<Card>& take, int turn) override;
    void sendReady(int hand) override;
    // The host moves the person of one seat to another (swapping when someone sits there).
    void moveSeat(int fromSeat, int toSeat);

    State state() const { return state_; }
    bool isHost() const { return host_; }
    const QString& code() const { return code_; }
    int seat() const { return seat_; }
    const QUrl& url() const { return url_; }
    const client::TableSettings& settings() const { return settings_; }
    const std::array<client::SeatInfo, 5>& seats() const { return seats_; }
    QString lastErrorText() const { return errorText_; }

    // Reads one server frame into the events it carries; exposed for tests of hostile input.
    std::vector<client::TableEvent> read(const QJsonObject& o);

  signals:
    void joined();            // seated (created, joined or rejoined)
    void seatsChanged();      // who sits where
    void failed(Failure why); // could not join; the link is closed
    void stateChanged(State state);
    void event(const client::TableEvent& event);
    void closedByServer(); // the table was closed, or the seat left

  private:
    void open(const QUrl& url);
    void send(QJsonObject o);
    void onConnected();
    void onText(const QString& text);
    void onDisconnected();
    void retry();
    void setState(State s);
    std::optional<client::SeatView> readView(const QJsonObject& o);
    bool readDeal(const QJsonObject& o, client::SeatView& v) const;

    QWebSocket socket_;
    QTimer retryTimer_;
    State state_ = State::Closed;
    QUrl url_;
    QJsonObject hello_; // create or join, sent once the socket opens
    QString code_, token_;
    int seat_ = 0;
    bool host_ = false;
    bool leaving_ = false;
    bool matchOver_ = false; // the server said the match is over: nothing to rejoin for
    int retries_ = 0;
    int readyRetries_ = 0;
    QJsonObject lastSent_;
    QString errorText_;
    client::TableSettings settings_;
    std::array<client::SeatInfo, 5> seats_{};
    std::optional<client::SeatView> lastView_;
};

} // namespace ventora::ui
