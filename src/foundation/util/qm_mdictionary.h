#pragma once
// A key to a list of values. A lookup of a present key gives the stored list itself (changes
// through it change the dictionary); an absent key gives an empty list that is not stored.
// Enumeration walks the keys in insertion order and each list in order, one pair per value.

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/base/ordered_map.h"

template <class K, class V>
class QmMDictionary {
 public:
  using List = std::vector<V>;

  // The stored list of a present key; a fresh unstored list otherwise.
  List& operator[](const K& key) {
    if (List* l = m_datas.Find(key)) return *l;
    mScratch.clear();
    return mScratch;
  }
  void Set(const K& key, List list) { m_datas[key] = std::move(list); }
  void Add(const K& key, V value) { m_datas[key].push_back(std::move(value)); }
  void Clear() { m_datas.Clear(); }
  void ClearValueList(const K& key) {
    if (List* l = m_datas.Find(key)) l->clear();
  }
  bool ContainsKey(const K& key) const { return m_datas.Find(key) != nullptr; }
  bool ContainsValue(const V& value) const {
    for (const auto& [k, l] : m_datas)
      if (std::find(l.begin(), l.end(), value) != l.end()) return true;
    return false;
  }
  bool TryGetValue(const K& key, List*& out) {
    out = m_datas.Find(key);
    return out != nullptr;
  }
  // Every (key, value) pair, keys in insertion order.
  std::vector<std::pair<K, V>> Pairs() const {
    std::vector<std::pair<K, V>> out;
    for (const auto& [k, l] : m_datas)
      for (const V& v : l) out.emplace_back(k, v);
    return out;
  }
  int KeyCount() const { return m_datas.Count(); }

 private:
  rt::OrderedMap<K, List> m_datas;
  List mScratch;
};
