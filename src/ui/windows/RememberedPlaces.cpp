// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/RememberedPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "ui/common/Settings.h"
#include "ui/windows/WindowPlacement.h"

namespace fazmer::ui {
namespace {

// Farther than any screen: a figure beyond it comes from a damaged file, and arithmetic on it
// could overflow.
constexpr int kFarthest = 1'000'000;

bool Near(int coordinate) { return coordinate >= -kFarthest && coordinate <= kFarthest; }

// Being a child of the window it watches, the keeper is deleted with it, so the reference cannot
// outlast the window.
class PlaceKeeper : public QObject {
 public:
  explicit PlaceKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter runs before the window's own close handling, while its geometry still stands. A
    // close that reaches a hidden window leaves the earlier record alone.
    if (watched == &window_ && event->type() == QEvent::Close && window_.isVisible()) {
      WriteSetting(WindowFrameSetting(window_.objectName()), window_.frameGeometry());
      WriteSetting(WindowSizeSetting(window_.objectName()), window_.size());
    }
    // The event is only observed; true would keep the close from the window.
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void RememberPlaceOnClose(QWidget& window) { new PlaceKeeper(window); }

bool RestorePlace(QWidget& window, const std::vector<QRect>& keptClear) {
  const QRect frame = ReadSetting(WindowFrameSetting(window.objectName())).toRect();
  const QSize inner = ReadSetting(WindowSizeSetting(window.objectName())).toSize();
  // With nothing remembered the null rectangle and size pass this test and are refused as empty
  // below.
  for (int coordinate : {frame.left(), frame.top(), frame.right(), frame.bottom(), inner.width(), inner.height()})
    if (!Near(coordinate)) return false;
  // A frame of 816 by 639 around an inside of 800 by 600 gives 16 by 39.
  const QSize border = frame.size() - inner;  // the title bar's and the borders' widths
  if (frame.isEmpty() || inner.isEmpty() || border.width() < 0 || border.height() < 0) return false;

  const bool resizable = window.minimumSize() != window.maximumSize();
  // A remembered width of 300 under a minimum of 400 becomes 400; a window of fixed size keeps its
  // present one.
  const QSize size = resizable ? inner.expandedTo(window.minimumSize()).boundedTo(window.maximumSize()) : window.size();
  std::vector<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
  const QRect restored(frame.topLeft(), size + border);
  if (!LiesOnTheScreens(restored, screens) || Meets(restored, keptClear)) return false;
  // The window is first touched here, after the last refusal.
  if (resizable) window.resize(size);
  window.move(frame.topLeft());
  return true;
}

}  // namespace fazmer::ui
