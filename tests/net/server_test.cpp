// The server in this process, on 127.0.0.1, talked to over real sockets.
#include "net/server.h"
#include "tools/load/scripted_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

#include <map>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ventora::net;
using ventora::load::Policy;
using ventora::load::ScriptedPlayer;
using ventora::load::TableWish;

namespace {

// Runs the event loop until done() holds or the time is up; every wait in these tests is bounded.
bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    bool ok = done();
    while (!ok && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ok = done();
    }
    return ok;
}

class Client {
  public:
    explicit Client(const QUrl& url) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            frames.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            closed = true;
            closeCode = socket.closeCode();
        });
        socket.open(url);
        waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState || closed; });
    }
    void send(const QByteArray& raw) { socket.sendTextMessage(QString::fromUtf8(raw)); }
    void send(QJsonObject o) {
        o.insert("v", ProtocolVersion);
        send(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    // The next frame of that type after those already read.
    QJsonObject next(const QString& type, int ms = 3000) {
        QJsonObject found;
        waitUntil(
            [&] {
                for (; read < frames.size(); ++read)
                    if (frames[read].value("type").toString() == type) {
                        found = frames[read++];
                        return true;
                    }
                return closed;
            },
            ms);
        return found;
    }
    QJsonObject lastView() const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->value("type").toString() == "view") return *it;
        return {};
    }
    QWebSocket socket;
    std::vector<QJsonObject> frames;
    std::size_t read = 0;
    bool closed = false;
    int closeCode = 0;
};

struct Running {
    explicit Running(ServerLimits limits = {}) : server(limits, nullptr) {
        QString error;
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0, nullptr, &error)) << error.toStdString();
        url = server.url();
    }
    TableServer server;
    QUrl url;
};

// A two-seat table with a person in each seat and a match running.
struct TwoAtATable {
    explicit TwoAtATable(const QUrl& url) : host(url), guest(url) {
        host.send(QJsonObject{{"type", "create"}, {"name", "Host"}, {"turnTimeout", 600}});
        joined = host.next("joined");
        code = joined.value("code").toString();
        guest.send(QJsonObject{{"type", "join"}, {"code", code}, {"name", "Guest"}});
        guestJoined = guest.next("joined");
        host.send(QJsonObject{{"type", "start"}, {"match", 5}});
        host.next("started");
        guest.next("started");
        hostView = host.next("view");
        guestView = guest.next("view");
    }
    Client& mover() { return hostView.value("toMove").toInt() == 1 ? host : guest; }
    Client& waiter() { return hostView.value("toMove").toInt() == 1 ? guest : host; }
    QJsonObject& moverView() { return hostView.value("toMove").toInt() == 1 ? hostView : guestView; }
    Client host, guest;
    QJsonObject joined, guestJoined, hostView, guestView;
    QString code;
};

QString errorOf(Client& c, int ms = 3000) {
    return c.next("error", ms).value("code").toString();
}

} // namespace

TEST(Server, GivesAHostACodeAndATokenAndSeatsTheOthers) {
    Running r;
    TwoAtATable t(r.url);
    EXPECT_EQ(t.joined.value("seat").toInt(), 1);
    EXPECT_TRUE(t.joined.value("host").toBool());
    EXPECT_EQ(t.joined.value("token").toString().size(), 32);
    EXPECT_EQ(t.joined.value("settings").toObject().value("rules").toString(), "");
    EXPECT_EQ(t.guestJoined.value("seat").toInt(), 2);
    EXPECT_NE(t.guestJoined.value("token"), t.joined.value("token"));
    EXPECT_EQ(t.hostView.value("match").toInt(), 5);
    EXPECT_EQ(t.hostView.value("hand").toArray().size(), 3);
    EXPECT_EQ(t.moverView().value("legal").toArray().isEmpty(), false);
    EXPECT_FALSE((t.hostView.value("toMove").toInt() == 1 ? t.guestView : t.hostView).contains("legal"));
}

