/*
 * Feeds JSON text to the client message parser and checks both of its outcomes: a named error,
 * with the field at fault where there is one, or a message with its fields filled in. Two helpers
 * reduce a parse result to a short string or to the message itself, so that the tests read as
 * tables of input and answer. The settings of a table are also taken through their journal form
 * and back. Display names and table codes, which the parser cleans as it reads, are then tested on
 * their own.
 */
#include "net/protocol.h"
#include "net/table_code.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

using namespace ventora::net;

namespace {

// Folds the result into one string: "missing-field:v" when the error names a field, "bad-json"
// when it does not, "ok" when the message parsed.
QString errorCode(const char* json) {
    const ParseResult r = ParseClientMessage(QByteArray(json));
    const auto* e = std::get_if<ProtocolError>(&r);
    return e ? e->code + (e->field.isEmpty() ? "" : ":" + e->field) : QString("ok");
}

// A refused message is reported with its JSON and replaced by a default one, so the calling test
// goes on instead of ending in an exception from std::get.
ClientMessage parsed(const char* json) {
    const ParseResult r = ParseClientMessage(QByteArray(json));
    EXPECT_TRUE(std::holds_alternative<ClientMessage>(r)) << json;
    return std::holds_alternative<ClientMessage>(r) ? std::get<ClientMessage>(r) : ClientMessage{};
}

} // namespace

TEST(Protocol, RefusesEveryMalformedMessageNamingTheFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Numeric limits are tried just outside their range: card 0 and 41, match 100000, turnTimeout
    // 0 and 601. A version that is a whole number but not 3 gives "version", while one of the
    // wrong kind, such as "1" or 3.5, gives "bad-field". Some limits depend on another field: seat
    // 3 is refused because the table has two players.
    const Case cases[] = {
        {"", "bad-json"},
        {"{\"type\":\"ping\",\"v\":3", "bad-json"},
        {"[1,2]", "not-object"},
        {"\"ping\"", "bad-json"},
        {"{\"type\":\"ping\"}", "missing-field:v"},
        {"{\"type\":\"ping\",\"v\":2}", "version:v"}, // a window of the last version
        {"{\"type\":\"ping\",\"v\":1}", "version:v"},
        {"{\"type\":\"ping\",\"v\":0}", "version:v"},
        {"{\"type\":\"ping\",\"v\":\"1\"}", "bad-field:v"},
        {"{\"type\":\"ping\",\"v\":3.5}", "bad-field:v"},
        {"{\"v\":3}", "missing-field:type"},
        {"{\"type\":7,\"v\":3}", "bad-field:type"},
        {"{\"type\":\"teleport\",\"v\":3}", "unknown-type:type"},
        {"{\"type\":\"ping\",\"v\":3,\"extra\":1}", "unknown-field:extra"},
        {"{\"type\":\"create\",\"v\":3}", "missing-field:name"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"\\u0007\\u200e\"}", "bad-field:name"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"players\":3}", "bad-field:players"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"players\":5}", "bad-field:players"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"target\":12}", "bad-field:target"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"computer\":\"genius\"}", "bad-field:computer"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"hints\":1}", "bad-field:hints"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"turnTimeout\":0}", "bad-field:turnTimeout"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"turnTimeout\":601}", "bad-field:turnTimeout"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"players\":2,\"seat\":3}", "bad-field:seat"},
        {"{\"type\":\"join\",\"v\":3,\"name\":\"A\"}", "missing-field:code"},
        {"{\"type\":\"join\",\"v\":3,\"name\":\"A\",\"code\":\"0OIL-5S2Z-8B6G\"}", "bad-field:code"},
        {"{\"type\":\"join\",\"v\":3,\"name\":\"A\",\"code\":\"ACEF-HJKM-NPR\"}", "bad-field:code"},
        {"{\"type\":\"rejoin\",\"v\":3,\"code\":\"ACEF-HJKM-NPRT\",\"seat\":1,\"token\":\"xyz\"}",
         "bad-field:token"},
        {"{\"type\":\"rejoin\",\"v\":3,\"code\":\"ACEF-HJKM-NPRT\",\"seat\":5,\"token\":"
         "\"00000000000000000000000000000000\"}",
         "bad-field:seat"},
        {"{\"type\":\"rejoin\",\"v\":3,\"code\":\"ACEF-HJKM-NPRT\",\"token\":"
         "\"00000000000000000000000000000000\"}",
         "missing-field:seat"},
        {"{\"type\":\"start\",\"v\":3,\"match\":100000}", "bad-field:match"},
        {"{\"type\":\"play\",\"v\":3}", "missing-field:card"},
        {"{\"type\":\"play\",\"v\":3,\"card\":0}", "bad-field:card"},
        {"{\"type\":\"play\",\"v\":3,\"card\":41}", "bad-field:card"},
        {"{\"type\":\"play\",\"v\":3,\"card\":1e400}", "bad-json"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"take\":5}", "bad-field:take"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"take\":[1,2,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"
         "21,"
         "22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41]}",
         "bad-field:take"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":\"napola,napola\"}", "bad-field:rules"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":\"lucky-sevens\"}", "bad-field:rules"},
        // The deals of four: at a table of two (whichever field comes first), or both at once.
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":\"scopone\"}", "bad-field:rules"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":\"scientifico\",\"players\":2}",
         "bad-field:rules"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"players\":4,\"rules\":\"scopone,scientifico\"}",
         "bad-field:rules"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":[\"napola\"]}", "bad-field:rules"},
        {"{\"type\":\"create\",\"v\":3,\"name\":\"A\",\"rules\":\"napola,\"}", "bad-field:rules"},
        {"{\"type\":\"ready\",\"v\":3}", "missing-field:hand"},
        {"{\"type\":\"ready\",\"v\":3,\"hand\":0}", "bad-field:hand"},
        {"{\"type\":\"ready\",\"v\":3,\"hand\":\"1\"}", "bad-field:hand"},
        {"{\"type\":\"moveSeat\",\"v\":3,\"from\":1}", "missing-field:to"},
        {"{\"type\":\"moveSeat\",\"v\":3,\"from\":0,\"to\":2}", "bad-field:from"},
        {"{\"type\":\"moveSeat\",\"v\":3,\"from\":1,\"to\":5}", "bad-field:to"},
        {"{\"type\":\"moveSeat\",\"v\":3,\"from\":2,\"to\":2}", "bad-field:to"},
        {"{\"type\":\"moveSeat\",\"v\":3,\"from\":1,\"to\":2,\"seat\":3}", "unknown-field:seat"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"take\":[1,1]}", "bad-field:take"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"take\":[3]}", "bad-field:take"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"take\":[\"1\"]}", "bad-field:take"},
        {"{\"type\":\"play\",\"v\":3,\"card\":3,\"turn\":-1}", "bad-field:turn"},
    };
    // The JSON is printed with a mismatch, since the rows have no names of their own.
    for (const Case& c : cases) EXPECT_EQ(errorCode(c.json), QString(c.error)) << c.json;
}

