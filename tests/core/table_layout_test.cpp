#include "game/table_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ventora {
namespace {

namespace figures = table_layout;

struct Piece {
    std::string name;
    LayoutRect rect;
};

std::string describe(const LayoutRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) + "x" +
           std::to_string(r.Height);
}

// Everything a scene may show at once, each group of pieces that lie over one another by design (a fanned
// hand, a side's sweep markers, the buttons that take turns at one place) as one piece.
std::vector<Piece> shownTogether(const figures::Scene& scene, const figures::Placed& placed) {
    const bool fanned = scene.CardsPerDeal > 3;
    std::vector<Piece> pieces = {
        {"human hand", figures::HandArea(CardPlace::HumanHand, scene.CardsPerDeal, scene.CardsPerDeal)},
        {"top hand", figures::HandArea(CardPlace::TopHand, scene.CardsPerDeal, scene.CardsPerDeal)},
        {"cloth", figures::Cloth},
        {"capture panel", figures::CapturePanel},
        {"match score", figures::MatchScore},
        {"top pointer", figures::TopPointer},
        {"buttons", figures::StartButton.United(figures::ScoreButton)
                        .United(figures::OkHuman)
                        .United(figures::OkComputer)},
        {"last deal or prompt", figures::LastDeal},
    };
    for (int side = 1; side <= 2; ++side) {
        LayoutRect sweeps = side == 1 ? figures::TheirSweepHeader : figures::OurSweepHeader;
        for (int i = 1; i <= 5; ++i) sweeps = sweeps.United(figures::SweepMarker(side, i));
        pieces.push_back({"sweeps of side " + std::to_string(side), sweeps});
        pieces.push_back({"sweep caption of side " + std::to_string(side),
                          side == 1 ? figures::TheirCaption : figures::OurCaption});
    }
    // A hand dealt whole has no last deal: its prompt takes that corner.
    if (!fanned) pieces.push_back({"prompt", figures::Prompt});
    if (scene.NumPlayers == 4) {
        pieces.push_back(
            {"right hand", figures::HandArea(CardPlace::RightHand, scene.CardsPerDeal, scene.CardsPerDeal)});
        pieces.push_back(
            {"left hand", figures::HandArea(CardPlace::LeftHand, scene.CardsPerDeal, scene.CardsPerDeal)});
        pieces.push_back({"partner mark", figures::PartnerMark});
        pieces.push_back({"right pointer", figures::RightPointer});
        pieces.push_back({"left pointer", figures::LeftPointer});
    }
    for (int p = 1; p <= scene.NumPlayers; ++p)
        if (!placed.Seats[p].Rect.Empty())
            pieces.push_back({"name of player " + std::to_string(p), placed.Seats[p].Rect});
    if (!placed.ChanceBar.Empty()) pieces.push_back({"chance bar", placed.ChanceBar});
    return pieces;
}

// A rectangle as the window places it at `scale`: each figure rounded on its own (ui/layout_scale).
LayoutRect atScale(const LayoutRect& r, double scale) {
    const auto px = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {px(r.Left), px(r.Top), px(r.Width), px(r.Height)};
}

