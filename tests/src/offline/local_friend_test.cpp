// The local friend record: the daily renewal at the Korean reset hour on the game clock, hearts
// taken and foods eaten, the friend entry one user sees of another, and the friend edit.

#include <gtest/gtest.h>

#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_daily_reset.h"
#include "offline/qm_local_requests.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using Edit = REQ_PROFILE_EDIT_FRIEND::eEditState;

// The month is fixed, so Utc(1, 12) is the moment at which the fixture's clock starts.
rt::DateTime Utc(int day, int hour, int minute = 0) {
  return rt::DateTime(2026, 3, day, hour, minute, 0, rt::DateTimeKind::Utc);
}

// Two level 4 users, me and you, are stored. Tests hold me_ and change it directly, and they move
// the fixture's manual clock to cross a daily reset. Edits that must reach the other user are
// checked by reading that user from the store again.
class LocalFriendTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    Tables("INSERT INTO UserPreset (UserLevel, UserExp, Gold) VALUES (4, 0, 0);");
    for (const char* id : {"me", "you"}) {
      QmDBUser user(true, id, 3000);
      user.LevelInfo->UserLevel = 4;
      ASSERT_TRUE(QmNetFunction::RegisterUserInfo(id, user));
    }
    me_ = QmNetFunction::GetUserInfo("me", true);
  }
  // Reads the store on each call, so an expectation on You() sees what was saved there and not a
  // change made only to an earlier result.
  std::shared_ptr<QmDBUser> You() { return QmNetFunction::GetUserInfo("you", false); }
  std::shared_ptr<QmDBUser> me_;
};

TEST_F(LocalFriendTest, TheDailyResetIsFiveInTheMorningKoreanTimeGivenAsUtc) {
  struct Case {
    rt::DateTime now, next;
  };
  // 05:00 in Korea is 20:00 UTC of the day before.
  const Case cases[] = {
      {Utc(1, 2), Utc(1, 20)},  {Utc(1, 12), Utc(1, 20)},     {Utc(1, 19, 59), Utc(1, 20)},
      {Utc(1, 20), Utc(2, 20)}, {Utc(1, 23), Utc(2, 20)},
  };
  // The reset moment itself already belongs to the new day: 19:59 gives 20:00 of the same day, but
  // 20:00 gives 20:00 of the next.
  for (const Case& c : cases) EXPECT_EQ(QmLocalNextDailyResetUtc(c.now), c.next) << c.now.ToString();
  me_->Friend->SetNextVisitUpdateTime();
  EXPECT_EQ(me_->Friend->VisitUpdateTime, Utc(1, 20));  // the fixture's clock is 1 March 12:00 UTC
}

TEST_F(LocalFriendTest, HeartsRenewAtTheDailyResetNotEveryFewMinutes) {
  // A record that was never cleared is renewed before its first heart is filed, not after.
  me_->Friend->ToDay = Utc(1, 12).AddDays(-2);
  std::vector<int64_t> keys;
  for (int64_t key : {11, 12, 13}) EXPECT_TRUE(me_->Friend->AddAcquireHeartInfo("you", key, keys));
  // Key 12 was already taken today. The refusal also leaves the output list as it was, with three
  // keys.
  EXPECT_FALSE(me_->Friend->AddAcquireHeartInfo("you", 12, keys));
  EXPECT_EQ(keys, (std::vector<int64_t>{11, 12, 13}));
  // Three hearts a day can be taken from one friend, and all three are used.
  EXPECT_EQ(QmFriendInfo::GetRemainHeartCount(*me_, "you"), 0);

  clock_->Advance(rt::TimeSpan::FromMinutes(10));
  EXPECT_EQ(QmFriendInfo::GetRemainHeartCount(*me_, "you"), 0);
  EXPECT_TRUE(me_->Friend->IsAcquireHeartObj("you", 12));

  // Only the clock moves here. The reads notice the new day themselves, giving back the count of 3
  // and forgetting the taken keys.
  clock_->Set(Utc(1, 20));
  EXPECT_EQ(QmFriendInfo::GetRemainHeartCount(*me_, "you"), 3);
  EXPECT_FALSE(me_->Friend->IsAcquireHeartObj("you", 12));
}

TEST_F(LocalFriendTest, FoodsAreEatenOncePerDay) {
  auto& friends = *me_->Friend;
  EXPECT_EQ(friends.AddEatFoodInfo("you", 5), QmDBFriend::eEatFoodResult::Success);
  EXPECT_EQ(friends.AddEatFoodInfo("you", 5), QmDBFriend::eEatFoodResult::AlreadyEat);
  // The refused second try is not counted.
  EXPECT_EQ(friends.GetEatFoodCount("you"), 1);
  // This is past the reset that follows the first meal, so the record of food 5 is gone and it can
  // be eaten again.
  clock_->Set(Utc(2, 21));
  EXPECT_EQ(friends.GetEatFoodInfo("you"), nullptr);
  EXPECT_EQ(friends.AddEatFoodInfo("you", 5), QmDBFriend::eEatFoodResult::Success);
}