// Every kind of bad message gets an error naming what was wrong, and the table is as it was.
TEST(Server, RefusesBadMessagesAndChangesNothing) {
    ServerLimits limits;
    limits.maxBadMessages = 1000;
    Running r(limits);
    TwoAtATable t(r.url);
    const Table* table = r.server.table(t.code);
    ASSERT_NE(table, nullptr);
    const QByteArray before1 = table->viewFrame(1), before2 = table->viewFrame(2);
    const QJsonObject view = t.moverView();
    const QJsonArray hand = view.value("hand").toArray();
    const QJsonArray onTable = view.value("table").toArray();
    int notHeld = 1;
    while (hand.contains(notHeld)) ++notHeld;
    int offTable = 1;
    while (onTable.contains(offTable) || hand.contains(offTable)) ++offTable;
    const int moverCard = hand.at(0).toInt();
    const int waiterCard = t.waiter().lastView().value("hand").toArray().at(0).toInt();

    struct Case {
        const char* what;
        Client* from;
        QByteArray frame;
        QStringList errors;
    };
    auto json = [](QJsonObject o) {
        o.insert("v", ProtocolVersion);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    const std::vector<Case> cases{
        {"malformed", &t.host, "{\"type\":", {"bad-json"}},
        {"oversized",
         &t.host,
         "{\"type\":\"ping\",\"v\":1,\"x\":\"" + QByteArray(5000, 'x') + "\"}",
         {"too-large"}},
        {"not an object", &t.host, "[]", {"not-object"}},
        {"unknown type", &t.host, json({{"type", "cheat"}}), {"unknown-type"}},
        {"out of turn", &t.waiter(), json({{"type", "play"}, {"card", waiterCard}}), {"not-your-turn"}},
        {"wrong card", &t.mover(), json({{"type", "play"}, {"card", notHeld}}), {"card-not-in-hand"}},
        {"wrong capture",
         &t.mover(),
         json({{"type", "play"}, {"card", moverCard}, {"take", QJsonArray{offTable}}}),
         {"illegal-capture", "cannot-capture"}},
        {"stale turn",
         &t.mover(),
         json({{"type", "play"}, {"card", moverCard}, {"turn", 7}}),
         {"stale-turn"}},
        {"second seat", &t.host, json({{"type", "create"}, {"name", "Again"}}), {"already-seated"}},
        {"not host", &t.guest, json({{"type", "start"}}), {"not-host"}},
        {"match running", &t.host, json({{"type", "start"}}), {"match-running"}},
        {"hint out of turn", &t.waiter(), json({{"type", "hint"}}), {"not-your-turn"}},
        {"move by a guest", &t.guest, json({{"type", "moveSeat"}, {"from", 1}, {"to", 2}}), {"not-host"}},
        {"move in a match", &t.host, json({{"type", "moveSeat"}, {"from", 1}, {"to", 2}}), {"match-running"}},
        {"ready, no hand", &t.host, json({{"type", "ready"}, {"hand", 0}}), {"bad-field"}},
        {"rules on a seated connection",
         &t.host,
         json({{"type", "create"}, {"name", "A"}, {"rules", "scopone"}}),
         {"bad-field"}},
    };
    for (const Case& c : cases) {
        c.from->send(c.frame);
        EXPECT_TRUE(c.errors.contains(errorOf(*c.from))) << c.what;
    }
    EXPECT_EQ(table->viewFrame(1), before1);
    EXPECT_EQ(table->viewFrame(2), before2);

    Client stranger(r.url);
    const QString hostToken = t.joined.value("token").toString();
    stranger.send(QJsonObject{{"type", "join"}, {"code", "ACEF-HJKM-NPRT"}, {"name", "X"}});
    EXPECT_EQ(errorOf(stranger), "no-table");
    stranger.send(QJsonObject{{"type", "join"}, {"code", t.code}, {"name", "X"}});
    EXPECT_EQ(errorOf(stranger), "table-full");
    stranger.send(
        QJsonObject{{"type", "rejoin"}, {"code", t.code}, {"seat", 1}, {"token", QString(32, 'f')}});
    EXPECT_EQ(errorOf(stranger), "bad-token");
    stranger.send(QJsonObject{{"type", "rejoin"}, {"code", t.code}, {"seat", 2}, {"token", hostToken}});
    EXPECT_EQ(errorOf(stranger), "bad-token");
    stranger.send(QJsonObject{{"type", "play"}, {"card", 1}});
    EXPECT_EQ(errorOf(stranger), "not-seated");

    // A token handed back with the seat holds nothing any more.
    const QString guestToken = t.guestJoined.value("token").toString();
    t.guest.send(QJsonObject{{"type", "leave"}});
    t.guest.next("left");
    Client replay(r.url);
    replay.send(QJsonObject{{"type", "rejoin"}, {"code", t.code}, {"seat", 2}, {"token", guestToken}});
    EXPECT_EQ(errorOf(replay), "bad-token");

    // A binary frame is no message.
    t.host.socket.sendBinaryMessage("\x01\x02");
    EXPECT_EQ(errorOf(t.host), "not-text");
}

TEST(Server, TellsAnOldClientToUpdateAndClosesIt) {
    Running r;
    Client old(r.url);
    old.send(QByteArray(R"({"type":"ping","v":0})"));
    const QJsonObject e = old.next("error");
    EXPECT_EQ(e.value("code").toString(), "version");
    EXPECT_EQ(e.value("supported").toInt(), ProtocolVersion);
    EXPECT_TRUE(waitUntil([&] { return old.closed; }));
}

TEST(Server, ClosesAConnectionThatFloodsOrKeepsSendingBadMessages) {
    ServerLimits limits;
    limits.messagesPerSecond = 20;
    limits.messageBurst = 10;
    limits.maxBadMessages = 5;
    Running r(limits);
    Client flood(r.url);
    for (int i = 0; i < 100; ++i) flood.send(QByteArray(R"({"type":"ping","v":3})"));
    EXPECT_TRUE(waitUntil([&] { return flood.closed; }));
    EXPECT_EQ(flood.closeCode, QWebSocketProtocol::CloseCodePolicyViolated);
    int pongs = 0, limited = 0;
    for (const QJsonObject& f : flood.frames) {
        pongs += f.value("type") == "pong";
        limited += f.value("code") == "rate-limit";
    }
    EXPECT_EQ(pongs, 10);
    EXPECT_EQ(limited, 5);

    Client bad(r.url);
    for (int i = 0; i < 5; ++i) bad.send(QByteArray("nonsense"));
    EXPECT_TRUE(waitUntil([&] { return bad.closed; }));
    EXPECT_EQ(r.server.stats().closedAbusive, 2);
}

TEST(Server, CapsConnectionsPerAddressAndTables) {
    ServerLimits limits;
    limits.maxConnectionsPerAddress = 2;
    limits.maxTables = 1;
    Running r(limits);
    Client a(r.url), b(r.url), c(r.url);
    EXPECT_TRUE(waitUntil([&] { return c.closed; }));
    EXPECT_EQ(c.closeCode, QWebSocketProtocol::CloseCodePolicyViolated);
    a.send(QJsonObject{{"type", "create"}, {"name", "A"}});
    a.next("joined");
    b.send(QJsonObject{{"type", "create"}, {"name", "B"}});
    EXPECT_EQ(errorOf(b), "too-many-tables");
    EXPECT_FALSE(a.closed || b.closed);
}

// A person whose connection is cut keeps his seat: the computer plays his turns once they time out, and
// he comes back with his token to the same seat and plays the match to its end.
TEST(Server, ADroppedPlayerKeepsHisSeatWhileTheComputerPlaysForHim) {
    ServerLimits limits;
    limits.messagesPerSecond = limits.messageBurst = 1000; // scripted persons play faster than people
    Running r(limits);
    TableWish wish;
    wish.players = 2;
    wish.people = 2;
    wish.turnTimeout = 1;
    wish.firstMatch = 9;
    ScriptedPlayer host(r.url, wish, Policy::First, 1), guest(r.url, wish, Policy::Random, 2);
    QObject::connect(&host, &ScriptedPlayer::seated, [&] { guest.join(host.code()); });
    host.host();
    ASSERT_TRUE(
        waitUntil([&] { return host.seat() && guest.seat() && r.server.table(host.code())->turn() >= 3; }));
    const Table* table = r.server.table(host.code());
    const int seat = guest.seat();
    const int before = table->turn();
    guest.cut(3500);
    // Away for three and a half seconds: his turns time out after one second each and are played.
    ASSERT_TRUE(waitUntil([&] { return table->turn() >= before + 4; }, 5000));
    EXPECT_TRUE(table->seat(seat).person);
    ASSERT_TRUE(waitUntil([&] { return host.done() && guest.done(); }, 60000));
    EXPECT_EQ(guest.seat(), seat);
    EXPECT_EQ(guest.reconnects(), 1);
    EXPECT_EQ(host.errors() + guest.errors(), 0)
        << host.lastError().toStdString() << guest.lastError().toStdString();
    EXPECT_FALSE(table->matchRunning());
}

namespace {

// A client written on a bare socket, so that it can stop reading: a tiny receive buffer, the opening
// handshake read, then only writes.
class DeafClient {
  public:
    explicit DeafClient(quint16 port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int small = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
        const std::string hello =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        write(hello);
        std::string reply;
        waitUntil([&] {
            char c;
            while (reply.find("\r\n\r\n") == std::string::npos && ::recv(fd_, &c, 1, 0) == 1) reply += c;
            return reply.find("\r\n\r\n") != std::string::npos;
        });
        upgraded = reply.rfind("HTTP/1.1 101", 0) == 0;
    }
    ~DeafClient() { ::close(fd_); }
    // A masked text frame (the mask key zero leaves the payload as it is).
    bool sendText(const std::string& text) {
        std::string f;
        f += static_cast<char>(0x81);
        f += static_cast<char>(0x80 | text.size());
        f += std::string(4, '\0');
        return write(f + text);
    }
    bool write(const std::string& bytes) {
        std::size_t sent = 0;
        waitUntil([&] {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) sent += static_cast<std::size_t>(n);
            return sent == bytes.size() || (n < 0 && errno != EAGAIN);
        });
        return sent == bytes.size();
    }
    bool upgraded = false;

  private:
    int fd_ = -1;
};

} // namespace

