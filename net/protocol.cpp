/*
 * Turns one client frame into a checked ClientMessage or a ProtocolError, and builds the JSON that
 * goes out or into the journal. ParseClientMessage checks in a fixed order: size, JSON, object,
 * version, type, unknown fields, then the values, so a client of another version hears about that
 * before any complaint about its fields. A Reader keeps the first error and turns later reads into
 * neutral values, which lets ReadFields run on without testing each read. A new field needs both
 * an entry in Types() and a read in ReadFields.
 */
#include "net/protocol.h"

#include "game/capture_option.h"
#include "net/table_code.h"
#include "rules/house_rules.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace ventora::net {

// fromJson and ReadFields compare with these same words. Changing one here alone would make a
// stored strong player read back as classic.
const char* ComputerKindName(ComputerKind k) {
    return k == ComputerKind::Strong ? "strong" : "classic";
}

// The keys must match those fromJson reads, and the text from RulesText must be one that
// ParseRules takes, or a stored table cannot be read back.
QJsonObject TableSettings::toJson() const {
    return QJsonObject{{"players", players},
                       {"target", target},
                       {"computer", ComputerKindName(computer)},
                       {"hints", hints},
                       {"turnTimeout", turnTimeoutSeconds},
                       {"rules", QString::fromStdString(RulesText(rules))}};
}

// Reads leniently where ReadFields is strict: an unknown computer name becomes classic and missing
// hints become false, not the struct's default of true. Only the numbers and the rules can make it
// return nullopt.
std::optional<TableSettings> TableSettings::fromJson(const QJsonObject& o) {
    TableSettings t;
    t.players = o.value("players").toInt();
    t.target = o.value("target").toInt();
    t.computer = o.value("computer").toString() == "strong" ? ComputerKind::Strong : ComputerKind::Classic;
    t.hints = o.value("hints").toBool();
    t.turnTimeoutSeconds = o.value("turnTimeout").toInt();
    // toInt() gives 0 for a missing or non-numeric value, and 0 lies outside all three ranges, so
    // such settings are refused here too.
    if ((t.players != 2 && t.players != 4) || (t.target != 11 && t.target != 16 && t.target != 21) ||
        t.turnTimeoutSeconds < MinTurnTimeoutSeconds || t.turnTimeoutSeconds > MaxTurnTimeoutSeconds)
        return std::nullopt;
    // A table journalled before it had house rules has null here: none.
    if (const QJsonValue rules = o.value("rules"); rules.isString() && !rules.toString().isEmpty()) {
        std::string error;
        // Needs t.players, so it comes after the check above. Rules that do not parse refuse the
        // whole settings, so the table is not resumed under different rules.
        const auto parsed = ParseRules(rules.toString().toStdString(), t.players, error);
        if (!parsed) return std::nullopt;
        t.rules = *parsed;
    }
    return t;
}

// Takes the object by value, so the caller's copy stays as it was. insert() replaces a "v" that is
// already there.
QByteArray Frame(QJsonObject o) {
    o.insert("v", ProtocolVersion);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// "field" is left out when no single field is at fault. A version error also carries the number
// itself, so a program need not read it out of the sentence.
QByteArray ErrorFrame(const ProtocolError& e) {
    QJsonObject o{{"type", "error"}, {"code", e.code}, {"message", e.message}};
    if (!e.field.isEmpty()) o.insert("field", e.field);
    if (e.code == "version") o.insert("supported", ProtocolVersion);
    return Frame(o);
}

// Works on code points, not UTF-16 units, so a character outside the basic plane counts as one and
// is never cut in half. A space is only remembered when met and written once another character
// follows, which trims both ends and joins runs: "  Ann   Lee " becomes "Ann Lee".
QString CleanDisplayName(const QString& raw) {
    QString out;
    bool space = false;
    const QList<uint> points = raw.toUcs4();
    int kept = 0;
    for (const uint u : points) {
        const char32_t c = static_cast<char32_t>(u);
        const QChar::Category cat = QChar::category(c);
        // Controls, bidirectional and other format marks, private and unassigned code points, and line
        // breaks would let a name rearrange or hide what is shown around it.
        if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Other_PrivateUse ||
            cat == QChar::Other_NotAssigned || cat == QChar::Other_Surrogate ||
            cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph)
            continue;
        // Tabs and newlines do not get this far: they are controls, dropped above, so "a\tb"
        // becomes "ab".
        if (QChar::isSpace(c)) {
            space = !out.isEmpty();
            continue;
        }
        if (kept == MaxNameChars) break;
        if (space) {
            // With 23 characters kept, the space would take the last place and leave none for the
            // character after it, so the name ends here without a trailing space.
            if (kept + 1 == MaxNameChars) break;
            out += QLatin1Char(' ');
            ++kept;
            space = false;
        }
        // One code point may add two QChars, which is why kept is counted apart from out.size().
        out += QString::fromUcs4(&c, 1);
        ++kept;
    }
    return out;
}

