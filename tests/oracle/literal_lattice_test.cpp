// The lattice operations that only the literal search needs.
#include "literal_lattice.h"

#include <gtest/gtest.h>

#include "support/fresh_field.h"

namespace tarvell::oracle {
namespace {

using testing::FreshField;

TEST(LiteralLatticeTest, PlayerCellsCountOnlyTheHumansCells) {
  PlayField field = FreshField(4, 2);
  EXPECT_EQ(GetPlayerCells(field), 0);
  field.SetCellCode(1, 1, kHumanCell);
  field.SetCellCode(4, 2, kHumanCell);
  field.SetCellCode(2, 1, kComputerCell);
  field(9, 9) = kHumanCell;  // outside the 4 x 2 block: not a cell of this field
  EXPECT_EQ(GetPlayerCells(field), 2);
}

TEST(LiteralLatticeTest, BackupAndRestoreCopyTheBlockInUseAndNothingElse) {
  PlayField field = FreshField(3, 2);
  field(20, 20) = 7;  // left over from a larger field
  field(SidePosition(1, 1, Side::Right)) = kDrawn;
  LatticeArray backup;
  backup(40, 3) = 9;
  BackupPlayField(field, backup);
  EXPECT_EQ(backup(40, 3), 9);
  EXPECT_EQ(backup(20, 20), 0);

  const PlayField saved = field;
  field.MarkAll(2, 1);
  field.SetCellCode(2, 1, kHumanCell);
  field(20, 20) = 8;
  RestorePlayField(field, backup);
  for (const LatticePos p : field.Positions()) EXPECT_EQ(field(p), saved(p)) << p.i << "," << p.j;
  EXPECT_EQ(field(20, 20), 8);
}

}  // namespace
}  // namespace tarvell::oracle