// A client that stops reading cannot make the server hold an endless queue for it: once its unread
// frames pass the limit it is closed, and its seat stays for his return.
TEST(Server, ClosesAClientThatStopsReadingInsteadOfQueueingWithoutBound) {
    ServerLimits limits;
    limits.messagesPerSecond = 100000;
    limits.messageBurst = 100000;
    limits.maxSendQueue = 32 * 1024;
    Running r(limits);
    DeafClient deaf(static_cast<quint16>(r.url.port()));
    ASSERT_TRUE(deaf.upgraded);
    ASSERT_TRUE(deaf.sendText(R"({"type":"create","v":3,"name":"Deaf","players":4})"));
    ASSERT_TRUE(waitUntil([&] { return r.server.stats().tables == 1; }));
    // Each sync asks for the seats and the view again: far more than the kernel's buffers hold.
    for (int i = 0; i < 4000 && r.server.stats().closedSlow == 0; ++i) {
        deaf.sendText(R"({"type":"sync","v":3})");
        if (i % 50 == 0) QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitUntil([&] { return r.server.stats().closedSlow == 1; }));
    EXPECT_LE(r.server.stats().maxQueued, limits.maxSendQueue);
    EXPECT_TRUE(waitUntil([&] { return r.server.stats().connections == 0; }));
    EXPECT_EQ(r.server.stats().tables, 1); // the seat is kept for a rejoin
}

