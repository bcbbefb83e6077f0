// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A window's texts in the language installed: each setter puts some of its widgets' captions,
// tooltips and names in it, once when it is added and again, in the order added, each time the
// language changes while the window is open. The setters reach only widgets that live as long as
// the window.
#include <functional>
#include <utility>
#include <vector>

namespace fazmer::ui {

class WindowTexts {
 public:
  void Add(std::function<void()> setter) {
    setter();
    setters_.push_back(std::move(setter));
  }
  void SayAgain() const {
    for (const auto& setter : setters_) setter();
  }

 private:
  std::vector<std::function<void()>> setters_;
};

}  // namespace fazmer::ui
