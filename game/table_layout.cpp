#include "game/table_layout.h"

#include <algorithm>

namespace ventora {

LayoutRect LayoutRect::United(const LayoutRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int left = std::min(Left, o.Left), top = std::min(Top, o.Top);
    return {left, top, std::max(Right(), o.Right()) - left, std::max(Bottom(), o.Bottom()) - top};
}

namespace table_layout {

namespace {

LayoutRect card(int left, int top) {
    return {left, top, CardWidth, CardHeight};
}

// A seat's usual place, and the room its name may widen into: rooms of different seats never meet, so
// two widened names cannot either, and each keeps a few pixels from its neighbours, so that rounding to
// the pixels of the smallest window does not make them meet either.
struct SeatPlace {
    LayoutRect Usual, Room;
};

SeatPlace seatPlace(int numPlayers, int player, bool fanned) {
    if (player == numPlayers) {
        // Right of the person's cards and left of the last deal's label; the buttons lie below.
        if (fanned) return {{488, 434, 86, 22}, {488, 434, 86, 22}};
        return {{474, 434, 100, 22}, {472, 434, 102, 22}};
    }
    // The opposite seat's under its cards, clear of the match score above and the pointing hand.
    if (numPlayers == 2) return {{224, 97, 110, 20}, {104, 97, 230, 20}};
    if (player == 2) {
        if (fanned) return {{224, 97, 110, 20}, {220, 97, 114, 20}};
        return {{224, 97, 110, 20}, {138, 97, 196, 20}};
    }
    // The right-hand seat's over its cards, under the last-capture panel.
    if (player == 1) {
        const int top = fanned ? 100 : 104;
        return {{560, top, 108, 20}, {550, top, 120, 20}};
    }
    // The left-hand seat's over its cards and under the sweep markers; a fanned hand reaches too high
    // for that, so the name goes right of the markers, over the cloth's corner.
    if (fanned) return {{104, 97, 110, 20}, {104, 97, 110, 20}};
    return {{2, 106, 110, 20}, {2, 106, 130, 20}};
}

} // namespace

LayoutRect SweepMarker(int side, int i) {
    static constexpr int left[2][5] = {{20, 32, 46, 68, 58}, {20, 30, 40, 50, 60}};
    static constexpr int top[2] = {60, 432};
    const int s = std::clamp(side, 1, 2) - 1;
    return {left[s][std::clamp(i, 1, 5) - 1], top[s], 31, 44};
}

LayoutRect SlotCard(int slot) {
    static constexpr int places[][2] = {{234, 230}, {394, 230}, {314, 130}, {314, 330}, {314, 230},
                                        {234, 130}, {394, 130}, {234, 330}, {394, 330}, {154, 230},
                                        {154, 130}, {474, 130}, {154, 330}, {474, 330}, {474, 230}};
    constexpr int places15 = 15;
    const int round = (std::max(slot, 1) - 1) / places15;
    const auto& at = places[(std::max(slot, 1) - 1) % places15];
    return card(at[0] + 14 * round, at[1] + 14 * round);
}

LayoutRect HandCard(CardPlace place, int pos, int cards) {
    if (cards <= 3) {
        const int i = std::clamp(pos, 1, 3) - 1;
        switch (place) {
        case CardPlace::HumanHand:
            return card(404 - 90 * i, 434);
        case CardPlace::TopHand:
            return card(224 + 90 * i, 5);
        case CardPlace::RightHand:
            return card(588, 328 - 100 * i);
        default:
            return card(32, 128 + 100 * i);
        }
    }
    const int i = std::clamp(pos, 1, MaxHandCards) - 1;
    switch (place) {
    case CardPlace::HumanHand:
        return card(98 + 36 * (MaxHandCards - 1 - i), 434); // right to left
    case CardPlace::TopHand:
        return card(220 + 26 * i, 5);
    case CardPlace::RightHand:
        return card(588, 336 - 24 * i); // bottom to top
    default:
        return card(32, 108 + 26 * i);
    }
}

LayoutRect HandArea(CardPlace place, int shown, int cards) {
    LayoutRect all;
    for (int pos = 1; pos <= shown; ++pos) all = all.United(HandCard(place, pos, cards));
    return all;
}

Placed Lay(const Scene& scene) {
    Placed placed;
    const int n = std::clamp(scene.NumPlayers, 2, 4);
    const bool fanned = scene.CardsPerDeal > 3;
    if (scene.SeatNames) {
        for (int p = 1; p <= n; ++p) {
            const SeatPlace place = seatPlace(n, p, fanned);
            const int width =
                std::clamp(scene.Need[p] + 2 * SeatNamePadding, place.Usual.Width, place.Room.Width);
            // Centred where the name usually is, and moved no further than the room requires.
            const int centre = place.Usual.Left + place.Usual.Width / 2;
            const int left = std::clamp(centre - width / 2, place.Room.Left, place.Room.Right() - width);
            placed.Seats[p] = {{left, place.Usual.Top, width, place.Usual.Height},
                               width - 2 * SeatNamePadding};
        }
    }
    // The right-hand seat's name lies where the bar usually does.
    if (scene.Chances) placed.ChanceBar = scene.SeatNames && n == 4 ? ChanceBarHigh : ChanceBar;
    return placed;
}

} // namespace table_layout
} // namespace ventora
