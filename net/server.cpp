#include "net/server.h"

#include "ai/strategy.h"
#include "ai/strong_levels.h"
#include "net/seat_view.h"
#include "net/table_code.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace ventora::net {

namespace {

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

QString NewToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

std::uint64_t SeedOf(const QString& code) {
    // FNV-1a: a stable seed per table, so that a strong decision made again after a restart is the same.
    std::uint64_t h = 1469598103934665603ull;
    for (QChar c : code) h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

constexpr int FrameOverhead = 4; // a server frame's header, counted with its payload

// A turn of a table, told apart from the same turn of another match at that table.
long TurnKey(const Table& t) {
    return t.matchesStarted() * 1000000L + t.turn();
}

} // namespace

QByteArray TokenDigest(const QString& token) {
    return QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex();
}

bool SameDigest(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct TableServer::Connection {
    QWebSocket* socket = nullptr;
    QString address;
    QString table; // the table and seat it holds, if any
    int seat = 0;
    double tokens = 0;
    qint64 refilled = 0;
    int bad = 0;
    qint64 queued = 0;
    qint64 heard = 0;     // last frame or pong
    qint64 spoke = 0;     // last message
    bool closing = false; // nothing more is read from it
    bool dead = false;    // nothing more is sent to it
};

struct TableServer::Slot {
    std::unique_ptr<Table> table;
    OneBased<QWebSocket*, 4> conn{};
    QTimer turnTimer;
    int timedTurn = -1; // the turn the timer is running for
    long lateTurn = -1; // the turn whose time ran out (TurnKey): the computer's now, whatever arrives
    // Between hands: the persons whose OK the next hand waits for, and until when.
    QTimer readyTimer;
    int readyHand = -1; // the scored hand (match index * 1000 + hand) the wait is for
    OneBased<bool, 4> awaited{};
    int pendingTurn = -1;             // the turn a computer decision is being made for
    std::shared_ptr<Strategy> strong; // one decision at a time per table, so one for all its seats
    int strongMatch = 0;              // the match the strong player last decided in
    qint64 awaySince = 0;             // when its last person went away, 0 while one is connected
};

class TableServer::SlotOutput final : public TableOutput {
  public:
    SlotOutput(TableServer& server, Slot& slot) : server_(server), slot_(slot) {}
    void send(int seat, const QByteArray& frame) override {
        if (slot_.conn[seat]) server_.queue(slot_.conn[seat], frame);
    }

  private:
    TableServer& server_;
    Slot& slot_;
};

TableServer::TableServer(ServerLimits limits, std::unique_ptr<Journal> journal, QObject* parent)
    : QObject(parent), limits_(std::move(limits)), journal_(std::move(journal)) {
    if (!journal_) journal_ = std::make_unique<NullJournal>();
    // The sockets' thread must keep a core and the upper hand: a search may take every other one (the
    // workers lower their own priority, see decide()).
    pool_.setMaxThreadCount(limits_.workers > 0 ? limits_.workers
                                                : std::max(1, QThread::idealThreadCount() - 1));
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    connect(&flushTimer_, &QTimer::timeout, this, &TableServer::flush);
    pingTimer_.setInterval(limits_.pingSeconds * 1000);
    connect(&pingTimer_, &QTimer::timeout, this, &TableServer::onPingTimer);
    sweepTimer_.setInterval(60 * 1000);
    connect(&sweepTimer_, &QTimer::timeout, this, &TableServer::onTableSweep);
}

TableServer::~TableServer() {
    shutdown();
}

const Table* TableServer::table(const QString& code) const {
    const auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : it->second->table.get();
}

TableServer::Slot* TableServer::slotOf(const QString& code) {
    const auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : it->second.get();
}

TableServer::Slot& TableServer::addTable(const QString& code, const TableSettings& settings, int host) {
    auto slot = std::make_unique<Slot>();
    slot->table = std::make_unique<Table>(code, settings, false, host);
    slot->awaySince = nowMs();
    slot->turnTimer.setSingleShot(true);
    slot->readyTimer.setSingleShot(true);
    if (settings.computer == ComputerKind::Strong)
        slot->strong = MakeSizedStrongPlayer(SeedOf(code), limits_.strong, StrongDefaults);
    Slot& s = *slot;
    connect(&s.turnTimer, &QTimer::timeout, this, [this, code] {
        Slot* t = slotOf(code);
        if (t && t->timedTurn == t->table->turn() && t->table->matchRunning() && !t->table->betweenHands()) {
            t->lateTurn = TurnKey(*t->table);
            sendClock(*t);
            decide(*t, t->table->seatToMove());
        }
    });
    connect(&s.readyTimer, &QTimer::timeout, this, [this, code] {
        if (Slot* t = slotOf(code); t && t->table->betweenHands()) {
            t->awaited = {};
            advance(*t);
        }
    });
    tables_[code] = std::move(slot);
    stats_.tables = static_cast<int>(tables_.size());
    return s;
}

int TableServer::restore(QStringList* warnings) {
    int restored = 0;
    for (const JournalTable& jt : journal_->load(false)) {
        const auto settings = TableSettings::fromJson(jt.settings);
        if (!settings || tables_.count(jt.code)) {
            if (warnings) *warnings << jt.code + ": settings unreadable, table skipped";
            continue;
        }
        Slot& s = addTable(jt.code, *settings, jt.settings.value("host").toInt(1));
        for (const QJsonObject& e : jt.events)
            if (!s.table->apply(e, nullptr)) {
                if (warnings) *warnings << jt.code + ": an event does not fit the table; replayed up to it";
                break;
            }
        ++restored;
        advance(s);
    }
    return restored;
}

bool TableServer::listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls,
                         QString* error) {
    // The TCP side is ours, so that every socket can be set to send at once: a frame held back for the
    // peer's delayed acknowledgement costs tens of milliseconds a move.
    if (tls) {
        auto* ssl = new QSslServer(this);
        ssl->setSslConfiguration(*tls);
        ssl->setHandshakeTimeout(10000);
        tcp_ = ssl;
    } else {
        tcp_ = new QTcpServer(this);
    }
    secure_ = tls != nullptr;
    tcp_->setMaxPendingConnections(256);
    server_ = new QWebSocketServer(QStringLiteral("ventora-server"), QWebSocketServer::NonSecureMode, this);
    server_->setHandshakeTimeout(10000);
    if (!tcp_->listen(address, port)) {
        if (error) *error = tcp_->errorString();
        return false;
    }
    connect(tcp_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = tcp_->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            server_->handleConnection(socket);
        }
    });
    connect(server_, &QWebSocketServer::newConnection, this, &TableServer::onConnection);
    pingTimer_.start();
    sweepTimer_.start();
    if (limits_.retentionSeconds >= 0) journal_->purgeFinished(limits_.retentionSeconds);
    return true;
}

