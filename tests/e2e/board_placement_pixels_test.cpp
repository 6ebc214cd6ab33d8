// The board as drawn: level 1's three letter columns centred on the screen,
// blocks larger than their 85 world units, and the bottom row's lower edge
// clear of the grass fringe (which stands behind the blocks).
#include <gtest/gtest.h>

#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "e2e/picture.h"

namespace e2e {
namespace {

constexpr Rgb kGrass{124, 197, 92};

TEST(BoardPlacementPixels, LevelOneIsCentredLargeAndStandsOnTheGrass) {
    GameFolder folder;
    RunOptions options;
    options.ads = false;
    options.screenshot = folder.root() / "board.png";
    Script s;
    s.loadLevel(1);
    leaveStartWindow(s, true);
    const size_t left = s.touchCell(0, 0);
    const size_t right = s.touchCell(2, 0);
    const size_t next = s.touchCell(1, 0);
    s.step(0.5);
    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.errors(), "");

    const float leftX = r[left]["screen"][0].get<float>();
    const float rightX = r[right]["screen"][0].get<float>();
    EXPECT_NEAR(leftX + rightX, 540, 1) << "S U N centred on the 540 px screen";
    EXPECT_GT(r[next]["screen"][0].get<float>() - leftX, 85 * 0.75 * 1.3) << "cells drawn larger than at rest";

    const Picture p(*options.screenshot);
    ASSERT_TRUE(p.ok());
    const float bottomY = r[left]["screen"][1].get<float>();
    const int cell = static_cast<int>(r[next]["screen"][0].get<float>() - leftX);
    // The lowest fifth of the bottom row: block colours only, no grass over it.
    const PixelRect lowerEdge{static_cast<int>(leftX), static_cast<int>(bottomY) + cell * 3 / 10,
                              static_cast<int>(rightX - leftX), cell / 6};
    EXPECT_LT(p.share(lowerEdge, kGrass, 30), 0.01) << "the bottom row stands whole above the grass";
    // Beside the board the fringe is there to compare with.
    EXPECT_GT(p.share({0, lowerEdge.y, 60, lowerEdge.h}, kGrass, 30), 0.1);
}

}  // namespace
}  // namespace e2e
