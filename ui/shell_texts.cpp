/*
 * Turns a text's identifier and a language number into the words to show, and reads a typed match
 * number back into an int. Neither function remembers the language or an earlier call: the
 * language comes in each time, so a change shows in the next text asked for. The refusal in the
 * replay texts has places for the bounds that the parser checks.
 */
#include "ui/shell_texts.h"

#include "play/match_number.h"

#include <QRegularExpression>

namespace ventora::ui {

// Language 1 gives Italian and whatever else is passed gives English, 0 included. Markers such as
// %1 come back unfilled, for the caller to replace.
QString shellText(ShellText text, int language) {
    const bool italian = language == 1;
    switch (text) {
    case ShellText::Yes:
        return italian ? QStringLiteral("Sì") : QStringLiteral("Yes");
    case ShellText::No:
        return QStringLiteral("No");
    case ShellText::Cancel:
        return italian ? QStringLiteral("Annulla") : QStringLiteral("Cancel");
    case ShellText::Close:
        return italian ? QStringLiteral("Chiudi") : QStringLiteral("Close");
    case ShellText::StartHint:
        return italian ? QStringLiteral("Per iniziare una partita:\nFile > New Game (Ctrl+N)")
                       : QStringLiteral("To start a match:\nFile > New Game (Ctrl+N)");
    case ShellText::ReplayTitle:
        return italian ? QStringLiteral("Rigioca una partita") : QStringLiteral("Replay Match");
    case ShellText::ReplayPrompt:
        return italian ? QStringLiteral("Numero della partita da rigiocare:")
                       : QStringLiteral("Number of the match to play again:");
    case ShellText::ReplayOutOfRange:
        return italian ? QStringLiteral("\"%1\" non è il numero di una partita: scrivi un numero da %2 a %3.")
                       : QStringLiteral("\"%1\" is not a match number: type a number from %2 to %3.");
    case ShellText::HelpTitle:
        return italian ? QStringLiteral("Guida di Ventora") : QStringLiteral("Ventora Help");
    case ShellText::HelpMissing:
        return italian ? QStringLiteral("La pagina della guida non si trova: %1")
                       : QStringLiteral("The help page could not be found: %1");
    case ShellText::HouseRulesTitle:
        return italian ? QStringLiteral("Regole della casa") : QStringLiteral("House Rules");
    case ShellText::AnySumRule:
        return italian ? QStringLiteral("&Somme di quante carte si vuole")
                       : QStringLiteral("&Sums of any size");
    case ShellText::AceTakesAllRule:
        return italian ? QStringLiteral("&Asso piglia tutto") : QStringLiteral("&Ace takes all");
    case ShellText::KingOfCoinsRule:
        return italian ? QStringLiteral("&Re bello") : QStringLiteral("&King of coins (re bello)");
    case ShellText::NapolaRule:
        return italian ? QStringLiteral("&Napola") : QStringLiteral("&Napola");
    case ShellText::ScoponeRule:
        return italian ? QStringLiteral("S&copone: nove carte a testa e quattro in tavola")
                       : QStringLiteral("S&copone: nine cards each and four on the table");
    case ShellText::ScientificoRule:
        return italian ? QStringLiteral("Scopone sc&ientifico: dieci carte a testa")
                       : QStringLiteral("Scopone sc&ientifico: ten cards each");
    case ShellText::FourPlayersAtTable:
        return italian
                   ? QStringLiteral("Lo scopone si gioca solo in quattro: scegli 4 Giocatori per il tavolo.")
                   : QStringLiteral("Scopone is for four players only: choose 4 Players for the table.");
    case ShellText::FourPlayersOnly:
        return italian ? QStringLiteral(
                             "Lo scopone si gioca solo in quattro: scegli Number Of Players > 4 Players.")
                       : QStringLiteral(
                             "Scopone is for four players only: choose Number Of Players > 4 Players.");
    }
    // With no default in the switch, a compiler can warn of a ShellText that has no case. A value
    // outside the enum ends here with a null string.
    return {};
}

std::optional<int> parseMatchNumber(const QString& typed) {
    const QString digits = typed.trimmed();
    // Nine digits at most stay below 1,000,000,000, which a 32-bit int holds, so toInt cannot
    // overflow. A sign, a point or a blank between digits fails the match; leading zeros pass, so
    // " 0042 " is read as 42 before the range is checked.
    static const QRegularExpression onlyDigits(QStringLiteral("^[0-9]{1,9}$"));
    if (!onlyDigits.match(digits).hasMatch()) return std::nullopt;
    const int number = digits.toInt();
    if (number < FirstMatchNumber || number > LastMatchNumber) return std::nullopt;
    return number;
}

} // namespace ventora::ui
