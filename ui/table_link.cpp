/*
 * Carries one seat's traffic over a WebSocket. create() and join() only store a first message and
 * open the socket; onConnected sends that message, or a rejoin when a seat was already held.
 * Incoming text goes through onText to read(), which checks a frame, updates the link's state and
 * returns the events that onText then emits. A "joined" frame stores the seat, code, token and
 * settings; later frames are measured against those settings, and a rejoin sends the first three
 * back. leaving_ separates a close made on purpose from a dropped connection, so it has to be set
 * before the socket is closed.
 */
#include "ui/table_link.h"

#include "game/capture_option.h"
#include "net/protocol_version.h"
#include "rules/house_rules.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <bitset>
#include <cmath>

namespace ventora::ui {

namespace {

using net::ProtocolVersion;
constexpr qsizetype MaxFrameChars = 64 * 1024; // a view is about a kilobyte
constexpr int MaxNameChars = 64;
constexpr int FirstRetryMs = 500;
// The shift in onDisconnected doubles this up to four times, and 500 << 4 is exactly
// LongestRetryMs. Change the two together.
constexpr int LongestRetryMs = 8000;
constexpr int RateRetryMs = 1000; // the server's rate limit has room for a message again by then
constexpr int MaxReadyRetries = 5;

// A whole number in lo..hi, or nothing.
std::optional<int> whole(const QJsonValue& v, int lo, int hi) {
    // Strings and missing fields give nothing, as does a fraction: 2.0 passes, 2.5 and "2" do not.
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined.
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < lo || d > hi) return std::nullopt;
    return static_cast<int>(d);
}

// A list of distinct cards 1..40, at most max of them, or nothing.
std::optional<std::vector<Card>> cards(const QJsonValue& v, int max) {
    // An empty array gives an empty list, which is different from nothing: callers treat the first
    // as "no cards" and the second as a bad frame.
    if (!v.isArray() || v.toArray().size() > max) return std::nullopt;
    std::vector<Card> out;
    for (const QJsonValue& e : v.toArray()) {
        // Each number is compared with those already read, so [3, 7, 3] is refused at its third
        // entry.
        const auto c = whole(e, 1, CardsInDeck);
        if (!c || std::find(out.begin(), out.end(), *c) != out.end()) return std::nullopt;
        out.push_back(static_cast<Card>(*c));
    }
    return out;
}

// Two whole numbers in lo..hi, for the two sides.
std::optional<OneBased<int, 2>> pair(const QJsonValue& v, int lo, int hi) {
    // The size is checked before the two entries are read by index.
    if (!v.isArray() || v.toArray().size() != 2) return std::nullopt;
    const auto a = whole(v.toArray()[0], lo, hi), b = whole(v.toArray()[1], lo, hi);
    if (!a || !b) return std::nullopt;
    // The leading 0 fills the unused place, so that [4, 7] reads as 4 for side 1 and 7 for side 2.
    return OneBased<int, 2>{0, *a, *b};
}

std::optional<client::TableSettings> settingsOf(const QJsonValue& v) {
    if (!v.isObject()) return std::nullopt;
    const QJsonObject o = v.toObject();
    const auto players = whole(o.value("players"), 2, 4);
    const auto target = whole(o.value("target"), 11, 21);
    const auto timeout = whole(o.value("turnTimeout"), 1, 3600);
    // whole() can only give a range, so the values between the permitted ones are ruled out here:
    // a table has 2 or 4 players and plays to 11, 16 or 21.
    if (!players || *players == 3 || !target || (*target != 11 && *target != 16 && *target != 21) || !timeout)
        return std::nullopt;
    client::TableSettings t;
    t.NumPlayers = *players;
    t.PointsToWin = *target;
    // The last details are lenient: any "computer" text but "strong" gives false, and hints count
    // as allowed when the field is missing or not a boolean.
    t.Strong = o.value("computer").toString() == QLatin1String("strong");
    t.HintsAllowed = o.value("hints").toBool(true);
    t.TurnTimeout = *timeout;
    // Rules this window does not know could not be shown right: such a table is not joined.
    const QJsonValue rules = o.value("rules");
    // Missing, null or empty rules leave HouseRules at its default. A value of any other type than
    // text rejects the settings, as does a text that ParseRules refuses for this number of
    // players.
    if (rules.isString() && !rules.toString().isEmpty()) {
        std::string error;
        const auto parsed = ParseRules(rules.toString().left(128).toStdString(), t.NumPlayers, error);
        if (!parsed) return std::nullopt;
        t.HouseRules = *parsed;
    } else if (!rules.isUndefined() && !rules.isNull() && !rules.isString()) {
        return std::nullopt;
    }
    return t;
}

} // namespace

