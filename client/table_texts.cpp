/*
 * Holds the wording of shared-table play as Italian and English literals side by side, and hands
 * out one of the two as a string. tableText asks both for the pair and picks a half by language
 * number; no state is kept, so calls may come in any order. The texts leave here unfinished:
 * ampersands mark access keys for the controls that show them, and %1 stays in place until the
 * caller replaces it.
 */
#include "client/table_texts.h"

#include <utility>

namespace ventora::client {

namespace {

using Pair = std::pair<const char*, const char*>;

// The first half of each pair is Italian and the second English; tableText relies on that order,
// and a swapped pair would still compile. Where a text has %1, both halves carry it, so the caller
// can fill it without looking at the language. The switch has no default, which lets compilers
// that check enum switches warn when a new TableText has no case.
Pair both(TableText text) {
    switch (text) {
    case TableText::HostTitle:
        return {"Ospita un tavolo", "Host a Table"};
    case TableText::JoinTitle:
        return {"Siediti a un tavolo", "Join a Table"};
    case TableText::Players:
        return {"&Giocatori:", "&Players:"};
    case TableText::PointsToWin:
        return {"&Punti per vincere:", "Points to &win:"};
    case TableText::ComputerPlayer:
        return {"Il &computer ai posti liberi:", "&Computer player for empty seats:"};
    case TableText::Classic:
        return {"Classico", "Classic"};
    case TableText::Strong:
        return {"Forte", "Strong"};
    case TableText::HintsAllowed:
        return {"&Suggerimenti ammessi", "&Hints allowed"};
    case TableText::TurnTimeout:
        return {"&Tempo per turno:", "&Turn timeout:"};
    case TableText::JoinFrom:
        return {"Gli altri si siedono &da:", "Others join &from:"};
    case TableText::OtherComputers:
        return {"altri computer", "other computers"};
    case TableText::ThisComputerOnly:
        return {"solo questo computer", "this computer only"};
    // A suffix with its own leading space: put after 30 it gives "30 s".
    case TableText::Seconds:
        return {" s", " s"};
    case TableText::YourName:
        return {"Il tuo &nome:", "Your &name:"};
    case TableText::Address:
        return {"&Indirizzo:", "&Address:"};
    case TableText::TableCode:
        return {"C&odice del tavolo:", "Table c&ode:"};
    // The English key is o and not h, the key of HintsAllowed, so the two can stand in one dialog.
    // TableCode uses o as well, in both languages, and would clash with this one there.
    case TableText::Host:
        return {"&Ospita", "H&ost"};
    case TableText::Join:
        return {"&Siediti", "&Join"};
    case TableText::Cancel:
        return {"Annulla", "Cancel"};
    case TableText::Start:
        return {"Ini&zia", "&Start"};
    case TableText::Copy:
        return {"&Copia", "&Copy"};
    case TableText::WaitingTitle:
        return {"In attesa dei giocatori", "Waiting for the players"};
    case TableText::GiveTheseToOthers:
        return {"Dai agli altri l'indirizzo e il codice:", "Give the others the address and the code:"};
    case TableText::Seat:
        return {"Posto %1", "Seat %1"};
    // %1 is the partner's seat, not the seat being described: at a table of four, seat 1 reads
    // "partner of seat 3", as the odd seats form one side.
    case TableText::Partner:
        return {"in coppia con il posto %1", "partner of seat %1"};
    case TableText::EmptySeat:
        return {"(libero: il computer)", "(empty: the computer)"};
    case TableText::ComputerSeat:
        return {"Computer", "Computer"};
    case TableText::WaitingForHost:
        return {"Aspetta che chi ospita dia inizio alla partita.", "Wait for the host to start the match."};
    case TableText::WaitingForOthers:
        return {"Si aspettano gli altri giocatori...", "Waiting for the other players..."};
    case TableText::ConnectionLost:
        return {"Connessione persa: si riprova...", "Connection lost: trying again..."};
    case TableText::Reconnected:
        return {"Di nuovo al tavolo.", "Back at the table."};
    case TableText::LeaveTable:
        return {"Lascia il tavolo", "Leave Table"};
    case TableText::LeaveQuestion:
        return {"Lasciare il tavolo? Il tuo posto passa al computer.",
                "Leave the table? The computer takes your seat."};
    case TableText::CloseQuestion:
        return {"Una partita con altri giocatori è in corso. Lasciare il tavolo e chiudere?",
                "A match with other players is running. Leave the table and close?"};
    case TableText::YouWon:
        return {"Complimenti! La vostra parte ha vinto la partita.", "Well done! Your side won the match."};
    case TableText::YouLost:
        return {"Peccato! La vostra parte ha perso la partita.", "Too bad! Your side lost the match."};
    // The menu path is plain text in both halves, so a renamed menu item has to be changed here
    // too.
    case TableText::ReplayAlone:
        return {"Partita numero %1: File > Replay Match... la rigioca da solo.",
                "Match number %1: File > Replay Match... plays it again alone."};
    case TableText::ErrWrongCode:
        return {"Nessun tavolo ha questo codice. Controlla il codice e riprova.",
                "No table has this code. Check the code and try again."};
    case TableText::ErrTableFull:
        return {"Il tavolo è al completo.", "The table is full."};
    case TableText::ErrVersion:
        return {"Il server usa un'altra versione di Ventora: aggiorna il gioco.",
                "The server runs another version of Ventora: update the game."};
    case TableText::ErrUnreachable:
        return {"Il server non risponde a questo indirizzo: %1", "No server answers at this address: %1"};
    case TableText::ErrNameMissing:
        return {"Scrivi il tuo nome.", "Type your name."};
    case TableText::ErrAddressMissing:
        return {"Scrivi l'indirizzo e il codice del tavolo.", "Type the address and the table code."};
    case TableText::ErrAddressForm:
        return {"Scrivi l'indirizzo come host:porta (per esempio 192.168.1.20:40123) o un URL wss://.",
                "Type the address as host:port (for example 192.168.1.20:40123) or a wss:// URL."};
    case TableText::ErrRefusedMove:
        return {"La giocata non è stata accettata: %1", "The play was not accepted: %1"};
    case TableText::ErrServerStart:
        return {"Il tavolo non si è potuto aprire: %1", "The table could not be opened: %1"};
    case TableText::ErrTableClosed:
        return {"Il tavolo è stato chiuso.", "The table was closed."};
    case TableText::ErrOther:
        return {"Il server ha risposto: %1", "The server answered: %1"};
    // Unlike Seconds, this is a whole text with the number inside: 25 gives "25 s".
    case TableText::TurnClock:
        return {"%1 s", "%1 s"};
    case TableText::ErrTooLate:
        return {"Il tempo per giocare era scaduto: ha giocato il computer.",
                "Your time to play had run out: the computer played for you."};
    // There is one %1 however many persons are awaited, so their names have to be joined into a
    // single string before it is filled.
    case TableText::WaitingForNames:
        return {"In attesa dell'OK di: %1", "Waiting for the OK of: %1"};
    case TableText::HouseRules:
        return {"&Regole della casa:", "House &rules:"};
    case TableText::MoveTo:
        return {"Sposta al &posto:", "Move to s&eat:"};
    case TableText::NoRules:
        return {"Nessuna", "None"};
    case TableText::Move:
        return {"&Sposta", "&Move"};
    }
    // Reached only by a value outside the enumerators, such as a number cast to TableText; the
    // empty literals still give tableText a valid pointer to build its string from.
    return {"", ""};
}

} // namespace

// A language other than 1 gets English, so 2 and 0 read the same. The literal is copied into the
// returned string, which the caller may change when filling %1.
std::string tableText(TableText text, int language) {
    const Pair p = both(text);
    return language == 1 ? p.first : p.second;
}

} // namespace ventora::client