QUrl TableServer::url() const {
    if (!tcp_) return {};
    QUrl url;
    url.setScheme(secure_ ? "wss" : "ws");
    url.setHost(tcp_->serverAddress().toString());
    url.setPort(tcp_->serverPort());
    return url;
}

void TableServer::shutdown() {
    if (down_) return;
    down_ = true;
    if (tcp_) tcp_->close();
    if (server_) server_->close();
    pingTimer_.stop();
    sweepTimer_.stop();
    stopping_ = true; // a search in flight ends at once; its move is dropped
    pool_.waitForDone();
    try {
        journal_->commit(); // waits for the commit in flight, then writes the rest
    } catch (const std::exception& e) {
        emit fatal(QString::fromUtf8(e.what()));
    }
    for (auto& [socket, c] : connections_) {
        socket->disconnect(this);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, "the server is stopping");
        socket->deleteLater();
    }
    connections_.clear();
}

void TableServer::onConnection() {
    while (QWebSocket* socket = server_->nextPendingConnection()) {
        const QString address = socket->peerAddress().toString();
        if (static_cast<int>(connections_.size()) >= limits_.maxConnections ||
            perAddress_[address] >= limits_.maxConnectionsPerAddress) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "too many connections");
            socket->deleteLater();
            continue;
        }
        ++perAddress_[address];
        // Large enough that an oversized message still reaches the parser and gets its error reply;
        // anything larger still is cut off by the socket itself.
        socket->setMaxAllowedIncomingFrameSize(16 * MaxFrameBytes);
        socket->setMaxAllowedIncomingMessageSize(16 * MaxFrameBytes);
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        c->address = address;
        c->tokens = limits_.messageBurst;
        c->refilled = c->heard = c->spoke = nowMs();
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& t) { onText(socket, t); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { onBinary(socket); });
        connect(socket, &QWebSocket::pong, this, [this, socket] {
            if (auto it = connections_.find(socket); it != connections_.end()) it->second->heard = nowMs();
        });
        connect(socket, &QWebSocket::bytesWritten, this, [this, socket](qint64 n) {
            if (auto it = connections_.find(socket); it != connections_.end())
                it->second->queued = std::max<qint64>(0, it->second->queued - n);
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { onClosed(socket); });
        connections_[socket] = std::move(c);
        stats_.connections = static_cast<int>(connections_.size());
    }
}

