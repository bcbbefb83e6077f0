// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A draw list made of consecutive parts. A keyed part is kept from one pass to the next while the
// key it was built from stays equal, so an unchanged part costs neither formatting nor
// allocation; a fresh part is built on every pass. A part that changes its number of items
// shifts the later ones in place. Each finished pass tells what it kept of the pass before.
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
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
    oldAt_ = 0;
    scratch_.clear();
    // A pass that failed left a list that no canvas has drawn whole: the next one revises none.
    revision_.revises = ended_ ? revision_.number : 0;
    revision_.kept.clear();
    ended_ = false;
  }

  // The next part, built anew: build(items) appends its items to an empty list.
  template <class Build>
  void Fresh(Build&& build) {
    Place(std::nullopt, build);
  }

  // The next part, built only when the part in this place was not built from an equal key. The
  // key may be one of the alternatives of a variant Key: it is then compared as it is, and made
  // a Key only when the part is built.
  template <class Build, class K = Key>
  void Keyed(const K& key, Build&& build) {
    if (part_ < parts_.size() && parts_[part_].key && Equal(*parts_[part_].key, key)) {
      Keep(parts_[part_].count);
      ++part_;
      return;
    }
    Place(key, build);
  }

  // Ends the pass, dropping the parts beyond the last one given; the list of the pass's parts.
  const DrawList& End() {
    list_.resize(at_);
    parts_.resize(part_);
    revision_.number = NewDrawListNumber();
    ended_ = true;
    return list_;
  }

  // What the list of the last finished pass kept of the list of the pass before it.
  const DrawListRevision& Revision() const { return revision_; }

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

  template <class K>
  static bool Equal(const Key& held, const K& key) {
    if constexpr (std::is_same_v<K, Key>) {
      return held == key;
    } else {
      const K* alternative = std::get_if<K>(&held);
      return alternative && *alternative == key;
    }
  }

  template <class Build>
  void Place(std::optional<Key> key, Build& build) {
    scratch_.clear();
    build(scratch_);  // may fail: the list and its parts stay as they were
    ++built_;
    std::size_t count = scratch_.size();
    std::size_t old = part_ < parts_.size() ? parts_[part_].count : 0;
    oldAt_ += old;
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

  // A kept part of `count` items, where the previous pass had it and where this one has it.
  void Keep(std::size_t count) {
    std::vector<KeptItems>& kept = revision_.kept;
    if (count > 0) {
      if (!kept.empty() && kept.back().oldBegin + kept.back().count == oldAt_ &&
          kept.back().newBegin + kept.back().count == at_)
        kept.back().count += count;
      else
        kept.push_back({oldAt_, at_, count});
    }
    oldAt_ += count;
    at_ += count;
  }

  DrawList list_;     // the parts' items, one part after the other
  DrawList scratch_;  // the items of the part being built
  std::vector<Part> parts_;
  std::size_t part_ = 0, at_ = 0;  // the next part of the pass and where its items begin
  std::size_t oldAt_ = 0;          // where the previous pass had the items of the next part
  DrawListRevision revision_;
  bool ended_ = false;  // the last pass was finished
  long built_ = 0;
};

}  // namespace fazmer
