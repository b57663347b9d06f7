#pragma once
// A hash map that enumerates like the class library's Dictionary<TKey, TValue>: entries live in
// an array of slots walked in index order. A new key takes the most recently freed slot when
// there is one (the free list is last-freed-first), otherwise the next slot at the end. So with no
// removals the order is insertion order, and a key added after a removal shows up where the
// removed entry was. Clear() empties the slots, so order starts afresh.
//
// Adding or removing keys while iterating is not supported; replacing a value is.
//
// The index is one array of bucket heads holding slot numbers; a slot keeps its key's hash and
// the next slot of its bucket, so a key is hashed once per call and stored once, and an insert
// allocates nothing but the two arrays' growth. A map of up to eight slots has no bucket array:
// a lookup walks the slots' stored hashes, as quick for a handful of keys and one allocation
// fewer for each of the many small maps of a reply.
//
// With a transparent hash and comparer (both with is_transparent), FindOrAdd takes a key-like
// value such as a string_view and builds the key only when it adds one.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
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
    size_t hash = 0;
    int next = -1;  // the next slot of the same bucket while used, the next free slot while free

    Slot() = default;
    template <typename KK>
    Slot(size_t h, KK&& key, V&& value)
        : item(std::in_place, std::forward<KK>(key), std::move(value)), hash(h) {}
    Slot(const Slot&) = default;
    // The vector moves slots when it grows. The pair's key is const, so it is copied; the value
    // is moved. Without noexcept here the vector would copy every value instead.
    Slot(Slot&& other) noexcept(std::is_nothrow_move_constructible_v<V>)
        : item(std::move(other.item)), hash(other.hash), next(other.next) {}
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
  OrderedMap(OrderedMap&& other) noexcept
      : slots_(std::move(other.slots_)),
        buckets_(std::move(other.buckets_)),
        shift_(std::exchange(other.shift_, 64)),
        freeList_(std::exchange(other.freeList_, -1)),
        freeCount_(std::exchange(other.freeCount_, 0)) {}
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
    buckets_.swap(other.buckets_);
    std::swap(shift_, other.shift_);
    std::swap(freeList_, other.freeList_);
    std::swap(freeCount_, other.freeCount_);
  }

  int Count() const { return static_cast<int>(slots_.size()) - freeCount_; }
  bool Empty() const { return Count() == 0; }

  // False (and no change) when the key is already present.
  bool Add(const K& key, V value) {
    size_t hash = HashOf(key);
    if (SlotOf(key, hash) >= 0) return false;
    Insert(hash, key, std::move(value));
    return true;
  }
  bool TryAdd(const K& key, V value) { return Add(key, std::move(value)); }

  // The indexer's set: replaces the value in place, or adds the key.
  void Set(const K& key, V value) {
    size_t hash = HashOf(key);
    int slot = SlotOf(key, hash);
    if (slot >= 0) {
      ValueAt(slot) = std::move(value);
    } else {
      Insert(hash, key, std::move(value));
    }
  }

  // The stored value, adding a default-constructed one for an absent key.
  V& operator[](const K& key) { return ValueOrInsert(key); }
  V& operator[](K&& key) { return ValueOrInsert(std::move(key)); }

  V* Find(const K& key) {
    int slot = SlotOf(key, HashOf(key));
    return slot < 0 ? nullptr : &ValueAt(slot);
  }
  const V* Find(const K& key) const {
    int slot = SlotOf(key, HashOf(key));
    return slot < 0 ? nullptr : &slots_[static_cast<size_t>(slot)].item->second;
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
  bool ContainsKey(const K& key) const { return SlotOf(key, HashOf(key)) >= 0; }

  bool Remove(const K& key) {
    int slot = Unlink(key);
    if (slot < 0) return false;
    Free(slot);
    return true;
  }
  // Removes the key and hands back its value.
  bool Remove(const K& key, V& value) {
    int slot = Unlink(key);
    if (slot < 0) return false;
    value = std::move(ValueAt(slot));
    Free(slot);
    return true;
  }

  // Room for count slots without growing either array. The order is not touched.
  void Reserve(int count) {
    if (count <= 0) return;
    const size_t wanted = static_cast<size_t>(count);
    slots_.reserve(wanted);
    if (buckets_.empty() ? wanted > kLinearSlots : wanted > buckets_.size()) Rehash(wanted);
  }

  // The stored value for a key-like value, adding a default-constructed one under the key made
  // from it when absent.
  template <typename Q, typename H = Hash, typename E = KeyEqual, typename = typename H::is_transparent,
            typename = typename E::is_transparent>
  V& FindOrAdd(const Q& key) {
    size_t hash = static_cast<size_t>(Hash{}(key));
    int slot = SlotOf(key, hash);
    if (slot >= 0) return ValueAt(slot);
    return Insert(hash, key, V{});
  }

  void Clear() {
    slots_.clear();
    buckets_.assign(buckets_.size(), -1);
    freeList_ = -1;
    freeCount_ = 0;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(static_cast<size_t>(Count()));
    for (const auto& item : *this) keys.push_back(item.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(static_cast<size_t>(Count()));
    for (const auto& item : *this) values.push_back(item.second);
    return values;
  }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

 private:
  static size_t HashOf(const K& key) { return static_cast<size_t>(Hash{}(key)); }
  // Fibonacci hashing: the top bits of the product, so hashes that differ only in their low or
  // only in their high bits (small integers, identity hashes) still spread over the buckets.
  size_t BucketOf(size_t hash) const {
    return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  V& ValueAt(int slot) { return slots_[static_cast<size_t>(slot)].item->second; }

  static constexpr size_t kLinearSlots = 8;

  template <typename Q>
  int SlotOf(const Q& key, size_t hash) const {
    if (buckets_.empty()) {
      for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.hash == hash && s.item && KeyEqual{}(s.item->first, key)) return static_cast<int>(i);
      }
      return -1;
    }
    for (int i = buckets_[BucketOf(hash)]; i >= 0;) {
      const Slot& s = slots_[static_cast<size_t>(i)];
      if (s.hash == hash && KeyEqual{}(s.item->first, key)) return i;
      i = s.next;
    }
    return -1;
  }

  template <typename KK>
  V& ValueOrInsert(KK&& key) {
    size_t hash = HashOf(key);
    int slot = SlotOf(key, hash);
    if (slot >= 0) return ValueAt(slot);
    return Insert(hash, std::forward<KK>(key), V{});
  }

  // The key must be absent.
  template <typename KK>
  V& Insert(size_t hash, KK&& key, V&& value) {
    int slot;
    if (freeCount_ > 0) {
      slot = freeList_;
      Slot& s = slots_[static_cast<size_t>(slot)];
      s.item.emplace(std::forward<KK>(key), std::move(value));
      freeList_ = s.next;
      --freeCount_;
    } else {
      if (buckets_.empty()) {
        if (slots_.size() >= kLinearSlots) Rehash(kLinearSlots * 2);
      } else if (slots_.size() >= buckets_.size()) {
        Rehash(buckets_.size() * 2);
      }
      // Most dictionaries of a reply hold a handful of keys: skip the vector's first doublings.
      if (slots_.capacity() == 0) slots_.reserve(4);
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back(hash, std::forward<KK>(key), std::move(value));
    }
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.hash = hash;
    if (!buckets_.empty()) {
      int& head = buckets_[BucketOf(hash)];
      s.next = head;
      head = slot;
    }
    return s.item->second;
  }

  // Takes the key's slot out of its bucket and returns it, its entry still in place; -1 if absent.
  int Unlink(const K& key) {
    size_t hash = HashOf(key);
    if (buckets_.empty()) return SlotOf(key, hash);
    int* link = &buckets_[BucketOf(hash)];
    while (*link >= 0) {
      Slot& s = slots_[static_cast<size_t>(*link)];
      if (s.hash == hash && KeyEqual{}(s.item->first, key)) {
        int slot = *link;
        *link = s.next;
        return slot;
      }
      link = &s.next;
    }
    return -1;
  }
  void Free(int slot) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    s.item.reset();
    s.next = freeList_;
    freeList_ = slot;
    ++freeCount_;
  }

  // Bucket counts are powers of two, at least as many as the slots (or none up to kLinearSlots).
  void Rehash(size_t count) {
    int bits = 0;
    while ((size_t{1} << bits) < count) ++bits;
    buckets_.assign(size_t{1} << bits, -1);
    shift_ = 64 - bits;
    for (size_t i = 0; i < slots_.size(); ++i) {
      Slot& s = slots_[i];
      if (!s.item) continue;  // free slots keep their free-list link
      int& head = buckets_[BucketOf(s.hash)];
      s.next = head;
      head = static_cast<int>(i);
    }
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int shift_ = 64;
  int freeList_ = -1;
  int freeCount_ = 0;
};

}  // namespace rt
