#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/ordered_map.h"
#include "runtime/base/string_key_hash.h"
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
      // Past eight slots the map takes a bucket array: the slots, free ones included, stay put.
      {"a b c d e f g h -c -f i j k", "a b j d e i g h k"},
      {"a b c d e f g h i -a -i -e j k l", "l b c d j f g h k"},
      {"a b c d e f g h i j -b -h clear x y", "x y"},
      {"a b c d e f g h i j k l m n o p q -p -a -h r s t u", "s b c d e f g r i j k l m n o t q u"},
      {"a b c d e f g h -h -g -f -e -d -c -b -a i j", "i j"},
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

// The documented rules as the simplest code that has them: a vector of slots walked in order, a
// stack of freed slots taken last-freed-first, found by a linear search.
template <typename Equal>
class ModelMap {
 public:
  using Entry = std::pair<std::string, int>;

  bool Add(const std::string& key, int value) {
    if (IndexOf(key) >= 0) return false;
    Insert(key, value);
    return true;
  }
  void Set(const std::string& key, int value) {
    int at = IndexOf(key);
    if (at >= 0) {
      slots_[static_cast<size_t>(at)]->second = value;
    } else {
      Insert(key, value);
    }
  }
  int& Index(const std::string& key) {
    int at = IndexOf(key);
    if (at < 0) at = Insert(key, 0);
    return slots_[static_cast<size_t>(at)]->second;
  }
  const int* Find(const std::string& key) const {
    int at = IndexOf(key);
    return at < 0 ? nullptr : &slots_[static_cast<size_t>(at)]->second;
  }
  bool Remove(const std::string& key) {
    int at = IndexOf(key);
    if (at < 0) return false;
    slots_[static_cast<size_t>(at)].reset();
    free_.push_back(at);
    return true;
  }
  void Clear() {
    slots_.clear();
    free_.clear();
  }
  std::vector<Entry> Entries() const {
    std::vector<Entry> out;
    for (const auto& slot : slots_) {
      if (slot) out.push_back(*slot);
    }
    return out;
  }

 private:
  int IndexOf(const std::string& key) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] && Equal{}(slots_[i]->first, key)) return static_cast<int>(i);
    }
    return -1;
  }
  int Insert(const std::string& key, int value) {
    if (!free_.empty()) {
      int at = free_.back();
      free_.pop_back();
      slots_[static_cast<size_t>(at)] = Entry(key, value);
      return at;
    }
    slots_.push_back(Entry(key, value));
    return static_cast<int>(slots_.size()) - 1;
  }
  std::vector<std::optional<Entry>> slots_;
  std::vector<int> free_;
};

// Hashes that make keys share buckets: all one value, a few values, values that differ only in
// their high bits, and the standard one.
struct OneHash {
  size_t operator()(const std::string&) const { return 42; }
};
struct FewHash {
  size_t operator()(const std::string& key) const { return key.empty() ? 0 : key.back() % 3; }
};
struct HighBitsHash {
  size_t operator()(const std::string& key) const { return std::hash<std::string>{}(key) % 5 << 59; }
};
// Equal keys need equal hashes, so the case-blind comparer hashes the lower-cased first letter.
struct FirstLetterIgnoreCaseHash {
  size_t operator()(const std::string& key) const {
    return key.empty() ? 0 : static_cast<size_t>(key[0] | 0x20) % 4;
  }
};

template <typename M>
std::vector<std::pair<std::string, int>> EntriesOf(const M& map) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

