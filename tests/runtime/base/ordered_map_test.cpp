#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/base/ordered_map.h"
#include "runtime/base/text.h"

namespace {

using Map = rt::OrderedMap<std::string, int>;

// Runs a script of words: "k" adds key k, "-k" removes it, "=k" sets it, "clear" clears.
// Values are the step number, so a test can also see which write a value came from.
Map RunScript(const std::string& script) {
  Map map;
  std::istringstream words(script);
  std::string word;
  for (int step = 1; words >> word; ++step) {
    if (word == "clear") {
      map.Clear();
    } else if (word[0] == '-') {
      map.Remove(word.substr(1));
    } else if (word[0] == '=') {
      map.Set(word.substr(1), step);
    } else {
      EXPECT_TRUE(map.Add(word, step)) << word;
    }
  }
  return map;
}

std::string Order(const Map& map) {
  std::string out;
  for (const auto& [key, value] : map) out += (out.empty() ? "" : " ") + key;
  return out;
}

TEST(OrderedMap, EnumeratesLikeTheClassLibraryDictionary) {
  struct Case {
    std::string script, order;
  };
  const std::vector<Case> cases = {
      {"e a d b c", "e a d b c"},             // insertion order, not hash order
      {"a b c d -b -d e f", "a f c e"},       // last freed slot (d's) is reused first
      {"a b c -b b", "a b c"},                // re-adding takes the freed slot back
      {"a b c -a -b -c d e f", "f e d"},      // free list is last-freed-first
      {"a b -a c d", "c b d"},                // once the free list is empty, append
      {"a b -a -b c d", "d c"},
      {"a b -x c", "a b c"},                  // removing a missing key frees nothing
      {"a b c =a =d", "a b c d"},             // set replaces in place or appends
      {"a b -a =c", "c b"},                   // set of a new key also reuses the slot
      {"a b c -b clear d a", "d a"},          // clear starts the order afresh
      {"a -a", ""},
  };
  for (const auto& c : cases) {
    Map map = RunScript(c.script);
    EXPECT_EQ(Order(map), c.order) << c.script;
    EXPECT_EQ(map.Count(), static_cast<int>(map.Keys().size())) << c.script;
  }
}

TEST(OrderedMap, ManyKeysKeepTheirSlotsThroughGrowth) {
  rt::OrderedMap<int, int> map;
  std::vector<int> expected;
  for (int i = 0; i < 1000; ++i) {
    int key = (i * 7919) % 1000;  // a scrambled permutation of 0..999
    ASSERT_TRUE(map.Add(key, i));
    expected.push_back(key);
  }
  // Remove every slot at an odd position, then refill: the last removed slot is filled first.
  std::vector<int> freed;
  for (size_t i = 1; i < expected.size(); i += 2) {
    ASSERT_TRUE(map.Remove(expected[i]));
    freed.push_back(static_cast<int>(i));
  }
  for (int n = 0; n < 500; ++n) {
    int slot = freed[freed.size() - 1 - static_cast<size_t>(n)];
    map.Add(5000 + n, 0);
    expected[static_cast<size_t>(slot)] = 5000 + n;
  }
  map.Add(9999, 0);
  expected.push_back(9999);
  EXPECT_EQ(map.Keys(), expected);
}

TEST(OrderedMap, LookupsAndUpdates) {
  Map map = RunScript("a b c");
  EXPECT_FALSE(map.Add("b", 99));
  EXPECT_FALSE(map.TryAdd("b", 99));
  EXPECT_EQ(*map.Find("b"), 2);
  EXPECT_EQ(map.Find("x"), nullptr);

  int value = -1;
  EXPECT_TRUE(map.TryGetValue("c", value));
  EXPECT_EQ(value, 3);
  value = -1;
  EXPECT_FALSE(map.TryGetValue("x", value));
  EXPECT_EQ(value, -1);
  EXPECT_EQ(map.GetValueOrDefault("x", 7), 7);
  EXPECT_EQ(map.GetValueOrDefault("a"), 1);
  EXPECT_TRUE(map.ContainsKey("a"));
  EXPECT_FALSE(map.ContainsKey("x"));

  map["b"] += 10;
  map["z"] += 5;  // absent: default value, appended
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c", "z"}));
  EXPECT_EQ(map.Values(), (std::vector<int>{1, 12, 3, 5}));

  for (auto& [key, v] : map) v *= 2;  // values may change during iteration
  EXPECT_EQ(map.Values(), (std::vector<int>{2, 24, 6, 10}));

  int removed = 0;
  EXPECT_TRUE(map.Remove("b", removed));
  EXPECT_EQ(removed, 24);
  EXPECT_FALSE(map.Remove("b"));
  EXPECT_EQ(map.Count(), 3);
  Map::const_iterator first = map.begin();
  EXPECT_EQ(first->first, "a");
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.begin(), map.end());
}

TEST(OrderedMap, CopiesKeepOrderAndFreeSlotsAndAreIndependent) {
  Map original = RunScript("a b c d -b -d");
  Map copy(original);
  Map assigned;
  assigned.Add("old", 0);
  assigned = original;
  for (Map* map : {&copy, &assigned}) {
    map->Add("e", 0);
    map->Add("f", 0);
    EXPECT_EQ(Order(*map), "a f c e");
  }
  EXPECT_EQ(Order(original), "a c");
  Map moved = std::move(copy);
  EXPECT_EQ(Order(moved), "a f c e");
}

TEST(OrderedMap, CustomComparerAndMoveOnlyValues) {
  rt::OrderedMap<std::string, int, rt::OrdinalIgnoreCaseHash, rt::OrdinalIgnoreCaseEqual> map;
  EXPECT_TRUE(map.Add("Market", 1));
  EXPECT_FALSE(map.Add("MARKET", 2));
  map.Set("market", 3);
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.begin()->first, "Market");  // the first spelling of the key is kept
  EXPECT_EQ(map.begin()->second, 3);

  rt::OrderedMap<int, std::unique_ptr<int>> owners;
  owners.Add(7, std::make_unique<int>(70));
  owners.Set(8, std::make_unique<int>(80));
  std::unique_ptr<int> taken;
  EXPECT_TRUE(owners.Remove(7, taken));
  EXPECT_EQ(*taken, 70);
  owners.Add(9, std::make_unique<int>(90));
  EXPECT_EQ(owners.begin()->first, 9);  // took 7's slot
  EXPECT_EQ(**owners.Find(8), 80);
}

}  // namespace
