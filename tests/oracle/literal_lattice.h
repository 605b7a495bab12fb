// The lattice operations that only the literal search needs: counting the human's cells, and
// saving the block in use to try a side and putting it back.
#pragma once

#include "game/lattice/play_field.h"

namespace tarvell::oracle {

// How many cells of the field belong to the human.
int GetPlayerCells(const PlayField& field);

// Copy the block in use, and only that, from the field into `arr` and back.
void BackupPlayField(const PlayField& field, LatticeArray& arr);
void RestorePlayField(PlayField& field, const LatticeArray& arr);

}  // namespace tarvell::oracle