TableLink::TableLink(QObject* parent) : QObject(parent) {
    // One shot for each drop: onDisconnected has to arm the timer again, with the next longer
    // wait.
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, &TableLink::retry);
    connect(&socket_, &QWebSocket::connected, this, &TableLink::onConnected);
    connect(&socket_, &QWebSocket::textMessageReceived, this, &TableLink::onText);
    connect(&socket_, &QWebSocket::disconnected, this, &TableLink::onDisconnected);
}

TableLink::~TableLink() {
    // Set first because abort() can signal the disconnect at once; onDisconnected would otherwise
    // change state, emit signals and arm the timer while the link is being destroyed.
    leaving_ = true;
    socket_.abort();
}

void TableLink::create(const QUrl& url, const QString& name, const client::TableSettings& settings) {
    hello_ = QJsonObject{{"type", "create"},
                         {"name", name},
                         {"players", settings.NumPlayers},
                         {"target", settings.PointsToWin},
                         {"computer", settings.Strong ? "strong" : "classic"},
                         {"hints", settings.HintsAllowed},
                         {"turnTimeout", settings.TurnTimeout}};
    // The key is sent only when there are house rules; settingsOf likewise accepts settings
    // without it.
    if (settings.HouseRules.any())
        hello_.insert("rules", QString::fromStdString(RulesText(settings.HouseRules)));
    open(url);
}

void TableLink::join(const QUrl& url, const QString& code, const QString& name) {
    hello_ = QJsonObject{{"type", "join"}, {"code", code}, {"name", name}};
    open(url);
}

void TableLink::open(const QUrl& url) {
    // Clears what the last table left behind before the socket opens. The state must be Connecting
    // by then, so that a drop before the first "joined" frame is reported as a failure instead of
    // starting rejoins.
    url_ = url;
    leaving_ = false;
    retries_ = 0;
    matchOver_ = false;
    // An old token must not survive: read() accepts a "joined" frame without a token if one is
    // already held, and would keep the former table's.
    token_.clear();
    seat_ = 0;
    lastView_.reset();
    setState(State::Connecting);
    socket_.open(url);
}

void TableLink::start(int matchNumber) {
    send(QJsonObject{{"type", "start"}, {"match", matchNumber}});
}

void TableLink::leave() {
    if (state_ == State::Closed) return;
    // Set before the socket closes, so that onDisconnected does not take this for a lost
    // connection. The timer is stopped too, since the person may leave during the wait for a
    // rejoin.
    leaving_ = true;
    retryTimer_.stop();
    // The message needs an open connection; during a reconnect the link just closes. close() then
    // flushes what is still unsent, which abort() would throw away.
    if (socket_.state() == QAbstractSocket::ConnectedState) send(QJsonObject{{"type", "leave"}});
    socket_.close();
    setState(State::Closed);
}

void TableLink::dropForTest() {
    // leaving_ stays false, so onDisconnected handles this like a real drop.
    socket_.abort();
}

void TableLink::sendPlay(Card card, const std::vector<Card>& take, int turn) {
    QJsonArray cardsTaken;
    // With nothing taken the array is still sent, empty.
    for (Card c : take) cardsTaken.append(c);
    send(QJsonObject{{"type", "play"}, {"card", card}, {"take", cardsTaken}, {"turn", turn}});
}

void TableLink::sendReady(int hand) {
    if (state_ != State::Seated || hand < 1) return;
    // A new OK gets its full number of resends; those are sent by read() directly, without coming
    // through here, so they do not reset the count.
    readyRetries_ = 0;
    send(QJsonObject{{"type", "ready"}, {"hand", hand}});
}

void TableLink::moveSeat(int fromSeat, int toSeat) {
    // Nothing changes locally. The new seating shows once the server's "seats" and "joined" frames
    // arrive.
    if (state_ == State::Seated && host_)
        send(QJsonObject{{"type", "moveSeat"}, {"from", fromSeat}, {"to", toSeat}});
}

