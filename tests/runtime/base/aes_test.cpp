/*
 * Checks AES encryption and decryption in ECB and CBC modes, first against published vectors, then
 * by general properties and bad input. The tables hold keys and cipher texts as hex, which Hex
 * turns into bytes; the fixture supplies one 32-byte key and one 16-byte vector for the tests that
 * need no published answer. Encryption appends PKCS#7 padding, and both the expected sizes and the
 * way the failure tests cut cipher text follow from that.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/base/aes.h"
#include "runtime/base/hex.h"

namespace {

rt::Bytes Hex(std::string_view text) { return rt::FromHex(text).value(); }

const rt::Bytes kNoIv;

// One known answer, as hex, for one key size. In kFips197 the cipher text includes the padding
// block; in kSp800 it stops after the four data blocks, so the CBC test compares only a prefix.
struct BlockVector {
  const char* key;
  const char* cipher;  // plain text block, then the PKCS#7 padding block
};

// FIPS-197 appendix C (plain text 00112233445566778899aabbccddeeff), with the block that the
// padding of a whole-block input adds.
const BlockVector kFips197[] = {
    {"000102030405060708090a0b0c0d0e0f",
     "69c4e0d86a7b0430d8cdb78070b4c55a954f64f2e4e86e9eee82d20216684899"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617",
     "dda97ca4864cdfe06eaf70a0ec0d71913fe7286abde5f03943d5777020259626"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "8ea2b7ca516745bfeafc49904b4960899f3b7504926f8bd36e3118e903a4cd4a"},
};

// SP 800-38A F.2: CBC over four blocks; the padding block follows them.
const char* kSpIv = "000102030405060708090a0b0c0d0e0f";
const char* kSpPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const BlockVector kSp800[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

class AesTest : public testing::Test {
 protected:
  const rt::Bytes key_ = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const rt::Bytes iv_ = Hex("0f0e0d0c0b0a09080706050403020100");
};

}  // namespace

TEST_F(AesTest, EcbMatchesFips197ForEveryKeySize) {
  rt::Bytes plain = Hex("00112233445566778899aabbccddeeff");
  for (const auto& v : kFips197) {
    SCOPED_TRACE(v.key);
    auto cipher = rt::AesEncrypt(rt::AesMode::Ecb, Hex(v.key), kNoIv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(rt::ToHexLower(*cipher), v.cipher);
    EXPECT_EQ(rt::AesDecrypt(rt::AesMode::Ecb, Hex(v.key), kNoIv, *cipher), plain);
    // ECB has no vector; one passed anyway changes nothing.
    EXPECT_EQ(rt::AesEncrypt(rt::AesMode::Ecb, Hex(v.key), iv_, plain), cipher);
  }
}

TEST_F(AesTest, CbcMatchesSp800_38aForEveryKeySize) {
  rt::Bytes plain = Hex(kSpPlain);
  for (const auto& v : kSp800) {
    SCOPED_TRACE(v.key);
    auto cipher = rt::AesEncrypt(rt::AesMode::Cbc, Hex(v.key), Hex(kSpIv), plain);
    ASSERT_TRUE(cipher);
    // 64 bytes of plain text give 80 of cipher text. The size must hold before the next line takes
    // the first 64 bytes, which are all that the table lists.
    ASSERT_EQ(cipher->size(), plain.size() + 16);
    EXPECT_EQ(rt::ToHexLower(rt::ByteSpan(*cipher).first(plain.size())), v.cipher);
    EXPECT_EQ(rt::AesDecrypt(rt::AesMode::Cbc, Hex(v.key), Hex(kSpIv), *cipher), plain);
  }
}

TEST_F(AesTest, PaddingAlwaysAddsUpToAWholeBlock) {
  // The fixed seed gives the same bytes on each run, so a failing length can be reproduced.
  std::mt19937 rng(1);
  for (size_t n = 0; n <= 48; ++n) {
    rt::Bytes plain(n);
    for (auto& b : plain) b = static_cast<uint8_t>(rng());
    for (rt::AesMode mode : {rt::AesMode::Ecb, rt::AesMode::Cbc}) {
      auto cipher = rt::AesEncrypt(mode, key_, iv_, plain);
      ASSERT_TRUE(cipher);
      // Padding is 1 to 16 bytes and never none: lengths 0 and 15 give 16 bytes, while 16 already
      // gives 32.
      EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n;
      EXPECT_EQ(rt::AesDecrypt(mode, key_, iv_, *cipher), plain) << n;
    }
  }
}

TEST_F(AesTest, CbcChainsFromTheVector) {
  rt::Bytes plain(32, 'x');
  auto a = rt::AesEncrypt(rt::AesMode::Cbc, key_, iv_, plain);
  rt::Bytes otherIv = iv_;
  // CBC XORs the vector into the first plain block before encrypting it, so a single changed bit
  // must give a different first cipher block.
  otherIv[15] ^= 1;
  auto b = rt::AesEncrypt(rt::AesMode::Cbc, key_, otherIv, plain);
  ASSERT_TRUE(a && b);
  EXPECT_NE(rt::Bytes(a->begin(), a->begin() + 16), rt::Bytes(b->begin(), b->begin() + 16));
  // Equal plain blocks give different cipher blocks, unlike ECB.
  EXPECT_NE(rt::Bytes(a->begin(), a->begin() + 16), rt::Bytes(a->begin() + 16, a->begin() + 32));
  // The same two equal blocks under ECB, where each block is encrypted by itself, come out
  // identical.
  auto ecb = rt::AesEncrypt(rt::AesMode::Ecb, key_, kNoIv, plain);
  ASSERT_TRUE(ecb);
  EXPECT_EQ(rt::Bytes(ecb->begin(), ecb->begin() + 16),
            rt::Bytes(ecb->begin() + 16, ecb->begin() + 32));
}

TEST_F(AesTest, WrongKeyOrVectorLengthFails) {
  rt::Bytes plain = {1, 2, 3};
  // AES keys are 16, 24 or 32 bytes long; several of these lengths miss a valid one by a single
  // byte.
  for (size_t keySize : {0, 8, 15, 17, 20, 31, 33, 64}) {
    std::string error;
    EXPECT_FALSE(rt::AesEncrypt(rt::AesMode::Ecb, rt::Bytes(keySize, 1), kNoIv, plain, &error))
        << keySize;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(rt::AesDecrypt(rt::AesMode::Cbc, rt::Bytes(keySize, 1), iv_, rt::Bytes(16, 0)));
  }
  // The key is valid here, so only the vector's length, which CBC needs to be 16, can be the cause
  // of the failure.
  for (size_t ivSize : {0, 8, 15, 17, 32}) {
    std::string error;
    EXPECT_FALSE(rt::AesEncrypt(rt::AesMode::Cbc, key_, rt::Bytes(ivSize, 0), plain, &error))
        << ivSize;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(AesTest, TruncatedOrBadlyPaddedCipherTextFails) {
  // Plain texts whose last block, once encrypted without a padding block of its own, decrypts
  // to padding that is not PKCS#7.
  rt::Bytes zeroEnd(32, 0x41);
  zeroEnd[31] = 0x00;  // pad length 0
  rt::Bytes tooLong(32, 0x41);
  tooLong[31] = 0x11;  // pad length 17
  rt::Bytes uneven(32, 0x41);
  uneven[31] = 0x03;  // claims three bytes of 0x03, but the two before are 0x41
  rt::Bytes blockEnd(32, 0x41);
  blockEnd[31] = 0x10;  // claims a whole block of 0x10
  for (rt::AesMode mode : {rt::AesMode::Ecb, rt::AesMode::Cbc}) {
    for (const rt::Bytes& plain : {zeroEnd, tooLong, uneven, blockEnd}) {
      auto full = rt::AesEncrypt(mode, key_, iv_, plain);
      ASSERT_TRUE(full);
      // The 32 plain bytes encrypt to 48. In both modes a cipher block does not depend on later
      // ones, so the first 32 bytes still decrypt to the plain text, whose own last byte is then
      // read as the pad length.
      rt::Bytes unpadded(full->begin(), full->begin() + 32);  // drop the padding block
      std::string error;
      EXPECT_FALSE(rt::AesDecrypt(mode, key_, iv_, unpadded, &error));
      EXPECT_FALSE(error.empty());
    }
    auto cipher = rt::AesEncrypt(mode, key_, iv_, rt::Bytes(40, 7));
    ASSERT_TRUE(cipher);
    // 40 bytes encrypt to 48, so the last size is 47. None of the five is a positive multiple of
    // 16, and each must be refused with a message.
    for (size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{17}, cipher->size() - 1}) {
      std::string error;
      rt::Bytes cut(cipher->begin(), cipher->begin() + static_cast<ptrdiff_t>(size));
      EXPECT_FALSE(rt::AesDecrypt(mode, key_, iv_, cut, &error)) << size;
      EXPECT_FALSE(error.empty());
    }
  }
}
