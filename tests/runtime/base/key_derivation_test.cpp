/*
 * Checks two ways of deriving key bytes from a password against fixed vectors: the Pbkdf2
 * function, which computes its whole output in one call, and the PasswordDeriveBytes object, which
 * hands out one continuous stream over successive GetBytes calls. Both report failure as an empty
 * optional, which HexOf turns into text for comparison. DerivePasswordBytes is the one-call form
 * of the object and must give the same bytes as its first GetBytes.
 */
#include <gtest/gtest.h>

#include "runtime/base/hex.h"
#include "runtime/base/key_derivation.h"

namespace {

// value() throws on malformed hex, so a mistyped constant fails the test instead of turning into
// empty bytes.
rt::Bytes Hex(std::string_view text) { return rt::FromHex(text).value(); }

// "(failed)" is not hex, so a failed derivation cannot match an expected vector and is easy to
// spot in the output.
std::string HexOf(const std::optional<rt::Bytes>& bytes) {
  return bytes ? rt::ToHexLower(*bytes) : "(failed)";
}

struct Pbkdf2Case {
  // Password and salt are std::string because one vector has a NUL inside each; they are built
  // with explicit lengths 9 and 5, as a C string would end at the NUL.
  std::string password;
  std::string salt;
  int iterations;
  size_t length;
  rt::HashAlgorithm hash;
  const char* expected;
};

}  // namespace

TEST(Pbkdf2, Rfc6070AndSha256Vectors) {
  using rt::HashAlgorithm;
  const Pbkdf2Case cases[] = {
      {"password", "salt", 1, 20, HashAlgorithm::Sha1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, HashAlgorithm::Sha1, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, HashAlgorithm::Sha1,
       "4b007901b765489abead49d926f721d065a429c1"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       HashAlgorithm::Sha1, "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, HashAlgorithm::Sha1,
       "56fa6aa75548099dcc37d7f03425e0c3"},
      {"password", "salt", 1, 32, HashAlgorithm::Sha256,
       "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
      {"password", "salt", 4096, 32, HashAlgorithm::Sha256,
       "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
      // Key and vector from one derivation: 48 bytes, across the end of the first HMAC block.
      {"password", "saltsalt", 1000, 48, HashAlgorithm::Sha1,
       "e9febff54bfce668fde301acc85563cc9dc71ef6f8d7aaef067365be0e5e6522"
       "ef61bae1b00bc13bcd05473ccc0d45fb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(HexOf(rt::Pbkdf2(rt::AsBytes(c.password), rt::AsBytes(c.salt), c.iterations,
                               c.length, c.hash)),
              c.expected);
  }
}

TEST(Pbkdf2, ShorterOutputIsAPrefixOfLonger) {
  auto longer = rt::Pbkdf2(rt::AsBytes("pw"), rt::AsBytes("saltsalt"), 10, 48);
  auto shorter = rt::Pbkdf2(rt::AsBytes("pw"), rt::AsBytes("saltsalt"), 10, 32);
  ASSERT_TRUE(longer && shorter);
  // Asking for fewer bytes may only cut the output short: the length must not influence the bytes
  // themselves.
  EXPECT_EQ(rt::Bytes(longer->begin(), longer->begin() + 32), *shorter);
  // Zero bytes is a valid request that gives an empty result, not a failure, and an empty password
  // and salt are accepted.
  EXPECT_EQ(rt::Pbkdf2(rt::AsBytes(""), rt::AsBytes(""), 1, 0), rt::Bytes{});
  EXPECT_EQ(rt::Pbkdf2(rt::AsBytes(""), rt::AsBytes(""), 1, 20)->size(), 20u);
}

TEST(Pbkdf2, RejectsBadParameters) {
  for (int iterations : {0, -1}) {
    std::string error;
    EXPECT_FALSE(rt::Pbkdf2(rt::AsBytes("p"), rt::AsBytes("saltsalt"), iterations, 16,
                            rt::HashAlgorithm::Sha1, &error));
    EXPECT_FALSE(error.empty());
  }
  // One byte above the largest length allowed. The error pointer is optional and left out here.
  EXPECT_FALSE(
      rt::Pbkdf2(rt::AsBytes("p"), rt::AsBytes("saltsalt"), 1, rt::kMaxDerivedLength + 1));
}

// Expected values below were computed independently from the construction in the header
// (hash chain, then H(decimal block number + base)); the first is also a published PBKDF1 vector.
TEST(PasswordDeriveBytes, FirstDigestIsPlainPbkdf1) {
  // 16 bytes fit in the first 20-byte digest, so no numbered extension block takes part in this
  // result.
  rt::PasswordDeriveBytes pdb(rt::AsBytes("password"), Hex("7884010CBC1B66C5"), 1000);
  EXPECT_EQ(HexOf(pdb.GetBytes(16)), "dc19847e05c64d2faf10ebfb4a3d2a20");
}

