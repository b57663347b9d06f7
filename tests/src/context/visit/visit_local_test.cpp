// The visited home in the offline mode: each part filled from the friend's local records, and
// the friend's requests as the visit keeps them.

#include <memory>
#include <string>

#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

// Item 5 a chair; field 1 a home; market step 1 has 4 slots, step 2 has 6.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (5, 0, 1, 2, 0, 0);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType, MaxLv, MaxDecoPointEachLevelList, Name_Jpn) VALUES"
    " (1, 0, 99, 1, '999', 'home');"
    "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250), (4, 400);"
    "INSERT INTO MarketExpandData (MarketId, MaxCnt) VALUES (1, 4), (2, 6);";

// One host's five local records; `tag` tells two hosts apart in every part.
struct HostRecords {
  // The host owns its records and FillInto lends them out as raw pointers, so a host has to live
  // at least until its fill returns.
  std::shared_ptr<QmDBProfile> profile = std::make_shared<QmDBProfile>();
  std::shared_ptr<QmDBChar> look = std::make_shared<QmDBChar>();
  std::shared_ptr<QmDBHome> home = std::make_shared<QmDBHome>();
  std::shared_ptr<QmDBLevelInfo> level = std::make_shared<QmDBLevelInfo>();
  std::shared_ptr<QmDBMarket> market = std::make_shared<QmDBMarket>();

  // A tag has to be 1 or 2, because it also serves as the market step looked up in kTables. Tag 2
  // gives character 102, hair 12, level 3 and the products 20 and 21; tag 1 gives 101, 11, level 2
  // and product 10.
  explicit HostRecords(int tag) {
    profile->UserID = "friend" + std::to_string(tag);
    profile->NickName = "Nick " + std::to_string(tag);
    profile->TodayMessage = "hello " + std::to_string(tag);
    look->Char_ID = 100 + tag;
    look->HairSkinDataID = 10 + tag;
    // Both the field key and the chair key depend on the tag, so a field left over from the other
    // host cannot pass for this one. The field and item ids are the same for both hosts, as they
    // name rows in kTables.
    auto field = std::make_shared<QmDBField>();
    field->Field_UniqueKey = tag;
    field->Field_ID = 1;
    auto chair = std::make_shared<QmDBFieldObject>();
    chair->FieldObject_UniqueKey = 100 + tag;
    chair->Item_ID = 5;
    field->FieldObjectDic[chair->FieldObject_UniqueKey] = chair;
    home->FieldDic[tag] = field;
    level->UserLevel = 1 + tag;
    market->MarketExpandId = tag;
    // The number of products equals the tag, and the keys start at tag times ten, so the two hosts
    // share no key. A product of the first host left in the stall would therefore raise the count
    // that MarketHost checks.
    for (int i = 0; i < tag; ++i) {
      auto product = std::make_shared<QmDBMarketItem>();
      product->UniqueKey = tag * 10 + i;
      product->MarketItemState = eMarketItemState::Normal;
      product->ItemId = 5;
      product->ItemCount = 2;
      product->RewardUnitValue = 50;
      market->MyMarketProducts[product->UniqueKey] = product;
    }
  }
  // Each flag swaps one record for null and leaves the other four in place, which is how the tests
  // produce a missing record without changing the host.
  void FillInto(CDFriendHome& visit, bool noProfile = false, bool noLook = false, bool noHome = false,
                bool noLevel = false, bool noMarket = false) const {
    visit.SetByDB(noProfile ? nullptr : profile.get(), noLook ? nullptr : look.get(), noHome ? nullptr : home.get(),
                  noLevel ? nullptr : level.get(), noMarket ? nullptr : market.get());
  }
};