void TableServer::queue(QWebSocket* socket, const QByteArray& frame) {
    outbox_.push_back(Outgoing{socket, frame, 0, {}});
    if (!flushTimer_.isActive()) flushTimer_.start();
}

void TableServer::flush() {
    if (committing_ || down_) return; // the commit in flight flushes again once it is done
    if (outbox_.empty() && !journalDirty_) return;
    committing_ = true;
    journalDirty_ = false;
    auto batch = std::make_shared<std::vector<Outgoing>>();
    batch->swap(outbox_);
    // Nothing is told before it is on the disk; meanwhile the sockets are served and what they bring
    // goes into the next commit.
    journal_->commitInBackground([this, batch](const QString& error) {
        QMetaObject::invokeMethod(
            this, [this, batch, error] { committed(*batch, error); }, Qt::QueuedConnection);
    });
}

void TableServer::committed(std::vector<Outgoing>& out, const QString& error) {
    committing_ = false;
    if (down_) return;
    if (!error.isEmpty()) {
        outbox_.clear();
        emit fatal(error);
        return;
    }
    // A socket closed here may tell of it at once; each entry looks its connection up again.
    for (Outgoing& o : out) {
        if (!o.socket) continue;
        const auto it = connections_.find(o.socket.data());
        if (it == connections_.end() || it->second->dead) continue;
        Connection& c = *it->second;
        if (o.closeCode) {
            c.dead = true;
            o.socket->close(static_cast<QWebSocketProtocol::CloseCode>(o.closeCode), o.reason);
            continue;
        }
        const qint64 size = o.frame.size() + FrameOverhead;
        if (c.queued + size > limits_.maxSendQueue) {
            // It reads too slowly to follow its table: better closed (its seat kept) than held in memory.
            ++stats_.closedSlow;
            c.dead = c.closing = true;
            o.socket->abort();
            continue;
        }
        c.queued += size;
        stats_.maxQueued = std::max(stats_.maxQueued, c.queued);
        o.socket->sendTextMessage(QString::fromUtf8(o.frame));
    }
    flush();
}

void TableServer::closeConnection(Connection& c, int code, const QString& reason) {
    if (c.closing) return;
    c.closing = true; // nothing more is read from it; what was queued is still sent, then the close
    outbox_.push_back(Outgoing{c.socket, {}, code, reason});
    if (!flushTimer_.isActive()) flushTimer_.start();
}

void TableServer::refuse(Connection& c, const ProtocolError& e) {
    queue(c.socket, ErrorFrame(e));
    if (e.code == "version") {
        closeConnection(c, QWebSocketProtocol::CloseCodeProtocolError, "unsupported protocol version");
        return;
    }
    if (++c.bad >= limits_.maxBadMessages) {
        ++stats_.closedAbusive;
        closeConnection(c, QWebSocketProtocol::CloseCodePolicyViolated, "too many bad messages");
    }
}