namespace {

// Plays the first legal move of every view that asks one of these clients, until `done` holds or the
// time is up. Refusals (a turn that timed out meanwhile) are left to the table to settle.
bool playUntil(std::vector<Client*> clients, const std::function<bool()>& done, int ms = 10000) {
    std::map<Client*, int> answered;
    return waitUntil(
        [&] {
            for (Client* c : clients) {
                const QJsonObject v = c->lastView();
                const QJsonArray legal = v.value("legal").toArray();
                const int turn = v.value("turn").toInt();
                if (legal.isEmpty() || !v.value("running").toBool() || answered[c] == turn + 1) continue;
                answered[c] = turn + 1;
                QJsonObject play = legal.at(0).toObject();
                play.insert("type", "play");
                play.insert("turn", turn);
                c->send(play);
            }
            return done();
        },
        ms);
}

int framesOf(const Client& c, const QString& type) {
    int n = 0;
    for (const QJsonObject& f : c.frames) n += f.value("type") == type;
    return n;
}

} // namespace

// The next hand is dealt once every person has seen the score; an OK for another hand, or the same OK
// twice, changes nothing.
TEST(Server, TheNextHandWaitsForEveryPersonsOk) {
    Running r;
    TwoAtATable t(r.url);
    const Table* table = r.server.table(t.code);
    ASSERT_TRUE(playUntil({&t.host, &t.guest}, [&] { return table->betweenHands(); }));
    EXPECT_EQ(t.host.next("handOver").value("hand").toInt(), 1);
    const QJsonObject waiting = t.guest.next("nextHand");
    EXPECT_EQ(waiting.value("hand").toInt(), 1);
    EXPECT_EQ(waiting.value("waiting").toArray(), (QJsonArray{1, 2}));
    EXPECT_GT(waiting.value("ms").toInt(), 0);
    // Between hands nobody is to move and nothing can be played.
    EXPECT_EQ(t.host.lastView().value("toMove").toInt(), 0);
    EXPECT_TRUE(t.host.lastView().value("betweenHands").toBool());

    t.host.send(QJsonObject{{"type", "ready"}, {"hand", 1}});
    EXPECT_EQ(t.guest.next("nextHand").value("waiting").toArray(), (QJsonArray{2}));
    t.host.send(QJsonObject{{"type", "ready"}, {"hand", 1}});
    t.guest.send(QJsonObject{{"type", "ready"}, {"hand", 7}});
    t.host.send(QJsonObject{{"type", "ping"}});
    t.host.next("pong");
    EXPECT_TRUE(table->betweenHands());
    t.guest.send(QJsonObject{{"type", "ready"}, {"hand", 1}});
    ASSERT_TRUE(waitUntil([&] { return !table->betweenHands(); }));
    EXPECT_TRUE(waitUntil([&] { return t.guest.lastView().value("hand").toArray().size() == 3; }));
    EXPECT_EQ(framesOf(t.host, "error") + framesOf(t.guest, "error"), 0);
}

