#pragma once
// A map from a key to a list of values. Keys keep the OrderedMap order (insertion order while
// nothing was removed) and each list keeps the order its values were added in. A key is present
// exactly when it has a stored list, which may be empty.

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/base/ordered_map.h"

namespace rt {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class MultiMap {
 public:
  using List = std::vector<V>;
  using Map = OrderedMap<K, List, Hash, KeyEqual>;

  // Appends to the key's list, storing an empty list first for a new key.
  void Add(const K& key, V value) { lists_[key].push_back(std::move(value)); }

  // The stored list itself (changes through it change the map), or nullptr for an absent key.
  List* Find(const K& key) { return lists_.Find(key); }
  const List* Find(const K& key) const { return lists_.Find(key); }

  // A copy of the key's list; for an absent key an empty list that is not stored.
  List Get(const K& key) const {
    const List* list = lists_.Find(key);
    return list ? *list : List();
  }
  // Stores `list` under the key, replacing any list there.
  void Set(const K& key, List list) { lists_.Set(key, std::move(list)); }

  bool ContainsKey(const K& key) const { return lists_.ContainsKey(key); }
  bool ContainsValue(const V& value) const {
    for (const auto& [key, list] : lists_) {
      if (std::find(list.begin(), list.end(), value) != list.end()) return true;
    }
    return false;
  }

  // Empties the key's list; the key stays present. Nothing happens for an absent key.
  void ClearValueList(const K& key) {
    if (List* list = lists_.Find(key)) list->clear();
  }
  bool Remove(const K& key) { return lists_.Remove(key); }
  void Clear() { lists_.Clear(); }

  int KeyCount() const { return lists_.Count(); }

  // Calls f(key, value) for each stored value: keys in map order, values in list order; keys
  // with empty lists yield nothing. The map must not be changed from inside f.
  template <typename F>
  void ForEachPair(F&& f) const {
    for (const auto& [key, list] : lists_) {
      for (const V& value : list) f(key, value);
    }
  }
  std::vector<std::pair<K, V>> Pairs() const {
    std::vector<std::pair<K, V>> pairs;
    ForEachPair([&pairs](const K& key, const V& value) { pairs.emplace_back(key, value); });
    return pairs;
  }

  // Iteration over (key, list) in key order.
  auto begin() { return lists_.begin(); }
  auto end() { return lists_.end(); }
  auto begin() const { return lists_.begin(); }
  auto end() const { return lists_.end(); }

 private:
  Map lists_;
};

}  // namespace rt