void TableServer::onBinary(QWebSocket* socket) {
    const auto it = connections_.find(socket);
    if (it == connections_.end() || it->second->closing) return;
    it->second->heard = it->second->spoke = nowMs();
    refuse(*it->second, ProtocolError{"not-text", "messages are JSON text frames", {}});
}

void TableServer::onText(QWebSocket* socket, const QString& text) {
    const auto it = connections_.find(socket);
    if (it == connections_.end() || it->second->closing) return;
    Connection& c = *it->second;
    const qint64 now = nowMs();
    c.heard = c.spoke = now;
    c.tokens = std::min<double>(limits_.messageBurst,
                                c.tokens + (now - c.refilled) * limits_.messagesPerSecond / 1000.0);
    c.refilled = now;
    if (c.tokens < 1) {
        refuse(c, ProtocolError{"rate-limit", "too many messages: slow down", {}});
        return;
    }
    c.tokens -= 1;
    const ParseResult parsed = ParseClientMessage(text.toUtf8());
    if (const auto* e = std::get_if<ProtocolError>(&parsed)) {
        refuse(c, *e);
        return;
    }
    handle(c, std::get<ClientMessage>(parsed));
}

void TableServer::record(Slot& s, const QJsonObject& event) {
    journal_->event(s.table->code(), event);
    journalDirty_ = true;
    SlotOutput out(*this, s);
    if (!s.table->apply(event, &out)) throw std::logic_error("a checked event did not apply");
    if (!flushTimer_.isActive()) flushTimer_.start();
}

QByteArray TableServer::joinedFrame(const Slot& s, int seat, const QString& token) const {
    QJsonObject settings = s.table->settings().toJson();
    QJsonObject o{{"type", "joined"},
                  {"code", s.table->code()},
                  {"seat", seat},
                  {"host", s.table->host() == seat},
                  {"settings", settings}};
    if (!token.isEmpty()) o.insert("token", token);
    return Frame(o);
}

void TableServer::sendSeats(Slot& s) {
    const Table& t = *s.table;
    QJsonArray seats;
    for (int q = 1; q <= t.seatCount(); ++q) {
        const Seat& seat = t.seat(q);
        QJsonObject o{{"seat", q}, {"person", seat.person}, {"host", t.host() == q}};
        if (seat.person) {
            o.insert("name", seat.name);
            o.insert("connected", s.conn[q] != nullptr);
        } else {
            o.insert("computer", ComputerKindName(t.settings().computer));
        }
        seats.append(o);
    }
    const QByteArray frame = Frame(QJsonObject{{"type", "seats"}, {"seats", seats}});
    for (int q = 1; q <= t.seatCount(); ++q)
        if (s.conn[q]) queue(s.conn[q], frame);
}

void TableServer::attach(Connection& c, Slot& s, int seat) {
    c.table = s.table->code();
    c.seat = seat;
    s.conn[seat] = c.socket;
    s.awaySince = 0;
}

