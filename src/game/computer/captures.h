// Cells changing hands when their sides are drawn.
#pragma once

#include "game/lattice/play_field.h"

namespace tarvell {

// The computer takes every untaken cell with three or four drawn sides, drawing its missing side,
// and goes on until no cell qualifies, so whole chains fall to it. Returns how many it took.
// One pass over the field, following each chain from the cell where it starts, instead of passes
// until nothing changes; the cells taken are the same, since they do not depend on the order.
int MarkCompCells(PlayField& playField);

}  // namespace tarvell