namespace {

// Refers to the message without copying it, so the QJsonObject must outlive the reader.
struct Reader {
    const QJsonObject& o;
    std::optional<ProtocolError> error;

    bool failed() const { return error.has_value(); }
    // A later failure never replaces the first, so the client is told of the earliest fault in
    // reading order.
    void fail(const QString& code, const QString& field, const QString& message) {
        if (!error) error = ProtocolError{code, message, field};
    }
    bool has(const char* key) const { return o.contains(QLatin1String(key)); }

    // Only an absent key takes the fallback; an explicit null is a bad field. The fallback is not
    // held to lo and hi, so a caller can pass a value such as -1 that no client can send.
    int integer(const char* key, int lo, int hi, std::optional<int> fallback = std::nullopt) {
        if (failed()) return 0;
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (fallback) return *fallback;
            fail("missing-field", key, QStringLiteral("the message needs the field \"%1\"").arg(key));
            return 0;
        }
        // JSON numbers are doubles: 3.0 passes and 3.5 does not. The range is checked before the
        // cast, since converting a double that does not fit an int is undefined.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < lo || d > hi) {
            fail("bad-field", key,
                 QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(key).arg(lo).arg(hi));
            return 0;
        }
        return static_cast<int>(d);
    }
    // Has no fallback, so an optional string must be guarded with has(). The length is counted in
    // UTF-16 units.
    QString string(const char* key, int maxChars) {
        if (failed()) return {};
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            fail("missing-field", key, QStringLiteral("the message needs the field \"%1\"").arg(key));
            return {};
        }
        if (!v.isString() || v.toString().size() > maxChars) {
            fail("bad-field", key,
                 QStringLiteral("\"%1\" must be a string of at most %2 characters").arg(key).arg(maxChars));
            return {};
        }
        return v.toString();
    }
    // After an earlier error this gives false, not the fallback.
    bool boolean(const char* key, bool fallback) {
        if (failed()) return false;
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (!v.isBool()) fail("bad-field", key, QStringLiteral("\"%1\" must be true or false").arg(key));
        return v.toBool();
    }
    // The raw limit is four times the final one, 96 units, so that spaces and marks which cleaning
    // removes do not get a name refused. A longer clean name is cut, not refused.
    QString name() {
        const QString raw = string("name", 4 * MaxNameChars);
        if (failed()) return {};
        const QString clean = CleanDisplayName(raw);
        if (clean.isEmpty()) fail("bad-field", "name", "the name has no printable character");
        return clean;
    }
    QString code() {
        const QString raw = string("code", 32);
        if (failed()) return {};
        const QString code = NormaliseTableCode(raw);
        if (code.isEmpty()) fail("bad-field", "code", "that is not a table code");
        return code;
    }
};

// A message with a key outside its type's list is refused as a whole.
struct TypeInfo {
    const char* name;
    ClientType type;
    std::vector<const char*> fields; // besides type and v
};

