// What a screen reader says when the keyboard cursor moves: only what changed, that first.
#include "game/speech/cursor_speech.h"

#include "game/speech/speech_words.h"

namespace tarvell {

std::string CursorMoveSpeech(const PlayField& playField, CellSide from, CellSide to) {
  if (to == from) return "Край поля.";
  if (to.xc == from.xc && to.yc == from.yc) return SideState(playField, to);
  return "Клетка " + std::to_string(to.xc) + ", " + std::to_string(to.yc) +
         CellOwner(playField, to.xc, to.yc) + ". " + SideState(playField, to);
}

}  // namespace tarvell