// Runs a long random sequence of every write and read against the model, checking every result,
// the enumeration after each step, and copies, moves and swaps along the way.
// extraOps: Reserve now and then, and FindOrAdd from a string_view when the hash is transparent.
template <typename Hash, typename Equal>
void RunAgainstModel(unsigned seed, int keyCount, bool mixCase, bool extraOps = false) {
  using Real = rt::OrderedMap<std::string, int, Hash, Equal>;
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto randomKey = [&] {
    std::string key = "k" + std::to_string(pick(keyCount));
    if (mixCase && pick(2) == 0) key[0] = 'K';
    return key;
  };
  Real map;
  ModelMap<Equal> model;
  Real spare;  // swapped with the map now and then
  ModelMap<Equal> spareModel;
  for (int step = 0; step < 5000; ++step) {
    std::string key = randomKey();
    int op = pick(100);
    SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " op " + std::to_string(op) +
                 " key " + key);
    int extra = extraOps ? pick(10) : -1;
    if (extra == 0) {
      map.Reserve(pick(3 * keyCount) - 2);
    } else if (extra == 1) {
      if constexpr (requires { typename Hash::is_transparent; }) {
        std::string text = "(" + key + ")";
        map.FindOrAdd(std::string_view(text).substr(1, key.size())) += step;
        model.Index(key) += step;
      }
    } else if (op < 22) {
      ASSERT_EQ(map.Add(key, step), model.Add(key, step));
    } else if (op < 27) {
      ASSERT_EQ(map.TryAdd(key, step), model.Add(key, step));
    } else if (op < 40) {
      map.Set(key, step);
      model.Set(key, step);
    } else if (op < 50) {
      map[key] += step;
      model.Index(key) += step;
    } else if (op < 53) {
      std::string moved = key;
      map[std::move(moved)] -= 1;
      model.Index(key) -= 1;
    } else if (op < 73) {
      ASSERT_EQ(map.Remove(key), model.Remove(key));
    } else if (op < 78) {
      int value = -7;
      const int* expected = model.Find(key);
      ASSERT_EQ(map.Remove(key, value), expected != nullptr);
      ASSERT_EQ(value, expected ? *expected : -7);
      model.Remove(key);
    } else if (op < 90) {
      const int* expected = model.Find(key);
      const int* found = static_cast<const Real&>(map).Find(key);
      ASSERT_EQ(found != nullptr, expected != nullptr);
      if (found) {
        ASSERT_EQ(*found, *expected);
      }
      ASSERT_EQ(map.ContainsKey(key), expected != nullptr);
      int value = -7;
      ASSERT_EQ(map.TryGetValue(key, value), expected != nullptr);
      ASSERT_EQ(value, expected ? *expected : -7);
      ASSERT_EQ(map.GetValueOrDefault(key, -9), expected ? *expected : -9);
    } else if (op < 91) {
      map.Clear();
      model.Clear();
    } else if (op < 94) {
      Real copy(map);  // the copy keeps the free slots: it must go on exactly as the original
      map.Clear();
      ASSERT_TRUE(map.Empty());
      map = copy;
    } else if (op < 96) {
      Real moved(std::move(map));
      map = std::move(moved);
    } else if (op < 98) {
      map.Swap(spare);
      std::swap(model, spareModel);
      ASSERT_EQ(EntriesOf(spare), spareModel.Entries());
    } else {
      // A value replaced through an iterator or by Set leaves every iterator on its entry.
      auto it = map.begin();
      if (it != map.end()) {
        std::string first = it->first;
        map.Set(first, -step);
        model.Set(first, -step);
        ASSERT_EQ(it->first, first);
        ASSERT_EQ(it->second, -step);
        it->second = step;
        model.Set(first, step);
      }
    }
    std::vector<std::pair<std::string, int>> expected = model.Entries();
    ASSERT_EQ(EntriesOf(map), expected);
    ASSERT_EQ(map.Count(), static_cast<int>(expected.size()));
    ASSERT_EQ(map.Empty(), expected.empty());
    if (step % 97 == 0) {
      std::vector<std::string> keys;
      std::vector<int> values;
      for (const auto& [k, v] : expected) {
        keys.push_back(k);
        values.push_back(v);
      }
      ASSERT_EQ(map.Keys(), keys);
      ASSERT_EQ(map.Values(), values);
    }
  }
}

struct CaseBlindEqual {
  bool operator()(const std::string& a, const std::string& b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    }
    return true;
  }
};

TEST(OrderedMap, AgreesWithASimpleModelOverLongRandomSequences) {
  for (unsigned seed : {1u, 2u, 3u}) {
    // Few keys: the map fills and empties often, so free slots are reused again and again.
    RunAgainstModel<std::hash<std::string>, std::equal_to<std::string>>(seed, 12, false);
    RunAgainstModel<OneHash, std::equal_to<std::string>>(seed, 24, false);
    RunAgainstModel<FewHash, std::equal_to<std::string>>(seed, 60, false);
    RunAgainstModel<HighBitsHash, std::equal_to<std::string>>(seed, 60, false);
    // Many keys: the index grows past several sizes.
    RunAgainstModel<std::hash<std::string>, std::equal_to<std::string>>(seed, 400, false);
    RunAgainstModel<FirstLetterIgnoreCaseHash, CaseBlindEqual>(seed, 40, true);
    // The platform dictionary's hash and comparer, with reservations and adds from views: about
    // eight keys keep the map near the size where the bucket array comes in.
    RunAgainstModel<rt::StringKeyHash, std::equal_to<>>(seed, 9, false, true);
    RunAgainstModel<rt::StringKeyHash, std::equal_to<>>(seed, 14, false, true);
    RunAgainstModel<rt::StringKeyHash, std::equal_to<>>(seed, 400, false, true);
    RunAgainstModel<OneHash, std::equal_to<std::string>>(seed, 10, false, true);
  }
}

TEST(OrderedMap, AMovedFromMapIsEmptyAndUsable) {
  Map map = RunScript("a b c -b");
  Map moved(std::move(map));
  EXPECT_EQ(Order(moved), "a c");
  EXPECT_TRUE(map.Empty());  // NOLINT(bugprone-use-after-move): the map defines it
  map.Add("x", 1);
  map.Add("y", 2);
  EXPECT_EQ(Order(map), "x y");
  moved.Add("d", 4);  // takes b's freed slot
  EXPECT_EQ(Order(moved), "a d c");
}

}  // namespace