// Built on the first call and kept for the life of the program, so pointers into it stay valid.
const std::vector<TypeInfo>& Types() {
    static const std::vector<TypeInfo> types{
        {"create",
         ClientType::Create,
         {"name", "players", "target", "computer", "hints", "turnTimeout", "seat", "rules"}},
        {"join", ClientType::Join, {"code", "name", "seat"}},
        {"rejoin", ClientType::Rejoin, {"code", "seat", "token"}},
        {"start", ClientType::Start, {"match"}},
        {"play", ClientType::Play, {"card", "take", "turn"}},
        {"hint", ClientType::Hint, {}},
        {"sync", ClientType::Sync, {}},
        {"leave", ClientType::Leave, {}},
        {"ping", ClientType::Ping, {}},
        {"ready", ClientType::Ready, {"hand"}},
        {"moveSeat", ClientType::MoveSeat, {"from", "to"}},
    };
    return types;
}

// Expects m.type to be set. Failures are left in r, and m may then be half filled, so the caller
// must drop it.
void ReadFields(Reader& r, ClientMessage& m) {
    switch (m.type) {
    case ClientType::Create: {
        m.name = r.name();
        TableSettings& t = m.settings;
        // Read before the seat and the rules, which are both checked against it. The range lets 3
        // through, so the next line refuses it.
        t.players = r.integer("players", 2, 4, 2);
        if (!r.failed() && t.players == 3) r.fail("bad-field", "players", "a table has 2 or 4 seats");
        t.target = r.integer("target", 11, 21, 11);
        if (!r.failed() && t.target != 11 && t.target != 16 && t.target != 21)
            r.fail("bad-field", "target", "the points to win are 11, 16 or 21");
        if (r.has("computer")) {
            const QString kind = r.string("computer", 16);
            if (!r.failed() && kind != "classic" && kind != "strong")
                r.fail("bad-field", "computer", "the computer player is \"classic\" or \"strong\"");
            t.computer = kind == "strong" ? ComputerKind::Strong : ComputerKind::Classic;
        }
        t.hints = r.boolean("hints", true);
        // Noted apart because a sent 30 and the fallback 30 look the same afterwards.
        m.timeoutGiven = r.has("turnTimeout");
        t.turnTimeoutSeconds = r.integer("turnTimeout", MinTurnTimeoutSeconds, MaxTurnTimeoutSeconds, 30);
        m.seat = r.integer("seat", 0, 4, 0);
        // Seat 3 passes the range above but is refused at a table for 2; 0, for any seat, passes
        // both.
        if (!r.failed() && m.seat > t.players) r.fail("bad-field", "seat", "no such seat at this table");
        if (!r.failed() && r.has("rules")) {
            // The rules layer's own names and checks, so that a table never plays rules it cannot.
            const QString text = r.string("rules", 128);
            std::string error;
            // Empty text means no house rules. After a failed read the default stands in, so
            // ParseRules is not run on a value already refused.
            const auto rules = r.failed() || text.isEmpty()
                                   ? std::optional<Rules>(Rules{})
                                   : ParseRules(text.toStdString(), t.players, error);
            if (!r.failed() && !rules)
                r.fail("bad-field", "rules",
                       QStringLiteral("house rules: %1").arg(QString::fromStdString(error)));
            if (rules) t.rules = *rules;
        }
        break;
    }
    case ClientType::Join:
        m.code = r.code();
        m.name = r.name();
        // The table's size is not in the message, so a seat too high for a table of 2 still passes
        // here.
        m.seat = r.integer("seat", 0, 4, 0);
        break;
    case ClientType::Rejoin: {
        m.code = r.code();
        m.seat = r.integer("seat", 1, 4);
        // Lowered before the digit check, so capitals are accepted. string() only limits the
        // length from above; a short token fails the size test below.
        m.token = r.string("token", TokenHexChars).toLower();
        bool hex = m.token.size() == TokenHexChars;
        for (QChar c : m.token) hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (!r.failed() && !hex) r.fail("bad-field", "token", "a seat token is 32 hexadecimal digits");
        break;
    }
    case ClientType::Start:
        m.match = r.integer("match", 0, 99999, 0);
        break;
    case ClientType::Play: {
        m.card = static_cast<Card>(r.integer("card", 1, CardsInDeck));
        m.turn = r.integer("turn", 0, 1 << 20, -1);
        if (r.failed()) break;
        const QJsonValue take = r.o.value("take");
        // No "take" is the same as an empty list: the card is laid down.
        if (take.isUndefined()) break;
        if (!take.isArray() || take.toArray().size() > MaxTakenCards) {
            r.fail("bad-field", "take",
                   QStringLiteral("\"take\" must be a list of at most %1 table cards").arg(MaxTakenCards));
            break;
        }
        for (const QJsonValue& v : take.toArray()) {
            const double d = v.toDouble(std::nan(""));
            const Card c = static_cast<Card>(d);
            if (!v.isDouble() || d != std::floor(d) || d < 1 || d > CardsInDeck || c == m.card ||
                std::find(m.take.begin(), m.take.end(), c) != m.take.end()) {
                r.fail("bad-field", "take",
                       "\"take\" must list distinct cards 1 to 40 other than the one played");
                break;
            }
            // Added only once checked, so the search above sees the earlier cards: with card 5
            // played, [3, 3] fails at the second 3 and [5] at once.
            m.take.push_back(c);
        }
        break;
    }
    case ClientType::Ready:
        m.hand = r.integer("hand", 1, 1000);
        break;
    case ClientType::MoveSeat:
        m.seat = r.integer("from", 1, 4);
        m.toSeat = r.integer("to", 1, 4);
        if (!r.failed() && m.seat == m.toSeat) r.fail("bad-field", "to", "a person moves to another seat");
        break;
    case ClientType::Hint:
    case ClientType::Sync:
    case ClientType::Leave:
    case ClientType::Ping:
        break;
    }
}

} // namespace

