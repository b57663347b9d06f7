// Request ids, the shared random source and the endpoint define.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "network/qm_build_version.h"
#include "network/qm_key_generator.h"
#include "network/qm_net_random.h"

namespace {

using namespace Quenmar::Network;

class KeyGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gen_ = QmKeyGenerator::Instance();
    gen_->Reset();
    gen_->SetSecondSource([this] { return second_.load(); });
  }
  void TearDown() override {
    gen_->SetSecondSource(nullptr);
    gen_->Reset();
  }
  QmKeyGenerator* gen_ = nullptr;
  std::atomic<int64_t> second_{63'900'000'000};
};

TEST_F(KeyGeneratorTest, KeysOfOneSecondCountUp) {
  int64_t first = gen_->NewKey("QmNetwork", "RequestKey");
  int64_t second = gen_->NewKey("QmNetwork", "Retry");
  EXPECT_EQ(first, 101'63900000000'0000LL);
  EXPECT_EQ(std::to_string(first).size(), 18u);
  EXPECT_EQ(second, first + 1);
  second_ += 5;  // after a pause the count starts again
  EXPECT_EQ(gen_->NewKey("QmNetwork", "Refresh"), 101'63900000005'0000LL);
}

// A burst of more than 10 000 keys in a second must not stop the caller: the keys go on in the
// next second, and the clock catching up (or going back) never makes a key twice.
TEST_F(KeyGeneratorTest, AFullSecondGoesOnInTheNextOneWithoutRepeatingAKey) {
  int64_t last = 0;
  for (int i = 0; i < 10000; i++) last = gen_->NewKey("QmNetwork", "RequestKey");
  EXPECT_EQ(last, 101'63900000000'9999LL);
  EXPECT_EQ(gen_->NewKey("QmNetwork", "RequestKey"), 101'63900000001'0000LL);
  second_ += 1;  // the clock reaches the second already begun: its count goes on
  EXPECT_EQ(gen_->NewKey("QmNetwork", "RequestKey"), 101'63900000001'0001LL);
  second_ -= 3;  // a clock set back
  EXPECT_EQ(gen_->NewKey("QmNetwork", "RequestKey"), 101'63900000001'0002LL);
  second_ += 10;
  EXPECT_EQ(gen_->NewKey("QmNetwork", "RequestKey"), 101'63900000008'0000LL);
}

TEST_F(KeyGeneratorTest, KeysMadeOnManyThreadsAreUnique) {
  std::vector<std::vector<int64_t>> made(4);
  std::vector<std::thread> threads;
  for (auto& out : made) {
    threads.emplace_back([this, &out] {
      for (int i = 0; i < 500; i++) out.push_back(gen_->NewKey("QmNetwork", "RequestKey"));
    });
  }
  for (auto& t : threads) t.join();
  std::set<int64_t> all;
  for (const auto& out : made) all.insert(out.begin(), out.end());
  EXPECT_EQ(all.size(), 2000u);
}

TEST(QmNetRandom, RangesAndPicks) {
  QmNetRandom::Seed(7);
  EXPECT_EQ(QmNetRandom::CreateRandomNumber(4, 4), 4);
  bool sawZero = false, sawFive = false;
  for (int i = 0; i < 2000; i++) {
    int n = QmNetRandom::CreateRandomNumber(0, 5);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 5);  // max never comes out
    float f = QmNetRandom::CreateRandomSingle(0, 1);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    // [0, 5]: draws 0..4; a draw of 0 picks index 0 (weight 0 >= 0), the others index 1.
    int pick = QmNetRandom::SelectChance(std::vector<int32_t>{0, 5});
    sawZero |= pick == 0;
    sawFive |= pick == 1;
    // [3, 1]: index 1 never comes out.
    ASSERT_EQ(QmNetRandom::SelectChance(std::vector<int32_t>{3, 1}), 0);
  }
  EXPECT_TRUE(sawZero && sawFive);
  EXPECT_EQ(QmNetRandom::SelectChance({}), 0);
}

TEST(QmNetRandom, HexTexts) {
  std::string text = QmNetRandom::CreateRandomString(16);
  ASSERT_EQ(text.size(), 32u);
  for (char c : text) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << text;
  const uint8_t bytes[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(QmNetRandom::BytesToHexString(bytes), "000FA5FF");
}

TEST(QmNetworkDefine, UrisAreRewrittenOnlyWithAPrefixSet) {
  const char* uri = "dovrel_social://v1/guestbook/discardGuestBook";
  EXPECT_EQ(QmNetworkDefine::GetURI(uri), uri);
  QmNetworkDefine::Custom_Social_Service = "ws://dev/";
  EXPECT_EQ(QmNetworkDefine::GetURI(uri), "ws://dev/v1/guestbook/discardGuestBook");
  EXPECT_EQ(QmNetworkDefine::GetURI("dovrel_chat2://v1/chat/x"), "dovrel_chat2://v1/chat/x");
  QmNetworkDefine::Custom_Social_Service.clear();
  EXPECT_EQ(QmBuildVersion::RevisionNumber(), "1267");
  EXPECT_EQ(QmNetworkDefine::ServerName(), "Live");
}

}  // namespace
