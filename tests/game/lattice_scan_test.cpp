// What a lattice position is, where the border lies, and the order of the walks over a field.
#include "game/lattice/lattice_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/lattice/play_field.h"

namespace tarvell {
namespace {

template <class Scan>
auto Visited(Scan scan) {
  std::vector<decltype(*scan.begin())> items;
  for (const auto item : scan) items.push_back(item);
  return items;
}

TEST(LatticeScanTest, CellsGoColumnByColumnEachFromTheTop) {
  EXPECT_EQ(Visited(CellsOf(2, 3)),
            (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
}

TEST(LatticeScanTest, PositionsGoRowByRowEachFromTheLeft) {
  EXPECT_EQ(Visited(PositionsOf(3, 2)),
            (std::vector<LatticePos>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(LatticeScanTest, AFieldWalksItsCellsAndTheWholeOfItsBlock) {
  PlayField field;
  field.SetFieldSize(3, 2);
  EXPECT_EQ(Visited(field.Cells()), Visited(CellsOf(3, 2)));
  const auto positions = Visited(field.Positions());
  ASSERT_EQ(positions.size(), 7u * 5u);
  EXPECT_EQ(positions.front(), (LatticePos{1, 1}));
  EXPECT_EQ(positions.back(), (LatticePos{7, 5}));
}

TEST(LatticeScanTest, ASizeThatIsNotPositiveHasNothingToWalk) {
  EXPECT_TRUE(Visited(CellsOf(0, 5)).empty());
  EXPECT_TRUE(Visited(CellsOf(5, 0)).empty());
  EXPECT_TRUE(Visited(CellsOf(-3, -2)).empty());
  PlayField field;  // 0 by 0, as before the first game
  EXPECT_TRUE(Visited(field.Cells()).empty());
  EXPECT_TRUE(Visited(field.Positions()).empty());
  field.SetFieldSize(4, -1);
  EXPECT_TRUE(Visited(field.Positions()).empty());
}

TEST(LatticeGeometryTest, TheParityOfTheIndicesTellsWhatAPositionIs) {
  EXPECT_EQ(KindAt({1, 1}), PositionKind::Dot);
  EXPECT_EQ(KindAt({3, 5}), PositionKind::Dot);
  EXPECT_EQ(KindAt({2, 1}), PositionKind::Side);  // the top side of cell (1, 1)
  EXPECT_EQ(KindAt({1, 2}), PositionKind::Side);  // its left side
  EXPECT_EQ(KindAt({2, 2}), PositionKind::CellCentre);
  EXPECT_EQ(KindAt({60, 61}), PositionKind::Side);
  EXPECT_EQ(KindAt({61, 61}), PositionKind::Dot);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(KindAt(SidePosition(4, 7, k)), PositionKind::Side);
  EXPECT_EQ(KindAt(CellCentre(4, 7)), PositionKind::CellCentre);
}

TEST(LatticeGeometryTest, TheBorderIsTheFrameOfTheBlock) {
  EXPECT_TRUE(OnBorder({1, 3}, 2, 3));
  EXPECT_TRUE(OnBorder({3, 1}, 2, 3));
  EXPECT_TRUE(OnBorder({5, 4}, 2, 3));
  EXPECT_TRUE(OnBorder({2, 7}, 2, 3));
  EXPECT_FALSE(OnBorder({2, 2}, 2, 3));
  EXPECT_FALSE(OnBorder({4, 6}, 2, 3));
  EXPECT_FALSE(OnBorder({6, 3}, 2, 3));  // beyond the block, not on its frame
}

// The index checks its bounds only where assertions are on: the debug and sanitizer builds.
TEST(LatticeIndexDeathTest, AnIndexOutsideTheLatticeStopsTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build";
#else
  const LatticeArray values;
  EXPECT_DEATH(static_cast<void>(values(0, 1)), "");
  EXPECT_DEATH(static_cast<void>(values(1, 0)), "");
  EXPECT_DEATH(static_cast<void>(values(kLatticeSize + 1, 1)), "");
  EXPECT_DEATH(static_cast<void>(values(1, kLatticeSize + 1)), "");
  EXPECT_EQ(values(kLatticeSize, kLatticeSize), kEmpty);
#endif
}

}  // namespace
}  // namespace tarvell
