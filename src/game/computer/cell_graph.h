// The untaken cells and the empty sides between them, read once from the lattice: what the
// computer's search for the least damage works on instead of passes over the whole lattice.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/lattice/play_field.h"

namespace tarvell {

// A cell as one index, with a margin of one cell all round, so that the neighbour across any
// side of a cell of the field is a valid index too.
inline constexpr int kCellStride = kMaxFieldSize + 2;
inline constexpr int kCellSlots = kCellStride * kCellStride;

constexpr int CellAt(int xc, int yc) { return xc + kCellStride * yc; }
constexpr int CellColumn(int cell) { return cell % kCellStride; }
constexpr int CellRow(int cell) { return cell / kCellStride; }

// The neighbour across side k, in the order of SideOffset.
constexpr int Neighbour(int cell, int k) {
  return cell + SideOffset[k].di + kCellStride * SideOffset[k].dj;
}

// SideOffset pairs each direction with its opposite, so the neighbour sees side k as k ^ 1.
constexpr int Opposite(int k) { return k ^ 1; }
constexpr bool OppositesArePaired() {
  for (int k = 0; k < 4; ++k) {
    const Offset there = SideOffset[Opposite(k)];
    if (there.di != -SideOffset[k].di || there.dj != -SideOffset[k].dj) return false;
  }
  return true;
}
static_assert(OppositesArePaired());

// One number per side of the field, whichever of its two cells names it.
constexpr int SideKey(int cell, int k) {
  switch (static_cast<Side>(k)) {
    case Side::Right: return 2 * cell;
    case Side::Left: return 2 * Neighbour(cell, k);
    case Side::Bottom: return 2 * cell + 1;
    case Side::Top: return 2 * Neighbour(cell, k) + 1;
  }
  return 0;
}
inline constexpr int kSideKeys = 2 * kCellSlots;

// The cells still in play and their open (empty) sides. Taking a cell out draws all its sides,
// as a capture does, so its neighbours lose the shared open side.
class CellGraph {
 public:
  explicit CellGraph(const PlayField& playField);

  int FieldWidth() const { return width_; }
  int FieldHeight() const { return height_; }

  // Untaken and not taken out since.
  bool InPlay(int cell) const { return (state_[cell] & kInPlay) != 0; }
  // Bit k set: side k is empty.
  unsigned OpenSides(int cell) const { return state_[cell] & kOpenMask; }
  int OpenCount(int cell) const { return kSideCount[OpenSides(cell)]; }

  // A cell in play that a capture would take now: three or four sides drawn.
  bool IsLoose(int cell) const { return InPlay(cell) && OpenCount(cell) <= 1; }

  // Takes out every loose cell and every cell that this loosens in turn, as a chain of captures
  // does; the cells taken do not depend on the order. Returns them.
  std::vector<int> TakeLooseCells();

 private:
  static constexpr std::uint8_t kOpenMask = 0x0F;
  static constexpr std::uint8_t kInPlay = 0x10;
  // std::popcount is a library call on a build for any x86-64; four bits need only a table.
  static constexpr std::array<std::uint8_t, 16> kSideCount{0, 1, 1, 2, 1, 2, 2, 3,
                                                           1, 2, 2, 3, 2, 3, 3, 4};

  int width_;
  int height_;
  std::array<std::uint8_t, kCellSlots> state_{};
};

}  // namespace tarvell
