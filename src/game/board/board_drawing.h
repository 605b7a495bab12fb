// Painting the whole board from the lattice.
#pragma once

#include <optional>

#include "game/board/board_geometry.h"
#include "game/lattice/play_field.h"
#include "game/toolkit.h"

namespace tarvell {

// Every side not yet drawn as a grey line, then every drawn side as a black one, then a cross
// in each of the human's cells and a circle in each of the computer's, with a 2-pixel pen;
// leaves the pen 1 pixel wide. Never clears. One redraw, bracketed for the surface. A last side
// given (a drawn side) is drawn in its own colour, over the other sides.
void DrawField(const PlayField& playField, Surface& surface,
               std::optional<LatticePos> lastSide = std::nullopt);

// Maps the surface onto the board units of a field of width by height cells and its margins.
void MapOntoField(Surface& surface, int fieldWidth, int fieldHeight);

// One grid line in board units.
void DrawBoardLine(Surface& surface, Line line, Colour colour);

// Draws the ellipse inscribed in the box through the surface's circle operation.
void DrawEllipse(Surface& surface, int left, int top, int right, int bottom, Colour colour);

}  // namespace tarvell
