// tarvell-probe: the computer's reply to each position on standard input, after a human side
// that closed nothing: its captures, then its side, without the pause or the end of the game.
#include <iostream>

#include "game/computer/captures.h"
#include "game/computer/computer_move.h"
#include "position_reader.h"

int main() {
  tarvell::probe::PositionReader reader(std::cin);
  tarvell::RandomSource random;  // one for the whole run, from its fixed start
  try {
    while (auto field = reader.Next()) {
      const int captured = tarvell::MarkCompCells(*field);
      const auto side = tarvell::ChooseComputerSide(*field, random);
      std::cout << "captured " << captured << " side ";
      if (side) {
        std::cout << side->i << ' ' << side->j << '\n';
      } else {
        std::cout << "none\n";
      }
    }
  } catch (const tarvell::probe::PositionError& error) {
    std::cerr << "tarvell-probe: line " << error.line() << ": " << error.what() << '\n';
    return 2;
  }
  return 0;
}
