#pragma once

#include "game/card.h"
#include "game/house_rules.h"
#include "net/protocol_version.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The table protocol: JSON objects over WebSocket, one a frame, each with its `type` and the protocol
// version `v`. Everything a client sends is read here and only here, and checked whole before any of it
// is used; docs/PROTOCOL.md shows every message.
namespace ventora::net {

constexpr int MaxFrameBytes = 4096; // a client's largest message is a few hundred bytes
constexpr int MaxNameChars = 24;
constexpr int MinTurnTimeoutSeconds = 1;
constexpr int MaxTurnTimeoutSeconds = 600;
constexpr int TokenHexChars = 32; // 128 bits

enum class ComputerKind { Classic, Strong };

// What the host chooses when creating a table.
struct TableSettings {
    int players = 2;
    int target = 11;
    ComputerKind computer = ComputerKind::Classic;
    bool hints = true;
    int turnTimeoutSeconds = 30;
    Rules rules; // the house rules, by their names (rules/house_rules.h) in the journal and on the wire

    QJsonObject toJson() const;
    static std::optional<TableSettings> fromJson(const QJsonObject& o);
};

enum class ClientType { Create, Join, Rejoin, Start, Play, Hint, Sync, Leave, Ping, Ready, MoveSeat };

// A client message that passed every check that needs no table: the fields its type has, each of the
// right type and in range.
struct ClientMessage {
    ClientType type = ClientType::Ping;
    QString name;              // create, join: cleaned display name
    TableSettings settings;    // create
    bool timeoutGiven = false; // create: turnTimeout was sent (else the server's default)
    QString code;              // join, rejoin: normalised table code
    int seat = 0;              // create, join: wished seat, 0 for any; rejoin: the seat; moveSeat: from
    int toSeat = 0;            // moveSeat: the seat the person goes to
    QString token;             // rejoin: 32 lowercase hex digits
    int match = 0;             // start: match number, 0 for one of the server's choice
    Card card = 0;             // play
    std::vector<Card> take;    // play: the table cards taken, none to lay the card down
    int turn = -1;             // play: the turn it answers, -1 when not sent
    int hand = 0;              // ready: the hand whose score the person has seen
};

// Why a message was refused: a stable code for programs, a sentence for people, the field at fault.
struct ProtocolError {
    QString code;
    QString message;
    QString field;
};

using ParseResult = std::variant<ClientMessage, ProtocolError>;

// Reads one text frame. Never throws; anything but a well-formed message of this version is an error.
ParseResult ParseClientMessage(const QByteArray& frame);

// A display name as plain text: control, format and separator characters removed, runs of spaces made
// one, trimmed, at most MaxNameChars characters. Empty when nothing printable is left.
QString CleanDisplayName(const QString& raw);

// The server messages: the version is added here, so that no frame leaves without it.
QByteArray Frame(QJsonObject o);
QByteArray ErrorFrame(const ProtocolError& e);

const char* ComputerKindName(ComputerKind k);

} // namespace ventora::net