TEST(Protocol, RefusesAFrameOverTheSizeLimitBeforeReadingIt) {
    // The padding alone is MaxFrameBytes long, so the frame is over the limit whatever that limit
    // is. A ping has no name field, so "too-large" also shows that the size is judged before the
    // fields.
    QByteArray big = "{\"type\":\"ping\",\"v\":3,\"name\":\"" + QByteArray(MaxFrameBytes, 'a') + "\"}";
    EXPECT_EQ(errorCode(big.constData()), "too-large");
}

TEST(Protocol, ReadsEveryMessageWithItsFields) {
    // Players and target differ from their defaults of 2 and 11, so a field that was skipped would
    // show. The name has spare spaces, which must come out as a single space between the words and
    // none at the ends.
    const ClientMessage create =
        parsed("{\"type\":\"create\",\"v\":3,\"name\":\" Ada  Lovelace \",\"players\":4,"
               "\"target\":21,\"computer\":\"strong\",\"hints\":false,\"turnTimeout\":45,\"seat\":2}");
    EXPECT_EQ(create.type, ClientType::Create);
    EXPECT_EQ(create.name, "Ada Lovelace");
    EXPECT_EQ(create.settings.players, 4);
    EXPECT_EQ(create.settings.target, 21);
    EXPECT_EQ(create.settings.computer, ComputerKind::Strong);
    EXPECT_FALSE(create.settings.hints);
    EXPECT_EQ(create.settings.turnTimeoutSeconds, 45);
    // Tells a timeout the client asked for from the default one; the message without a turnTimeout
    // further down must leave it false.
    EXPECT_TRUE(create.timeoutGiven);
    EXPECT_FALSE(create.settings.rules.any());
    EXPECT_EQ(create.seat, 2);

    const ClientMessage ruled =
        parsed("{\"type\":\"create\",\"v\":3,\"name\":\"R\",\"rules\":\"napola,ace-takes-all\"}");
    // The flags depend on the names and not on their order in the text, and a rule that was not
    // named stays off.
    EXPECT_TRUE(ruled.settings.rules.Napola && ruled.settings.rules.AceTakesAll);
    EXPECT_FALSE(ruled.settings.rules.AnySum || ruled.settings.rules.KingOfCoins);
    EXPECT_FALSE(parsed("{\"type\":\"create\",\"v\":3,\"name\":\"R\",\"rules\":\"\"}").settings.rules.any());
    // The journal keeps them by name and reads them back; a table journalled without rules has none.
    const auto back = TableSettings::fromJson(ruled.settings.toJson());
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rules, ruled.settings.rules);
    QJsonObject old = ruled.settings.toJson();
    // insert replaces the value under an existing key, so this is the same table with its rules
    // set to null.
    old.insert("rules", QJsonValue::Null);
    EXPECT_FALSE(TableSettings::fromJson(old)->rules.any());
    // One unknown name makes the whole table unreadable. Dropping just that name would resume the
    // table under other rules than it was played with.
    old.insert("rules", "napola,bogus");
    EXPECT_FALSE(TableSettings::fromJson(old).has_value());

    // A table of four may deal the hand whole, and its journal keeps the deal; a journal that claims
    // it for two players is not a table.
    for (const char* deal : {"scopone", "scientifico"}) {
        // Gives "scopone,napola" and then "scientifico,napola", a deal joined with an ordinary
        // rule. The bytes stay in a named variable because parsed is handed a pointer into them.
        const QByteArray json =
            QByteArray("{\"type\":\"create\",\"v\":3,\"name\":\"S\",\"players\":4,\"rules\":\"") + deal +
            ",napola\"}";
        const ClientMessage whole = parsed(json.constData());
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        EXPECT_EQ(whole.settings.rules.Scopone, deal == std::string("scopone"));
        EXPECT_EQ(whole.settings.rules.Scientifico, deal == std::string("scientifico"));
        EXPECT_TRUE(whole.settings.rules.Napola);
        const auto journalled = TableSettings::fromJson(whole.settings.toJson());
        ASSERT_TRUE(journalled.has_value());
        EXPECT_EQ(journalled->rules, whole.settings.rules);
        // Only the player count changes, so the refusal must come from checking the rules against
        // it.
        QJsonObject two = whole.settings.toJson();
        two.insert("players", 2);
        EXPECT_FALSE(TableSettings::fromJson(two).has_value()) << deal;
    }

    const ClientMessage ready = parsed("{\"type\":\"ready\",\"v\":3,\"hand\":3}");
    EXPECT_EQ(ready.type, ClientType::Ready);
    EXPECT_EQ(ready.hand, 3);
    const ClientMessage move = parsed("{\"type\":\"moveSeat\",\"v\":3,\"from\":1,\"to\":4}");
    EXPECT_EQ(move.type, ClientType::MoveSeat);
    // "from" and "to" arrive as seat and toSeat; there is no separate field for the seat moved
    // from.
    EXPECT_EQ(move.seat, 1);
    EXPECT_EQ(move.toSeat, 4);

    // Only the name is given, so the rest are the defaults. The players default of 2 is also why
    // "scopone" without a player count is refused in the table of errors.
    const ClientMessage defaults = parsed("{\"type\":\"create\",\"v\":3,\"name\":\"B\"}");
    EXPECT_EQ(defaults.settings.players, 2);
    EXPECT_EQ(defaults.settings.target, 11);
    EXPECT_FALSE(defaults.timeoutGiven);

    const ClientMessage join =
        parsed("{\"type\":\"join\",\"v\":3,\"name\":\"C\",\"code\":\"acef hjkm-nprt\"}");
    // Lower case, a space for a hyphen and a missing hyphen are accepted, and the code is kept in
    // its one written form.
    EXPECT_EQ(join.code, "ACEF-HJKM-NPRT");

    const ClientMessage rejoin = parsed("{\"type\":\"rejoin\",\"v\":3,\"code\":\"ACEFHJKMNPRT\",\"seat\":3,"
                                        "\"token\":\"0123456789ABCDEF0123456789abcdef\"}");
    EXPECT_EQ(rejoin.seat, 3);
    // Hex digits may be sent in either case and are kept in lower case, so tokens can be compared
    // as plain text.
    EXPECT_EQ(rejoin.token, "0123456789abcdef0123456789abcdef");

    const ClientMessage play = parsed("{\"type\":\"play\",\"v\":3,\"card\":17,\"take\":[3,24],\"turn\":12}");
    EXPECT_EQ(play.card, 17);
    EXPECT_EQ(play.take, (std::vector<ventora::Card>{3, 24}));
    EXPECT_EQ(play.turn, 12);
    // -1 stands for a play that names no turn. A client cannot send it itself: an explicit -1 is
    // refused as "bad-field:turn".
    EXPECT_EQ(parsed("{\"type\":\"play\",\"v\":3,\"card\":17}").turn, -1);

    // These types need nothing beyond type and version. The check is inside parsed, so its result
    // is not used here.
    for (const char* t : {"hint", "sync", "leave", "ping"})
        parsed(QByteArray("{\"type\":\"").append(t).append("\",\"v\":3}").constData());
}