void TableServer::handle(Connection& c, const ClientMessage& m) {
    Slot* s = c.seat ? slotOf(c.table) : nullptr;
    auto needSeat = [&] {
        if (s) return true;
        refuse(c, ProtocolError{"not-seated", "this connection holds no seat", {}});
        return false;
    };
    auto needNoSeat = [&] {
        if (!s) return true;
        refuse(c, ProtocolError{"already-seated",
                                "this connection already holds a seat; open another for a second one",
                                {}});
        return false;
    };
    switch (m.type) {
    case ClientType::Ping:
        queue(c.socket, Frame(QJsonObject{{"type", "pong"}}));
        return;
    case ClientType::Create: {
        if (!needNoSeat()) return;
        if (static_cast<int>(tables_.size()) >= limits_.maxTables) {
            refuse(c, ProtocolError{"too-many-tables", "this server holds as many tables as it may", {}});
            return;
        }
        TableSettings settings = m.settings;
        if (!m.timeoutGiven) settings.turnTimeoutSeconds = limits_.turnTimeoutSeconds;
        QString code;
        do code = NewTableCode();
        while (tables_.count(code));
        const int seat = m.seat ? m.seat : 1;
        QJsonObject stored = settings.toJson();
        stored.insert("host", seat);
        journal_->tableCreated(code, stored);
        journalDirty_ = true;
        Slot& slot = addTable(code, settings, seat);
        const QString token = NewToken();
        record(slot, QJsonObject{{"e", "seat"},
                                 {"seat", seat},
                                 {"name", m.name},
                                 {"token", QString::fromLatin1(TokenDigest(token))}});
        attach(c, slot, seat);
        queue(c.socket, joinedFrame(slot, seat, token));
        sendSeats(slot);
        queue(c.socket, slot.table->viewFrame(seat));
        return;
    }
    case ClientType::Join: {
        if (!needNoSeat()) return;
        Slot* t = slotOf(m.code);
        if (!t) {
            refuse(c, ProtocolError{"no-table", "no table has that code", "code"});
            return;
        }
        const Table& table = *t->table;
        int seat = m.seat;
        if (seat > table.seatCount()) {
            refuse(c, ProtocolError{"bad-field", "this table has no such seat", "seat"});
            return;
        }
        if (seat && table.seat(seat).person) {
            refuse(c, ProtocolError{"seat-taken", "a person already holds that seat", "seat"});
            return;
        }
        for (int q = 1; q <= table.seatCount() && !seat; ++q)
            if (!table.seat(q).person) seat = q;
        if (!seat) {
            refuse(c, ProtocolError{"table-full", "every seat of that table is taken", "code"});
            return;
        }
        const QString token = NewToken();
        record(*t, QJsonObject{{"e", "seat"},
                               {"seat", seat},
                               {"name", m.name},
                               {"token", QString::fromLatin1(TokenDigest(token))}});
        attach(c, *t, seat);
        queue(c.socket, joinedFrame(*t, seat, token));
        sendSeats(*t);
        queue(c.socket, t->table->viewFrame(seat));
        advance(*t);
        return;
    }
    case ClientType::Rejoin: {
        if (!needNoSeat()) return;
        Slot* t = slotOf(m.code);
        // One answer for a wrong code, seat or token: a guesser learns nothing from which it was.
        if (!t || m.seat > t->table->seatCount() || !t->table->seat(m.seat).person ||
            !SameDigest(TokenDigest(m.token), t->table->seat(m.seat).tokenDigest)) {
            refuse(c, ProtocolError{"bad-token", "that token holds no seat at that table", "token"});
            return;
        }
        if (QWebSocket* old = t->conn[m.seat]) {
            // The same person on a new connection: the old one is likely dead but not yet noticed.
            if (auto it = connections_.find(old); it != connections_.end()) {
                Connection& oc = *it->second;
                queue(old, ErrorFrame(ProtocolError{
                               "seat-taken-over", "this seat was taken up on another connection", {}}));
                oc.seat = 0;
                oc.table.clear();
                closeConnection(oc, QWebSocketProtocol::CloseCodeNormal, "seat taken over");
            }
        }
        attach(c, *t, m.seat);
        queue(c.socket, joinedFrame(*t, m.seat, {}));
        sendSeats(*t);
        queue(c.socket, t->table->viewFrame(m.seat));
        sendClock(*t, c.socket);
        return;
    }
    case ClientType::Start: {
        if (!needSeat()) return;
        const bool hostAway = !s->table->seat(s->table->host()).person;
        if (c.seat != s->table->host() && !hostAway) {
            refuse(c, ProtocolError{"not-host", "only the host starts a match", {}});
            return;
        }
        if (s->table->matchRunning()) {
            refuse(c, ProtocolError{"match-running", "a match is already being played", {}});
            return;
        }
        const int number =
            m.match ? m.match : 1 + static_cast<int>(QRandomGenerator::system()->bounded(99999));
        record(*s, QJsonObject{{"e", "start"}, {"match", number}});
        advance(*s);
        return;
    }
    case ClientType::Play: {
        if (!needSeat()) return;
        if (s->lateTurn == TurnKey(*s->table) && s->table->seatToMove() == c.seat) {
            refuse(c, ProtocolError{"too-late", "the time for this turn ran out: the computer plays it", {}});
            return;
        }
        Move move;
        if (const auto e = s->table->checkPlay(c.seat, m.card, m.take, m.turn, move)) {
            refuse(c, *e);
            return;
        }
        ++stats_.plays;
        record(*s, QJsonObject{{"e", "play"},
                               {"seat", c.seat},
                               {"pos", move.HandPos},
                               {"option", move.OptionIdx},
                               {"card", m.card}});
        advance(*s);
        return;
    }
    case ClientType::Hint: {
        if (!needSeat()) return;
        if (!s->table->settings().hints) {
            refuse(c, ProtocolError{"hints-off", "this table plays without hints", {}});
            return;
        }
        if (s->table->seatToMove() != c.seat) {
            refuse(c, ProtocolError{"not-your-turn", "a hint is for the seat to move", {}});
            return;
        }
        // The classic player on the seat's own view: quick, and it sees only what the seat sees.
        const GameState& st = s->table->state();
        const PlayerView v = PlayerView::of(st, c.seat);
        const Move hint = MoveOf(ChooseComputerMove(v));
        QJsonArray take;
        if (hint.captures()) {
            const TCaptureOption& o = st.CaptureOptions[hint.OptionIdx];
            o.forEachSlot([&](int slot) { take.append(st.TableCards[slot]); });
        }
        queue(c.socket, Frame(QJsonObject{{"type", "hint"},
                                          {"card", st.Hands[c.seat][hint.HandPos]},
                                          {"take", take},
                                          {"turn", s->table->turn()}}));
        return;
    }
    case ClientType::Sync:
        if (!needSeat()) return;
        sendSeats(*s);
        queue(c.socket, s->table->viewFrame(c.seat));
        sendClock(*s, c.socket);
        return;
    case ClientType::Ready:
        if (!needSeat()) return;
        // An OK that comes late, twice or for another hand changes nothing: the hand it was for is dealt.
        if (s->table->betweenHands() && m.hand == s->table->state().HandsPlayed && s->awaited[c.seat]) {
            s->awaited[c.seat] = false;
            advance(*s);
        }
        return;
    case ClientType::MoveSeat: {
        if (!needSeat()) return;
        const Table& t = *s->table;
        if (c.seat != t.host()) {
            refuse(c, ProtocolError{"not-host", "only the host moves people to other seats", {}});
            return;
        }
        if (t.matchRunning()) {
            refuse(c, ProtocolError{"match-running", "people change seats only before a match", {}});
            return;
        }
        if (m.seat > t.seatCount() || m.toSeat > t.seatCount()) {
            refuse(c, ProtocolError{"bad-field", "this table has no such seat",
                                    m.seat > t.seatCount() ? "from" : "to"});
            return;
        }
        if (!t.seat(m.seat).person) {
            refuse(c, ProtocolError{"no-person", "nobody sits in that seat", "from"});
            return;
        }
        record(*s, QJsonObject{{"e", "move"}, {"from", m.seat}, {"to", m.toSeat}});
        std::swap(s->conn[m.seat], s->conn[m.toSeat]);
        for (const int q : {m.seat, m.toSeat}) {
            if (!s->conn[q]) continue;
            if (auto it = connections_.find(s->conn[q]); it != connections_.end()) it->second->seat = q;
            queue(s->conn[q], joinedFrame(*s, q, {}));
        }
        sendSeats(*s);
        for (int q = 1; q <= t.seatCount(); ++q)
            if (s->conn[q]) queue(s->conn[q], t.viewFrame(q));
        return;
    }
    case ClientType::Leave: {
        if (!needSeat()) return;
        const int seat = c.seat;
        s->conn[seat] = nullptr;
        c.seat = 0;
        c.table.clear();
        record(*s, QJsonObject{{"e", "leave"}, {"seat", seat}});
        queue(c.socket, Frame(QJsonObject{{"type", "left"}}));
        if (s->table->personCount() == 0) {
            finishTable(s->table->code());
            return;
        }
        sendSeats(*s);
        advance(*s);
        return;
    }
    }
}

