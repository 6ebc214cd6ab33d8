// The board node's place and size: the used columns centred, the board as
// large as the free width and height allow (never over 1.5), and the bottom
// row's lower edge on the ground line at every size.
#include <gtest/gtest.h>

#include <ostream>

#include "stage/board_placement.h"

namespace {

struct FitCase {
    const char* name;
    int firstUsed, lastUsed, columns, rows;
    float scale;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class BoardFit : public ::testing::TestWithParam<FitCase> {};

float columnCentre(int x, int columns) { return static_cast<float>(x * 85 + 42 - (columns * 85) / 2); }

TEST_P(BoardFit, CentresTheUsedColumnsAndSitsOnTheGround) {
    const FitCase& c = GetParam();
    const BoardPlacement p = BoardPlacement::fit(c.firstUsed, c.lastUsed, c.columns, c.rows);
    EXPECT_NEAR(p.scale, c.scale, 0.01f);

    const auto worldX = [&](float local) { return p.position.x + local * p.scale; };
    const int first = c.firstUsed < 0 ? 0 : c.firstUsed;
    const int last = c.firstUsed < 0 ? c.columns - 1 : c.lastUsed;
    EXPECT_NEAR(worldX(columnCentre(first, c.columns)) + worldX(columnCentre(last, c.columns)), 0, 0.01f)
        << "the used columns are centred";
    // Every column, used or not, stays on screen (720 wide), and the top row under the status bar.
    EXPECT_GE(worldX(columnCentre(0, c.columns) - 42.5f), -360);
    EXPECT_LE(worldX(columnCentre(c.columns - 1, c.columns) + 42.5f), 360);
    EXPECT_NEAR(p.position.y + (-242.5f) * p.scale, BoardPlacement::kGroundLine, 0.01f);
    EXPECT_LE(p.position.y + (-242.5f + 85.0f * static_cast<float>(c.rows)) * p.scale,
              BoardPlacement::kTopLimit + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardFit,
                         ::testing::Values(FitCase{"ThreeLettersAndAnEmptyColumn", 0, 2, 4, 4, 1.5f},
                                           FitCase{"SevenBySeven", 0, 6, 7, 7, 632.0f / 595.0f},
                                           FitCase{"WideAndLow", 0, 6, 7, 3, 348.0f / 297.5f},
                                           FitCase{"OneColumnAtTheEdgeKeepsTheOthersOnScreen", 0, 0, 6, 4,
                                                   348.0f / 467.5f},
                                           FitCase{"NoBlocksCentresTheWholeBoard", -1, -1, 4, 4, 1.5f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
