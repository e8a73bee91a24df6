#pragma once

#include "game/table_layout.h"
#include "rules/events.h"

#include <QString>

// The table in words, for the screen reader and for the few captions the window adds to the layout:
// whose a card is, what a play did, how the match stands. Each text follows the game's Language (1
// Italian, 2 English) at the moment it is asked for.
namespace ventora::ui {

// The accessible name of a card picture: "sette di denari, nella tua mano" / "seven of coins, in your
// hand"; a card shown face down is named as such, never by its face. Empty for no picture.
QString cardPlaceName(int picture, CardPlace place, int numPlayers, int language);

// A play as the screen reader tells it: "Il compagno gioca il re di spade e prende il re di coppe." /
// "Your partner plays the king of swords and takes the king of cups."
QString playAnnouncement(const PlayRecord& play, int numPlayers, int language);

// The match score on the table: the target, then both sides' totals.
QString matchScoreText(int ourPoints, int theirPoints, int target, int language);

// The mark of the partner's seat with four players.
QString partnerText(int language);

// The table's buttons as the screen reader names them.
enum class TableButton { ConfirmHuman, ContinueComputer, Score, StartHand, TurnOf };
// `player` names the seat for TurnOf (the pointing hand beside a computer player).
QString buttonName(TableButton button, int language, int player = 0, int numPlayers = 2);

} // namespace ventora::ui
