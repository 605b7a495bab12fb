// What a screen reader says of the board: its name, and the state at the keyboard cursor.
#pragma once

#include <string>

#include "game/lattice/cell_geometry.h"
#include "game/lattice/play_field.h"

namespace tarvell {

// "Игровое поле 5 на 5": the width first, as in the field-size dialog.
std::string BoardName(int fieldWidth, int fieldHeight);

// The cell under the cursor with its owner, the cursor's side and whether it is drawn, and the
// score, in Russian, UTF-8: "Клетка в столбце 2, строке 3, ваша. Правая сторона проведена.
// Вы: 3, компьютер: 2."
std::string CursorDescription(const PlayField& playField, CellSide cursor);

}  // namespace tarvell
