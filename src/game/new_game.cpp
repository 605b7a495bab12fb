// The start of every game.
#include "new_game.h"

#include "board_drawing.h"
#include "board_geometry.h"
#include "size_file.h"

namespace tarvell {
namespace {

// Only a size that is not positive is replaced; the size file is read at no other time.
void SettleFieldSize(PlayField& playField, const std::string& programFolder) {
  if (playField.FieldWidth() > 0 && playField.FieldHeight() > 0) return;
  const FieldSize size =
      ReadSizeFile(programFolder).value_or(FieldSize{kDefaultFieldSize, kDefaultFieldSize});
  playField.SetFieldSize(size.width, size.height);
}

}  // namespace

void StartNewGame(PlayField& playField, Surface& surface, const std::string& programFolder) {
  surface.ClearSurface();
  SettleFieldSize(playField, programFolder);
  surface.SetUserCoordinates(
      static_cast<float>(kViewOrigin), static_cast<float>(kViewOrigin),
      static_cast<float>(kCellUnits * playField.FieldWidth() + kViewExtraUnits),
      static_cast<float>(kCellUnits * playField.FieldHeight() + kViewExtraUnits));
  playField.ResetBlock();
  DrawField(playField, surface);
}

}  // namespace tarvell
