#pragma once
// The map of the protocol: enumerates in insertion order, as the wire and the class library's
// Dictionary do, so a reply read and written back keeps its keys where the server put them.
// Small maps are searched in place; an index is built once a map grows past a few entries.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace proto {

template <class K, class V>
class Dictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> items) {
    for (const auto& item : items) try_emplace(item.first, item.second);
  }
  Dictionary(const Dictionary& other) : entries_(other.entries_) {}
  Dictionary(Dictionary&&) noexcept = default;
  Dictionary& operator=(const Dictionary& other) {
    if (this != &other) {
      entries_ = other.entries_;
      slots_.clear();
    }
    return *this;
  }
  Dictionary& operator=(Dictionary&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  void clear() {
    entries_.clear();
    slots_.clear();
  }
  void reserve(std::size_t n) { entries_.reserve(n); }

  iterator find(const K& key) { return entries_.begin() + Position(key); }
  const_iterator find(const K& key) const { return entries_.begin() + Position(key); }
  bool contains(const K& key) const { return Position(key) != entries_.size(); }

  // Adds (key, V(args...)) unless the key is present; the bool tells whether it was added.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    std::size_t at = Position(key);
    if (at != entries_.size()) return {entries_.begin() + at, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    if (!slots_.empty()) {
      if (entries_.size() * 2 > slots_.size()) {
        slots_.clear();  // rebuilt larger at the next search
      } else {
        Place(entries_.size() - 1);
      }
    }
    return {entries_.end() - 1, true};
  }
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Removes the key; later entries move up one place (order stays insertion order).
  bool erase(const K& key) {
    std::size_t at = Position(key);
    if (at == entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    slots_.clear();
    return true;
  }

  bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

 private:
  static constexpr std::size_t kScanLimit = 12;

  std::size_t Position(const K& key) const {
    if (entries_.size() <= kScanLimit) {
      for (std::size_t i = 0; i < entries_.size(); i++) {
        if (entries_[i].first == key) return i;
      }
      return entries_.size();
    }
    if (slots_.empty()) {
      // Open addressing over entry positions, at most half full: no allocation per key.
      std::size_t capacity = 32;
      while (capacity < entries_.size() * 4) capacity *= 2;
      slots_.assign(capacity, 0);
      for (std::size_t i = 0; i < entries_.size(); i++) Place(i);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Slot(key);; at = (at + 1) & mask) {
      const uint32_t held = slots_[at];
      if (held == 0) return entries_.size();
      if (entries_[held - 1].first == key) return held - 1;
    }
  }
  std::size_t Slot(const K& key) const {
    const uint64_t mixed = static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> 32) & (slots_.size() - 1);
  }
  // Files entry i (whose key is not yet filed).
  void Place(std::size_t i) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Slot(entries_[i].first);
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<uint32_t>(i + 1);
  }

  std::vector<value_type> entries_;
  // Entry position + 1 per slot, 0 for a free slot; empty while the map is small or after a
  // removal (then rebuilt at the next search).
  mutable std::vector<uint32_t> slots_;
};

}  // namespace proto
