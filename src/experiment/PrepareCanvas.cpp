#include "experiment/PrepareCanvas.h"

namespace fazmer {

void PrepareCanvas(Canvas& c, const NumberFormat& numbers) {
  c.SetFrame(-1, 14, 40, -4);
  for (int y = -3; y <= 14; ++y) c.Line(-3, y, 40, y, kGridGrey);
  for (int x = 0; x <= 40; ++x) c.Line(x, -3, x, 14, kGridGrey);
  for (int x = 0; x <= 40; ++x) {
    c.SetPosition(x - 0.3, -3.3);
    c.Print(PrintedNumber(x, numbers));
  }
  for (int y = -3; y <= 14; ++y) {
    c.SetPosition(-1, y + 0.5);
    c.Print(PrintedNumber(y, numbers));
  }
  c.Line(0, 0, 40, 0, kAxisColor);
  c.Line(0, -3, 0, 14, kAxisColor);
}

void ClearPicture(Canvas& c, const NumberFormat& numbers) {
  c.Clear();
  PrepareCanvas(c, numbers);
}

}  // namespace fazmer
