#pragma once

#include <string>

namespace ventora::client {

// The texts of playing at a shared table, each in Italian (Language 1) and English (Language 2): the
// host and join dialogs, the waiting room, the notices and the errors a server may give.
enum class TableText {
    HostTitle,
    JoinTitle,
    Players,
    PointsToWin,
    ComputerPlayer,
    Classic,
    Strong,
    HintsAllowed,
    TurnTimeout,
    JoinFrom,
    OtherComputers,
    ThisComputerOnly,
    Seconds,
    YourName,
    Address,
    TableCode,
    Host,
    Join,
    Cancel,
    Start,
    Copy,
    WaitingTitle,
    GiveTheseToOthers,
    Seat,
    Partner,
    EmptySeat,
    ComputerSeat,
    WaitingForHost,
    WaitingForOthers,
    ConnectionLost,
    Reconnected,
    LeaveTable,
    LeaveQuestion,
    CloseQuestion,
    YouWon,
    YouLost,
    ReplayAlone,
    ErrWrongCode,
    ErrTableFull,
    ErrVersion,
    ErrUnreachable,
    ErrNameMissing,
    ErrAddressMissing,
    ErrAddressForm,
    ErrRefusedMove,
    ErrServerStart,
    ErrTableClosed,
    ErrOther,
    TurnClock,
    ErrTooLate,
    WaitingForNames,
    HouseRules,
    MoveTo,
    Move,
    NoRules,
};

// The text in the language; a few carry "%1", which the caller fills.
std::string tableText(TableText text, int language);

} // namespace ventora::client
