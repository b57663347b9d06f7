#include <gtest/gtest.h>

#include <string>

#include "foundation/util/qm_mdictionary.h"

namespace {

TEST(MDictionaryTest, ListsPerKeyInInsertionOrder) {
  QmMDictionary<int, std::string> d;
  // An absent key reads as an empty list that is not stored.
  d[5].push_back("lost");
  EXPECT_FALSE(d.ContainsKey(5));
  d.Add(1, "a");
  d.Add(2, "c");
  d.Add(1, "b");
  d.Add(3, "a");
  d.Add(3, "a");
  EXPECT_EQ(d[3].size(), 2u);
  EXPECT_TRUE(d.ContainsValue("a"));
  EXPECT_FALSE(d.ContainsValue("z"));
  d.ClearValueList(3);
  EXPECT_TRUE(d.ContainsKey(3));
  using P = std::pair<int, std::string>;
  EXPECT_EQ(d.Pairs(), (std::vector<P>{{1, "a"}, {1, "b"}, {2, "c"}}));
  // The list of a present key is the stored one.
  d[2].push_back("d");
  EXPECT_EQ(d[2].size(), 2u);
  std::vector<std::string>* out = nullptr;
  EXPECT_TRUE(d.TryGetValue(1, out));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->size(), 2u);
  d.Clear();
  EXPECT_FALSE(d.TryGetValue(1, out));
  EXPECT_EQ(d.KeyCount(), 0);
}

}  // namespace
