// The start of every game: size, board units, lattice reset and the empty board.
#pragma once

#include <string>

#include "game/lattice/play_field.h"
#include "game/toolkit.h"

namespace tarvell {

inline constexpr std::int16_t kDefaultFieldSize = 5;

// Clears the view, settles the size (a size that is not positive becomes the size file's, or
// 5 by 5), maps the view onto the field, resets the lattice and draws the board.
void StartNewGame(PlayField& playField, Surface& surface, const std::string& programFolder);

}  // namespace tarvell
