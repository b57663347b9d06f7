#include <gtest/gtest.h>

#include <random>

#include "runtime/base/lzf.h"

namespace {

rt::Bytes Random(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  rt::Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  return bytes;
}

rt::Bytes Text(size_t n) {
  std::string text;
  while (text.size() < n) text += "{\"userId\":12345,\"name\":\"player\",\"items\":[1,2,3]},";
  text.resize(n);
  return rt::Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Lzf, DecodesHandMadeBlocks) {
  // Literal run "abc", then a back reference of 3 bytes at distance 3.
  EXPECT_EQ(rt::LzfDecompress(rt::Bytes{0x02, 'a', 'b', 'c', 0x20, 0x02}, 100),
            rt::Bytes({'a', 'b', 'c', 'a', 'b', 'c'}));
  // Long back reference: length 7 + 5 + 2 at distance 1 repeats the last byte.
  EXPECT_EQ(rt::LzfDecompress(rt::Bytes{0x00, 'a', 0xE0, 0x05, 0x00}, 100), rt::Bytes(15, 'a'));
}

TEST(Lzf, RoundTripsTextRandomAndTinyInputs) {
  for (const rt::Bytes& input : {Text(20000), Random(20000, 3), rt::Bytes{'x'}, Text(33),
                                 rt::Bytes(100000, 0)}) {
    SCOPED_TRACE(input.size());
    auto packed = rt::LzfCompress(input);
    ASSERT_TRUE(packed);
    EXPECT_LE(packed->size(), rt::LzfCompressBound(input.size()));
    EXPECT_EQ(rt::LzfDecompress(*packed, input.size()), input);
  }
  auto text = rt::LzfCompress(Text(20000));
  EXPECT_LT(text->size(), 20000u / 4);
  EXPECT_EQ(rt::LzfCompress({}), rt::Bytes{});
  EXPECT_EQ(rt::LzfDecompress({}, 10), rt::Bytes{});
}

TEST(Lzf, OutputLimits) {
  rt::Bytes input = Text(5000);
  auto packed = rt::LzfCompress(input);
  ASSERT_TRUE(packed);
  std::string error;
  EXPECT_FALSE(rt::LzfDecompress(*packed, input.size() - 1, &error));
  EXPECT_FALSE(error.empty());
  // Far beyond the first guess of the buffer size, and with no practical limit at all.
  rt::Bytes zeros(3000000, 0);
  auto packedZeros = rt::LzfCompress(zeros);
  ASSERT_TRUE(packedZeros);
  EXPECT_EQ(rt::LzfDecompress(*packedZeros, SIZE_MAX), zeros);
  EXPECT_FALSE(rt::LzfDecompress(*packedZeros, zeros.size() - 1));

  // Compression that does not fit the given room fails instead of truncating.
  rt::Bytes noise = Random(1000, 9);
  error.clear();
  EXPECT_FALSE(rt::LzfCompress(noise, noise.size(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(rt::LzfCompress(Text(1000), 1000));
}

TEST(Lzf, CorruptBlocksFail) {
  const rt::Bytes bad[] = {
      {0x1F, 'a'},                   // literal run longer than the input
      {0x20},                        // back reference cut off
      {0x00, 'a', 0xE0},             // long back reference cut off
      {0x00, 'a', 0xE0, 0x05},       // ... after its length byte
      {0x20, 0x05},                  // reference before the start of the output
      {0x02, 'a', 'b', 'c', 0x20, 0x03},
  };
  for (const auto& block : bad) {
    std::string error;
    EXPECT_FALSE(rt::LzfDecompress(block, 1000, &error));
    EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
  }
  // Damaged real blocks either fail or stay within the limit; they never crash.
  auto packed = rt::LzfCompress(Text(4000));
  ASSERT_TRUE(packed);
  std::mt19937 rng(5);
  for (int i = 0; i < 2000; ++i) {
    rt::Bytes damaged = *packed;
    damaged[rng() % damaged.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    damaged.resize(damaged.size() - rng() % 4);
    auto out = rt::LzfDecompress(damaged, 4000);
    if (out) {
      EXPECT_LE(out->size(), 4000u);
    }
  }
}