class VisitLocalTest : public PlayerTest {
 protected:
  // The player is named "me", unlike either host, so a fill that wrote into the player's own
  // profile would show up as a changed id or nickname.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kTables);
    user_ = &NewLogin();
    QmNetwork::Kind = eQmNetworkKind::Client;
    user_->Profile->SetUserID(std::string("me"));
    user_->Profile->SetNickName(std::string("Me"));
  }
  // Returns the same visit object on repeated calls, so what one fill leaves behind is still there
  // for the next. The tests on missing records depend on this.
  CDFriendHome& Visit() { return *Root().FriendData; }
  // Which host each part shows: 1 or 2 from its values, 0 when empty, -1 when mixed.
  static int ProfileHost(const CDFriendHome& v) {
    const std::string id = v.Profile->UserID().value_or("");
    const std::string nick = v.Profile->NickName().value_or("");
    const std::string word = v.Profile->TodayMessage().value_or("");
    for (int tag : {1, 2})
      if (id == "friend" + std::to_string(tag))
        return nick == "Nick " + std::to_string(tag) && word == "hello " + std::to_string(tag) ? tag : -1;
    return id.empty() ? 0 : -1;
  }
  // The id proposes a host and the hair confirms it: 102 gives 2 and needs hair 12, while 102 with
  // hair 11 gives -1.
  static int LookHost(const CDFriendHome& v) {
    const int tag = v.Char->Char_ID() - 100;
    return v.Char->HairSkinDataID() == 10 + tag ? tag : -1;
  }
  // The count is checked before the lookup, so a second host's field beside a remaining one of the
  // first gives -1 even though its key is found. Finding the chair shows that the field's contents
  // came along with it.
  static int HomeHost(const CDFriendHome& v) {
    if (v.Home->FieldDic.Count() == 0) return 0;
    if (v.Home->FieldDic.Count() != 1) return -1;
    for (int tag : {1, 2}) {
      // Find returns a pointer to the stored entry, so both the pointer and the entry itself are
      // tested before use.
      auto* field = v.Home->FieldDic.Find(tag);
      if (field && *field && (*field)->GetFieldObjectByFieldObjectUniqueKey(100 + tag)) return tag;
    }
    return -1;
  }
  static int LevelHost(const CDFriendHome& v) { return v.LevelInfo->UserLevel() - 1; }
  // Turns the host's values back into its tag: for 2, two products and 2 + 2 * 2 = 6 slots, which
  // is the MaxCnt of step 2 in kTables.
  static int MarketHost(const CDFriendHome& v) {
    const int tag = v.Market->CurrentMarketExpandId;
    return v.Market->m_MyMarketProducts.Count() == tag && v.Market->SignUpMaxSlotCount == 2 + 2 * tag ? tag : -1;
  }
  CDUser* user_ = nullptr;
};

// Compares with written-out values instead of the host helpers, so a mistake in a helper's formula
// cannot hide a wrong fill.
TEST_F(VisitLocalTest, EachPartShowsTheFriendsRecordAndThePlayerStaysUntouched) {
  const HostRecords host(2);
  host.FillInto(Visit());
  const CDFriendHome& v = Visit();
  EXPECT_EQ(v.Profile->UserID(), std::optional<std::string>("friend2"));
  EXPECT_EQ(v.Profile->NickName(), std::optional<std::string>("Nick 2"));
  EXPECT_EQ(v.Profile->TodayMessage(), std::optional<std::string>("hello 2"));
  EXPECT_EQ(v.Char->Char_Kind, eQmCharKind::Player);
  EXPECT_EQ(v.Char->Char_ID(), 102);
  EXPECT_EQ(v.Char->HairSkinDataID(), 12);
  // These two checks stop the test on failure, because the line after them dereferences the result
  // of Find.
  ASSERT_EQ(v.Home->FieldDic.Count(), 1);
  ASSERT_TRUE(v.Home->FieldDic.Find(2));
  EXPECT_NE((*v.Home->FieldDic.Find(2))->GetFieldObjectByFieldObjectUniqueKey(102), nullptr);
  EXPECT_EQ(v.LevelInfo->UserLevel(), 3);
  EXPECT_EQ(v.Market->m_MyMarketProducts.Count(), 2);
  // Product 20 is the second host's first one: 2 pieces at 50 each make 100.
  EXPECT_EQ((*v.Market->m_MyMarketProducts.Find(20))->RewardAllValue(), 100);
  EXPECT_EQ(v.Market->SignUpMaxSlotCount, 6);
  // The visit's stall is its own: the player's market and profile keep their values.
  EXPECT_NE(v.Market.get(), CDMarket::Get());
  EXPECT_EQ(CDMarket::Get()->m_MyMarketProducts.Count(), 0);
  EXPECT_EQ(user_->Profile->UserID(), std::optional<std::string>("me"));
  EXPECT_EQ(user_->Profile->NickName(), std::optional<std::string>("Me"));
  // Without a kept friend entry the host is the profile's; the local visit offers no slots.
  EXPECT_EQ(v.Friend_UserId(), "friend2");
  // Two of the six slots are taken, yet the answer is 0 and not 4.
  EXPECT_EQ(v.GetEmptyMyMarketSlot(), 0);
}

