// What a screen reader says when the keyboard cursor moves: only what changed, that first.
#pragma once

#include <string>

#include "game/lattice/cell_geometry.h"
#include "game/lattice/play_field.h"

namespace tarvell {

// For a cursor that went from `from` to `to`:
//   - to another cell: the cell, column first, with its owner, then its side:
//     "Клетка 3, 1, ваша. Правая сторона проведена.";
//   - to another side of the same cell: the side alone: "Нижняя сторона не проведена.";
//   - nowhere, at the edge of the field: "Край поля."
std::string CursorMoveSpeech(const PlayField& playField, CellSide from, CellSide to);

// Enter or Space on a side that is drawn already, which plays nothing.
inline constexpr const char* kSideAlreadyDrawn = "Эта сторона уже проведена.";

}  // namespace tarvell
