/*
 * Turns card pictures, plays, scores and buttons into Italian or English text. Small helpers
 * supply the parts: a player number becomes a seat relative to the human, and the seat becomes a
 * subject or a place phrase. The public functions combine these with card names from the game
 * code, mostly through templates with %1 and %2 that let each language keep its own wording.
 * Nothing is stored between calls, so the language is passed in each time.
 */
#include "ui/table_texts.h"

#include "game/card_names.h"
#include "game/control.h"

#include <QStringList>

namespace ventora::ui {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Any value other than Italian, even an unexpected one, selects the English text.
bool italian(int language) {
    return language == Italian;
}

enum class Seat { Human, Partner, Opponent, RightOpponent, LeftOpponent };

// The human holds the highest number, so that test comes first: player 2 is the human in a game of
// two but the partner in a game of four. With four players, 1 is on the right and 3 on the left.
Seat seatOf(int player, int numPlayers) {
    if (player == numPlayers) return Seat::Human;
    if (numPlayers == 2) return Seat::Opponent;
    if (player == 2) return Seat::Partner;
    return player == 1 ? Seat::RightOpponent : Seat::LeftOpponent;
}

// The seat as the subject of a sentence.
QString subject(Seat seat, int language) {
    const bool it = italian(language);
    switch (seat) {
    case Seat::Human:
        return it ? QStringLiteral("Tu") : QStringLiteral("You");
    case Seat::Partner:
        return it ? QStringLiteral("Il compagno") : QStringLiteral("Your partner");
    case Seat::Opponent:
        return it ? QStringLiteral("L'avversario") : QStringLiteral("The opponent");
    case Seat::RightOpponent:
        return it ? QStringLiteral("L'avversario a destra") : QStringLiteral("The opponent on the right");
    case Seat::LeftOpponent:
        return it ? QStringLiteral("L'avversario a sinistra") : QStringLiteral("The opponent on the left");
    }
    return {};
}

// "in your hand", "in your partner's hand"...
QString handOf(Seat seat, int language) {
    // These phrases cannot be built from subject(), because Italian merges preposition and
    // article: "L'avversario" becomes "dell'avversario".
    const bool it = italian(language);
    switch (seat) {
    case Seat::Human:
        return it ? QStringLiteral("nella tua mano") : QStringLiteral("in your hand");
    case Seat::Partner:
        return it ? QStringLiteral("nella mano del compagno") : QStringLiteral("in your partner's hand");
    case Seat::Opponent:
        return it ? QStringLiteral("nella mano dell'avversario") : QStringLiteral("in the opponent's hand");
    case Seat::RightOpponent:
        return it ? QStringLiteral("nella mano dell'avversario a destra")
                  : QStringLiteral("in the hand of the opponent on the right");
    case Seat::LeftOpponent:
        return it ? QStringLiteral("nella mano dell'avversario a sinistra")
                  : QStringLiteral("in the hand of the opponent on the left");
    }
    return {};
}

// Three names give "a, b and c", two give "a and b". The early return yields an empty string for
// no items and the item itself for one, so back() is never called on an empty list.
QString listed(const QStringList& items, int language) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
           (italian(language) ? QStringLiteral(" e ") : QStringLiteral(" and ")) + items.back();
}

} // namespace

QString cardPlaceName(int picture, CardPlace place, int numPlayers, int language) {
    // The special values are handled before the cast below, so that only what remains is looked up
    // as a card.
    if (picture == NoPicture) return {};
    const bool it = italian(language);
    const QString card = picture == CardBack
                             ? (it ? QStringLiteral("carta coperta") : QStringLiteral("face-down card"))
                             : qs(CardName(static_cast<Card>(picture), language));
    QString where;
    switch (place) {
    case CardPlace::HumanHand:
        where = handOf(Seat::Human, language);
        break;
    case CardPlace::Table:
        where = it ? QStringLiteral("sul tavolo") : QStringLiteral("on the table");
        break;
    case CardPlace::TopHand:
        where = handOf(numPlayers == 4 ? Seat::Partner : Seat::Opponent, language);
        break;
    case CardPlace::RightHand:
        where = handOf(Seat::RightOpponent, language);
        break;
    case CardPlace::LeftHand:
        where = handOf(Seat::LeftOpponent, language);
        break;
    case CardPlace::TheirSweeps:
        where = it ? QStringLiteral("scopa loro") : QStringLiteral("a sweep of theirs");
        break;
    case CardPlace::OurSweeps:
        where = it ? QStringLiteral("scopa nostra") : QStringLiteral("a sweep of ours");
        break;
    }
    return card + QStringLiteral(", ") + where;
}