void TableLink::send(QJsonObject o) {
    o.insert("v", ProtocolVersion);
    // Kept so that read() can tell, when a rate-limit error comes, whether the latest message was
    // an OK. Every send replaces it.
    lastSent_ = o;
    socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

void TableLink::onConnected() {
    // The state stays Reconnecting after a rejoin is sent; only the "joined" answer makes it
    // Seated again.
    if (state_ == State::Reconnecting && !token_.isEmpty())
        send(QJsonObject{{"type", "rejoin"}, {"code", code_}, {"seat", seat_}, {"token", token_}});
    else
        send(hello_);
}

void TableLink::onDisconnected() {
    if (leaving_ || state_ == State::Closed) return;
    // No seat is held yet, so there is nothing to rejoin. The state is Closed before failed() goes
    // out, so its handlers see the link as closed.
    if (state_ == State::Connecting) {
        errorText_ = socket_.errorString();
        setState(State::Closed);
        emit failed(Failure::Unreachable);
        return;
    }
    if (matchOver_) {
        setState(State::Closed);
        return;
    }
    // The waits run 500, 1000, 2000, 4000 and then 8000 ms, for retries_ from 0 to 4. The cap on
    // the shift also keeps it from overflowing when the count goes on growing.
    setState(State::Reconnecting);
    // Backing off: half a second, then twice as long after every failed try, up to eight seconds.
    retryTimer_.start(std::min(LongestRetryMs, FirstRetryMs << std::min(retries_, 4)));
    // Reset by a "joined" frame, not by the socket opening: a server that accepts the connection
    // and drops it before answering still gets longer waits.
    ++retries_;
}

void TableLink::retry() {
    // The link may have been left or closed while the timer ran.
    if (leaving_ || state_ != State::Reconnecting) return;
    socket_.open(url_);
}

void TableLink::setState(State s) {
    // Setting the same state again is silent. Otherwise the new state is stored before the signal,
    // so handlers calling state() get it.
    if (state_ == s) return;
    state_ = s;
    emit stateChanged(s);
}

void TableLink::onText(const QString& text) {
    // Measured before parsing, so an oversized frame costs no JSON work. It is dropped and the
    // connection stays open.
    if (text.size() > MaxFrameChars) return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Also catches text that is not JSON, for which fromJson gives a null document.
    if (!doc.isObject()) return;
    // The link's members are already updated when these go out, and signals such as joined() and
    // seatsChanged() were emitted inside read(), ahead of the events.
    for (const client::TableEvent& e : read(doc.object())) emit event(e);
}

std::vector<client::TableEvent> TableLink::read(const QJsonObject& o) {
    std::vector<client::TableEvent> out;
    const QString type = o.value("type").toString();
    // A missing or non-numeric "v" gives nothing, which is unequal to ProtocolVersion and so
    // counts as another version. While joining this ends the attempt; later the frame is merely
    // dropped.
    if (whole(o.value("v"), 0, 1 << 20) != ProtocolVersion) {
        // A server of another version: nothing it says can be read safely.
        if (state_ == State::Connecting) {
            leaving_ = true;
            socket_.close();
            setState(State::Closed);
            emit failed(Failure::Version);
        }
        return out;
    }
    const int n = settings_.NumPlayers;
    // Every place in a hand is bounded by the table's deal, never by what the frame claims.
    const int handCards = client::ShapeOf(settings_).CardsPerDeal;
    if (type == QLatin1String("joined")) {
        const auto seat = whole(o.value("seat"), 1, 4);
        const auto settings = settingsOf(o.value("settings"));
        const QString code = o.value("code").toString();
        // The seat is held against the settings in this same frame, not the stored ones: seat 3 at
        // a table of two is dropped.
        if (!seat || !settings || *seat > settings->NumPlayers || code.isEmpty() || code.size() > 32)
            return out;
        const QString token = o.value("token").toString();
        // A frame may leave the token out, and the one held is kept. With none at all the frame is
        // refused, as the link could not rejoin after a drop.
        if (!token.isEmpty()) token_ = token.left(64);
        if (token_.isEmpty()) return out;
        // Told again when the host moves this person to another seat: the token goes with him.
        if (seat_ != *seat) lastView_.reset();
        seat_ = *seat;
        settings_ = *settings;
        code_ = code;
        host_ = o.value("host").toBool();
        retries_ = 0;
        // Silent when already Seated, as after a move to another seat; joined() is emitted in
        // either case.
        setState(State::Seated);
        emit joined();
    } else if (type == QLatin1String("seats")) {
        const QJsonArray list = o.value("seats").toArray();
        if (list.size() > 4) return out;
        // Built afresh, so a seat the list leaves out becomes empty. One bad entry drops the whole
        // frame and the old seating stays.
        std::array<client::SeatInfo, 5> seats{};
        for (const QJsonValue& v : list) {
            const QJsonObject s = v.toObject();
            const auto seat = whole(s.value("seat"), 1, n);
            if (!seat) return out;
            client::SeatInfo& info = seats[*seat];
            info.Person = s.value("person").toBool();
            info.Connected = s.value("connected").toBool();
            info.Name = s.value("name").toString().left(MaxNameChars).toStdString();
        }
        seats_ = seats;
        emit seatsChanged();
        // Names and connections are part of a view, so the last one is sent out again with the new
        // seating. A change of seat discards it first, because it holds the old seat's hand.
        if (lastView_) {
            lastView_->Seats = seats_;
            out.emplace_back(*lastView_);
        }
    } else if (type == QLatin1String("view")) {
        if (auto v = readView(o)) {
            lastView_ = *v;
            out.emplace_back(*v);
        }
    } else if (type == QLatin1String("played")) {
        const auto seat = whole(o.value("seat"), 1, n);
        const auto card = whole(o.value("card"), 1, CardsInDeck);
        const auto took = cards(o.value("took"), MaxTakenCards);
        const auto pos = whole(o.value("pos"), 1, handCards);
        if (!seat || !card || !took || !pos) return out;
        client::PlayShown p;
        p.Seat = *seat;
        p.HandPos = *pos;
        p.CardNo = static_cast<Card>(*card);
        p.Took = *took;
        // A sweep claimed for a play that took nothing is ignored.
        p.Sweep = o.value("sweep").toBool() && !took->empty();
        out.emplace_back(p);
    } else if (type == QLatin1String("handOver")) {
        const auto hand = whole(o.value("hand"), 1, 1000);
        const auto points = pair(o.value("points"), 0, 100), totals = pair(o.value("totals"), 0, 10000);
        const auto cardsTaken = pair(o.value("cards"), 0, CardsInDeck), coins = pair(o.value("coins"), 0, 10);
        const auto primiera = pair(o.value("primiera"), 0, 100), sweeps = pair(o.value("sweeps"), 0, 40);
        if (!hand || !points || !totals || !cardsTaken || !coins || !primiera || !sweeps) return out;
        client::HandScored h;
        h.Score.Hand = *hand;
        h.Score.Points = *points;
        h.Score.Totals = *totals;
        h.Score.Cards = *cardsTaken;
        h.Score.Coins = *coins;
        h.Score.Sweeps = *sweeps;
        // Only the totals come over the wire; the rest of PrimieraOf stays as constructed.
        for (int side = 1; side <= 2; ++side) h.Score.PrimieraOf[side].Total = (*primiera)[side];
        // The house rules' lines, when the table counts them.
        if (settings_.HouseRules.KingOfCoins) {
            // Once the settings have this rule its line is required, and a frame without it is
            // dropped whole. The same holds for Napola below.
            const auto king = pair(o.value("kingOfCoins"), 0, 1);
            if (!king) return out;
            h.Score.KingOfCoinsPoint = *king;
        }
        if (settings_.HouseRules.Napola) {
            const auto napola = pair(o.value("napola"), 0, 10);
            if (!napola) return out;
            h.Score.NapolaPoints = *napola;
        }
        out.emplace_back(h);
    } else if (type == QLatin1String("clock")) {
        const auto turn = whole(o.value("turn"), 0, 1 << 24);
        const auto seat = whole(o.value("seat"), 1, n);
        // An hour at most, matching the 3600 seconds settingsOf allows for a turn.
        const auto ms = whole(o.value("ms"), 0, 3600 * 1000);
        if (!turn || !seat || !ms) return out;
        // The local time of arrival is stored beside the server's figure, so elapsed time can be
        // measured without comparing the two computers' clocks.
        out.emplace_back(client::ClockShown{*turn, *seat, *ms, client::SteadyMs()});
    } else if (type == QLatin1String("nextHand")) {
        const auto hand = whole(o.value("hand"), 1, 1000);
        const QJsonValue waiting = o.value("waiting");
        if (!hand || !waiting.isArray() || waiting.toArray().size() > n) return out;
        client::WaitingFor w{*hand, {}};
        for (const QJsonValue& v : waiting.toArray()) {
            const auto seat = whole(v, 1, n);
            // A seat listed twice drops the frame; an empty list is accepted.
            if (!seat || std::find(w.Seats.begin(), w.Seats.end(), *seat) != w.Seats.end()) return out;
            w.Seats.push_back(*seat);
        }
        out.emplace_back(w);
    } else if (type == QLatin1String("matchOver")) {
        if (const auto result = whole(o.value("result"), 1, 2)) {
            // From here a dropped connection closes the link instead of starting rejoins.
            matchOver_ = true;
            out.emplace_back(client::MatchEnded{*result});
        }
    } else if (type == QLatin1String("error")) {
        const QString code = o.value("code").toString().left(32);
        errorText_ = o.value("message").toString().left(200);
        // While joining, any error ends the attempt. leaving_ is set before the close, so that
        // onDisconnected does not report a second failure as Unreachable.
        if (state_ == State::Connecting) {
            leaving_ = true;
            socket_.close();
            setState(State::Closed);
            emit failed(code == QLatin1String("no-table") ? Failure::WrongCode
                        : code == QLatin1String("table-full") || code == QLatin1String("seat-taken")
                            ? Failure::TableFull
                        : code == QLatin1String("version") ? Failure::Version
                                                           : Failure::Other);
        } else if (code == QLatin1String("bad-token") || code == QLatin1String("seat-taken-over")) {
            // The seat is no longer this window's.
            leaving_ = true;
            // Treated as a drop, this close would lead to rejoins with the same token the server
            // has just turned down.
            socket_.close();
            setState(State::Closed);
            emit closedByServer();
        } else if (code == QLatin1String("rate-limit") && lastSent_.value("type") == QLatin1String("ready") &&
                   readyRetries_ < MaxReadyRetries) {
            // The OK has no button to press again: it is sent again once the limit has room.
            ++readyRetries_;
            // Copied because another send may replace lastSent_ within the second. Five resends
            // are made at most; a sixth refusal in a row reaches the person as a notice.
            const QJsonObject ready = lastSent_;
            QTimer::singleShot(RateRetryMs, this, [this, ready] {
                if (state_ == State::Seated) send(ready);
            });
        } else {
            out.emplace_back(client::Notice{errorText_.toStdString(), code.toStdString()});
        }
    } else if (type == QLatin1String("closed")) {
        leaving_ = true;
        socket_.close();
        setState(State::Closed);
        emit closedByServer();
    }
    return out;
}

bool TableLink::readDeal(const QJsonObject& o, client::SeatView& v) const {
    // Absent from a server that does not send them: the window then keeps the plays it was shown.
    if (!o.contains("dealTable") && !o.contains("dealPlays")) return true;
    // With only one of the two fields present the frame is bad: a missing list gives nothing here
    // or fails the array test below.
    const auto dealTable = cards(o.value("dealTable"), CardsInDeck);
    const QJsonValue plays = o.value("dealPlays");
    // A deal's plays: each seat plays the cards it was dealt, and no more.
    const int dealt = client::ShapeOf(settings_).CardsPerDeal;
    if (!dealTable || !plays.isArray() || plays.toArray().size() > dealt * settings_.NumPlayers) return false;
    v.DealTable = *dealTable;
    for (const QJsonValue& e : plays.toArray()) {
        const QJsonObject d = e.toObject();
        const auto seat = whole(d.value("seat"), 1, settings_.NumPlayers);
        const auto pos = whole(d.value("pos"), 1, dealt);
        const auto card = whole(d.value("card"), 1, CardsInDeck);
        // toArray() turns a missing "slots" into an empty array, so isArray() is tested as well;
        // otherwise the play would pass as one that took nothing.
        const QJsonArray taken = d.value("slots").toArray();
        if (!seat || !pos || !card || !d.value("slots").isArray() || taken.size() > MaxTakenCards)
            return false;
        DealPlay play{static_cast<std::uint8_t>(*seat),
                      static_cast<std::uint8_t>(*pos),
                      static_cast<Card>(*card),
                      static_cast<std::uint8_t>(taken.size()),
                      {}};
        // Each slot must be above the one before, which rules out duplicates too: [2, 5] passes,
        // while [5, 2] fails because its second entry must be at least 6.
        int last = 0;
        for (qsizetype k = 0; k < taken.size(); ++k) {
            const auto slot = whole(taken[k], last + 1, MaxTableSlots); // ascending
            if (!slot) return false;
            play.TookSlots[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*slot);
            last = *slot;
        }
        v.DealPlays.push_back(play);
    }
    return true;
}

std::optional<client::SeatView> TableLink::readView(const QJsonObject& o) {
    const int n = settings_.NumPlayers;
    const DealShape shape = client::ShapeOf(settings_);
    client::SeatView v;
    const auto seat = whole(o.value("seat"), 1, n);
    const auto toMove = whole(o.value("toMove"), 0, n);
    // One past the last deal once a match is over.
    const auto deal = whole(o.value("deal"), 0, shape.DealsPerHand + 1);
    const auto hand = cards(o.value("hand"), shape.CardsPerDeal);
    const auto table = cards(o.value("table"), CardsInDeck);
    const auto sweeps = pair(o.value("sweeps"), 0, 40), points = pair(o.value("points"), 0, 10000);
    const auto lastTaker = whole(o.value("lastTaker"), 0, 2);
    const auto match = whole(o.value("match"), 0, 99999);
    const auto handNo = whole(o.value("handNumber"), 0, 100000);
    const auto turn = whole(o.value("turn"), 0, 1 << 24);
    // Fields that are missing or not arrays become empty arrays here, and the size checks below
    // reject them.
    const QJsonArray counts = o.value("handCounts").toArray();
    const QJsonArray captured = o.value("captured").toArray();
    // The view must be for the seat this link holds, so one still addressed to a former seat is
    // dropped. "handNumber" is not tested: without it HandsPlayed is 0.
    if (!seat || *seat != seat_ || !toMove || !deal || !hand || !table || !sweeps || !points || !lastTaker ||
        !match || !turn || counts.size() != n || captured.size() != 2)
        return std::nullopt;
    for (int q = 1; q <= n; ++q) {
        // The frame's lists start at 0, seats and sides at 1.
        const auto c = whole(counts[q - 1], 0, shape.CardsPerDeal);
        if (!c) return std::nullopt;
        v.HandCounts[q] = *c;
    }
    for (int side = 1; side <= 2; ++side) {
        const auto pile = cards(captured[side - 1], CardsInDeck);
        if (!pile) return std::nullopt;
        v.Captured[side] = *pile;
    }
    // The own hand is sent both as cards and as a count, and the two must agree: three cards with
    // a count of 2 drop the view.
    if (static_cast<int>(hand->size()) != v.HandCounts[*seat]) return std::nullopt;
    if (!readDeal(o, v)) return std::nullopt;
    // The seat's own cards are nowhere else, and no card is in both piles. (The table's last cards are
    // in a pile too once the match is over: they went to the last taker.)
    std::bitset<CardsInDeck + 1> inHand, inPile;
    // Card numbers index the bits directly, which is why the sets have one place more than the
    // deck; cards() has already kept the numbers within 1 to 40.
    for (Card c : *hand) inHand[c] = true;
    for (Card c : *table)
        if (inHand[c]) return std::nullopt;
    for (int side = 1; side <= 2; ++side)
        for (Card c : v.Captured[side]) {
            if (inHand[c] || inPile[c]) return std::nullopt;
            inPile[c] = true;
        }
    v.Seat = *seat;
    v.Settings = settings_;
    v.Seats = seats_;
    v.MatchNumber = *match;
    // "betweenHands" matters only while a match runs. Otherwise the match number decides: 0 means
    // none has been played yet, so the table is waiting.
    v.Phase = o.value("running").toBool() ? (o.value("betweenHands").toBool() ? client::TablePhase::HandOver
                                                                              : client::TablePhase::Playing)
              : *match != 0               ? client::TablePhase::MatchOver
                                          : client::TablePhase::Waiting;
    v.MatchPoints = *points;
    // The hand being played is counted from 1; between matches it is the number played.
    v.HandsPlayed = handNo ? std::max(0, *handNo - (v.Phase == client::TablePhase::Playing ? 1 : 0)) : 0;
    // The frame counts deals from 1 and the view from 0. With six deals to a hand, 3 becomes 2,
    // the 7 sent after the match becomes 5, and 0 stays 0.
    v.DealNo = std::clamp(*deal - 1, 0, shape.DealsPerHand - 1);
    v.Hand = *hand;
    v.Table = *table;
    v.SweepCount = *sweeps;
    v.LastTakerSide = *lastTaker;
    // Outside play nobody is to move, whatever the frame says.
    v.ToMove = v.Phase == client::TablePhase::Playing ? *toMove : 0;
    v.Turn = *turn;
    // Comes last, when the fields read from the frame are all in place.
    client::CompleteView(v);
    return v;
}

} // namespace ventora::ui
