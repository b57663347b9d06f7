// The time texts and player pictures every social row shares: server millisecond stamps read
// against the server clock, the 0.1 s countdown beat, and the own player's current picture.

#include <gtest/gtest.h>

#include <map>

#include "src/foundation_fixture.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/global_reset.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"

namespace {

using rt::DateTime;
using rt::DateTimeKind;

class SlotTimeTest : public FoundationTest {
 protected:
  SlotTimeTest() {
    QmUtil::ResetTimeState();
    GameStringSeam().Install<QmGameStringSource>([this](int row) {
      auto it = strings_.find(row);
      return it == strings_.end() ? std::string("?") : it->second;
    });
    device_clock::Set(DateTime(2026, 6, 1, 0, 0, 0, DateTimeKind::Utc));
    // The server runs 10 minutes ahead of the device.
    QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan(10 * rt::TimeSpan::TicksPerMinute));
  }
  ~SlotTimeTest() override { QmUtil::ResetTimeState(); }
  static int64_t ServerNowMs() { return 1780272000000 + 10 * 60 * 1000; }  // 2026-06-01 00:10 UTC

  std::map<int, std::string> strings_ = {{1010, "d"}, {1011, "h"}, {1012, "m"}, {1013, "s"},
                                         {1092, "{0}s ago"}, {1093, "{0}m ago"}, {1094, "{0}h ago"}};
};

TEST_F(SlotTimeTest, RemainingAndWriteTimesOfServerStampsFollowTheServerClock) {
  struct Case {
    int64_t offsetMs;
    const char* remain;
    bool remaining;
  };
  const Case cases[] = {
      {(26 * 3600 + 5 * 60) * 1000LL, "1d 2h", true},
      {(61) * 1000LL, "1m 1s", true},
      {400, "0s", false},     // under a whole second is nothing left
      {-5000, "0s", false},   // a past end never counts negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetMs);
    EXPECT_EQ(QmSlotTime::RemainText(ServerNowMs() + c.offsetMs), c.remain);
    EXPECT_EQ(QmSlotTime::IsRemaining(ServerNowMs() + c.offsetMs), c.remaining);
  }
  // Ages: 0.4 s counts as one second; a stamp of the device clock would read 10 minutes.
  EXPECT_EQ(QmSlotTime::WriteText(ServerNowMs() - 400), "1s ago");
  EXPECT_EQ(QmSlotTime::WriteText(ServerNowMs() - 3600 * 1000), "1h ago");
  EXPECT_EQ(QmSlotTime::WriteText(1780272000000), "10m ago");
}

TEST(SlotCountdownTest, BeatsOnceEveryTenthOfASecondAndOnceForALongFrame) {
  QmSlotCountdown beat;
  int beats = 0;
  for (int i = 0; i < 10; ++i) beats += beat.Tick(0.05f) ? 1 : 0;  // half a second
  EXPECT_EQ(beats, 5);
  EXPECT_TRUE(beat.Tick(2.0f));                                             // a hitch: one beat, not twenty
  EXPECT_FALSE(beat.Tick(0.05f));
  beat.Restart();
  EXPECT_FALSE(beat.Tick(0.09f));
  EXPECT_TRUE(beat.Tick(0.02f));
}

class SlotPhotoTest : public ::testing::Test {
 protected:
  SlotPhotoTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    ClientData::MyUser()->Profile->SetProfileUrl(std::string("me/new.png"));
    ClientData::MyUser()->Profile->SetMainProfileUrl(std::string("me/new.png"));
  }
  ~SlotPhotoTest() override { rt::ResetGlobalState(); }
};

TEST_F(SlotPhotoTest, TheOwnPlayerShowsTheCurrentPictureOthersTheirRecordsOne) {
  EXPECT_TRUE(QmSlotPhoto::IsOwnPlayer("me"));
  EXPECT_FALSE(QmSlotPhoto::IsOwnPlayer("you"));
  EXPECT_FALSE(QmSlotPhoto::IsOwnPlayer(""));
  EXPECT_EQ(QmSlotPhoto::PlayerPhotoUrl("me", "me/old.png"), "me/new.png");
  EXPECT_EQ(QmSlotPhoto::PlayerPhotoUrl("you", "you/1.png"), "you/1.png");
  ClientData::MyUser()->Profile->SetUserID(std::nullopt);
  EXPECT_FALSE(QmSlotPhoto::IsOwnPlayer("")) << "before login nobody is the own player";
}

}  // namespace