void TableServer::finishTable(const QString& code) {
    const auto it = tables_.find(code);
    if (it == tables_.end()) return;
    Slot& s = *it->second;
    for (int q = 1; q <= 4; ++q)
        if (QWebSocket* sock = s.conn[q]) {
            if (auto ci = connections_.find(sock); ci != connections_.end()) {
                ci->second->seat = 0;
                ci->second->table.clear();
            }
            queue(sock, Frame(QJsonObject{{"type", "closed"}, {"reason", "the table was closed"}}));
        }
    journal_->tableFinished(code);
    journalDirty_ = true;
    if (!flushTimer_.isActive()) flushTimer_.start();
    tables_.erase(it); // a decision still in flight finds no table and is dropped
    stats_.tables = static_cast<int>(tables_.size());
}

void TableServer::advance(Slot& s) {
    const Table& t = *s.table;
    if (!t.matchRunning()) {
        s.turnTimer.stop();
        s.readyTimer.stop();
        return;
    }
    if (t.betweenHands()) {
        s.turnTimer.stop();
        // The next hand waits for the OK of every person connected when the hand was scored, or for the
        // table's timeout: one who drops is waited for no longer.
        const int hand = t.matchesStarted() * 1000 + t.state().HandsPlayed;
        if (s.readyHand != hand) {
            s.readyHand = hand;
            for (int q = 1; q <= t.seatCount(); ++q) s.awaited[q] = t.seat(q).person && s.conn[q];
            s.readyTimer.start(t.settings().turnTimeoutSeconds * 1000);
        }
        bool waiting = false;
        for (int q = 1; q <= t.seatCount(); ++q) {
            s.awaited[q] = s.awaited[q] && t.seat(q).person && s.conn[q];
            waiting = waiting || s.awaited[q];
        }
        if (waiting) {
            sendWaiting(s);
            return;
        }
        s.readyTimer.stop();
        record(s, QJsonObject{{"e", "next"}});
    }
    s.readyTimer.stop();
    const int seat = t.seatToMove();
    if (!t.seat(seat).person) {
        s.turnTimer.stop();
        decide(s, seat);
        return;
    }
    // A person's turn, whether he is connected or not: the table's computer plays it when he lets the
    // turn time out, so that nobody can hold a table up.
    if (s.lateTurn != TurnKey(t) && (s.timedTurn != t.turn() || !s.turnTimer.isActive())) {
        s.timedTurn = t.turn();
        s.turnTimer.start(t.settings().turnTimeoutSeconds * 1000);
        sendClock(s);
    }
}