// A person who drops between hands is not waited for, and a person who never says OK holds the table
// up only until its timeout.
TEST(Server, TheNextHandIsNotHeldUpByADroppedPersonNorForLongerThanTheTimeout) {
    Running r;
    {
        TwoAtATable t(r.url);
        const Table* table = r.server.table(t.code);
        ASSERT_TRUE(playUntil({&t.host, &t.guest}, [&] { return table->betweenHands(); }));
        t.host.send(QJsonObject{{"type", "ready"}, {"hand", 1}});
        t.guest.socket.abort();
        EXPECT_TRUE(waitUntil([&] { return !table->betweenHands(); }));
    }
    Client host(r.url);
    host.send(QJsonObject{{"type", "create"}, {"name", "Host"}, {"turnTimeout", 1}});
    const QString code = host.next("joined").value("code").toString();
    host.send(QJsonObject{{"type", "start"}, {"match", 5}});
    const Table* table = r.server.table(code);
    ASSERT_TRUE(playUntil({&host}, [&] { return table->betweenHands(); }));
    // No OK: the table's timeout of a second deals the next hand all the same.
    EXPECT_TRUE(waitUntil([&] { return table->matchRunning() && !table->betweenHands(); }, 10000));
}

// The person to move is told the time left on his turn; once it has run out the turn is the
// computer's, and a play that comes later is refused as late.
TEST(Server, TellsTheTimeLeftAndALatePlayIsTheComputers) {
    ServerLimits limits;
    // A search long enough that the late play surely arrives while the computer is still deciding; the
    // server's shutdown stops it.
    limits.strong = "rollouts=100000";
    Running r(limits);
    Client host(r.url);
    host.send(QJsonObject{
        {"type", "create"}, {"name", "Host"}, {"turnTimeout", 1}, {"computer", "strong"}, {"players", 2}});
    const QString code = host.next("joined").value("code").toString();
    Client guest(r.url);
    guest.send(QJsonObject{{"type", "join"}, {"code", code}, {"name", "Guest"}});
    guest.next("joined");
    host.send(QJsonObject{{"type", "start"}, {"match", 5}});
    const QJsonObject clock = host.next("clock");
    const int mover = clock.value("seat").toInt();
    EXPECT_EQ(clock.value("turn").toInt(), 0);
    EXPECT_GT(clock.value("ms").toInt(), 0);
    EXPECT_LE(clock.value("ms").toInt(), 1000);
    EXPECT_EQ(guest.next("clock"), clock); // everyone at the table sees the same clock
    Client& late = mover == 1 ? host : guest;
    const QJsonObject runOut = late.next("clock", 5000);
    EXPECT_EQ(runOut.value("ms").toInt(), 0);
    EXPECT_EQ(runOut.value("turn").toInt(), 0);
    QJsonObject play = late.lastView().value("legal").toArray().at(0).toObject();
    play.insert("type", "play");
    play.insert("turn", 0);
    late.send(play);
    EXPECT_EQ(errorOf(late), "too-late");
    EXPECT_EQ(r.server.table(code)->turn(), 0);
}

