// The lattice operations that only the literal search needs, loop for loop like the rest of it:
// the copies go column by column, as the reference timings were taken.
#include "literal_lattice.h"

namespace tarvell::oracle {
namespace {

// The bounds are taken once, before the loops.
template <class From, class To>
void CopyBlock(const PlayField& field, const From& from, To& to) {
  const int columns = field.LatticeColumns();
  const int rows = field.LatticeRows();
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) to(i, j) = from(i, j);
  }
}

}  // namespace

int GetPlayerCells(const PlayField& field) {
  int count = 0;
  for (int xc = 1; xc <= field.FieldWidth(); ++xc) {
    for (int yc = 1; yc <= field.FieldHeight(); ++yc) {
      if (field.CellCode(xc, yc) == kHumanCell) ++count;
    }
  }
  return count;
}

void BackupPlayField(const PlayField& field, LatticeArray& arr) { CopyBlock(field, field, arr); }

void RestorePlayField(PlayField& field, const LatticeArray& arr) { CopyBlock(field, arr, field); }

}  // namespace tarvell::oracle
