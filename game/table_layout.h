#pragma once

#include "game/game_state.h"

// Where the main window's pieces lie on the table, in design pixels (120 ppi, the table 672 x 529),
// without Qt: the window scales these figures by its zoom (ui/layout_scale), and a test can check that
// whatever a scene shows together fits without overlapping.
namespace ventora {

struct LayoutRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    int Right() const { return Left + Width; } // one past the last column
    int Bottom() const { return Top + Height; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Overlaps(const LayoutRect& o) const {
        return !Empty() && !o.Empty() && Left < o.Right() && o.Left < Right() && Top < o.Bottom() &&
               o.Top < Bottom();
    }
    bool Contains(const LayoutRect& o) const {
        return o.Left >= Left && o.Top >= Top && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    // The smallest rectangle holding both (an empty one holds nothing).
    LayoutRect United(const LayoutRect& o) const;
    bool operator==(const LayoutRect&) const = default;
};

// The places the table shows cards in (the hands from the person's point of view, the cloth, the sweep
// markers of each side).
enum class CardPlace { HumanHand, Table, TopHand, RightHand, LeftHand, TheirSweeps, OurSweeps };

namespace table_layout {

inline constexpr LayoutRect Table{0, 0, 672, 529};
inline constexpr int CardWidth = 63, CardHeight = 88;

inline constexpr LayoutRect Cloth{139, 120, 406, 306};
inline constexpr LayoutRect StartHint{159, 240, 366, 66};
inline constexpr LayoutRect CapturePanel{528, 20, 137, 71}; // Bevel1, the last capture's frame
inline constexpr LayoutRect CaptureTitle{542, 30, 116, 26}; // Label1
inline constexpr LayoutRect CaptureSum{542, 60, 116, 24};   // Label2
inline constexpr LayoutRect TheirCaption{20, 10, 71, 20};   // Label5, over side 1's sweeps
inline constexpr LayoutRect OurCaption{20, 507, 46, 20};    // Label6, under side 2's sweeps
inline constexpr LayoutRect Prompt{115, 440, 91, 41};       // Label4, "Seleziona Carta"
inline constexpr LayoutRect LastDeal{576, 424, 81, 41};     // Ultima, and the prompt of a hand dealt whole
inline constexpr LayoutRect MatchScore{104, 10, 112, 62};
inline constexpr LayoutRect PartnerMark{364, 97, 103, 20};
// Under the last-capture panel, clear of the cloth and of the side player's cards.
inline constexpr LayoutRect ChanceBar{528, 97, 137, 20};
// Over the last-capture panel: the bar's place when the right-hand seat's name takes the one below it.
inline constexpr LayoutRect ChanceBarHigh{528, 1, 137, 18};
inline constexpr LayoutRect StartButton{512, 474, 137, 33};   // Inizio_Gioco
inline constexpr LayoutRect ScoreButton{520, 470, 111, 41};   // BConta_Punti
inline constexpr LayoutRect OkHuman{494, 475, 71, 41};        // BitBtn1
inline constexpr LayoutRect OkComputer{491, 471, 71, 41};     // BitBtn2
inline constexpr LayoutRect TopPointer{336, 96, 20, 20};      // SpeedButton1, pointing at the top hand
inline constexpr LayoutRect LeftPointer{112, 264, 20, 20};    // SpeedButton2
inline constexpr LayoutRect RightPointer{552, 256, 20, 20};   // SpeedButton3
inline constexpr LayoutRect TheirSweepHeader{20, 35, 61, 38}; // Image23, the sideways back of side 1
inline constexpr LayoutRect OurSweepHeader{20, 462, 61, 38};  // Image24

// Sweep marker i (1..5) of side 1 (at the top) or side 2.
LayoutRect SweepMarker(int side, int i);
// Table slot 1..MaxTableSlots: the layout's ten, then the free places of the same grid, then over those
// a little lower and to the right, so that no card is ever left off the table.
LayoutRect SlotCard(int slot);
// Card pos (1-based) of a hand when each hand is dealt `cards` cards: three lie where the layout has
// them; a hand dealt whole is fanned, each card over the one before it on screen.
LayoutRect HandCard(CardPlace place, int pos, int cards);
// All of a hand's cards (of `shown` of them) when each is dealt `cards`.
LayoutRect HandArea(CardPlace place, int shown, int cards);

// What the table shows that moves with the scene: the seats' names at a shared table and the chance bar.
struct Scene {
    int NumPlayers = 2;
    int CardsPerDeal = 3;    // more than three: the hands are fanned
    bool SeatNames = false;  // at a shared table: each seat's name beside its cards
    bool Chances = false;    // Option > Show Chances
    OneBased<int, 4> Need{}; // each seat's caption as wide as it would be whole, in design pixels
};

struct SeatName {
    LayoutRect Rect;  // where the label lies
    int TextRoom = 0; // how wide its text may be: a caption wider than that is shortened to fit
};

struct Placed {
    OneBased<SeatName, 4> Seats{}; // by the window's player; empty without names
    LayoutRect ChanceBar;          // empty when not shown
};

// The room kept on each side of a seat's caption within its label.
inline constexpr int SeatNamePadding = 2;

// Each seat's name as near its usual place as its caption allows, wider when the caption needs it but
// never past the pieces around it, and the chance bar at its usual place unless a name needs it.
Placed Lay(const Scene& scene);

} // namespace table_layout
} // namespace ventora
