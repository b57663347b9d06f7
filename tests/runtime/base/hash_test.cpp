/*
 * Checks MD5, SHA-1 and SHA-256 against published digests through each way of calling them: the
 * general function, the one-shot helpers and the incremental hasher. They must agree on the same
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/base/hash.h"
#include "runtime/base/hex.h"

namespace {

struct HashCase {
  rt::HashAlgorithm algorithm;
  std::string input;
  std::string hex;
};

// 56 bytes long: with the padding byte and the 8-byte length it no longer fits one 64-byte block,
// so the padding has to spill into a second.
const std::string kLong = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

const HashCase kCases[] = {
    {rt::HashAlgorithm::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {rt::HashAlgorithm::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {rt::HashAlgorithm::Md5, "The quick brown fox jumps over the lazy dog",
     "9e107d9d372bb6826bd81d3542a419d6"},
    {rt::HashAlgorithm::Sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {rt::HashAlgorithm::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {rt::HashAlgorithm::Sha1, kLong, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {rt::HashAlgorithm::Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {rt::HashAlgorithm::Sha256, "abc",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {rt::HashAlgorithm::Sha256, kLong,
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
};

// Picks the hex helper for a table row. The return after the switch is reached only by a value
// outside the three enumerators.
std::string HexOf(rt::HashAlgorithm algorithm, std::string_view text) {
  switch (algorithm) {
    case rt::HashAlgorithm::Md5: return rt::Md5Hex(text);
    case rt::HashAlgorithm::Sha1: return rt::Sha1Hex(text);
    case rt::HashAlgorithm::Sha256: return rt::Sha256Hex(text);
  }
  return {};
}

}  // namespace

TEST(Hash, KnownDigestsAsBytesAndLowerCaseHex) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input + " / " + c.hex);
    rt::Bytes digest = rt::ComputeHash(c.algorithm, rt::AsBytes(c.input));
    // Compares the reported size with the real one, as callers may size buffers from it.
    EXPECT_EQ(digest.size(), rt::HashSize(c.algorithm));
    EXPECT_EQ(rt::ToHexLower(digest), c.hex);
    EXPECT_EQ(HexOf(c.algorithm, c.input), c.hex);
  }
  EXPECT_EQ(rt::ToHexLower(rt::Md5(rt::AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(rt::ToHexLower(rt::Sha1(rt::AsBytes("abc"))),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(rt::ToHexLower(rt::Sha256(rt::AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Hash, BytesAreHashedWhole) {
  // Embedded zero bytes and non-ASCII bytes must not end or alter the input.
  std::string withZero("a\0b", 3);
  // The string was built with an explicit length; stopping at the zero byte would hash just the
  // first letter.
  EXPECT_EQ(rt::Md5Hex(withZero), "70350f6027bce3713f6b76473084309b");
  rt::Bytes bytes = {'a', 0, 'b'};
  EXPECT_EQ(rt::Md5Hex(rt::ByteSpan(bytes)), rt::Md5Hex(withZero));
}

TEST(Hash, HasherInPiecesMatchesOneShotAndStartsOverAfterFinal) {
  // A million 'a': the classic long SHA-1 vector, fed in uneven pieces.
  rt::Hasher hasher(rt::HashAlgorithm::Sha1);
  // 7,001 is 109 * 64 + 25, so pieces end in the middle of a block and the hasher must carry the
  // rest over to the next call.
  std::string chunk(7001, 'a');
  size_t left = 1000000;
  while (left > 0) {
    size_t n = std::min(left, chunk.size());
    hasher.Update(std::string_view(chunk).substr(0, n));
    left -= n;
  }
  EXPECT_EQ(rt::ToHexLower(hasher.Final()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");

  hasher.Update("ab");
  hasher.Update("c");
  EXPECT_EQ(rt::ToHexLower(hasher.Final()), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Final has just reset the state, so a further call without input gives the digest of the empty
  // message.
  EXPECT_EQ(rt::ToHexLower(hasher.Final()), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

  // The moved-to hasher takes over a freshly reset state and must work alone; the source is not
  // used again.
  rt::Hasher moved = std::move(hasher);
  moved.Update("abc");
  EXPECT_EQ(rt::ToHexLower(moved.Final()), "a9993e364706816aba3e25717850c26c9cd0d89d");
}