TEST(PasswordDeriveBytes, ExtensionPastOneDigest) {
  struct Case {
    const char* password;
    const char* salt;
    int iterations;
    rt::HashAlgorithm hash;
    size_t skip;  // bytes taken before the checked ones
    size_t length;
    const char* expected;
  };
  const Case cases[] = {
      // 20-character pass phrase, its length as the salt, 100 rounds: 32-byte key + 16-byte IV.
      {"abcdefghijklmnopqrst", "20", 100, rt::HashAlgorithm::Sha1, 0, 48,
       "ca75c30e7f7c5f38eb87db0da4fcb5ed997d05c5e916d084be992c22cdbef4a5"
       "876bfacab3cac8e4e455bab942fe0229"},
      // One round still hashes twice.
      {"pw", "salt", 1, rt::HashAlgorithm::Sha1, 0, 24,
       "1af11c201fa2615a1e3f70941de9f298161bfabc080f18a0"},
      {"pw", "salt", 5, rt::HashAlgorithm::Sha256, 0, 40,
       "f0f65461feaf8068b17586a95aceff032ad67bc47b36c973bbd8e6a1c1207a924e7c27b62ee0b0fb"},
      // Blocks 11 and 12: two-digit block numbers.
      {"pw", "salt", 3, rt::HashAlgorithm::Sha1, 230, 30,
       "8645339d9e5aea425a6cd0703ac61d168640554fb3f998d15c573eee5033"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    rt::PasswordDeriveBytes pdb(rt::AsBytes(c.password), rt::AsBytes(c.salt), c.iterations,
                                c.hash);
    // Moves the stream to the bytes under test. With skip 0 this must still be a success holding
    // no bytes. With skip 230 and 20-byte digests, the next 30 bytes are the last 10 of block 11
    // (bytes 220 to 239, counting blocks from 0) and all 20 of block 12.
    ASSERT_TRUE(pdb.GetBytes(c.skip));
    EXPECT_EQ(HexOf(pdb.GetBytes(c.length)), c.expected);
  }
  EXPECT_EQ(HexOf(rt::DerivePasswordBytes(rt::AsBytes("abcdefghijklmnopqrst"), rt::AsBytes("20"),
                                          100, 48)),
            cases[0].expected);
}

TEST(PasswordDeriveBytes, SuccessiveCallsContinueOneStream) {
  rt::PasswordDeriveBytes whole(rt::AsBytes("secret"), rt::AsBytes("6"));
  auto all = whole.GetBytes(100);
  ASSERT_TRUE(all);
  rt::PasswordDeriveBytes pieces(rt::AsBytes("secret"), rt::AsBytes("6"));
  rt::Bytes joined;
  // The sizes add up to 100 and cut across the 20-byte digests: the first call ends 12 bytes into
  // the second digest, so the next one has to start with the 8 bytes left over. The 0 must not
  // move the stream.
  for (size_t n : {32, 16, 1, 0, 19, 20, 12}) {
    auto part = pieces.GetBytes(n);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->size(), n);
    joined.insert(joined.end(), part->begin(), part->end());
  }
  EXPECT_EQ(joined, *all);
  // Without the reset the next call would go on at byte 100 instead of repeating the first 100.
  pieces.Reset();
  EXPECT_EQ(pieces.GetBytes(100), all);
}

TEST(PasswordDeriveBytes, StopsAfterBlock999AndNeedsARound) {
  rt::PasswordDeriveBytes pdb(rt::AsBytes("p"), rt::AsBytes("s"), 2);
  // Blocks 0 to 999 of 20 bytes give 20000 bytes in all, so 10 remain after this call and a
  // request for 11 has to fail.
  ASSERT_TRUE(pdb.GetBytes(19990));
  std::string error;
  EXPECT_FALSE(pdb.GetBytes(11, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(pdb.GetBytes(10)->size(), 10u);  // the failed call took nothing
  EXPECT_FALSE(pdb.GetBytes(1));
  // The largest possible length must be refused too, not wrap around in a size calculation and
  // look small.
  EXPECT_FALSE(rt::DerivePasswordBytes(rt::AsBytes("p"), rt::AsBytes("s"), 2, SIZE_MAX));

  for (int iterations : {0, -5}) {
    rt::PasswordDeriveBytes none(rt::AsBytes("p"), rt::AsBytes("s"), iterations);
    // The constructor has no way to return an error, so a bad round count shows up at the first
    // GetBytes.
    EXPECT_FALSE(none.GetBytes(16)) << iterations;
  }
}
