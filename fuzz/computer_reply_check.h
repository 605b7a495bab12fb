// Checks the computer's reply to a position, its captures and then its side, against the
// literal reference search kept with the tests.
#pragma once

#include "game/computer/random_source.h"
#include "game/lattice/play_field.h"

namespace tarvell::fuzz {

// Fails unless the game's captures leave the same lattice as the reference's, and its choice of
// side on that lattice, from a copy of `random`, is the reference's and uses up the same draws.
void RequireLiteralReply(const PlayField& field, const RandomSource& random);

}  // namespace tarvell::fuzz
