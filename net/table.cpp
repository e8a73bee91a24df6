/*
 * Keeps one table's seats and match, changed by JSON events. checkPlay turns a requested card and
 * the cards it should take into a Move without changing anything; apply checks an event and
 * carries it out, so the same events in the same order rebuild the same table. While a play or a
 * hand's end is worked out, the listener methods write the log and send frames through out_, which
 * is set only during apply. Capture options are listed again after each deal and each play that
 * leaves the hand going, since a move's option number points into that list.
 */
#include "net/table.h"

#include "ai/strong_player.h"
#include "net/seat_view.h"
#include "rules/capture_options.h"
#include "rules/player_view.h"
#include "rules/playout.h"
#include "rules/plays.h"

#include <QJsonArray>

#include <algorithm>

namespace ventora::net {

namespace {

QJsonArray pair(const OneBased<int, 2>& v) {
    return QJsonArray{v[1], v[2]};
}

// Text for the log lines, which are put together by hand: 11 and 8 give "[11,8]".
std::string pairText(long long a, long long b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

// Looks the move up among the legal moves of the seat's own view, so an option number that does
// not exist is simply not found.
bool isLegal(const GameState& s, int seat, Move m) {
    const std::vector<Move> legal = LegalMoves(PlayerView::of(s, seat));
    return std::find(legal.begin(), legal.end(), m) != legal.end();
}

} // namespace

// Seed 0 is only a starting value: startMatch reseeds the generator before a card is dealt.
Table::Table(QString code, TableSettings settings, bool keepLog, int host)
    : code_(std::move(code)), settings_(std::move(settings)), s_(std::make_unique<SeededRandom>(0)),
      host_(host), keepLog_(keepLog) {
    SetNumPlayers(s_, settings_.players);
    s_.PointsToWin = settings_.target;
    s_.HouseRules = settings_.rules;
}

int Table::personCount() const {
    int n = 0;
    for (int q = 1; q <= seatCount(); ++q) n += seats_[q].person;
    return n;
}

// A missing or mistyped field reads as 0 or empty text, so an event without a seat has seat 0,
// which seatInRange turns down.
bool Table::apply(const QJsonObject& event, TableOutput* out) {
    const QString kind = event.value("e").toString();
    const int seat = event.value("seat").toInt();
    const bool seatInRange = seat >= 1 && seat <= seatCount();
    out_ = out;
    bool ok = false;
    if (kind == "seat") {
        const QString name = event.value("name").toString();
        const QByteArray digest = event.value("token").toString().toLatin1();
        // The range check comes first because seats_ is indexed right after it. No match state is
        // asked for, so a person can take over a computer's seat in the middle of a match. A
        // SHA-256 digest in hex has 64 characters.
        ok = seatInRange && !seats_[seat].person && !name.isEmpty() && digest.size() == 64;
        if (ok) seats_[seat] = Seat{true, name, digest};
    } else if (kind == "leave") {
        ok = seatInRange && seats_[seat].person;
        // Only the occupant changes: the hand stays in s_ under the same seat number, and play
        // goes on from there.
        if (ok) seats_[seat] = Seat{};
    } else if (kind == "start") {
        const int number = event.value("match").toInt();
        // running_ stays true between hands, so a new match cannot start until the last one is
        // decided.
        ok = !running_ && number >= 1 && number <= 99999;
        if (ok) startMatch(number);
    } else if (kind == "next") {
        ok = betweenHands();
        if (ok) nextHand();
    } else if (kind == "move") {
        const int from = event.value("from").toInt(), to = event.value("to").toInt();
        ok = !running_ && from >= 1 && from <= seatCount() && to >= 1 && to <= seatCount() && from != to &&
             seats_[from].person;
        if (ok) {
            // The whole Seat moves, token digest included, so a person's token goes with him. The
            // host's number follows: with the host in seat 3, a move from 1 to 3 puts him in seat
            // 1.
            std::swap(seats_[from], seats_[to]);
            if (host_ == from)
                host_ = to;
            else if (host_ == to)
                host_ = from;
        }
    } else if (kind == "play") {
        // A journal of a server that dealt the next hand at once has no "next" before the hand's first
        // play.
        if (betweenHands()) nextHand();
        // The position is checked before it indexes the hand. The journalled card must also be the
        // one lying there, so a replay whose deal differs from the journal stops here instead of
        // playing another card.
        const Move m{event.value("pos").toInt(), event.value("option").toInt()};
        ok = running_ && seat == seatToMove() && m.HandPos >= 1 && m.HandPos <= s_.CardsInHand &&
             s_.Hands[seat][m.HandPos] == event.value("card").toInt() && isLegal(s_, seat, m);
        if (ok) play(seat, m);
    }
    out_ = nullptr;
    return ok;
}

// Reads the state only; move is written just when nullopt is returned. The tests run from the
// general to the particular, so the first error found is the one reported. A negative turn skips
// the stale-turn test.
std::optional<ProtocolError> Table::checkPlay(int seat, Card card, const std::vector<Card>& take, int turn,
                                              Move& move) const {
    if (!running_) return ProtocolError{"no-match", "no match is being played at this table", {}};
    if (betweenHands_) return ProtocolError{"not-your-turn", "the next hand has not been dealt yet", {}};
    if (seat != seatToMove()) return ProtocolError{"not-your-turn", "it is not this seat's turn", {}};
    if (turn >= 0 && turn != turn_)
        return ProtocolError{"stale-turn", "that play answers an earlier turn", "turn"};
    int pos = 0;
    for (int i = 1; i <= s_.CardsInHand; ++i)
        if (s_.Hands[seat][i] == card) pos = i;
    if (pos == 0) return ProtocolError{"card-not-in-hand", "that card is not in this seat's hand", "card"};
    // Both lists are sorted before they are compared, so the order of the cards does not matter: a
    // request for 7 and 3 matches an option whose slots hold 3 and 7. A card listed twice does not
    // match an option that takes it once.
    std::vector<Card> wanted = take;
    std::sort(wanted.begin(), wanted.end());
    bool canCapture = false;
    for (const Move& m : LegalMoves(PlayerView::of(s_, seat))) {
        if (m.HandPos != pos) continue;
        // For a move that captures nothing this stays empty, and so equals a request without cards
        // to take.
        std::vector<Card> taken;
        if (m.captures()) {
            canCapture = true;
            const TCaptureOption& o = s_.CaptureOptions[m.OptionIdx];
            o.forEachSlot([&](int slot) { taken.push_back(s_.TableCards[slot]); });
        }
        std::sort(taken.begin(), taken.end());
        if (taken == wanted) {
            move = m;
            return std::nullopt;
        }
    }
    // An empty request that matched nothing means the card has no move that just lays it down.
    if (wanted.empty()) return ProtocolError{"must-capture", "that card can capture, so it must", "take"};
    return ProtocolError{canCapture ? "illegal-capture" : "cannot-capture",
                         canCapture ? "that card cannot take those table cards"
                                    : "that card captures nothing: send it with no \"take\"",
                         "take"};
}

void Table::startMatch(int number) {
    // As the window deals a numbered match: the generator seeded with the number just before the
    // match's first draw, then one stream hand after hand.
    s_.Random.reseed(static_cast<std::uint64_t>(number));
    running_ = true;
    betweenHands_ = false;
    // The index counts this table's matches from 1, while the number picks the deck, so the same
    // number may come up again under another index.
    ++matchIndex_;
    matchNumber_ = number;
    turn_ = 0;
    BeginMatch(s_);
    BeginHand(s_);
    DealHands(s_);
    FindCaptureOptions(s_, PlayerToMove(s_));
    // Sent before the views, so each person learns of the new match before seeing its first hand.
    toPersons(Frame(QJsonObject{{"type", "started"}, {"match", number}, {"index", matchIndex_}}));
    sendViews();
}

// turn_ and playPos_ are set before PlayMove because onPlay puts both into the `played` frame.
// When PlayMove returns false the hand is over and is scored at once. A tied match stays running
// and waits for another hand.
void Table::play(int seat, Move m) {
    ++turn_;
    playPos_ = m.HandPos;
    if (!PlayMove(s_, seat, m, this)) {
        EndHand(s_, this);
        if (s_.MatchResult != MatchWonBySide1 && s_.MatchResult != MatchWonBySide2)
            betweenHands_ = true;
        else
            running_ = false;
        // The flags above must be settled first, since viewFrame reads them.
        sendViews();
        return;
    }
    FindCaptureOptions(s_, PlayerToMove(s_));
    sendViews();
}

// The generator is not reseeded: the deal continues the match's stream, so it depends on all that
// was drawn before.
void Table::nextHand() {
    betweenHands_ = false;
    BeginHand(s_);
    DealHands(s_);
    FindCaptureOptions(s_, PlayerToMove(s_));
    sendViews();
}

QByteArray Table::viewFrame(int seat) const {
    const GameState seen = SeatState(s_, seat);
    QJsonObject o = SeatViewJson(PlayerView::of(seen, seat));
    o.insert("match", matchNumber_);
    // The hand being played, or between hands and matches the number of hands played.
    o.insert("handNumber", s_.HandsPlayed + (running_ && !betweenHands_ ? 1 : 0));
    o.insert("turn", turn_);
    o.insert("running", running_);
    o.insert("betweenHands", betweenHands());
    if (betweenHands()) {
        // What lay on the table went to the last taker's pile with the hand's end; no deal runs.
        o.insert("table", QJsonArray{});
        o.insert("dealTable", QJsonArray{});
        o.insert("dealPlays", QJsonArray{});
    }
    o.insert("index", matchIndex_);
    return Frame(o);
}

void Table::toPersons(const QByteArray& frame) {
    if (!out_) return;
    for (int q = 1; q <= seatCount(); ++q)
        if (seats_[q].person) out_->send(q, frame);
}

// Each person gets a frame of his own, built from his seat's view; one shared frame would show
// everyone the same hand. In a replay no frame is built at all.
void Table::sendViews() {
    if (!out_) return;
    for (int q = 1; q <= seatCount(); ++q)
        if (seats_[q].person) out_->send(q, viewFrame(q));
}

// Runs inside PlayMove, so the `played` frame goes out before the views that show its result.
void Table::onPlay(const PlayRecord& play) {
    QJsonArray took;
    std::string tookText;
    for (int i = 0; i < play.tookCount; ++i) {
        took.append(play.took[i]);
        if (i > 0) tookText += ',';
        tookText += std::to_string(play.took[i]);
    }
    if (keepLog_)
        log_ += "{\"type\":\"play\",\"match\":" + std::to_string(matchIndex_) +
                ",\"hand\":" + std::to_string(s_.HandsPlayed + 1) +
                ",\"deal\":" + std::to_string(s_.DealNo + 1) + ",\"player\":" + std::to_string(play.player) +
                ",\"card\":" + std::to_string(play.card) + ",\"took\":[" + tookText +
                "],\"sweep\":" + (play.sweep ? "true" : "false") + "}\n";
    toPersons(Frame(QJsonObject{{"type", "played"},
                                {"seat", play.player},
                                {"pos", playPos_},
                                {"card", play.card},
                                {"took", took},
                                {"sweep", play.sweep},
                                {"turn", turn_}}));
}

// The log line is spelled out as text because a QJsonObject would write its keys in alphabetical
// order. The house-rule points appear in the log and in the frame only when their rule is on.
void Table::onHandScored(const HandScore& h) {
    if (keepLog_)
        log_ +=
            "{\"type\":\"hand\",\"match\":" + std::to_string(matchIndex_) +
            ",\"hand\":" + std::to_string(h.Hand) + ",\"points\":" + pairText(h.Points[1], h.Points[2]) +
            ",\"totals\":" + pairText(h.Totals[1], h.Totals[2]) +
            ",\"cards\":" + pairText(h.Cards[1], h.Cards[2]) +
            ",\"coins\":" + pairText(h.Coins[1], h.Coins[2]) +
            ",\"primiera\":" + pairText(h.PrimieraOf[1].Total, h.PrimieraOf[2].Total) +
            ",\"sweeps\":" + pairText(h.Sweeps[1], h.Sweeps[2]) +
            (settings_.rules.KingOfCoins
                 ? ",\"king_of_coins\":" + pairText(h.KingOfCoinsPoint[1], h.KingOfCoinsPoint[2])
                 : "") +
            (settings_.rules.Napola ? ",\"napola\":" + pairText(h.NapolaPoints[1], h.NapolaPoints[2]) : "") +
            "}\n";
    QJsonObject o{{"type", "handOver"},
                  {"hand", h.Hand},
                  {"points", pair(h.Points)},
                  {"totals", pair(h.Totals)},
                  {"cards", pair(h.Cards)},
                  {"coins", pair(h.Coins)},
                  {"primiera", QJsonArray{h.PrimieraOf[1].Total, h.PrimieraOf[2].Total}},
                  {"sweeps", pair(h.Sweeps)}};
    if (settings_.rules.KingOfCoins) o.insert("kingOfCoins", pair(h.KingOfCoinsPoint));
    if (settings_.rules.Napola) o.insert("napola", pair(h.NapolaPoints));
    toPersons(Frame(o));
}

void Table::onMatchResult(const MatchRecord& r) {
    if (r.Result == MatchTied) return; // the match goes on until one side is ahead
    if (keepLog_)
        log_ += "{\"type\":\"match\",\"match\":" + std::to_string(matchIndex_) +
                ",\"result\":" + std::to_string(r.Result) + ",\"hands\":" + std::to_string(r.Hands) + "}\n";
    toPersons(Frame(QJsonObject{{"type", "matchOver"},
                                {"match", matchNumber_},
                                {"result", r.Result},
                                {"hands", r.Hands},
                                {"totals", pair(r.Totals)}}));
}

} // namespace ventora::net
