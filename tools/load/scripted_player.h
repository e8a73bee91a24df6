#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <random>
#include <vector>

namespace ventora::load {

// How a scripted person chooses among the legal moves the server lists: the table's hint (the classic
// player's choice), the first listed (its first card's first capture, as a click on the first card), or
// one at random.
enum class Policy { Ai, First, Random };

// What a scripted person's table is: created by the host, joined by the others.
struct TableWish {
    int players = 2;
    int people = 2; // seats taken by scripted persons; the rest are the table's computer player
    int target = 11;
    QString computer = "classic";
    int matches = 1;
    int firstMatch = 0; // the match numbers played: firstMatch, firstMatch+1... (0: the server chooses)
    int turnTimeout = 30;
    int thinkMs = 0; // how long a person looks at his cards before he plays
};

// One scripted person at one table over one connection (renewed after a drop): sits down, plays every
// turn of his seat, and, as host, starts each match once everyone is seated. Counts what the load tool
// reports.
class ScriptedPlayer final : public QObject {
    Q_OBJECT
  public:
    ScriptedPlayer(QUrl server, TableWish wish, Policy policy, std::uint64_t seed, QObject* parent = nullptr);

    void host();                    // creates the table
    void join(const QString& code); // sits at it
    const QString& code() const { return code_; }
    int seat() const { return seat_; }
    bool done() const { return matchesOver_ >= wish_.matches; }
    int errors() const { return errors_; }
    // Plays refused as late because the turn had timed out and the computer had played it.
    int races() const { return races_; }
    int moves() const { return moves_; }
    int reconnects() const { return reconnects_; }
    const QString& lastError() const { return lastError_; }
    const std::vector<double>& latenciesMs() const { return latencies_; }
    // Every frame received, for tests that check what a seat was told.
    std::function<void(const QJsonObject&)> onFrame;
    // Drops the connection at once, as a cut cable would; the player comes back with his token.
    void cut(int awayMs = 200);
    bool stopped() const { return stopped_; }
    void stop(); // leaves for good

  signals:
    void seated();
    void finished();

  private:
    void open();
    void onConnected();
    void onMessage(const QString& text);
    void onDisconnected();
    void send(const QJsonObject& o);
    void play(const QJsonObject& view);

    QUrl url_;
    TableWish wish_;
    Policy policy_;
    std::mt19937_64 random_;
    QWebSocket* socket_ = nullptr;
    QTimer keepAlive_;
    double lastPong_ = 0;
    bool hosting_ = false;
    QString code_, token_;
    int seat_ = 0;
    int matchesStarted_ = 0, matchesOver_ = 0;
    int errors_ = 0, races_ = 0, moves_ = 0, reconnects_ = 0;
    int sentTurn_ = -1;     // the turn of the play awaiting its view, for the latency
    int playedTurn_ = -1;   // the turn last answered on this connection
    int startedIndex_ = -1; // the match index a start was sent after, on this connection
    bool running_ = false;
    bool viewSeen_ = false; // on this connection
    int index_ = 0;         // matches started at the table
    int persons_ = 0;       // persons seated, from the last seats frame
    int awayMs_ = 200;
    double sentAt_ = 0;
    std::vector<double> latencies_;
    bool stopped_ = false;
    QString lastError_;
};

} // namespace ventora::load
