#include "runtime/base/string_key_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

TEST(StringKeyHash, OneTextHashesAlikeAsStringViewAndCString) {
  const rt::StringKeyHash hash;
  for (const char* text : {"", "a", "id", "abc", "posX", "itemId", "zoneSeq", "parentId", "nickname1",
                           "todayVisitCount", "eyeColorIdAbcdef", "harvestedFriendHeart"}) {
    SCOPED_TRACE(text);
    const std::string owned(text);
    EXPECT_EQ(hash(owned), hash(std::string_view(owned)));
    EXPECT_EQ(hash(owned), hash(text));
    // The same text at another address (a view into a longer text).
    const std::string framed = "\"" + owned + "\"";
    EXPECT_EQ(hash(owned), hash(std::string_view(framed).substr(1, owned.size())));
  }
}

// Every byte of a key of up to 16 bytes counts, and so does the length (the overlapping reads of
// keys of 4-7 and 9-15 bytes see some bytes twice, and "ab" and "abb" read the same bytes).
TEST(StringKeyHash, KeysOneByteApartAndKeysOfOtherLengthsHashApart) {
  const rt::StringKeyHash hash;
  for (size_t length = 1; length <= 24; ++length) {
    const std::string base(length, 'k');
    std::set<size_t> seen = {hash(base)};
    for (size_t at = 0; at < length; ++at) {
      for (char c : {'a', 'K', '\0', '\x80'}) {
        std::string changed = base;
        changed[at] = c;
        EXPECT_TRUE(seen.insert(hash(changed)).second) << "length " << length << " at " << at;
      }
    }
  }
  std::set<size_t> byLength;
  for (size_t length = 0; length <= 24; ++length) {
    EXPECT_TRUE(byLength.insert(hash(std::string(length, 'b'))).second) << length;
  }
  EXPECT_NE(hash("ab"), hash("abb"));
}

}  // namespace
