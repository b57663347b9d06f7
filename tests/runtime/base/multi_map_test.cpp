/*
 * Checks a map that keeps a list of values for each key, duplicates included, and walks its keys
 * in the order they were first added. Get hands out a copy of a list, Find a pointer to the stored
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/base/multi_map.h"

namespace {

using Map = rt::MultiMap<int, std::string>;
using Pairs = std::vector<std::pair<int, std::string>>;

TEST(MultiMap, AddAppendsAndEnumeratesKeysInOrder) {
  Map map;
  map.Add(2, "c");
  map.Add(1, "a");
  map.Add(1, "b");
  map.Add(2, "c");
  // Key 2 came first and stays first, with its later value joined to its list: no sorting by key.
  EXPECT_EQ(map.Pairs(), (Pairs{{2, "c"}, {2, "c"}, {1, "a"}, {1, "b"}}));
  EXPECT_EQ(map.Get(2), (std::vector<std::string>{"c", "c"}));
  EXPECT_TRUE(map.ContainsValue("b"));
  EXPECT_FALSE(map.ContainsValue("z"));
  EXPECT_EQ(map.KeyCount(), 2);

  Pairs seen;
  map.ForEachPair([&seen](int key, const std::string& value) { seen.emplace_back(key, value); });
  EXPECT_EQ(seen, map.Pairs());
}

TEST(MultiMap, AbsentKeyGivesAnUnstoredEmptyList) {
  Map map;
  std::vector<std::string> list = map.Get(5);
  list.push_back("x");
  EXPECT_FALSE(map.ContainsKey(5));
  EXPECT_EQ(map.Find(5), nullptr);
}

TEST(MultiMap, FindGivesTheStoredList) {
  Map map;
  map.Add(3, "a");
  map.Find(3)->push_back("b");
  EXPECT_EQ(map.Get(3), (std::vector<std::string>{"a", "b"}));
  map.Set(3, {"z"});
  // Storing an empty list still creates the key, unlike Get on an absent one.
  map.Set(4, {});
  EXPECT_EQ(map.Get(3), (std::vector<std::string>{"z"}));
  EXPECT_TRUE(map.ContainsKey(4));
}

TEST(MultiMap, ClearingListsAndKeys) {
  Map map;
  map.Add(3, "a");
  map.Add(4, "b");
  map.ClearValueList(3);
  map.ClearValueList(9);  // absent: nothing happens
  EXPECT_TRUE(map.ContainsKey(3));
  EXPECT_FALSE(map.ContainsKey(9));
  ASSERT_NE(map.Find(3), nullptr);
  EXPECT_TRUE(map.Find(3)->empty());
  // Key 3 is still present, but its empty list contributes no pair.
  EXPECT_EQ(map.Pairs(), (Pairs{{4, "b"}}));

  EXPECT_TRUE(map.Remove(4));
  EXPECT_FALSE(map.ContainsKey(4));
  map.Clear();
  EXPECT_EQ(map.Find(3), nullptr);
  EXPECT_EQ(map.KeyCount(), 0);
}

}  // namespace
