// The two walks over a field that everything else uses: its cells, and the positions of its block.
#pragma once

#include <cstddef>

#include "game/lattice/cell_geometry.h"

namespace tarvell {

// Every pair 1 <= outer <= outerCount, 1 <= inner <= innerCount, inner varying fastest, each
// handed out as the item that Make builds from it. Empty when either count is below 1.
template <class Item, Item (*Make)(int outer, int inner)>
class NestedScan {
 public:
  class Iterator {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator() = default;
    constexpr Iterator(int outer, int inner, int innerCount)
        : outer_(outer), inner_(inner), innerCount_(innerCount) {}

    constexpr Item operator*() const { return Make(outer_, inner_); }
    constexpr Iterator& operator++() {
      if (++inner_ > innerCount_) {
        inner_ = 1;
        ++outer_;
      }
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    friend constexpr bool operator==(Iterator a, Iterator b) {
      return a.outer_ == b.outer_ && a.inner_ == b.inner_;
    }

   private:
    int outer_ = 1;
    int inner_ = 1;
    int innerCount_ = 0;
  };

  // With no pairs, begin and end are both (1, 1).
  constexpr NestedScan(int outerCount, int innerCount)
      : outerCount_(innerCount < 1 || outerCount < 1 ? 0 : outerCount), innerCount_(innerCount) {}

  constexpr Iterator begin() const { return {1, 1, innerCount_}; }
  constexpr Iterator end() const { return {outerCount_ + 1, 1, innerCount_}; }

 private:
  int outerCount_;
  int innerCount_;
};

namespace scan_detail {
constexpr Cell ColumnThenRow(int xc, int yc) { return {xc, yc}; }
constexpr LatticePos RowThenColumn(int j, int i) { return {i, j}; }
}  // namespace scan_detail

// The cells of a width by height field: columns from left to right, each from the top down. The
// computer's scans go in this order too, and its tie-breaks depend on it.
using CellScan = NestedScan<Cell, scan_detail::ColumnThenRow>;
constexpr CellScan CellsOf(int width, int height) { return {width, height}; }

// The positions of a block of columns by rows, in reading order: rows from the top, each from
// the left.
using PositionScan = NestedScan<LatticePos, scan_detail::RowThenColumn>;
constexpr PositionScan PositionsOf(int columns, int rows) { return {rows, columns}; }

}  // namespace tarvell
