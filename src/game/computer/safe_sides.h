// The sides the computer may draw without handing the human a cell, and the random pick of one.
#pragma once

#include "game/lattice/play_field.h"
#include "game/computer/random_source.h"

namespace tarvell {

// The safety test of every direction k of one cell at once, bit k set when it passes, on the
// lattice as it stands. Drawing side k adds a side only to the cell and to the cell across, so
// the test is: the cell has at most one drawn side, side k is empty, the untaken cell across has
// at most one, and no untaken cell of the cell's 3 by 3 block has three or more already. That
// block is what the test looks at, whether or not the side touches the offending cell.
unsigned SafeDirections(const PlayField& field, int xc, int yc);

// Whether any candidate passes, stopping at the first that does.
bool AnySafeSide(const PlayField& field);

// The random pick among safe sides: attempts of three draws each (column, row, direction) until
// one passes the safety test; the side stays to be drawn. AnySafeSide must hold, so one will.
LatticePos RandomSafeSide(const PlayField& field, RandomSource& random);

}  // namespace tarvell