void TableServer::sendClock(Slot& s, QWebSocket* only) {
    // The time left rather than a moment: the clocks of two machines need not agree.
    const Table& t = *s.table;
    if (!t.matchRunning() || t.betweenHands() || s.timedTurn != t.turn()) return;
    // Once the time has run out (0) the turn is the computer's.
    const bool late = s.lateTurn == TurnKey(t);
    if (!late && !s.turnTimer.isActive()) return;
    const QByteArray frame = Frame(
        QJsonObject{{"type", "clock"},
                    {"turn", t.turn()},
                    {"seat", t.seatToMove()},
                    {"ms", late ? 0 : std::clamp(s.turnTimer.remainingTime(), 0, s.turnTimer.interval())}});
    for (int q = 1; q <= t.seatCount(); ++q)
        if (s.conn[q] && (!only || s.conn[q] == only)) queue(s.conn[q], frame);
}

void TableServer::sendWaiting(Slot& s) {
    const Table& t = *s.table;
    QJsonArray seats;
    for (int q = 1; q <= t.seatCount(); ++q)
        if (s.awaited[q]) seats.append(q);
    const QByteArray frame =
        Frame(QJsonObject{{"type", "nextHand"},
                          {"hand", t.state().HandsPlayed},
                          {"waiting", seats},
                          {"ms", std::clamp(s.readyTimer.remainingTime(), 0, s.readyTimer.interval())}});
    for (int q = 1; q <= t.seatCount(); ++q)
        if (s.conn[q]) queue(s.conn[q], frame);
}

