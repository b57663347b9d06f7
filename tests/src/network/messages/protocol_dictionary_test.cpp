// The protocol map against an ordered reference: insertion order, lookups, removals, copies and
// moves, across the size where the search changes from a scan to the index (keys that collide
// in a plain modulo included); and the object mapper refusing a repeated key in a long map.

#include "network/messages/protocol_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/chat/qm_chat_records.h"
#include "network/json/qm_net_function.h"

namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;

Entries Listed(const proto::Dictionary<int32_t, int32_t>& map) { return Entries(map.begin(), map.end()); }

TEST(ProtocolDictionaryTest, KeepsInsertionOrderAndFindsEveryKeyAtEverySize) {
  uint32_t seed = 7;
  auto next = [&](uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  // Multiples of 64 and 65 fall into few buckets of a table indexed by the low bits.
  for (const int32_t stride : {1, 64, 65, 1024}) {
    SCOPED_TRACE(stride);
    proto::Dictionary<int32_t, int32_t> map;
    Entries reference;
    for (int round = 0; round < 600; ++round) {
      const int32_t key = static_cast<int32_t>(next(300)) * stride;
      const auto at = std::find_if(reference.begin(), reference.end(), [&](const auto& e) { return e.first == key; });
      if (next(5) == 0) {
        EXPECT_EQ(map.erase(key), at != reference.end());
        if (at != reference.end()) reference.erase(at);
      } else {
        const auto [it, added] = map.try_emplace(key, round);
        EXPECT_EQ(added, at == reference.end());
        EXPECT_EQ(it->first, key);
        if (added) reference.emplace_back(key, round);
      }
      if (round % 50 == 0 || round == 599) {
        ASSERT_EQ(Listed(map), reference) << "round " << round;
        for (const auto& [k, v] : reference) {
          ASSERT_TRUE(map.contains(k));
          EXPECT_EQ(map.find(k)->second, v);
        }
        EXPECT_FALSE(map.contains(-1));
        EXPECT_EQ(map.find(-1), map.end());
      }
    }
    const proto::Dictionary<int32_t, int32_t> copy = map;  // searched through its own index
    for (const auto& [k, v] : reference) EXPECT_EQ(copy.find(k)->second, v);
    proto::Dictionary<int32_t, int32_t> moved = std::move(map);
    for (const auto& [k, v] : reference) EXPECT_EQ(moved.find(k)->second, v);
    moved.clear();
    EXPECT_FALSE(moved.contains(reference.empty() ? 0 : reference.front().first));
    moved[5] = 1;
    EXPECT_EQ(Listed(moved), (Entries{{5, 1}}));
  }
}

TEST(ProtocolDictionaryTest, AWalkWithARepeatedWaypointDoesNotRead) {
  std::string text = R"({"StartDateTime":"0","targetPostion":{"x":0,"y":0},"MovePaths":{)";
  for (int i = 0; i < 40; ++i) text += "\"" + std::to_string(i * 65) + "\":[" + std::to_string(i * 65 + 1) + "],";
  const std::string tail = R"(},"MovePetPaths":{}})";
  const std::shared_ptr<MovePathData> whole = ParseMovePathData(text.substr(0, text.size() - 1) + tail);
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->MovePaths->size(), 40u);
  EXPECT_EQ(whole->MovePaths->begin()->first, 0);
  EXPECT_EQ((whole->MovePaths->end() - 1)->first, 39 * 65);
  // The same key again, far past the entries a small map scans.
  EXPECT_EQ(ParseMovePathData(text + "\"1950\":[7]" + tail), nullptr);
}

}  // namespace