QString playAnnouncement(const PlayRecord& play, int numPlayers, int language) {
    const bool it = italian(language);
    const Seat seat = seatOf(play.player, numPlayers);
    const bool you = seat == Seat::Human;
    // The subject stands before the verb, so each template below needs two persons: "You lay" but
    // "Your partner lays", "Tu posi" but "Il compagno posa".
    QString text = subject(seat, language) + QLatin1Char(' ');
    const QString card = qs(TheCard(play.card, language));
    if (play.tookCount == 0) {
        text += it ? (you ? QStringLiteral("posi %1 sul tavolo.") : QStringLiteral("posa %1 sul tavolo."))
                   : (you ? QStringLiteral("lay %1 on the table.") : QStringLiteral("lays %1 on the table."));
        return text.arg(card);
    }
    QStringList taken;
    // tookCount bounds the reading of took, so it must not exceed the entries filled there.
    for (int i = 0; i < play.tookCount; ++i) taken << qs(TheCard(play.took[i], language));
    text += it ? (you ? QStringLiteral("giochi %1 e prendi %2.") : QStringLiteral("gioca %1 e prende %2."))
               : (you ? QStringLiteral("play %1 and take %2.") : QStringLiteral("plays %1 and takes %2."));
    // The two-argument arg() replaces both markers in one pass, so a card name put in for %1 is
    // not itself searched for %2, as it would be with chained calls.
    text = text.arg(card, listed(taken, language));
    if (play.sweep) text += it ? QStringLiteral(" Scopa!") : QStringLiteral(" A sweep!");
    return text;
}

QString matchScoreText(int ourPoints, int theirPoints, int target, int language) {
    const QString head = italian(language) ? QStringLiteral("Partita a %1") : QStringLiteral("Match to %1");
    // Each arg() binds before the +, so the heading's %1 and the score's %1 are filled separately.
    // In Italian, target 11 with 7 and 5 points gives the lines "Partita a 11", "Noi 7" and "Loro
    // 5".
    return head.arg(target) + QStringLiteral("\nNoi %1\nLoro %2").arg(ourPoints).arg(theirPoints);
}

QString partnerText(int language) {
    return italian(language) ? QStringLiteral("Compagno") : QStringLiteral("Partner");
}

QString buttonName(TableButton button, int language, int player, int numPlayers) {
    const bool it = italian(language);
    switch (button) {
    case TableButton::ConfirmHuman:
        return it ? QStringLiteral("OK, gioca la carta scelta") : QStringLiteral("OK, play the chosen card");
    case TableButton::ContinueComputer:
        return it ? QStringLiteral("OK, avanti") : QStringLiteral("OK, go on");
    case TableButton::Score:
        return it ? QStringLiteral("Punti, conta la mano") : QStringLiteral("Score, count the hand");
    case TableButton::StartHand:
        return it ? QStringLiteral("Inizio Gioco, distribuisci la mano")
                  : QStringLiteral("Start Hand, deal the hand");
    case TableButton::TurnOf: {
        // Only this button uses player and numPlayers: player 3 of 4 gives "The opponent on the
        // left played: go on".
        const QString who = subject(seatOf(player, numPlayers), language);
        return it ? QStringLiteral("%1 ha giocato: avanti").arg(who)
                  : QStringLiteral("%1 played: go on").arg(who);
    }
    }
    return {};
}

} // namespace ventora::ui