ParseResult ParseClientMessage(const QByteArray& frame) {
    // Comes before parsing, so an oversized frame costs no JSON work.
    if (frame.size() > MaxFrameBytes)
        return ProtocolError{
            "too-large", QStringLiteral("a message may be at most %1 bytes").arg(MaxFrameBytes), {}};
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(frame, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return ProtocolError{"bad-json", "the message is not JSON: " + parseError.errorString(), {}};
    if (!doc.isObject()) return ProtocolError{"not-object", "a message is one JSON object", {}};
    const QJsonObject o = doc.object();
    Reader r{o, std::nullopt};
    const int version = r.integer("v", 0, 1 << 20);
    if (r.failed()) return *r.error;
    if (version != ProtocolVersion)
        return ProtocolError{"version",
                             QStringLiteral("this server speaks version %1 of the protocol; update the game")
                                 .arg(ProtocolVersion),
                             "v"};
    // The limit of 16 also bounds what the unknown-type error repeats back.
    const QString typeName = r.string("type", 16);
    if (r.failed()) return *r.error;
    const TypeInfo* info = nullptr;
    for (const TypeInfo& t : Types())
        if (typeName == QLatin1String(t.name)) info = &t;
    if (!info) return ProtocolError{"unknown-type", "no message has the type \"" + typeName + "\"", "type"};
    // Refusing unknown keys keeps a misspelt optional field from silently giving its default. The
    // key is cut to 32 characters in the reply.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key() != "type" && it.key() != "v" &&
            std::none_of(info->fields.begin(), info->fields.end(),
                         [&](const char* f) { return it.key() == QLatin1String(f); }))
            return ProtocolError{"unknown-field",
                                 "\"" + typeName + "\" has no field \"" + it.key().left(32) + "\"",
                                 it.key().left(32)};
    ClientMessage m;
    m.type = info->type;
    ReadFields(r, m);
    if (r.failed()) return *r.error;
    return m;
}

} // namespace ventora::net
