#pragma once
// The map of the protocol: enumerates in insertion order, as the wire and the class library's
// Dictionary do, so a reply read and written back keeps its keys where the server put them.
// Small maps are searched in place; an index is built once a map grows past a few entries.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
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
      index_.reset();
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
    index_.reset();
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
    if (index_) index_->emplace(entries_.back().first, entries_.size() - 1);
    return {entries_.end() - 1, true};
  }
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Removes the key; later entries move up one place (order stays insertion order).
  bool erase(const K& key) {
    std::size_t at = Position(key);
    if (at == entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.reset();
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
    if (!index_) {
      index_ = std::make_unique<std::unordered_map<K, std::size_t>>();
      index_->reserve(entries_.size() * 2);
      for (std::size_t i = 0; i < entries_.size(); i++) index_->emplace(entries_[i].first, i);
    }
    auto it = index_->find(key);
    return it == index_->end() ? entries_.size() : it->second;
  }

  std::vector<value_type> entries_;
  mutable std::unique_ptr<std::unordered_map<K, std::size_t>> index_;
};

}  // namespace proto