// Before a match the host may move a person to an empty seat or swap two; nobody else may, nor the
// host once the match runs. The moved person's window is told its new seat and keeps its token.
TEST(Server, TheHostMovesPeopleBetweenSeatsBeforeTheMatch) {
    Running r;
    Client host(r.url), guest(r.url);
    host.send(QJsonObject{{"type", "create"}, {"name", "Host"}, {"players", 4}, {"turnTimeout", 600}});
    const QJsonObject joined = host.next("joined");
    const QString code = joined.value("code").toString();
    guest.send(QJsonObject{{"type", "join"}, {"code", code}, {"name", "Guest"}});
    const QString guestToken = guest.next("joined").value("token").toString();
    const Table* table = r.server.table(code);
    ASSERT_EQ(table->seat(2).name, "Guest");

    guest.send(QJsonObject{{"type", "moveSeat"}, {"from", 1}, {"to", 3}});
    EXPECT_EQ(errorOf(guest), "not-host");
    host.send(QJsonObject{{"type", "moveSeat"}, {"from", 3}, {"to", 4}});
    EXPECT_EQ(errorOf(host), "no-person");
    guest.frames.clear();
    guest.read = 0;
    host.send(QJsonObject{{"type", "moveSeat"}, {"from", 2}, {"to", 3}}); // to an empty seat
    const QJsonObject moved = guest.next("joined");
    EXPECT_EQ(moved.value("seat").toInt(), 3);
    EXPECT_FALSE(moved.contains("token"));
    EXPECT_EQ(guest.next("view").value("seat").toInt(), 3);
    EXPECT_EQ(table->seat(3).name, "Guest");
    EXPECT_FALSE(table->seat(2).person);

    host.send(QJsonObject{{"type", "moveSeat"}, {"from", 1}, {"to", 3}}); // a swap: the host moves too
    EXPECT_EQ(host.next("joined").value("seat").toInt(), 3);
    EXPECT_EQ(guest.next("joined").value("seat").toInt(), 1);
    EXPECT_EQ(table->host(), 3);
    const QJsonObject seats = guest.next("seats");
    EXPECT_TRUE(seats.value("seats").toArray().at(2).toObject().value("host").toBool());
    // The new host starts the match; the token went with its person.
    host.send(QJsonObject{{"type", "start"}, {"match", 8}});
    host.next("started");
    host.send(QJsonObject{{"type", "moveSeat"}, {"from", 1}, {"to", 2}});
    EXPECT_EQ(errorOf(host), "match-running");
    guest.socket.abort();
    Client back(r.url);
    back.send(QJsonObject{{"type", "rejoin"}, {"code", code}, {"seat", 1}, {"token", guestToken}});
    EXPECT_EQ(back.next("joined").value("seat").toInt(), 1);
}

// A table's house rules are the rules layer's: named as the simulator names them, refused when they
// do not fit, carried to every person.
TEST(Server, ATablePlaysTheHouseRulesItWasCreatedWith) {
    Running r;
    Client host(r.url);
    host.send(QJsonObject{{"type", "create"}, {"name", "Host"}, {"rules", "napola,bogus"}});
    const QJsonObject e = host.next("error");
    EXPECT_EQ(e.value("code").toString(), "bad-field");
    EXPECT_EQ(e.value("field").toString(), "rules");
    EXPECT_TRUE(e.value("message").toString().contains("bogus"));
    host.send(QJsonObject{{"type", "create"}, {"name", "Host"}, {"rules", "king-of-coins,napola"}});
    const QJsonObject joined = host.next("joined");
    EXPECT_EQ(joined.value("settings").toObject().value("rules").toString(), "king-of-coins,napola");
    const Table* table = r.server.table(joined.value("code").toString());
    EXPECT_TRUE(table->state().HouseRules.KingOfCoins && table->state().HouseRules.Napola);
    host.send(QJsonObject{{"type", "start"}, {"match", 5}});
    ASSERT_TRUE(playUntil({&host}, [&] { return table->betweenHands(); }));
    const QJsonObject scored = host.next("handOver");
    EXPECT_EQ(scored.value("kingOfCoins").toArray().size(), 2);
    EXPECT_EQ(scored.value("napola").toArray().size(), 2);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
