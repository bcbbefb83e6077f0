// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A canvas that hands every operation to two pictures: the run's frames go to one as the raster
// canvas draws them, only where they changed (told what each frame kept of the one before when
// `revisions` is on), and to the other through the plain drawing of every item; the two are
// compared after every refresh. With the run cases both animation tests play.
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Printers.h"
#include "ports/DrawList.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {

class ComparingCanvas : public Canvas {
 public:
  explicit ComparingCanvas(bool revisions) : revisions_(revisions) {}

  void Clear() override {
    Both([](Canvas& c) { c.Clear(); });
  }
  void SetFrame(double l, double t, double r, double b) override {
    Both([&](Canvas& c) { c.SetFrame(l, t, r, b); });
  }
  void Line(double x1, double y1, double x2, double y2, Color color) override {
    Both([&](Canvas& c) { c.Line(x1, y1, x2, y2, color); });
  }
  void Circle(double cx, double cy, double r, Color color) override {
    Both([&](Canvas& c) { c.Circle(cx, cy, r, color); });
  }
  void Point(double x, double y, Color color) override {
    Both([&](Canvas& c) { c.Point(x, y, color); });
  }
  void SetPosition(double x, double y) override {
    Both([&](Canvas& c) { c.SetPosition(x, y); });
  }
  void Print(const std::string& text) override {
    Both([&](Canvas& c) { c.Print(text); });
  }
  void DrawItems(const DrawList& items) override {
    incremental.DrawItems(items);
    DrawItemsPlainly(items, plain);
    Compare();
  }
  void DrawRevisedItems(const DrawList& items, const DrawListRevision& revision) override {
    if (!revisions_) return DrawItems(items);
    incremental.DrawRevisedItems(items, revision);
    DrawItemsPlainly(items, plain);
    if (revision.revises != 0) ++revised;
    Compare();
  }

  ui::RasterCanvas incremental{QSize(787, 342), Qt::white, ui::PictureFont()};
  ui::RasterCanvas plain{QSize(787, 342), Qt::white, ui::PictureFont()};
  int refreshes = 0, revised = 0, differingRefreshes = 0;

 private:
  void Compare() {
    ++refreshes;
    if (incremental.Image() != plain.Image()) ++differingRefreshes;
  }
  template <class Operation>
  void Both(Operation operation) {
    operation(incremental);
    operation(plain);
  }

  bool revisions_;
};

// A run of the experiment from the defaults with these fields and boxes, stopped after a number of steps.
struct RunCase {
  const char* name;
  std::vector<FieldText> fields;
  std::vector<CheckId> untickedBoxes;
  int stopAfterSteps;
  friend void PrintTo(const RunCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("fields", c.fields)("unticked", c.untickedBoxes)("stop after steps", c.stopAfterSteps);
  }
};

}  // namespace fazmer::test
