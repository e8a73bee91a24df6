#pragma once

#include <QColor>

// The colours of the card pictures. Each suit has its own hue, chosen so that the four suits are told
// apart by colour alone (gold coins, red cups, blue swords, green clubs), in several strengths: the
// body of a symbol, its outline and shadows, a pale tint for the court cards' panels, and a strong
// shade for the corner numerals, dark enough to read on white card stock.
namespace ventora {

enum class Suit { Coins, Cups, Swords, Clubs };

struct SuitColours {
    QColor light; // highlights on a symbol
    QColor main;  // the body of a symbol, the figures' clothes
    QColor dark;  // outlines and shadows
    QColor tint;  // the background of a court card's panel
    QColor index; // the corner numerals
};

inline SuitColours suitColours(Suit suit) {
    switch (suit) {
    case Suit::Coins:
        return {QColor(255, 230, 120), QColor(232, 176, 30), QColor(128, 80, 0), QColor(252, 242, 206),
                QColor(168, 104, 0)};
    case Suit::Cups:
        return {QColor(244, 120, 110), QColor(208, 40, 40), QColor(105, 12, 12), QColor(252, 228, 226),
                QColor(196, 26, 26)};
    case Suit::Swords:
        return {QColor(150, 190, 245), QColor(48, 108, 206), QColor(18, 44, 110), QColor(226, 236, 252),
                QColor(28, 78, 172)};
    case Suit::Clubs:
        return {QColor(110, 190, 100), QColor(44, 132, 56), QColor(14, 66, 24), QColor(226, 242, 224),
                QColor(22, 108, 40)};
    }
    return {};
}

namespace ink {
inline QColor outline() {
    return QColor(40, 28, 20);
}
inline QColor skin() {
    return QColor(244, 208, 168);
}
inline QColor hair() {
    return QColor(96, 60, 28);
}
inline QColor gold() {
    return QColor(240, 192, 48);
}
inline QColor goldDark() {
    return QColor(130, 86, 0);
}
inline QColor stock() {
    return QColor(255, 254, 249);
}
inline QColor border() {
    return QColor(70, 70, 70);
}
inline QColor back() {
    return QColor(128, 22, 40);
}
inline QColor wood() {
    return QColor(130, 84, 40);
}
inline QColor straw() {
    return QColor(226, 190, 90);
}
} // namespace ink

} // namespace ventora
