#include "ai/expert_player.h"
#include "ai/player_registry.h"
#include "ai/strong_levels.h"
#include "ai_position.h"

#include <gtest/gtest.h>

#include <memory>

namespace ventora {
namespace {

// A settings text changes what it names and keeps the rest of the settings it starts from.
TEST(StrongLevels, ASettingsTextChangesOnlyWhatItNames) {
    StrongSettings from;
    from.Rollouts = 123;
    from.GreedyOwn = true;
    from.Trust = 55;
    std::string error;
    const auto s = StrongSettings::parse("trust=70,own=classic", error, from);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->Trust, 70);
    EXPECT_FALSE(s->GreedyOwn);
    EXPECT_EQ(s->Rollouts, 123);
    EXPECT_EQ(StrongSettings::parse("", error, from)->Rollouts, 123);
    EXPECT_FALSE(StrongSettings::parse("trust=101", error, from));
    EXPECT_NE(error.find("trust takes a whole number 0..100"), std::string::npos) << error;
}

// The strong and the expert rows of the registry play, for each size of table, as the strong player
// with their settings text over that size's own settings (a small budget keeps it quick).
TEST(StrongLevels, EachLevelPlaysTheSettingsOfItsTable) {
    struct Level {
        const char* name;
        StrongSettings (*defaults)(int);
    };
    for (const Level level : {Level{"strong", StrongDefaults}, Level{"expert", ExpertSettings}})
        for (const char* text : {"rollouts=300", "rollouts=300,trust=70,draws=2"}) {
            const PlayerEntry* row = FindPlayer(level.name);
            ASSERT_NE(row, nullptr);
            std::string error;
            ASSERT_TRUE(row->Accepts(text, error)) << error;
            const std::unique_ptr<Strategy> player = row->Make(PlayerSettings{9, text});
            for (const auto& [players, plays] : {std::pair{2, 8}, {4, 12}, {2, 26}, {4, 32}}) {
                SCOPED_TRACE(::testing::Message()
                             << level.name << " '" << text << "', " << players << " players, play " << plays);
                const GameState s = testing::ClassicPlaysInto(players, 40 + plays, plays);
                const PlayerView v = PlayerView::of(s, PlayerToMove(s));
                StrongStrategy same(9, *StrongSettings::parse(text, error, level.defaults(players)));
                player->NewMatch(); // each position is of a match of its own
                testing::ExpectDecideAlike(*player, same, v);
            }
        }
    std::string error;
    EXPECT_FALSE(FindPlayer("expert")->Accepts("rollouts=0", error));
    EXPECT_NE(error.find("rollouts takes a whole number"), std::string::npos) << error;
}

// A text that leaves the budget alone keeps each size's own settings, which differ: a level that took the
// other size's would sample other worlds or play them out otherwise (the expert's two sizes have the same
// budget and differ in their ideas), and find other values.
TEST(StrongLevels, EachSizeKeepsItsOwnBudgetUnderAText) {
    const struct {
        const char* name;
        StrongSettings (*defaults)(int);
        int players, plays;
    } cases[] = {
        {"strong", StrongDefaults, 4, 26},
        {"expert", ExpertSettings, 4, 26},
        {"strong", StrongDefaults, 2, 20},
        {"expert", ExpertSettings, 2, 20},
    };
    ASSERT_NE(StrongDefaults(2).Rollouts, StrongDefaults(4).Rollouts);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", " << c.players << " players");
        const std::string text = "trust=70";
        std::string error;
        const std::unique_ptr<Strategy> player = FindPlayer(c.name)->Make(PlayerSettings{9, text});
        const GameState s = testing::ClassicPlaysInto(c.players, 40 + c.plays, c.plays);
        const PlayerView v = PlayerView::of(s, PlayerToMove(s));
        StrongStrategy same(9, *StrongSettings::parse(text, error, c.defaults(c.players)));
        StrongStrategy otherSize(9, *StrongSettings::parse(text, error, c.defaults(6 - c.players)));
        const ComputerReasoning a = testing::ExpectDecideAlike(*player, same, v);
        ComputerReasoning o;
        otherSize.Decide(v, &o);
        ASSERT_GT(a.Searched.size(), 1u) << "a position with a choice to search";
        bool alike = a.Searched.size() == o.Searched.size();
        for (std::size_t i = 0; alike && i < a.Searched.size(); ++i)
            alike =
                a.Searched[i].Samples == o.Searched[i].Samples && a.Searched[i].Value == o.Searched[i].Value;
        EXPECT_FALSE(alike) << "the other size's settings search otherwise";
    }
}

// With two players the expert values the hand's last deal against the best defence when the opponent
// plays otherwise than the classic player (trusted below 80 percent): then what it believes of how
// classic the opponent plays changes none of its values there. Trusted more, it plays the end against
// the classic player as trusted, as the strong player does, whose values change with the trust.
TEST(ExpertLevel, TwoPlayersValueTheLastDealAgainstTheBestDefenceUnlessTheOpponentPlaysClassic) {
    int strongDiffered = 0, expertDiffered = 0;
    for (const std::uint64_t seed : {3, 5, 8, 13})
        for (const int plays : {30, 31, 32, 33}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", play " << plays);
            const GameState s = testing::ClassicPlaysInto(2, seed, plays);
            const PlayerView v = PlayerView::of(s, PlayerToMove(s));
            std::string error;
            const auto decide = [&](StrongSettings (*defaults)(int), const char* text) {
                StrongStrategy player(9, *StrongSettings::parse(text, error, defaults(2)));
                ComputerReasoning why;
                player.Decide(v, &why);
                return why;
            };
            const auto sameValues = [](const ComputerReasoning& a, const ComputerReasoning& b) {
                bool same = a.Searched.size() == b.Searched.size();
                for (std::size_t i = 0; same && i < a.Searched.size(); ++i)
                    same = a.Searched[i].HandPos == b.Searched[i].HandPos &&
                           a.Searched[i].OptionIdx == b.Searched[i].OptionIdx &&
                           a.Searched[i].Value == b.Searched[i].Value;
                return same;
            };
            const ComputerReasoning wary = decide(ExpertSettings, "fit=off,trust=20");
            const ComputerReasoning warier = decide(ExpertSettings, "fit=off,trust=60");
            EXPECT_TRUE(sameValues(wary, warier)) << "below 80 percent the trust changes no value";
            expertDiffered += !sameValues(wary, decide(ExpertSettings, "fit=off,trust=95"));
            strongDiffered += !sameValues(decide(StrongDefaults, "fit=off,trust=95"),
                                          decide(StrongDefaults, "fit=off,trust=20"));
        }
    EXPECT_GT(strongDiffered, 0) << "positions where the opponent's trust matters to the strong player";
    EXPECT_GT(expertDiffered, 0) << "positions where a classic opponent's trust matters to the expert";
}

} // namespace
} // namespace ventora
