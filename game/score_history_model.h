#pragma once

#include "game/control.h"

#include <array>
#include <random>
#include <string>
#include <vector>

namespace ventora {

// One row of the score history list: its caption (column "N.") and the texts of its other columns.
struct HistoryRow {
    std::string caption;
    std::vector<std::string> subItems;
    bool operator==(const HistoryRow&) const = default;
};

// The score history window (PunteggioF) as the game fills it: the list's rows and column widths, the
// random card, and the two texts of the status bar. The card has a generator of its own, so that looking
// at the history never changes the cards still to come.
struct ScoreHistoryModel {
    static constexpr int DesignListWidth = 152;

    int ListWidth = DesignListWidth;
    std::array<int, 4> ColumnWidths{0, 30, 44, 44}; // 1-based: "N.", "Noi", "Loro"
    std::vector<HistoryRow> Rows;
    int LastRow = -1; // index of the row added last, -1 for none
    Control Carta;
    std::minstd_rand CardRandom{std::random_device{}()};
    std::string StatusPanel1 = "Primo";
    std::string StatusPanel2 = "Punti";
};

} // namespace ventora
