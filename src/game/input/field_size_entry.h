// Reading the two numbers typed into the field-size dialog: outside input, trusted for nothing.
#pragma once

#include <optional>
#include <string_view>

#include "game/input/size_file.h"

namespace tarvell {

// The number a text begins with: an optional sign, digits and one full stop as the decimal
// point, with blanks (spaces, tabs, line feeds) skipped wherever they stand. Reading stops at
// the first character that cannot go on with the number; a text that does not begin with one
// gives 0, and one too large for a double gives plus or minus infinity. Independent of the
// locale.
double LeadingNumber(std::string_view text);

// The size that the dialog's two texts give, or nothing when they are refused: the two numbers
// are accepted when their product is not 0 and neither is above the largest field size. Each is
// then rounded to the nearest whole number, a half going to the even one, and refused when that
// does not fit 16 bits. A width or height below 1 is passed on: the new game falls back to its
// default size.
std::optional<FieldSize> ConfirmFieldSize(std::string_view widthText, std::string_view heightText);

}  // namespace tarvell
