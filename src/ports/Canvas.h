// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Drawing surfaces with a user coordinate frame, a current text position and a persistent
// picture: the canvas Picture1 of the main window and the report window's picMain.
#include <cstdint>
#include <string>
#include <vector>

namespace fazmer {

struct DrawItem;
using DrawList = std::vector<DrawItem>;
struct DrawListRevision;

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

// A surface that is only ever printed on, as the report window's picMain.
class TextSurface {
 public:
  virtual ~TextSurface() = default;
  // Fills the surface with its background; the current position goes to the frame's top left.
  virtual void Clear() = 0;
  virtual void SetPosition(double x, double y) = 0;
  // Black text with its top left at the current position; "\r\n" starts a new line at the
  // frame's left edge, one text line lower, and the position ends below the last line.
  virtual void Print(const std::string& text) = 0;
};

struct ReceivedPeriods;

// The report window's picMain: a page of sections printed one below the other, so that nothing
// is printed over another section. What is printed after a Clear is the opening section (the
// legend of a run); then comes the run's report; then each graph table or listing in turn.
class ReportPage : public virtual TextSurface {
 public:
  // Starts the run's report anew: what its section held is gone, what is printed next belongs
  // to it, at the places printed, and the page holds `received` as the periods it shows. The
  // sections below it move down as it grows. Clear drops it.
  virtual void BeginRunReport(const ReceivedPeriods& received) = 0;
  // Starts a section below everything the page holds, one blank line lower, or at
  // (0, yOnEmptyPage) on an empty page, and puts the print position at its top.
  virtual void BeginSectionBelow(double yOnEmptyPage) = 0;
};

class Canvas : public virtual TextSurface {
 public:
  virtual void SetFrame(double left, double top, double right, double bottom) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
  // The radius is in units of the user x axis.
  virtual void Circle(double cx, double cy, double radius, Color color) = 0;
  virtual void Point(double x, double y, Color color) = 0;
  // Draws a whole list over the picture, giving the pixels that drawing each item in order
  // gives; a canvas that remembers the previous list may draw only what changed. Leaves the
  // current position where the last text item left it.
  virtual void DrawItems(const DrawList& items);
  // The same, told what the list keeps of the list its builder gave before; a canvas that drew
  // that list last may then compare only the rest. By default the revision is passed over.
  virtual void DrawRevisedItems(const DrawList& items, const DrawListRevision& revision);
};

}  // namespace fazmer
