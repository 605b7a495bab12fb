// The game's one way out to the window toolkit: the board surface, a message box, the event pump,
// a clock and the program's folder. The Qt layer implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace tarvell {

// 0x00BBGGRR, as the board's colours are written.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kUndrawnSideGrey = 0xC0C0C0;
inline constexpr Colour kBoardBackground = 0xE0E0E0;

// The board view. Coordinates are board units, which SetUserCoordinates maps onto the view,
// each axis scaled on its own. The surface keeps the pen width between calls.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void ClearSurface() = 0;
  virtual void SetUserCoordinates(float left, float top, float width, float height) = 0;
  virtual void SetPenWidth(int pixels) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2, Colour colour) = 0;
  // The outline of an ellipse: the radius applies to its longer axis, aspect is height over width.
  virtual void Circle(double centreX, double centreY, double radius, Colour colour,
                      double aspect) = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;
  // The board view that the game draws on.
  virtual Surface& BoardSurface() = 0;
  // Shows text with the information icon and an OK button; returns once it is dismissed.
  virtual void ShowInformation(const std::string& text) = 0;
  // Dispatches the window events that are pending, then returns.
  virtual void PumpEvents() = 0;
  // Seconds on a clock that only goes forward.
  virtual double MonotonicSeconds() = 0;
  // The folder of the program's executable, without a trailing separator.
  virtual std::string ProgramFolder() = 0;
};

}  // namespace tarvell
