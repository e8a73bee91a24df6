/*
 * Plays one person's part as a client exchanging JSON text frames over a WebSocket. Events drive
 * it: a new connection sends a create, join or rejoin, and a received frame updates the state and
 * may trigger an answer. After a drop a new socket is opened, while code, seat and token survive
 * so that the person regains his place. What was already answered is forgotten with the old
 * socket, so a lost play or start can be sent again.
 */
#include "tools/load/scripted_player.h"

#include "net/protocol_version.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>

namespace ventora::load {

namespace {

constexpr int MaxReconnects = 200;
constexpr int KeepAliveMs = 1000;
constexpr int DeadAfterMs = 15000; // no pong for this long: the connection is taken for dead

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ScriptedPlayer::ScriptedPlayer(QUrl server, TableWish wish, Policy policy, std::uint64_t seed,
                               QObject* parent)
    : QObject(parent), url_(std::move(server)), wish_(wish), policy_(policy), random_(seed) {
    keepAlive_.setInterval(KeepAliveMs);
    // Aborting ends in onDisconnected, so a silent connection takes the same way back as a drop.
    // With a check each second, it is noticed some 15 to 16 seconds after the last pong.
    connect(&keepAlive_, &QTimer::timeout, this, [this] {
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
        if (nowMs() - lastPong_ > DeadAfterMs) {
            socket_->abort();
            return;
        }
        socket_->ping();
    });
}

void ScriptedPlayer::host() {
    hosting_ = true;
    open();
}

void ScriptedPlayer::join(const QString& code) {
    code_ = code;
    open();
}

void ScriptedPlayer::open() {
    if (socket_) socket_->deleteLater();
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QWebSocket* s = socket_;
    connect(s, &QWebSocket::connected, this, &ScriptedPlayer::onConnected);
    connect(s, &QWebSocket::textMessageReceived, this, &ScriptedPlayer::onMessage);
    connect(s, &QWebSocket::pong, this, [this] { lastPong_ = nowMs(); });
    // A replaced socket may still report its end; without this test that would count as a drop of
    // the new one.
    connect(s, &QWebSocket::disconnected, this, [this, s] {
        if (s == socket_) onDisconnected();
    });
    playedTurn_ = -1;
    startedIndex_ = -1;
    viewSeen_ = false;
    s->open(url_);
}

void ScriptedPlayer::onConnected() {
    // Set before the timer starts, or the previous connection's last pong could get the new one
    // aborted at the first tick.
    lastPong_ = nowMs();
    keepAlive_.start();
    // The token is tested first, so a returning host rejoins instead of creating a second table.
    if (!token_.isEmpty())
        send({{"type", "rejoin"}, {"code", code_}, {"seat", seat_}, {"token", token_}});
    else if (hosting_)
        send({{"type", "create"},
              {"name", "Host"},
              {"players", wish_.players},
              {"target", wish_.target},
              {"computer", wish_.computer},
              {"turnTimeout", wish_.turnTimeout},
              {"hints", true}});
    else
        send({{"type", "join"}, {"code", code_}, {"name", "Guest"}});
}

void ScriptedPlayer::send(const QJsonObject& o) {
    QJsonObject m = o;
    m.insert("v", net::ProtocolVersion);
    if (socket_) socket_->sendTextMessage(QString::fromUtf8(QJsonDocument(m).toJson(QJsonDocument::Compact)));
}

void ScriptedPlayer::cut(int awayMs) {
    // Must precede abort(), since onDisconnected reads the delay. It holds for one drop; later
    // ones wait 200 ms again.
    awayMs_ = awayMs;
    if (socket_) socket_->abort();
}

void ScriptedPlayer::stop() {
    // Set first so that neither the disconnect caused here nor a reconnect already waiting opens a
    // new socket.
    stopped_ = true;
    keepAlive_.stop();
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        send({{"type", "leave"}});
        socket_->close();
    }
}

void ScriptedPlayer::onDisconnected() {
    keepAlive_.stop();
    if (stopped_ || done()) return;
    // Counts all drops, not just those in a row: the 201st gives up. The signal is still emitted
    // so that nobody waits for this person, though done() stays false.
    if (++reconnects_ > MaxReconnects) {
        ++errors_;
        stopped_ = true;
        emit finished();
        return;
    }
    const int away = awayMs_;
    awayMs_ = 200;
    QTimer::singleShot(away, this, [this] {
        if (!stopped_) open();
    });
}

void ScriptedPlayer::play(const QJsonObject& view) {
    const int turn = view.value("turn").toInt();
    if (turn == playedTurn_) return;
    const QJsonArray legal = view.value("legal").toArray();
    if (legal.isEmpty()) return;
    playedTurn_ = turn;
    // The move itself is sent when the hint arrives in onMessage, and the clock starts there, so
    // the latency excludes the wait for the hint.
    if (policy_ == Policy::Ai) {
        send({{"type", "hint"}});
        return;
    }
    const qsizetype pick = policy_ == Policy::First ? 0 : static_cast<qsizetype>(random_() % legal.size());
    QJsonObject m = legal.at(pick).toObject();
    m.insert("type", "play");
    m.insert("turn", turn);
    sentTurn_ = turn;
    sentAt_ = nowMs();
    ++moves_;
    send(m);
}

void ScriptedPlayer::onMessage(const QString& text) {
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    if (onFrame) onFrame(o);
    const QString type = o.value("type").toString();
    if (type == "joined") {
        // Read before the token is stored: a rejoin must not emit seated() again, which would send
        // the guests to the table twice.
        const bool first = token_.isEmpty();
        code_ = o.value("code").toString();
        seat_ = o.value("seat").toInt();
        if (o.contains("token")) token_ = o.value("token").toString();
        if (first) emit seated();
    } else if (type == "seats") {
        persons_ = 0;
        for (const QJsonValue& v : o.value("seats").toArray())
            persons_ += v.toObject().value("person").toBool();
    } else if (type == "view") {
        viewSeen_ = true;
        running_ = o.value("running").toBool();
        index_ = o.value("index").toInt();
        const int turn = o.value("turn").toInt();
        // A view of the same turn does not answer the move: after a play at turn 12, a view of 12
        // is passed over and one of 13 gives the sample.
        if (sentTurn_ >= 0 && turn > sentTurn_) {
            latencies_.push_back(nowMs() - sentAt_);
            sentTurn_ = -1;
        }
        const bool wasDone = done();
        // A match in progress is not over: index 2 gives 1 while running and 2 afterwards.
        // Comparing done() before and after makes finished() fire at the crossing, not on later
        // views.
        matchesOver_ = running_ ? index_ - 1 : index_;
        if (!wasDone && done()) {
            emit finished();
            return;
        }
        if (o.value("toMove").toInt() == seat_ && running_) {
            if (wish_.thinkMs == 0) {
                play(o);
            } else {
                // The view is copied for the delay; if several views of one turn are waiting,
                // playedTurn_ lets just one of them move.
                QTimer::singleShot(wish_.thinkMs, this, [this, o] { play(o); });
            }
        }
    } else if (type == "hint") {
        QJsonObject m{{"type", "play"},
                      {"card", o.value("card")},
                      {"take", o.value("take")},
                      {"turn", o.value("turn")}};
        sentTurn_ = o.value("turn").toInt();
        sentAt_ = nowMs();
        ++moves_;
        send(m);
    } else if (type == "handOver") {
        // The score seen at once: the next hand waits for every person's OK.
        send({{"type", "ready"}, {"hand", o.value("hand").toInt()}});
    } else if (type == "error") {
        const QString code = o.value("code").toString();
        // A play that crossed the computer's move for a timed-out turn: the table went on without it.
        if (code == "stale-turn" || code == "not-your-turn" || code == "too-late") {
            ++races_;
        } else {
            ++errors_;
            lastError_ = code;
        }
    }
    // The host starts each match once every person is seated and the last match is over.
    if (hosting_ && !running_ && persons_ == wish_.people && index_ < wish_.matches &&
        startedIndex_ != index_ && (type == "view" || (type == "seats" && viewSeen_))) {
        // Remembers the index asked for, so further frames arriving before the match runs do not
        // send a second start.
        startedIndex_ = index_;
        QJsonObject m{{"type", "start"}};
        // With firstMatch 500, index 0 asks for match 500 and index 1 for 501.
        if (wish_.firstMatch) m.insert("match", wish_.firstMatch + index_);
        send(m);
    }
}

} // namespace ventora::load
