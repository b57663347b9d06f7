#pragma once
// The registered drawables in instance-id order, in one array: the re-filing walks it whole
// twice a sort, and an array of pairs is read straight through where a tree's nodes (spread
// over the heap) were a miss each. An entry leaving leaves a hole that keeps its id, so the same
// drawable coming back (switched off and on again) takes its old place without moving the rest;
// the holes go once they outnumber the live entries. A new drawable has the highest id so far and
// goes at the end.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class QmDrawableRegistry {
 public:
  struct Entry {
    int id;
    T* item;  // null: a hole
  };

  // False when the id is registered already (the entry is left as it was).
  bool Add(int id, T* item);
  // False when the id is not registered.
  bool Remove(int id);
  void Clear() {
    entries_.clear();
    live_ = 0;
  }
  size_t Count() const { return live_; }

  // Live and hole entries in id order; walkers skip the holes. Nothing may be added or removed
  // during a walk.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  // The first entry whose id is not below `id`.
  size_t LowerBound(int id) const;

  std::vector<Entry> entries_;
  size_t live_ = 0;
};

template <class T>
size_t QmDrawableRegistry<T>::LowerBound(int id) const {
  size_t lo = 0, hi = entries_.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (entries_[mid].id < id) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

template <class T>
bool QmDrawableRegistry<T>::Add(int id, T* item) {
  if (entries_.empty() || entries_.back().id < id) {
    entries_.push_back({id, item});
  } else {
    const size_t at = LowerBound(id);
    if (at < entries_.size() && entries_[at].id == id) {
      if (entries_[at].item) return false;
      entries_[at].item = item;
    } else {
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{id, item});
    }
  }
  ++live_;
  return true;
}

template <class T>
bool QmDrawableRegistry<T>::Remove(int id) {
  const size_t at = LowerBound(id);
  if (at == entries_.size() || entries_[at].id != id || !entries_[at].item) return false;
  entries_[at].item = nullptr;
  --live_;
  if (entries_.size() - live_ > live_) {
    std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
  }
  return true;
}
