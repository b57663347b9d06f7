// The profile pop-ups: photo slots, the main photo, the preview's moves and buttons, another
// player's pop-up and the eaters shown by picture.

#include <gtest/gtest.h>

#include "context/guild/cd_guild_office.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "network/messages/home_records.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Fixture for the pop-up tests: a fresh login, two small tables, a guild mark source and a record
// of the picture addresses the preview asks for.
class ProfilePopupTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The source asks the guild office at each call, so a mark set later in a test is still seen.
    // No mark reads as an empty string.
    GuildMarkUrlSeam().Install(QmGuildMarkUrl([] { return CDGuildOffince::Get()->GuildMarkURL().value_or(""); }));
    // One item row and one string row are enough: id 70 has an icon, while an id such as 99 has no
    // row.
    OpenAllTables("INSERT INTO ItemData (ItemId, IconId, AtlasType) VALUES (70, 'badge', 2);"
                  "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1098, 'no title');");
    user_ = &NewLogin();
    // The handler captures this and appends to previews_, so the last element is the address asked
    // for most recently.
    heard_ = CDPopupProfile::Get()->OnPreviewUrl().Connect([this](const std::string& url) { previews_.push_back(url); });
  }
  void TearDown() override {
    // The tables are shared between tests, so their rows are cleared here to keep them from
    // reaching the next one.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // Replaces all five slots at once. A nullptr becomes an absent address, so a second call also
  // empties slots that the first one filled.
  void Photos(const std::array<const char*, 5>& urls) {
    CDProfile& p = *user_->Profile;
    auto v = [](const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; };
    p.SetProfileUrl(v(urls[0]));
    p.SetProfile2Url(v(urls[1]));
    p.SetProfile3Url(v(urls[2]));
    p.SetProfile4Url(v(urls[3]));
    p.SetProfile5Url(v(urls[4]));
  }
  CDUser* user_ = nullptr;
  // What the photo preview hears: each picture address it is to load.
  std::vector<std::string> previews_;
  // Declared after previews_ and therefore destroyed before it, which ends the connection while
  // the vector it writes to still exists.
  rt::ScopedConnection heard_;
};

TEST_F(ProfilePopupTest, MovesGoToTheNearestPhoto) {
  Photos({"u1", nullptr, "u3", nullptr, "u5"});
  CDPopupProfile& popup = *CDPopupProfile::Get();
  // Slots 2 and 4 are empty, so a step from 3 has to skip them: left lands on 1 and right on 5.
  popup.SetCurrentSlotIdx(3);
  EXPECT_TRUE(popup.IsEnableMoveLeftButton());
  EXPECT_TRUE(popup.IsEnableMoveRightButton());
  EXPECT_EQ(previews_.back(), "u3");
  popup.MoveProfileUrlIdx(-1);
  EXPECT_EQ(popup.CurrentSlotIdx(), 1);
  popup.SetCurrentSlotIdx(3);
  popup.MoveProfileUrlIdx(1);
  EXPECT_EQ(popup.CurrentSlotIdx(), 5);
  EXPECT_FALSE(popup.IsEnableMoveRightButton());
  popup.MoveProfileUrlIdx(7);  // any other step stays
  EXPECT_EQ(popup.CurrentSlotIdx(), 5);

  // With a single photo there is nowhere to go: both buttons are off and a step either way leaves
  // the index at 1.
  Photos({"u1", nullptr, nullptr, nullptr, nullptr});
  popup.SetCurrentSlotIdx(1);
  EXPECT_FALSE(popup.IsEnableMoveLeftButton());
  EXPECT_FALSE(popup.IsEnableMoveRightButton());
  popup.MoveProfileUrlIdx(1);
  popup.MoveProfileUrlIdx(-1);
  EXPECT_EQ(popup.CurrentSlotIdx(), 1);
}

TEST_F(ProfilePopupTest, SlotsClampAndTheGuildMarkIsSlotSix) {
  Photos({"u1", nullptr, nullptr, nullptr, nullptr});
  CDGuildOffince::Get()->SetGuildMarkURL(std::string("mark"));
  CDPopupProfile& popup = *CDPopupProfile::Get();
  // Indexes outside the range are pulled to its ends: 0 becomes 1 and 9 becomes 6. Slot 6 takes
  // its address from the guild office, not from the profile.
  popup.SetCurrentSlotIdx(0);
  EXPECT_EQ(popup.CurrentSlotIdx(), 1);
  popup.SetCurrentSlotIdx(9);
  EXPECT_EQ(popup.CurrentSlotIdx(), 6);
  EXPECT_EQ(popup.GetUrlByCurrentSlotIdx(), "mark");
  EXPECT_EQ(previews_.back(), "mark");
  EXPECT_FALSE(popup.IsEnableGuildButton());

  popup.SetMainProfileUrl(2);  // slot 2 is main even with no photo there
  EXPECT_TRUE(popup.IsMainProfile2Url());
  EXPECT_FALSE(popup.IsProfile2Url());
  EXPECT_TRUE(popup.IsProfileUrl());
  EXPECT_TRUE(popup.IsGuildProfile6Url());
  EXPECT_TRUE(popup.IsMainProfileSlot());
  EXPECT_FALSE(popup.IsEnableMainProfileButton());
}

