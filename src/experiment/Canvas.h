#pragma once
// A drawing surface with a user coordinate frame, a current text position and a persistent
// picture: Picture1 of the main window and picMain of the report window.
#include <cstdint>
#include <string>
#include <vector>

namespace fazmer {

struct DrawItem;
using DrawList = std::vector<DrawItem>;

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the canvas with its background; the current position goes to the frame's top left.
  virtual void Clear() = 0;
  virtual void SetFrame(double left, double top, double right, double bottom) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
  // The radius is in units of the user x axis.
  virtual void Circle(double cx, double cy, double radius, Color color) = 0;
  virtual void Point(double x, double y, Color color) = 0;
  virtual void SetPosition(double x, double y) = 0;
  // Black text with its top left at the current position; "\r\n" starts a new line at the
  // frame's left edge, one text line lower, and the position ends below the last line.
  virtual void Print(const std::string& text) = 0;
  // Draws a whole list over the picture, giving the pixels that drawing each item in order
  // gives; a canvas that remembers the previous list may draw only what changed. Leaves the
  // current position where the last text item left it.
  virtual void DrawItems(const DrawList& items);
};

}  // namespace fazmer