// The table of every scene: 2 and 4 players, three cards or a hand dealt whole, with or without the seats'
// names and the chance bar, and captions from the shortest to far wider than any room; each at the
// scales of the smallest window, the usual ones and a large one.
TEST(TableLayout, NothingOverlapsAndEverythingLiesInsideTheTable) {
    const int needs[] = {0, 60, 100, 130, 230, 1000};
    const double scales[] = {0.32, 0.8, 1.0, 1.2, 1.6, 2.4, 4.8};
    for (int n : {2, 4})
        for (int cards : {3, 9, 10})
            for (bool names : {false, true})
                for (bool chances : {false, true})
                    for (int need : needs) {
                        if (cards > 3 && n == 2) continue; // a hand dealt whole is a game of four
                        figures::Scene scene{n, cards, names, chances, {}};
                        for (int p = 1; p <= n; ++p) scene.Need[p] = need;
                        const figures::Placed placed = figures::Lay(scene);
                        const std::vector<Piece> pieces = shownTogether(scene, placed);
                        const std::string where = std::to_string(n) + " players, " + std::to_string(cards) +
                                                  " cards, names " + std::to_string(names) + ", chances " +
                                                  std::to_string(chances) + ", captions " +
                                                  std::to_string(need);
                        for (std::size_t a = 0; a < pieces.size(); ++a) {
                            EXPECT_TRUE(figures::Table.Contains(pieces[a].rect))
                                << pieces[a].name << " " << describe(pieces[a].rect) << " leaves the table; "
                                << where;
                            for (std::size_t b = a + 1; b < pieces.size(); ++b)
                                EXPECT_FALSE(pieces[a].rect.Overlaps(pieces[b].rect))
                                    << pieces[a].name << " " << describe(pieces[a].rect) << " overlaps "
                                    << pieces[b].name << " " << describe(pieces[b].rect) << "; " << where;
                        }
                        // Rounded to the pixels of a window of any size, the names and the bar still
                        // touch nothing and stay inside.
                        for (double scale : scales) {
                            const LayoutRect table = atScale(figures::Table, scale);
                            for (const Piece& mine : pieces) {
                                if (mine.name != "chance bar" && mine.name.rfind("name of", 0) != 0) continue;
                                const LayoutRect m = atScale(mine.rect, scale);
                                EXPECT_TRUE(table.Contains(m))
                                    << mine.name << " at " << scale << "; " << where;
                                for (const Piece& other : pieces) {
                                    if (other.name == mine.name) continue;
                                    EXPECT_FALSE(m.Overlaps(atScale(other.rect, scale)))
                                        << mine.name << " overlaps " << other.name << " at " << scale << "; "
                                        << where;
                                }
                            }
                        }
                    }
}

// Where a caption fits, every name and the bar lie where they always have; a longer caption widens its
// label as far as the room allows and is shortened only beyond that.
TEST(TableLayout, ANameKeepsItsPlaceWhenItFitsAndWidensOnlyAsFarAsItsRoom) {
    const struct {
        int n, cards, player;
        LayoutRect usual;
    } seats[] = {{2, 3, 2, {474, 434, 100, 22}}, {2, 3, 1, {224, 97, 110, 20}},
                 {4, 3, 4, {474, 434, 100, 22}}, {4, 3, 2, {224, 97, 110, 20}},
                 {4, 3, 1, {560, 104, 108, 20}}, {4, 3, 3, {2, 106, 110, 20}},
                 {4, 9, 4, {488, 434, 86, 22}},  {4, 9, 1, {560, 100, 108, 20}},
                 {4, 9, 2, {224, 97, 110, 20}},  {4, 9, 3, {104, 97, 110, 20}}};
    for (const auto& s : seats) {
        const std::string where = std::to_string(s.n) + " players, " + std::to_string(s.cards) +
                                  " cards, player " + std::to_string(s.player);
        figures::Scene scene{s.n, s.cards, true, false, {}};
        scene.Need[s.player] = 50;
        const figures::SeatName fits = figures::Lay(scene).Seats[s.player];
        EXPECT_EQ(fits.Rect, s.usual) << where;
        EXPECT_GE(fits.TextRoom, 50) << where;

        scene.Need[s.player] = s.usual.Width + 12;
        const figures::SeatName wider = figures::Lay(scene).Seats[s.player];
        EXPECT_TRUE(wider.Rect.Contains(s.usual) || wider.TextRoom >= scene.Need[s.player]) << where;
        EXPECT_GE(wider.Rect.Width, s.usual.Width) << where;

        scene.Need[s.player] = 5000;
        const figures::SeatName longest = figures::Lay(scene).Seats[s.player];
        EXPECT_LT(longest.TextRoom, 5000) << where;
        EXPECT_EQ(longest.TextRoom, longest.Rect.Width - 2 * figures::SeatNamePadding) << where;
        EXPECT_EQ(longest.Rect.Top, s.usual.Top) << where;
    }
}

TEST(TableLayout, TheChanceBarMovesOnlyForTheRightHandSeatsName) {
    const struct {
        int n;
        bool names;
        LayoutRect bar;
    } cases[] = {{2, false, figures::ChanceBar},
                 {4, false, figures::ChanceBar},
                 {2, true, figures::ChanceBar},
                 {4, true, figures::ChanceBarHigh}};
    for (const auto& c : cases) {
        EXPECT_EQ(figures::Lay({c.n, 3, c.names, true, {}}).ChanceBar, c.bar) << c.n << " " << c.names;
        EXPECT_TRUE(figures::Lay({c.n, 3, c.names, false, {}}).ChanceBar.Empty());
    }
}

} // namespace
} // namespace ventora
