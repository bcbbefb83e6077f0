// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A draw list made of consecutive parts. A keyed part is kept from one pass to the next while the
// key it was built from stays equal, so an unchanged part costs neither formatting nor
// allocation; a fresh part is built on every pass. A part that changes its number of items
// shifts the later ones in place.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "ports/DrawList.h"

namespace fazmer {

template <class Key>
class PartedDrawList {
 public:
  // Starts a pass over the parts, from the first.
  void Begin() {
    part_ = 0;
    at_ = 0;
    scratch_.clear();
  }

  // The next part, built anew: build(items) appends its items to an empty list.
  template <class Build>
  void Fresh(Build&& build) {
    Place(std::nullopt, build);
  }

  // The next part, built only when the part in this place was not built from an equal key.
  template <class Build>
  void Keyed(const Key& key, Build&& build) {
    if (part_ < parts_.size() && parts_[part_].key == key) {
      at_ += parts_[part_].count;
      ++part_;
      return;
    }
    Place(key, build);
  }

  // Ends the pass, dropping the parts beyond the last one given; the list of the pass's parts.
  const DrawList& End() {
    list_.resize(at_);
    parts_.resize(part_);
    return list_;
  }

  // The items given in this pass so far, with those that the part being built had appended when
  // its building failed.
  DrawList Begun() const {
    DrawList items(list_.begin(), list_.begin() + static_cast<std::ptrdiff_t>(at_));
    items.insert(items.end(), scratch_.begin(), scratch_.end());
    return items;
  }

  // How many parts were built (not kept) since the list was made: for tests and benchmarks.
  long BuiltParts() const { return built_; }

 private:
  struct Part {
    std::optional<Key> key;  // none for a fresh part
    std::size_t count = 0;
  };

  template <class Build>
  void Place(std::optional<Key> key, Build& build) {
    scratch_.clear();
    build(scratch_);  // may fail: the list and its parts stay as they were
    ++built_;
    std::size_t count = scratch_.size();
    std::size_t old = part_ < parts_.size() ? parts_[part_].count : 0;
    auto first = list_.begin() + static_cast<std::ptrdiff_t>(at_);
    if (count > old)
      list_.insert(first + static_cast<std::ptrdiff_t>(old), count - old, DrawItem{});
    else
      list_.erase(first + static_cast<std::ptrdiff_t>(count), first + static_cast<std::ptrdiff_t>(old));
    std::move(scratch_.begin(), scratch_.end(), list_.begin() + static_cast<std::ptrdiff_t>(at_));
    scratch_.clear();
    if (part_ < parts_.size())
      parts_[part_] = {std::move(key), count};
    else
      parts_.push_back({std::move(key), count});
    at_ += count;
    ++part_;
  }

  DrawList list_;     // the parts' items, one part after the other
  DrawList scratch_;  // the items of the part being built
  std::vector<Part> parts_;
  std::size_t part_ = 0, at_ = 0;  // the next part of the pass and where its items begin
  long built_ = 0;
};

}  // namespace fazmer