// In the expected columns 2 means replaced by the second fill, 1 means kept from the first, and 0
// means emptied.
TEST_F(VisitLocalTest, AMissingRecordLeavesItsPartToThatPartsOwnFill) {
  // Which record is missing, and the host each part shows after the second host's fill: the
  // profile, look, level and market keep the first host's values; the home's own fill empties
  // it, so no field of the first host is ever shown as the second's.
  struct Case {
    const char* missing;
    // The flags stand in the order of FillInto's parameters and the expected hosts follow the same
    // order. The rows below are filled by position, so a new part has to be added at the same
    // place in all three.
    bool profile, look, home, level, market;
    int expectProfile, expectLook, expectHome, expectLevel, expectMarket;
  };
  const Case cases[] = {
      {"none", false, false, false, false, false, 2, 2, 2, 2, 2},
      {"profile", true, false, false, false, false, 1, 2, 2, 2, 2},
      {"look", false, true, false, false, false, 2, 1, 2, 2, 2},
      {"home", false, false, true, false, false, 2, 2, 0, 2, 2},
      {"level", false, false, false, true, false, 2, 2, 2, 1, 2},
      {"market", false, false, false, false, true, 2, 2, 2, 2, 1},
      {"all", true, true, true, true, true, 1, 1, 0, 1, 1},
  };
  const HostRecords first(1), second(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // A complete first fill opens each case, because the visit still holds what the case before it
    // left, such as an empty home.
    first.FillInto(Visit());
    // Without the first host in place, an expected 1 or 0 would say nothing about the second fill,
    // so the test stops here.
    ASSERT_EQ(ProfileHost(Visit()), 1);
    ASSERT_EQ(HomeHost(Visit()), 1);
    second.FillInto(Visit(), c.profile, c.look, c.home, c.level, c.market);
    EXPECT_EQ(ProfileHost(Visit()), c.expectProfile);
    EXPECT_EQ(LookHost(Visit()), c.expectLook);
    EXPECT_EQ(HomeHost(Visit()), c.expectHome);
    EXPECT_EQ(LevelHost(Visit()), c.expectLevel);
    EXPECT_EQ(MarketHost(Visit()), c.expectMarket);
  }
}

class VisitLocalRequestTest : public VisitLocalTest {
 protected:
  // Declared before the scope that takes it, since members are built in order of declaration and
  // destroyed in reverse. The time stands still unless a test moves it, so the remaining seconds
  // can be compared exactly.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};

  // Only the key, state and stored type vary. The owner "whoever" matches no host, so it would be
  // noticed if it reached a request.
  std::shared_ptr<QmDBRequestItem> Record(int64_t key, eOtherRequestState state, int32_t storedType) const {
    auto r = std::make_shared<QmDBRequestItem>();
    r->UniqueKey = key;
    r->RequestType = storedType;
    r->RequestState = static_cast<int32_t>(state);
    r->UserId = "whoever";
    r->ItemId = 5;
    r->ItemCount = 3;
    r->RewardValue = 120;
    r->CommissionValue = 12;
    r->RequestDataId = 31;
    r->WaitEndTime = clock_->UtcNow().AddSeconds(300);
    return r;
  }
};