TEST(Protocol, DisplayNamesArePlainBoundedText) {
    struct Case {
        QString raw, clean;
    };
    // Runs of spaces, tabs and newlines become one space, and the ends are trimmed. Control and
    // format characters go without leaving a space, so "line" and "break" around U+2028 close up.
    // The control characters are added as QChar because a NUL inside a literal would end the text
    // there. A name made only of such characters comes out empty, which create refuses.
    const Case cases[] = {
        {"Ada", "Ada"},
        {"  Ada \t\n Bea  ", "Ada Bea"},
        {QString("A") + QChar(0) + "B" + QChar(0x1b) + "C" + QChar(0x7f), "ABC"},
        {QString("\u202eevil\u202c"), "evil"},     // bidirectional override
        {QString("zero\u200bwidth"), "zerowidth"}, // format character
        {QString("line\u2028break"), "linebreak"},
        {"<b>bold</b> & co", "<b>bold</b> & co"}, // kept as text: no client reads it as markup
        {QString(40, 'x'), QString(MaxNameChars, 'x')},
        {QString::fromUtf8("Nicolò 🂡"), QString::fromUtf8("Nicolò 🂡")},
        {"\u0001\u0002", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanDisplayName(c.raw), c.clean) << c.raw.toStdString();
    // The space is character number MaxNameChars, so cutting at the limit leaves it last. It must
    // be trimmed after the cut, which makes the name one shorter.
    EXPECT_EQ(CleanDisplayName(QString(MaxNameChars - 1, 'a') + " b").size(), MaxNameChars - 1);
}

TEST(TableCodes, AreTwelveReadableSymbolsInGroupsAndReadBackAsTyped) {
    // The twenty symbols leave out those easily mistaken for one another, such as 0 and O, 1 and
    // I, 5 and S, 2 and Z, 8 and B.
    const QRegularExpression shape(
        "^[ACEFHJKMNPRTWXY34679]{4}-[ACEFHJKMNPRTWXY34679]{4}-[ACEFHJKMNPRTWXY34679]{4}$");
    std::set<QString> seen; // not QSet: its inlined constructor trips a false warning under LTO
    for (int i = 0; i < 200; ++i) {
        const QString code = NewTableCode();
        EXPECT_TRUE(shape.match(code).hasMatch()) << code.toStdString();
        seen.insert(code);
        // toLower returns a copy, so the hyphens are removed from that and code itself stays as it
        // was for the comparison.
        EXPECT_EQ(NormaliseTableCode(code.toLower().remove('-')), code);
    }
    // Twenty symbols in twelve places give about 4 * 10^15 codes, so a repeat among 200 evenly
    // drawn ones would point to the generator and not to chance.
    EXPECT_EQ(seen.size(), 200u);
    // One symbol short, one too many, a symbol outside the alphabet, and a separator that is not
    // accepted. A code that cannot be read comes back as an empty string, not as an error.
    for (const char* bad : {"", "ACEF-HJKM-NPR", "ACEF-HJKM-NPRTW", "ACEF-HJKM-NPR0", "ACEF_HJKM_NPRT"})
        EXPECT_EQ(NormaliseTableCode(bad), "") << bad;
}
