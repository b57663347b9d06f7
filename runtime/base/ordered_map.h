#pragma once
// A hash map that enumerates like the class library's Dictionary<TKey, TValue>: entries live in
// an array of slots walked in index order. A new key takes the most recently freed slot when
// there is one (the free list is last-freed-first), otherwise the next slot at the end. So with no
// removals the order is insertion order, and a key added after a removal shows up where the
// removed entry was. Clear() empties the slots, so order starts afresh.
//
// Adding or removing keys while iterating is not supported; replacing a value is.

#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;

 private:
  struct Slot {
    std::optional<value_type> item;  // empty while the slot is on the free list
    int nextFree = -1;
  };

  template <bool Const>
  class Iter {
    using SlotVec = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iter() = default;
    Iter(SlotVec* slots, size_t index) : slots_(slots), index_(index) { SkipFree(); }
    // A mutable iterator converts to a const one.
    template <bool C = Const, typename = std::enable_if_t<C>>
    Iter(const Iter<false>& other) : slots_(other.slots_), index_(other.index_) {}

    reference operator*() const { return *(*slots_)[index_].item; }
    pointer operator->() const { return &*(*slots_)[index_].item; }
    Iter& operator++() {
      ++index_;
      SkipFree();
      return *this;
    }
    Iter operator++(int) {
      Iter copy = *this;
      ++*this;
      return copy;
    }
    bool operator==(const Iter& other) const { return index_ == other.index_; }

   private:
    friend class OrderedMap;
    friend class Iter<!Const>;
    void SkipFree() {
      while (index_ < slots_->size() && !(*slots_)[index_].item) ++index_;
    }
    SlotVec* slots_ = nullptr;
    size_t index_ = 0;
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<K, V>> items) {
    for (const auto& item : items) Set(item.first, item.second);
  }
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  // Slots hold const keys and cannot be assigned in place, so assignment rebuilds.
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      OrderedMap copy(other);
      Swap(copy);
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    Swap(other);
    return *this;
  }

  void Swap(OrderedMap& other) noexcept {
    slots_.swap(other.slots_);
    index_.swap(other.index_);
    std::swap(freeList_, other.freeList_);
    std::swap(freeCount_, other.freeCount_);
  }

  int Count() const { return static_cast<int>(index_.size()); }
  bool Empty() const { return index_.empty(); }

  // False (and no change) when the key is already present.
  bool Add(const K& key, V value) {
    if (index_.count(key) != 0) return false;
    Insert(key, std::move(value));
    return true;
  }
  bool TryAdd(const K& key, V value) { return Add(key, std::move(value)); }

  // The indexer's set: replaces the value in place, or adds the key.
  void Set(const K& key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      Insert(key, std::move(value));
    }
  }

  // The stored value, adding a default-constructed one for an absent key.
  V& operator[](const K& key) {
    if (V* existing = Find(key)) return *existing;
    return Insert(key, V{});
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[static_cast<size_t>(it->second)].item->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[static_cast<size_t>(it->second)].item->second;
  }

  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  V GetValueOrDefault(const K& key, V fallback = V{}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    int slot = it->second;
    index_.erase(it);
    slots_[static_cast<size_t>(slot)].item.reset();
    slots_[static_cast<size_t>(slot)].nextFree = freeList_;
    freeList_ = slot;
    ++freeCount_;
    return true;
  }
  // Removes the key and hands back its value.
  bool Remove(const K& key, V& value) {
    V* found = Find(key);
    if (!found) return false;
    value = std::move(*found);
    return Remove(key);
  }

  void Clear() {
    slots_.clear();
    index_.clear();
    freeList_ = -1;
    freeCount_ = 0;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(index_.size());
    for (const auto& item : *this) keys.push_back(item.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(index_.size());
    for (const auto& item : *this) values.push_back(item.second);
    return values;
  }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

 private:
  V& Insert(const K& key, V value) {
    int slot;
    if (freeCount_ > 0) {
      slot = freeList_;
      freeList_ = slots_[static_cast<size_t>(slot)].nextFree;
      --freeCount_;
    } else {
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.item.emplace(key, std::move(value));
    s.nextFree = -1;
    index_.emplace(key, slot);
    return s.item->second;
  }

  std::vector<Slot> slots_;
  std::unordered_map<K, int, Hash, KeyEqual> index_;
  int freeList_ = -1;
  int freeCount_ = 0;
};

}  // namespace rt