TEST_F(ProfilePopupTest, TitleFallbackAndShareReward) {
  CDPopupProfile& popup = *CDPopupProfile::Get();
  // Turned on first, so that the false below shows that opening the pop-up cleared it.
  popup.SetIsShowTolloShareBadge(true);
  popup.SetProfilePopup();
  EXPECT_FALSE(popup.IsShowTolloShareBadge());
  // The profile has no title here, so the text comes from GameString row 1098.
  EXPECT_EQ(popup.ProfileTitle(), "no title");
  popup.SetTolloShareRewardInfo(70, 3);
  EXPECT_EQ(popup.BadgeTolloShareRewardAmount(), 3);
  EXPECT_EQ(popup.BadgeTolloShareIconId(), "badge");
  // Item 99 has no ItemData row, so the icon found for item 70 stays.
  popup.SetTolloShareRewardInfo(99, 4);
  EXPECT_EQ(popup.BadgeTolloShareIconId(), "badge");
}

TEST_F(ProfilePopupTest, OtherPlayersPopUp) {
  FriendInfo info;
  info.profile = std::make_shared<UserProfile>();
  UserProfile& p = *info.profile;
  p.playerId = std::string("p9");
  p.nickname = std::string("Nine");
  // This is the main address. A slot is main when its own address equals it, so here slots 1 and 4
  // match and slot 2 does not.
  p.profileUrl = std::string("same");
  p.profile1Url = std::string("same");
  p.profile2Url = std::string("other");
  p.profile4Url = std::string("same");
  p.equippedPetId = 3;
  info.socialInfo = std::make_shared<OrvikSocialEntity>();
  info.socialInfo->relationType = OrvikSocialEntity::RelationType::FRIEND;
  info.socialInfo->counts = std::make_shared<SocialCounts>();
  // Mutual friends are counted apart from both directions and added to each: followers are 5 + 1 =
  // 6 and following is 2 + 1 = 3.
  info.socialInfo->counts->followCount = 2;
  info.socialInfo->counts->followedCount = 5;
  info.socialInfo->counts->friendCount = 1;
  OrvikFriendInfo entry(info, false);
  CDPopupFriendProfile& popup = *CDPopupFriendProfile::Get();
  popup.SetOrvikFriendProfile(&entry, 4);
  EXPECT_EQ(popup.CurrentPlayerId, "p9");
  EXPECT_EQ(popup.Age(), "?");
  EXPECT_TRUE(popup.IsMainProfileUrl());
  EXPECT_TRUE(popup.IsMainProfile4Url());  // both slots with the main address are main
  EXPECT_TRUE(popup.IsProfile2Url());
  EXPECT_FALSE(popup.IsMainProfile2Url());
  EXPECT_EQ(popup.Followers(), 6);
  EXPECT_EQ(popup.Following(), 3);
  EXPECT_EQ(popup.TodayVisited(), 4);
  EXPECT_TRUE(popup.IsFriend());
  EXPECT_TRUE(popup.IsEquipPet());

  // The entry shares this profile record, so the edit shows at the next set. No slot holds the new
  // address: slot 1 still has a photo but is no longer main.
  p.profileUrl = std::string("nowhere");
  popup.SetOrvikFriendProfile(&entry, 4);
  EXPECT_FALSE(popup.IsMainProfileUrl());
  EXPECT_TRUE(popup.IsProfileUrl());
  // A null entry leaves the pop-up as it was, so the visit count stays 4 instead of becoming 9.
  // The cast gives the argument a pointer type, which a bare nullptr lacks.
  popup.SetOrvikFriendProfile(static_cast<const OrvikFriendInfo*>(nullptr), 9);
  EXPECT_EQ(popup.TodayVisited(), 4);
}

TEST_F(ProfilePopupTest, EatersByPicture) {
  UserFoodTableEx food;
  food.eaterId = std::string("npc.12");
  food.eaterNickName = std::string();
  CDProfileImageSlot slot(food);
  EXPECT_TRUE(slot.IsInvalidUser());
  EXPECT_TRUE(slot.IsNpc());
  // A slot takes its values when it is built, so reusing the record for another eater does not
  // alter the slots made before.
  food.eaterId = std::string("p1");
  food.eaterNickName = std::string("One");
  CDProfileImageSlot other(food);
  EXPECT_FALSE(other.IsNpc());
  // A player's id that merely contains the NPC prefix is still a player's.
  food.eaterId = std::string("p1.npc.7");
  EXPECT_FALSE(CDProfileImageSlot(food).IsNpc());
  // The copy replaces the NPC's values in an existing slot, which makes it a valid user again.
  other.CopyTo(&slot);
  EXPECT_EQ(slot.PlayerNickName(), "One");
  EXPECT_FALSE(slot.IsInvalidUser());
  EXPECT_EQ(other.Clone()->PlayerID(), "p1");
  CDPopupProfile unrelated;
  other.CopyTo(&unrelated);  // not a slot: nothing happens
}

}  // namespace
}  // namespace player_test