TEST_F(VisitLocalRequestTest, TheFriendsRequestsAreOwnedByTheHostAndReplacedOnTheNextVisit) {
  // Differs from the 300 seconds stored in the records, so a countdown taken from this constant
  // would not give the 300 expected below.
  QmServerConstants::Get()->SetREQUEST_WAIT_TIME_SECOND(600);
  HostRecords(1).FillInto(Visit());
  auto info = std::make_shared<QmFriendInfo>();
  info->UserId = "friend1";
  info->NickName = "Fee";
  info->IsFriend = true;
  // The stored type and owner do not count: the visit's requests are the friend's.
  const std::map<int64_t, std::shared_ptr<QmDBRequestItem>> records = {
      {7, Record(7, eOtherRequestState::Wait, 3)}, {8, Record(8, eOtherRequestState::Normal, 1)}, {9, nullptr}};
  Visit().SetFriendRequest(info, records);
  CDFriendHome& v = Visit();
  EXPECT_EQ(v.VisitFriendInfo, info);
  EXPECT_TRUE(v.IsFriend());
  EXPECT_EQ(v.Friend_UserId(), "friend1");
  // The stored types 3 and 1 open no lists of their own; both requests land under Friend.
  ASSERT_EQ(v.FriendRequests.size(), 1u);
  const auto& list = v.FriendRequests.at(eRequestType::Friend);
  // Three entries went in, but key 9 has a null record and is left out.
  ASSERT_EQ(list.size(), 2u);
  for (int64_t key : {7, 8}) {
    SCOPED_TRACE(key);
    const CDRequestItem& item = *list.at(key);
    EXPECT_EQ(item.UniqueKey, key);
    EXPECT_EQ(item.UserId, "friend1");
    EXPECT_EQ(item.RequestType, eRequestType::Friend);
    EXPECT_EQ(item.NpcRequestData, nullptr);
    // The name comes from the friend entry; the host's local profile says "Nick 1".
    EXPECT_EQ(item.NickName(), "Fee");
    EXPECT_EQ(item.ItemId(), 5);
    EXPECT_EQ(item.ItemCount(), 3);
    EXPECT_EQ(item.RewardValue(), 120);
    EXPECT_EQ(item.CommissionValue(), 12);
    EXPECT_EQ(item.WaitEndTime, clock_->UtcNow().AddSeconds(300));
  }
  EXPECT_EQ(list.at(7)->RequestState, eOtherRequestState::Wait);
  EXPECT_EQ(list.at(7)->RemainSeconds(), 300.0f);  // a waiting request counts down to its stored end
  EXPECT_EQ(list.at(8)->RequestState, eOtherRequestState::Normal);

  // The first removal of 8 succeeds, the second finds it gone, and 99 was never there. Request 7
  // is left in place for the next visit to clear.
  EXPECT_TRUE(v.RemoveRequestItem(8));
  EXPECT_FALSE(v.RemoveRequestItem(8));
  EXPECT_FALSE(v.RemoveRequestItem(99));
  EXPECT_EQ(v.FriendRequests.at(eRequestType::Friend).size(), 1u);

  // The next friend, who is only followed back, has no requests: none of the first remain.
  HostRecords(2).FillInto(v);
  auto next = std::make_shared<QmFriendInfo>();
  next->UserId = "friend2";
  v.SetFriendRequest(next, {});
  EXPECT_FALSE(v.IsFriend());
  // The list is still present and merely empty, as at() would throw if the type were absent.
  EXPECT_TRUE(v.FriendRequests.at(eRequestType::Friend).empty());
  EXPECT_FALSE(v.RemoveRequestItem(7));
}

}  // namespace
}  // namespace player_test
