// The Russian words that every spoken text of the game is made of.
#pragma once

#include <string>

#include "game/lattice/cell_geometry.h"
#include "game/lattice/play_field.h"

namespace tarvell {

// "Правая", "Левая", "Верхняя", "Нижняя".
std::string SideNominative(Side side);
// "правую", ...: the side that someone drew.
std::string SideAccusative(Side side);
// ", ваша", ", компьютера", or nothing for a cell that nobody holds.
std::string CellOwner(const PlayField& playField, int xc, int yc);
// "Правая сторона проведена.", "Нижняя сторона не проведена."
std::string SideState(const PlayField& playField, CellSide cs);
// "1 клетку", "3 клетки", "11 клеток": how many cells someone took.
std::string CellsTaken(int count);
// "Вы: 3, компьютер: 5."
std::string Score(const PlayField& playField);

// The cell and side by which a side of the lattice is named: a side between two cells is the
// right or bottom side of the cell left of it or above it, a side of the border the side of
// the one cell it belongs to.
CellSide NamingCellSide(LatticePos side);

}  // namespace tarvell