void TableServer::decide(Slot& s, int seat) {
    const Table& t = *s.table;
    if (s.pendingTurn == t.turn() || down_) return;
    s.pendingTurn = t.turn();
    const QString code = t.code();
    const int match = t.matchesStarted(), turn = t.turn();
    std::shared_ptr<Strategy> strategy = s.strong;
    if (strategy && s.strongMatch != match) { // what it learnt of the last match's players is forgotten
        strategy->NewMatch();
        s.strongMatch = match;
    }
    const std::atomic<bool>* stop = &stopping_;
    // The worker gets its own copy of the state and the seat's strategy; it sees only the seat's view.
    pool_.start([this, code, match, turn, seat, strategy, stop, state = t.state()] {
        // Niced once per worker thread: Qt's thread priorities do nothing under Linux's normal policy.
        thread_local const bool niced = setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10) == 0;
        (void)niced;
        const PlayerView v = PlayerView::of(state, seat);
        DecisionBudget budget;
        budget.Stop = stop;
        const Move m =
            strategy ? MoveOf(strategy->DecideWithin(v, nullptr, budget)) : MoveOf(ChooseComputerMove(v));
        QMetaObject::invokeMethod(
            this, [this, code, match, turn, seat, m] { onDecision(code, match, turn, seat, m); },
            Qt::QueuedConnection);
    });
}

void TableServer::onDecision(const QString& code, int match, int turn, int seat, Move m) {
    Slot* s = slotOf(code);
    if (!s || down_) return;
    Table& t = *s->table;
    s->pendingTurn = -1;
    // A person may have played in time after all, or the table moved on: the decision is stale.
    if (t.matchesStarted() != match || t.turn() != turn || t.seatToMove() != seat) {
        advance(*s);
        return;
    }
    ++stats_.plays;
    record(*s, QJsonObject{{"e", "play"},
                           {"seat", seat},
                           {"pos", m.HandPos},
                           {"option", m.OptionIdx},
                           {"card", t.state().Hands[seat][m.HandPos]}});
    advance(*s);
}

void TableServer::onClosed(QWebSocket* socket) {
    const auto it = connections_.find(socket);
    if (it == connections_.end()) return;
    std::unique_ptr<Connection> c = std::move(it->second);
    connections_.erase(it);
    stats_.connections = static_cast<int>(connections_.size());
    if (--perAddress_[c->address] <= 0) perAddress_.erase(c->address);
    if (Slot* s = c->seat ? slotOf(c->table) : nullptr) {
        // The seat stays his: he may rejoin with his token; meanwhile his turns time out to the computer.
        if (s->conn[c->seat] == socket) s->conn[c->seat] = nullptr;
        bool anyone = false;
        for (int q = 1; q <= 4; ++q) anyone = anyone || s->conn[q];
        if (!anyone) s->awaySince = nowMs();
        sendSeats(*s);
        if (s->table->betweenHands()) advance(*s);
    }
    socket->deleteLater();
}

void TableServer::onPingTimer() {
    const qint64 now = nowMs();
    std::vector<QWebSocket*> dead;
    for (auto& [socket, c] : connections_) {
        if (now - c->heard > 2LL * limits_.pingSeconds * 1000 ||
            (!c->seat && now - c->spoke > limits_.idleSeconds * 1000LL))
            dead.push_back(socket);
        else
            socket->ping();
    }
    // Half-open or idle: aborting emits disconnected, which frees the connection and keeps its seat.
    for (QWebSocket* socket : dead) {
        connections_[socket]->dead = true;
        socket->abort();
    }
}

void TableServer::onTableSweep() {
    const qint64 now = nowMs();
    std::vector<QString> stale;
    for (auto& [code, s] : tables_)
        if (s->awaySince && now - s->awaySince > limits_.tableIdleSeconds * 1000LL) stale.push_back(code);
    for (const QString& code : stale) finishTable(code);
    if (limits_.retentionSeconds >= 0) journal_->purgeFinished(limits_.retentionSeconds);
}

} // namespace ventora::net
