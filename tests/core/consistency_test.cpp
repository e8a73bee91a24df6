/*
 * Checks that CheckConsistency returns an empty text for a sound state, laid out or newly
 * constructed, and otherwise names the fault. The fixture lays one sound two-player position. Each
 * case breaks it through a small function and looks for a fragment of the message.
 */
#include "rules/consistency.h"
#include "table_fixture.h"

#include <functional>

namespace ventora {
namespace {

using testing::TableFixture;

struct Consistency : TableFixture {
    void SetUp() override { lay(2, {2, 1}, {1, 2, 3, 4}, {{11, 12, 13}, {21, 22, 23}}); }
};

TEST_F(Consistency, AValidPositionHasNoFault) {
    EXPECT_EQ(CheckConsistency(s), "");
    GameState fresh(std::make_unique<SeededRandom>(1));
    EXPECT_EQ(CheckConsistency(fresh), "") << "the state at program start";
}

TEST_F(Consistency, EachFaultIsNamed) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> spoil;
        const char* mentions;
    } cases[] = {
        {"card in two places", [](GameState& st) { st.Captured[1][1] = true; }, "card 1 is in 2 places"},
        {"drawn card lost", [](GameState& st) { st.TableCards[4] = 0; }, "card 4 is drawn but nowhere"},
        {"card not drawn", [](GameState& st) { st.Drawn[11] = false; },
         "card 11 is out of the deck but not drawn"},
        {"exposed count off", [](GameState& st) { st.SeenByValue[1] = 2; }, "SeenByValue[1] is 2"},
        {"total off", [](GameState& st) { st.SeenCount = 9; }, "SeenCount is 9"},
        {"hand too small",
         [](GameState& st) {
             // Card 13 goes back to the deck as well as out of the hand; still marked drawn, it
             // would be nowhere, which is a different fault.
             st.Hands[1][3] = 0;
             st.Drawn[13] = false;
         },
         "player 1 holds 2 cards"},
    };
    for (const auto& c : cases) {
        // Lays the position afresh, so that one case's fault does not carry over.
        SetUp();
        c.spoil(s);
        EXPECT_NE(CheckConsistency(s).find(c.mentions), std::string::npos)
            << c.what << ": " << CheckConsistency(s);
    }
}

} // namespace
} // namespace ventora
