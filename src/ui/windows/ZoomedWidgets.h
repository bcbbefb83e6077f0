// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A window's widgets drawn at a zoom: every place (the twips of the layout over 15, times the zoom), every size and
// every font scale together, so that the window looks the same, only larger or smaller. The widgets are taken as
// they stand at 100 %: those a layout places keep their places from it and only their fonts scale.
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace fazmer::ui {

class ZoomedWidgets {
 public:
  // Given a widget, its place at the zoom (empty for one a layout places) and the zoom, places and sizes the
  // widget itself and says so, or says that it leaves that to the zoom.
  using PlacesItself = std::function<bool(QWidget& widget, const QRect& place, double zoom)>;

  // The widgets in `root` as they stand now, at 100 %, and `root` itself when its size is fixed.
  explicit ZoomedWidgets(QWidget& root, PlacesItself placesItself = {});

  void Apply(double zoom);
  double Zoom() const { return zoom_; }

 private:
  struct Widget {
    QPointer<QWidget> widget;
    QRect place;  // empty for a widget a layout places
    QSize minimum, maximum;
    QFont font;
  };

  QPointer<QWidget> root_;
  PlacesItself placesItself_;
  std::vector<Widget> widgets_;
  double zoom_ = 1;
};

// A font scaled by a zoom, in pixels when it is sized in pixels.
QFont ZoomedFont(const QFont& font, double zoom);

}  // namespace fazmer::ui
