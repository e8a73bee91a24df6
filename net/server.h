#pragma once

#include "ai/strong_player.h"
#include "net/journal.h"
#include "net/protocol.h"
#include "net/table.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <map>
#include <memory>
#include <unordered_map>

class QWebSocket;
class QWebSocketServer;
class QSslConfiguration;
class QTcpServer;

namespace ventora::net {

// What the server allows; every one of them is a command-line option of ventora-server.
struct ServerLimits {
    int maxTables = 2000;
    int maxConnections = 20000;
    int maxConnectionsPerAddress = 32;
    int messagesPerSecond = 20; // sustained, per connection
    int messageBurst = 40;
    int maxBadMessages = 20;          // refused messages a connection may send before it is closed
    qint64 maxSendQueue = 256 * 1024; // bytes a connection may leave unread before it is closed
    int pingSeconds = 15;             // a connection that answers no ping for twice this is closed
    int idleSeconds = 120;            // a connection holding no seat that sends nothing for this is closed
    int turnTimeoutSeconds = 30;      // the default for tables whose host sets none
    int tableIdleSeconds = 1800;      // a table with nobody connected for this is closed
    long long retentionSeconds = 7 * 24 * 3600; // finished tables kept in the journal
    int workers = 0;    // computer-player threads; 0 for one per core but the sockets' own
    std::string strong; // how the strong computer player searches: settings over its own for the table's size
};

// The table server: many tables, one event loop for the sockets, computer decisions on a pool of
// worker threads. Embeddable: the desktop game can run one in its own process.
class TableServer final : public QObject {
    Q_OBJECT
  public:
    TableServer(ServerLimits limits, std::unique_ptr<Journal> journal, QObject* parent = nullptr);
    ~TableServer() override;

    // Holds again every unfinished table of the journal. Returns the number of tables restored and
    // writes to warnings the tables whose journal did not replay whole.
    int restore(QStringList* warnings = nullptr);
    // Listens on address:port (0 for any free port), with TLS when tls is given.
    bool listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls, QString* error);
    QUrl url() const;
    // Stops listening, closes every connection, waits for the workers and commits the journal.
    void shutdown();

    // Figures for tests and for the operator.
    struct Stats {
        int connections = 0;
        int tables = 0;
        qint64 maxQueued = 0;  // the most bytes any connection ever had waiting
        int closedSlow = 0;    // connections closed for leaving too much unread
        int closedAbusive = 0; // closed for bad messages or flooding
        long long plays = 0;
    };
    const Stats& stats() const { return stats_; }
    const Table* table(const QString& code) const;

  signals:
    // The journal could not be written: the server can no longer keep its word and must stop.
    void fatal(const QString& why);

  private:
    struct Connection;
    struct Slot;
    struct Outgoing;
    class SlotOutput;

    void onConnection();
    void onText(QWebSocket* socket, const QString& text);
    void onBinary(QWebSocket* socket);
    void onClosed(QWebSocket* socket);
    void onPingTimer();
    void onTableSweep();
    void handle(Connection& c, const ClientMessage& m);
    void refuse(Connection& c, const ProtocolError& e);
    void queue(QWebSocket* socket, const QByteArray& frame);
    void flush();
    void committed(std::vector<Outgoing>& out, const QString& error);
    void closeConnection(Connection& c, int code, const QString& reason);

    Slot* slotOf(const QString& code);
    Slot& addTable(const QString& code, const TableSettings& settings, int host);
    void record(Slot& s, const QJsonObject& event); // journalled, then applied
    void finishTable(const QString& code);
    void advance(Slot& s);
    void decide(Slot& s, int seat);
    void onDecision(const QString& code, int match, int turn, int seat, Move m);
    void sendSeats(Slot& s);
    void sendClock(Slot& s, QWebSocket* only = nullptr); // the person to move's time left
    void sendWaiting(Slot& s);                           // whose OK the next hand waits for
    QByteArray joinedFrame(const Slot& s, int seat, const QString& token) const;
    void attach(Connection& c, Slot& s, int seat);

    ServerLimits limits_;
    std::unique_ptr<Journal> journal_;
    QTcpServer* tcp_ = nullptr;
    bool secure_ = false;
    QWebSocketServer* server_ = nullptr;
    std::unordered_map<QWebSocket*, std::unique_ptr<Connection>> connections_;
    std::map<QString, int> perAddress_;
    std::map<QString, std::unique_ptr<Slot>> tables_;
    struct Outgoing {
        QPointer<QWebSocket> socket; // null once the socket is gone, whatever takes its address
        QByteArray frame;
        int closeCode; // not 0: close the connection with this code once what came before is sent
        QString reason;
    };
    std::vector<Outgoing> outbox_;
    QTimer flushTimer_, pingTimer_, sweepTimer_;
    QThreadPool pool_;
    Stats stats_;
    bool down_ = false;
    std::atomic<bool> stopping_ = false; // read by the workers' searches
    bool committing_ = false;            // a commit is in flight
    bool journalDirty_ = false;          // appended since the last commit began
};

// The digest kept for a seat token.
QByteArray TokenDigest(const QString& token);
// True when both digests are equal, in a time that does not depend on where they differ.
bool SameDigest(const QByteArray& a, const QByteArray& b);

} // namespace ventora::net
