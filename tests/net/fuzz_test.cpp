// A seeded mutator over the message parser: valid messages are cut, spliced, flipped and padded, and
// whatever comes out must be either refused with a named error or read as a message whose fields are
// all in range. Run under the sanitizers too, where a read past a buffer stops it.
#include "game/capture_option.h"
#include "net/protocol.h"
#include "net/table_code.h"
#include "rules/house_rules.h"

#include <gtest/gtest.h>

#include <random>

using namespace ventora::net;

namespace {

// Valid frames to start from, at least one for each message type the parser is tested on. A frame
// that gets few or harmless changes can still parse, which is what fills the accepted count at the
// end.
const char* const Seeds[] = {
    R"({"type":"create","v":3,"name":"Ada","players":4,"target":21,"computer":"strong","hints":true,"turnTimeout":30,"seat":1})",
    R"({"type":"join","v":3,"code":"ACEF-HJKM-NPRT","name":"Bea","seat":2})",
    R"({"type":"rejoin","v":3,"code":"ACEF-HJKM-NPRT","seat":2,"token":"0123456789abcdef0123456789abcdef"})",
    R"({"type":"start","v":3,"match":12345})",
    R"({"type":"play","v":3,"card":17,"take":[3,24],"turn":12})",
    R"({"type":"hint","v":3})",
    R"({"type":"sync","v":3})",
    R"({"type":"leave","v":3})",
    R"({"type":"ping","v":3})",
    R"({"type":"ready","v":3,"hand":3})",
    R"({"type":"moveSeat","v":3,"from":2,"to":4})",
    R"({"type":"create","v":3,"name":"Cy","players":2,"rules":"ace-takes-all,napola"})",
};

// Fragments that strain a JSON reader: unbalanced brackets, a lone surrogate escape, a number too
// large for a double, bytes that are not UTF-8, an older version, a card one past 40. The doubled
// backslashes keep the escapes as text, so no piece holds a real NUL that would end the C string
// early.
const char* const Pieces[] = {"{",
                              "}",
                              "[",
                              "]",
                              ",",
                              ":",
                              "\"",
                              "\\u0000",
                              "\\ud800",
                              "1e999",
                              "-0",
                              "null",
                              "true",
                              "41",
                              "0",
                              "-1",
                              "\"v\":1",
                              "\"type\":\"play\"",
                              "[[[[[[[[",
                              "\xff\xfe",
                              "\xc3",
                              "\"take\":[1,2,3,4,5]",
                              "99999999999999999999",
                              "0.5"};

// Applies one to six random edits, each on the result of the last. The generator comes in by
// reference, so its state runs on from frame to frame.
QByteArray Mutate(QByteArray s, std::mt19937_64& r) {
    const int steps = 1 + static_cast<int>(r() % 6);
    for (int i = 0; i < steps; ++i) {
        // An empty string has no size to divide by, so its position is 0. Otherwise the position
        // is that of an existing byte.
        const qsizetype at =
            s.isEmpty() ? 0 : static_cast<qsizetype>(r() % static_cast<std::uint64_t>(s.size()));
        switch (r() % 6) {
        case 0: // flip a bit
            if (!s.isEmpty()) s[at] = static_cast<char>(s[at] ^ (1 << (r() % 8)));
            break;
        case 1: // cut
            // Removes 0 to 7 bytes, fewer near the end, so the string may become empty and the
            // later edits must cope with that.
            s.remove(at, static_cast<qsizetype>(r() % 8));
            break;
        case 2: // insert a JSON piece
            s.insert(at, Pieces[r() % std::size(Pieces)]);
            break;
        case 3: // splice another message in
            // Up to 19 leading bytes of the other message are dropped, so it may arrive whole or
            // without its opening brace.
            s.insert(at, QByteArray(Seeds[r() % std::size(Seeds)]).mid(static_cast<qsizetype>(r() % 20)));
            break;
        case 4: // repeat a run
            // A run of up to 63 bytes is copied 1 to 80 times, at most 5040 bytes in one edit;
            // this is the edit that makes frames long and nesting deep.
            s.insert(at,
                     s.mid(at, static_cast<qsizetype>(r() % 64)).repeated(1 + static_cast<int>(r() % 80)));
            break;
        default: // a random byte
            s.insert(at, static_cast<char>(r() % 256));
            break;
        }
    }
    return s;
}

// Holds for an accepted message of whatever type. Settings, seat and match are checked even where
// the type does not carry them, so their defaults must be in range as well. EXPECT rather than
// ASSERT lets one bad message show all its faults.
void CheckInRange(const ClientMessage& m) {
    const TableSettings& t = m.settings;
    EXPECT_TRUE(t.players == 2 || t.players == 4);
    EXPECT_TRUE(t.target == 11 || t.target == 16 || t.target == 21);
    EXPECT_GE(t.turnTimeoutSeconds, MinTurnTimeoutSeconds);
    EXPECT_LE(t.turnTimeoutSeconds, MaxTurnTimeoutSeconds);
    EXPECT_LE(m.name.size(), 2 * MaxNameChars); // surrogate pairs count twice
    if (m.type == ClientType::Create || m.type == ClientType::Join) {
        EXPECT_FALSE(m.name.isEmpty());
    }
    if (m.type == ClientType::Join || m.type == ClientType::Rejoin) {
        // The code must be stored in its normal form already, so normalising it again changes
        // nothing.
        EXPECT_EQ(NormaliseTableCode(m.code), m.code);
    }
    if (m.type == ClientType::Rejoin) {
        EXPECT_EQ(m.token.size(), TokenHexChars);
    }
    // 0 passes here because a message may come without a seat; moveSeat is held to 1 and above
    // further down, where its "from" is kept in seat.
    EXPECT_GE(m.seat, 0);
    EXPECT_LE(m.seat, 4);
    EXPECT_GE(m.match, 0);
    EXPECT_LE(m.match, 99999);
    if (m.type == ClientType::Play) {
        EXPECT_GE(m.card, 1);
        EXPECT_LE(m.card, 40);
    }
    EXPECT_LE(m.take.size(), static_cast<std::size_t>(ventora::MaxTakenCards));
    if (m.type == ClientType::Ready) {
        EXPECT_GE(m.hand, 1);
        EXPECT_LE(m.hand, 1000);
    }
    if (m.type == ClientType::MoveSeat) {
        EXPECT_GE(m.seat, 1);
        EXPECT_GE(m.toSeat, 1);
        EXPECT_LE(m.toSeat, 4);
        EXPECT_NE(m.seat, m.toSeat);
    }
    // Rules that parse are rules the rules layer names: written and read back, the same.
    if (t.rules.any()) {
        // The player count goes in with the text because some rules are valid only at a table of
        // four.
        std::string error;
        EXPECT_EQ(ventora::ParseRules(ventora::RulesText(t.rules), t.players, error), t.rules);
    }
    // A card cannot take itself, so the played card must not be among those taken.
    for (ventora::Card c : m.take) {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 40);
        EXPECT_NE(c, m.card);
    }
}

} // namespace

TEST(ParserFuzz, EveryMutatedFrameIsRefusedOrReadInRange) {
    // A fixed seed gives the same frames on each run, so a failure can be repeated. Adding a seed
    // message or a piece changes the remainders, and with them the frames.
    std::mt19937_64 r(20261221);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 30000; ++i) {
        const QByteArray frame = Mutate(Seeds[r() % std::size(Seeds)], r);
        const ParseResult result = ParseClientMessage(frame);
        if (const auto* e = std::get_if<ProtocolError>(&result)) {
            ++refused;
            EXPECT_FALSE(e->code.isEmpty());
            EXPECT_FALSE(e->message.isEmpty());
            // The field may be a key the sender made up, so its length has to be bounded before it
            // is sent back.
            EXPECT_LE(e->field.size(), 32);
        } else {
            ++accepted;
            CheckInRange(std::get<ClientMessage>(result));
        }
    }
    // Both sides of the parser were reached, or the mutator tested nothing.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}
