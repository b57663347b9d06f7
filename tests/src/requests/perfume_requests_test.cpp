// Perfumes over the wire: the use names the item it replaces, the boxes name the item asked
// about, and an expiry cycle whose replies keep marking records as expired stops after its
// rounds.

#include "context/inventory/cd_perfume.h"
#include "requests/qm_request_perfume.h"
#include "../social_requests_fixture.h"

namespace {
constexpr const char* kExpired = "dovrel_game://v1/item/display/buffExpired";
}  // namespace

class PerfumeRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    ExpiredPerfumeRequestSeam().Install(QmRequestExpiredPerfume([] { QmRequestPerfume::RequestExpiredPerfume(); }));
  }
};

TEST_F(PerfumeRequestsTest, AnExpiryCycleThatNeverEndsOnTheServerStopsAfterItsRounds) {
  // Every reply marks a record as expired again.
  Replies(std::string(R"({"replies": {")") + kExpired +
          R"(": {"data": {"itemConsumingBuffInfo": {"1": {"itemId": 14, "isDisplayExpired": true}}}}}})");
  CDPerfume* perfume = ClientData::MyUser()->Perfume.get();
  perfume->EnableCheckExpired = true;
  perfume->AddExpiredPerfumeItem(14, 0);
  perfume->CheckExpired();
  ASSERT_TRUE(Pump([&] { return Bodies(kExpired).size() >= static_cast<size_t>(QmRequestPerfume::kMaxExpiredRounds); }));
  ASSERT_TRUE(QueueIdle());
  Frames(120);
  EXPECT_EQ(Bodies(kExpired).size(), static_cast<size_t>(QmRequestPerfume::kMaxExpiredRounds));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));

  // A later expiry, not asked for by an expiry reply, starts a new cycle.
  ReplyFile("homelife_replies.json");
  perfume->AddExpiredPerfumeItem(14, 0);
  perfume->CheckExpired();
  ASSERT_TRUE(Pump([&] { return Bodies(kExpired).size() == static_cast<size_t>(QmRequestPerfume::kMaxExpiredRounds) + 1; }));
  ASSERT_TRUE(QueueIdle());
  Frames(60);
  EXPECT_EQ(Bodies(kExpired).size(), static_cast<size_t>(QmRequestPerfume::kMaxExpiredRounds) + 1)
      << "the reply marks nothing expired: the cycle ends";
}

TEST_F(PerfumeRequestsTest, UseAndRemovalSendTheirItemsAndRefillTheSlots) {
  ASSERT_TRUE(QmRequest::Request("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(15, 14)));
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) << "held through the wait before sending";
  ASSERT_TRUE(QueueIdle());
  Frames(60);
  auto used = Bodies("dovrel_game://v1/item/use/buff");
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(Int64(used[0], "itemId"), 15);
  EXPECT_EQ(Int64(used[0], "removeItemId"), 14);
  EXPECT_EQ(MessageIds().back(), QmRequestPerfume::kUseItemUse_Noti);
  EXPECT_TRUE(ClientData::MyUser()->Perfume->FindPerfume(15)) << "the reply's record fills a slot";
  ASSERT_TRUE(QmRequest::Request("QmRequest._RemovePerfume", QmRequestPerfume::_RemovePerfume(15)));
  ASSERT_TRUE(QueueIdle());
  Frames(60);
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/item/remove/buff").back(), "itemId"), 15);
  EXPECT_EQ(MessageIds().back(), QmRequestPerfume::kUseItemRemove_Noti);
  EXPECT_FALSE(ClientData::MyUser()->Perfume->FindPerfume(15));
  EXPECT_EQ(QmRequestPerfume::PerfumeItemId, 15);
}