TEST_F(LocalFriendTest, TheEntryShowsTheFollowRelationFromTheViewersSide) {
  struct Case {
    const char* name;
    // The state is a sum: 1 if the viewer follows plus 2 if the other follows, so both give 3.
    // Hearts depend on the viewer's follow alone.
    bool iFollow, theyFollow;
    int32_t state;
    bool canGetHeart;
  };
  const Case cases[] = {
      {"neither", false, false, 0, false},
      {"the viewer follows", true, false, 1, true},
      {"only the other follows", false, true, 2, false},
      {"both", true, true, 3, true},
  };
  for (const Case& c : cases) {
    // Both records are read again for each case and not saved, so the follow added in the second
    // case does not leak into the third.
    auto me = QmNetFunction::GetUserInfo("me", true);
    auto you = You();
    if (c.iFollow) me->Friend->AddFriend("you");
    if (c.theyFollow) you->Friend->AddFriend("me");
    const QmFriendInfo entry(*me, *you, false, false);
    EXPECT_EQ(entry.FollowState, c.state) << c.name;
    EXPECT_EQ(entry.IsFriend, c.iFollow) << c.name;
    EXPECT_EQ(entry.IsCanGetHeart, c.canGetHeart) << c.name;
    EXPECT_EQ(entry.UserId, "you");
    EXPECT_EQ(entry.Level, 4);
    EXPECT_EQ(entry.FriendChar, you->Char);
  }
}

TEST_F(LocalFriendTest, RecentPlayAndMainPictureOfTheEntry) {
  auto you = You();
  // The 7-day limit is inclusive. With the clock at 12:00, a last play exactly 7 days ago still
  // counts as recent, and one minute earlier does not.
  you->Profile->LastPlayTime = Utc(1, 12).AddDays(-7);
  EXPECT_TRUE(QmFriendInfo(*me_, *you, false, false).IsLatelyVisit);
  you->Profile->LastPlayTime = Utc(1, 11, 59).AddDays(-7);
  EXPECT_FALSE(QmFriendInfo(*me_, *you, false, false).IsLatelyVisit);

  QmFriendInfo entry;
  entry.ProfileURL = "a";
  entry.Profile2URL = "b";
  entry.Profile3URL = "c";
  // The index counts from 1. Both 0 and 4 lie outside the three pictures and give an empty
  // address.
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, "a"}, {2, "b"}, {3, "c"}, {4, ""}};
  for (const auto& [index, url] : cases) {
    entry.MainProfileURLIdx = index;
    EXPECT_EQ(entry.GetMainProfileUrl(), url) << index;
  }
}

TEST_F(LocalFriendTest, FriendEditsApplyBlockThenFollowThenFavourite) {
  RES_PROFILE_EDIT_FRIEND sent;
  // The edit states are bit flags, so one call can carry several. The follow is applied before the
  // favourite.
  const int32_t follow = static_cast<int32_t>(Edit::AddFriend) | static_cast<int32_t>(Edit::AddFavorite);
  ASSERT_TRUE(me_->Friend->EditFriend(*me_, "you", follow, sent));
  EXPECT_TRUE(me_->Friend->IsFollowFriend("you"));
  EXPECT_TRUE(me_->Friend->IsFavoriteFriend("you"));
  EXPECT_EQ(me_->Profile->Following, 1);
  // Following is read from me_ but Followers from the store, so the edit has to save the other
  // user itself.
  EXPECT_EQ(You()->Profile->Followers, 1);
  ASSERT_TRUE(sent.AddFriendInfo);
  EXPECT_EQ(sent.AddFriendInfo->UserId, "you");
  // A repeated follow with nothing else in the mask fails as a whole.
  EXPECT_FALSE(me_->Friend->EditFriend(*me_, "you", static_cast<int32_t>(Edit::AddFriend), sent));

  // Unblock with a follow of someone already followed: unblocked, marked unsuccessful, and the
  // favourite flag still applies.
  me_->Friend->AddBlockFriend("you");
  // A block is recorded on both users. The other side has to be saved, because the edit below
  // works on the stored record.
  auto you = You();
  you->Friend->AddBlockMeFriend("me");
  QmNetFunction::SaveUserInfo(*you, false);
  RES_PROFILE_EDIT_FRIEND again;
  const int32_t unblock = static_cast<int32_t>(Edit::RemoveBlock) | static_cast<int32_t>(Edit::AddFriend) |
                          static_cast<int32_t>(Edit::RemoveFavorite);
  // The call returns true because the unblock went through, while IsSuccess reports the refused
  // follow.
  EXPECT_TRUE(me_->Friend->EditFriend(*me_, "you", unblock, again));
  EXPECT_FALSE(again.IsSuccess);
  EXPECT_FALSE(me_->Friend->IsBlockFriend("you"));
  EXPECT_TRUE(me_->Friend->IsFollowFriend("you"));
  EXPECT_FALSE(me_->Friend->IsFavoriteFriend("you"));
  EXPECT_FALSE(You()->Friend->IsBlockMeFriend("me"));

  RES_PROFILE_EDIT_FRIEND none;
  EXPECT_TRUE(me_->Friend->EditFriend(*me_, "you", static_cast<int32_t>(Edit::None), none));
  EXPECT_TRUE(me_->Friend->IsFollowFriend("you"));
  // Still 1: neither of the two refused follows was counted.
  EXPECT_EQ(me_->Profile->Following, 1);
}

}  // namespace
}  // namespace offline_test
