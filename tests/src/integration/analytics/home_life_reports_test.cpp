// The home-life reporters: a released pet is dismissed unless it was only the temporary one, an
// evolution dismisses exactly the materials it used, rooms and zones report as infrastructure
// without an item level, a stripped avatar reports only the buffs that changed, and a reporter
// whose table row is missing reports nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../home_world_fake.h"
#include "../../commerce_requests_fixture.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_client_settings.h"
#include "gamedata/items/item_data.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"

// The tests build a server reply by hand, pass it to a reporter and read the recorded events, so
// no request is sent for the report itself. The expected names, such as Wool for item 1 and Chair
// for item 21, come from table rows, either those of the base fixture or the ones added here.
class HomeLifeReportsTest : public CommerceRequestsTest {
 protected:
  // These rows make pet 9, room 7 and zone 3 known. The tests use neighbouring ids such as pet 99,
  // room 8 and zone 4 for the case without a row, so adding rows for those would break them.
  std::string ExtraRows() override {
    return "INSERT INTO PetData (PetId, PetName_Kor, PetName_Eng, PetName_Jpn) VALUES (9, 'Fluff', 'Fluff', 'Fluff');"
           "INSERT INTO FieldList (FieldId, Name_Kor, Name_Eng, Name_Jpn) VALUES (7, 'Attic', 'Attic', 'Attic');"
           "INSERT INTO ZoneList (ZoneId, Name_Kor, Name_Eng, Name_Jpn) VALUES (3, 'Garden', 'Garden', 'Garden');";
  }
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    mgr_ = ZozazPlayManager::Instance();
    ASSERT_TRUE(mgr_);
    // The reset comes last, so events recorded during the setup do not show up in a test's
    // expectations.
    rt::sdk::PlayerAnalytics::Reset();
  }
  // Order and repeats are kept, so comparing with a list checks the sequence and the number of
  // events at once.
  static std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& event : Events()) kinds.push_back(event.Kind);
    return kinds;
  }
  // The events are copied into a static vector so that the returned pointer outlives the call. The
  // next call refills that vector, so a pointer must be used up before First is called again. No
  // match gives null.
  static const rt::sdk::AnalyticsEvent* First(const std::string& kind) {
    static std::vector<rt::sdk::AnalyticsEvent> kept;
    kept = Events();
    for (const auto& event : kept)
      if (event.Kind == kind) return &event;
    return nullptr;
  }
  static std::shared_ptr<UserPetInfo> Pet(int64_t uid, int32_t petId, int32_t step) {
    auto pet = std::make_shared<UserPetInfo>();
    pet->petUid = uid;
    pet->petId = petId;
    pet->evolutionStep = step;
    return pet;
  }
  // This adds a stack without looking for an existing one, so a second call for the same item
  // leaves two entries. The count is the amount before the change, against which reporters measure
  // the total in a reply.
  static void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }

  ZozazPlayManager* mgr_ = nullptr;
};

TEST_F(HomeLifeReportsTest, AReleasedPetIsDismissedUnlessItWasTheTemporaryOneAndItsRewardsAreGot) {
  // The two rounds differ only in the uid of the temporary pet. With 77 it is the released pet and
  // no dismissal is reported; with 78 it is another pet and DismissPet comes first. The reward is
  // reported in both.
  for (bool temporary : {false, true}) {
    SCOPED_TRACE(temporary);
    rt::sdk::PlayerAnalytics::Reset();
    CDPetHouse& house = *ClientData::MyUser()->PetHouse;
    auto kept = std::make_shared<CDPet>();
    kept->SetByDB(*Pet(temporary ? 77 : 78, 9, 1));
    house.SetTempPet(kept);
    ReleasePetRes res;
    res.removedPetUid = 77;
    res.removedPetId = 9;
    // The reward map is optional and has to be created before it can be filled; item 1 with a
    // count of 2 becomes the quantity "2".
    res.defaultRewardItemMap.emplace();
    (*res.defaultRewardItemMap)[1] = 2;
    QmHomeLifeReports::TPStashPet_DismissPet(*mgr_, res);
    const std::vector<std::string> expected =
        temporary ? std::vector<std::string>{"GetMaterial"} : std::vector<std::string>{"DismissPet", "GetMaterial"};
    EXPECT_EQ(Kinds(), expected);
    const rt::sdk::AnalyticsEvent* got = First("GetMaterial");
    ASSERT_TRUE(got);
    EXPECT_EQ(*got->Find("item_quantity"), "2");
    EXPECT_EQ(*got->Find("from_entity"), "DismissPet");
    EXPECT_EQ(*got->Find("from_slug"), "Fluff");
  }
  // A pet without a row reports nothing at all.
  rt::sdk::PlayerAnalytics::Reset();
  // The reward is present here as well, so an empty result shows that the missing pet row stops
  // the report before the rewards are reached.
  ReleasePetRes unknown;
  unknown.removedPetId = 99;
  unknown.defaultRewardItemMap.emplace();
  (*unknown.defaultRewardItemMap)[1] = 2;
  QmHomeLifeReports::TPStashPet_DismissPet(*mgr_, unknown);
  EXPECT_TRUE(Events().empty());
}

TEST_F(HomeLifeReportsTest, AnEvolutionDismissesTheMaterialsItUsedAndReportsTheStepAndThePrice) {
  // Ten pieces are owned and the reply leaves seven, so the report has to work out 10 - 7 = 3
  // dismissed. Without the owned stack there would be nothing to subtract from.
  Own(1, 10);
  EvolvePetRes res;
  // The reply carries only the step reached, 2; the step before it is reported as one less, 1.
  res.changedUserPetInfo = Pet(5, 9, 2);
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res.stackItemInventory->updated.emplace();
  auto wool = std::make_shared<UserStackItem>();
  wool->itemId = 1;
  wool->count = 7;
  (*res.stackItemInventory->updated)[1] = wool;
  UserMoney spent;
  // Spending arrives as a negative change and is reported as a positive amount, here 30.
  spent.gold = -30;
  QmHomeLifeReports::TPStashPet_EvolvePet(*mgr_, res, &spent);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"ChangeCustomAbility", "DismissMaterial", "UseCurrency"}));
  const rt::sdk::AnalyticsEvent* step = First("ChangeCustomAbility");
  ASSERT_TRUE(step);
  EXPECT_EQ(*step->Find("custom_ability_to"), "2");
  EXPECT_EQ(*step->Find("custom_ability_from"), "1");
  EXPECT_EQ(*First("DismissMaterial")->Find("item_quantity"), "3");
  EXPECT_EQ(*First("UseCurrency")->Find("currency_quantity"), "30");
}

TEST_F(HomeLifeReportsTest, RoomsAndZonesReportAsInfrastructureWithoutAnItemLevelAndNothingWithoutTheirRow) {
  UserMoney spent;
  spent.gold = -1000;
  QmHomeLifeReports::TPStashZone_BuyRoom(*mgr_, 7, &spent);
  OpenZoneRes zone;
  zone.zone = std::make_shared<UserZone>();
  zone.zone->zoneId = 3;
  QmHomeLifeReports::TPStashZone_OpenZone(*mgr_, zone, &spent);
  // The first two events belong to the room and the last two to the zone; in both the price comes
  // before the equipment.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"UseCurrency", "EquipInfrastructure", "UseCurrency", "EquipInfrastructure"}));
  for (const auto& event : Events()) {
    if (event.Kind != "EquipInfrastructure") continue;
    EXPECT_EQ(*event.Find("equip_status"), "Equip");
    // Find gives null for a parameter that was not set, so this checks that the level is absent
    // and not merely zero.
    EXPECT_FALSE(event.Find("item_level"));
  }
  // First returns the earliest match, which is the room's event, so this line says nothing about
  // the zone's name.
  EXPECT_EQ(*First("EquipInfrastructure")->Find("item_slug"), "Attic");

  rt::sdk::PlayerAnalytics::Reset();
  // The price is passed again, so a report that wrote the currency before looking for the row
  // would show up here.
  QmHomeLifeReports::TPStashZone_BuyRoom(*mgr_, 8, &spent);
  zone.zone->zoneId = 4;
  QmHomeLifeReports::TPStashZone_OpenZone(*mgr_, zone, &spent);
  UserAvatar avatar;
  // The avatar slot report is held to the same rule: the price alone must not produce an event.
  avatar.characterId = 1;
  QmHomeLifeReports::TPStashZone_ExpandAvatarSlot(*mgr_, avatar, &spent);
  EXPECT_TRUE(Events().empty());
}

TEST_F(HomeLifeReportsTest, AStrippedAvatarReportsEveryPieceTakenOffAndOnlyTheBuffsThatChanged) {
  QmHomeLifeReports::EquipChanges equip;
  equip.equipChangeItemIdList.emplace();
  auto pair = std::make_shared<ZozazPlayManager::ItemIDPair>();
  // Only the old item is set, so the pair describes a piece taken off with nothing in its place,
  // and the report has to use the old item's name.
  pair->oldItemId = 21;
  equip.equipChangeItemIdList->push_back(pair);
  QmHomeLifeReports::BuffChanges buffs;
  buffs.buffDesc_ValuePairDic.emplace();
  auto same = std::make_shared<ZozazPlayManager::ValuePair>();
  // Luck stays at 5 and must be skipped, while Speed falls from 5 to 2 and must be reported with
  // both values.
  same->beforeValue = same->afterValue = 5;
  auto changed = std::make_shared<ZozazPlayManager::ValuePair>();
  changed->beforeValue = 5;
  changed->afterValue = 2;
  (*buffs.buffDesc_ValuePairDic)["Luck"] = same;
  (*buffs.buffDesc_ValuePairDic)["Speed"] = changed;
  QmHomeLifeReports::TPStashZone_EquipItemChanged(*mgr_, &equip, &buffs);
  // The chair's equip kind is its own (the item-kind rule decides); the piece comes off.
  const std::vector<rt::sdk::AnalyticsEvent> events = Events();
  // Exactly two events, one for the piece and one for Speed; a third would mean that the unchanged
  // Luck was reported.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Kind.rfind("Equip", 0), 0u) << events[0].Kind;
  EXPECT_EQ(*events[0].Find("equip_status"), "Unequip");
  EXPECT_EQ(*events[0].Find("item_slug"), "Chair");
  const rt::sdk::AnalyticsEvent* stat = First("ChangeStat");
  ASSERT_TRUE(stat);
  EXPECT_EQ(*stat->Find("stat_slug"), "Speed");
  EXPECT_EQ(*stat->Find("stat_to"), "2");
  EXPECT_EQ(*stat->Find("stat_from"), "5");
}

// The home's foods and plates: each report names the placed object's item and its own category,
// and reports nothing when the object is not in the home (a plate already cleared, a stale key).
class FoodReportsTest : public HomeLifeReportsTest {
 protected:
  // The base rows are kept and the new one is appended, since the inherited setup and names still
  // depend on them. The ampoule needs its own row to be reported by name.
  std::string ExtraRows() override {
    return HomeLifeReportsTest::ExtraRows() +
           "INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, ItemType) VALUES (24, 'Ampoule', 'Ampoule', "
           "'Ampoule', 1);";
  }
  void SetUp() override {
    HomeLifeReportsTest::SetUp();
    auto food = std::make_shared<UserFieldObject>();
    // This id is the key the requests and replies refer to: 31 finds the food, and 99 in the tests
    // finds nothing.
    food->id = 31;
    food->itemId = 21;  // "Chair" in the fixture's table
    // 16 is the sequence number of the only zone OneZoneHome creates, so the food lies in a zone
    // that exists.
    food->zoneSeq = 16;
    UserFieldData home = home_test::OneZoneHome({food});
    // The home is loaded before a reporter runs, because the reports look the food up there by its
    // key.
    ClientData::MyUser()->Home->SetByDB(&home, nullptr, false);
    // Five of each item are owned beforehand, which gives the totals in the replies something to
    // be compared with.
    Own(22, 5);
    Own(24, 5);
  }
  // The flag chooses which of the two lists is created, and the other stays unset. The count is
  // whatever the caller puts in the reply; for an update it is the new total, not the difference.
  static std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>> Stacks(bool added, int32_t itemId, int32_t count) {
    auto changes = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
    auto stack = std::make_shared<UserStackItem>();
    stack->itemId = itemId;
    stack->count = count;
    (added ? changes->added : changes->updated).emplace()[itemId] = stack;
    return changes;
  }
  // Some event of the report is filed under the category with the food's name.
  static bool Filed(const std::string& category) {
    for (const auto& event : Events()) {
      // Both flags start again for each event, so a category in one event and the name in another
      // do not add up to a match. Parameter names are ignored, which lets one check serve reports
      // that place the category differently.
      bool inCategory = false, named = false;
      for (const auto& [name, value] : event.Parameters) {
        inCategory = inCategory || value == category;
        named = named || value == "Chair";
      }
      if (inCategory && named) return true;
    }
    return false;
  }
};

TEST_F(FoodReportsTest, EachReportNamesTheFoodUnderItsCategoryAndNothingWithoutTheFood) {
  UserMoney earned;
  earned.gold = 40;
  struct Case {
    const char* name;
    const char* category;
    // The key is the only input that varies, so the same report can be run for the food that
    // exists and for one that does not.
    std::function<void(int64_t key)> report;
  };
  const std::vector<Case> cases = {
      {"empty plate", "빈그릇치우기",
       [&](int64_t key) {
         PutAwayEmptyPlateReq req;
         req.fieldObjectId = key;
         PutAwayEmptyPlateRes res;
         // The plate's reward comes as an added stack, so the reply holds something to report
         // besides the money.
         res.stackItemInventory = Stacks(true, 22, 1);
         QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlate(*mgr_, req, res, &earned);
       }},
      {"food put away", "음식 수거",
       [&](int64_t key) {
         PutAwayRemainedFoodReq req;
         req.fieldObjectId = key;
         QmHomeLifeReports::TPStashWarehouse_PutAwayPlate(*mgr_, req, PutAwayRemainedFoodRes{}, &earned);
       }},
      {"resident invited", "주민초대",
       [&](int64_t key) {
         InviteNpcFoodRes res;
         res.newAtePiece = std::make_shared<UserFoodTable>();
         // An invitation has no request argument, so the key travels in the reply's new piece; the
         // ampoule report below also reads it from its reply.
         res.newAtePiece->userFieldObjectId = key;
         res.modifiedInventoryStackItems = Stacks(true, 22, 2);
         QmHomeLifeReports::TPStashWarehouse_InviteNPCFood(*mgr_, res);
       }},
      {"ampoule on a reserved farm", "버프",
       [&](int64_t key) {
         UseAmpouleFarmObjectWithReservationRes res;
         res.userFieldObjectId = key;
         res.stackItemInfo = Stacks(false, 24, 4);  // one of the five ampoules used
         QmHomeLifeReports::TPStashWarehouse_UseAmple(*mgr_, res);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing before each call ties the two checks to one report each; otherwise the events of
    // key 31 would make the check for key 99 fail.
    rt::sdk::PlayerAnalytics::Reset();
    c.report(31);
    EXPECT_TRUE(Filed(c.category));
    rt::sdk::PlayerAnalytics::Reset();
    // The reply still holds items and money here, so an empty result shows that the lookup of the
    // food comes before any event.
    c.report(99);
    EXPECT_TRUE(Events().empty()) << "no food, no report";
  }
}

TEST_F(FoodReportsTest, TheCoolTimeBoughtOffIsSpentOnTheInvitationAndAClearedListNeedsItsPlates) {
  UserMoney spent;
  // The price is paid in free cash, and no food key is given: the category alone tells what the
  // money was spent on.
  spent.cashFree = -3;
  QmHomeLifeReports::TPStashWarehouse_ClearFoodCooltime(*mgr_, BuyInviteNpcFoodCoolTimeRes{}, &spent);
  bool found = false;
  for (const auto& event : Events())
    for (const auto& [name, value] : event.Parameters) found = found || (name == "where_to_category_slug" && value == "주민초대");
  EXPECT_TRUE(found);
  // The food is not an empty plate (it has no eater slots used up): the list reports no plate.
  rt::sdk::PlayerAnalytics::Reset();
  // The list mixes a food that exists but is not an empty plate with a key that does not exist,
  // and neither may be filed as a cleared plate.
  QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlateList(*mgr_, {31, 99});
  EXPECT_FALSE(AnyEventMentions("빈그릇치우기"));
}

TEST_F(FoodReportsTest, ASaleReportsTheMoneyOfEachSoldItemAndNothingWhenASoldStackHasNoRow) {
  SellItemReq req;
  req.sellStackItems.emplace();
  (*req.sellStackItems)[22] = 3;  // Lamp, sold for its table price
  // The reply repeats the sold items, so the accepted sale below has matching data on both sides.
  SellItemRes res;
  res.sellStackItems = req.sellStackItems;
  // An item without a row, first in the sale: the report ends before any event.
  int32_t missing = 2;
  while (Quenmar::GameData::DBC_ItemData::GetData(missing, false)) ++missing;
  // The search above starts at 2 and stops at the first id without a row, so the test does not
  // rest on a fixed gap in the table. The lamp is sold along with it, so reporting the known items
  // one by one would fail the check.
  SellItemReq withUnknown;
  withUnknown.sellStackItems.emplace();
  (*withUnknown.sellStackItems)[missing] = 1;
  (*withUnknown.sellStackItems)[22] = 3;
  QmHomeLifeReports::TPStashWarehouse_ItemSell(*mgr_, withUnknown, res, nullptr);
  EXPECT_TRUE(Events().empty());
  // No reset is needed before this call, because the check above has just shown that the refused
  // sale left no events.
  QmHomeLifeReports::TPStashWarehouse_ItemSell(*mgr_, req, res, nullptr);
  EXPECT_TRUE(AnyEventMentions("Lamp"));
  EXPECT_TRUE(AnyEventMentions(ZozazPlayManager::inventory_category_slug()));
}

namespace {

// Feeding, a shared board request and food eaten in a friend's home.
class FeedAndVisitReportsTest : public HomeLifeReportsTest {
 protected:
  // The stack goes into the updated list, so the count is the total after the change: with 2
  // owned, Got(1, 5) means 3 gained.
  static std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>> Got(int32_t itemId, int32_t count) {
    auto changes = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
    changes->updated.emplace();
    auto stack = std::make_shared<UserStackItem>();
    stack->itemId = itemId;
    stack->count = count;
    (*changes->updated)[itemId] = stack;
    return changes;
  }
  void TearDown() override {
    // The friend test applies its own analytics key to shared settings, so the defaults are put
    // back before the base fixture is taken down, whether the test passed or not.
    QmClientSettings().Apply();
    HomeLifeReportsTest::TearDown();
  }
};

TEST_F(FeedAndVisitReportsTest, FeedingUsesOneFoodForEachPetAndStopsAtAPetWithoutItsRow) {
  GiveFoodReq one;
  one.foodItemId = 1;
  // The client's count of 4 is deliberately different from the single food used, so a report that
  // read this field would give "4" and fail.
  one.foodItemCliCnt = 4;
  GiveFoodRes fed;
  fed.changedUserPetInfo = Pet(5, 9, 1);
  QmHomeLifeReports::TPStashPet_GiveFood(*mgr_, one, fed);
  ASSERT_EQ(Kinds(), std::vector<std::string>{"UseMaterial"});
  EXPECT_EQ(*First("UseMaterial")->Find("item_quantity"), "1") << "one food, not the count the client held";
  EXPECT_EQ(*First("UseMaterial")->Find("where_to_slug"), "Fluff");
  EXPECT_EQ(*First("UseMaterial")->Find("where_to_category_slug"), "먹이주기");
  // The report also starts an upload; Reset clears this counter together with the events, so later
  // checks start from zero.
  EXPECT_GT(rt::sdk::PlayerAnalytics::UploadCalls(), 0);

  rt::sdk::PlayerAnalytics::Reset();
  fed.changedUserPetInfo = Pet(5, 99, 1);  // no row
  QmHomeLifeReports::TPStashPet_GiveFood(*mgr_, one, fed);
  EXPECT_TRUE(Events().empty());

  GiveFoodsReq many;
  many.foodItemId = 1;
  GiveFoodsRes all;
  all.changedUserPetInfo.emplace();
  all.changedUserPetInfo->push_back(Pet(5, 9, 1));
  all.changedUserPetInfo->push_back(Pet(6, 9, 2));
  rt::sdk::PlayerAnalytics::Reset();
  QmHomeLifeReports::TPStashPet_GiveFoods(*mgr_, many, all);
  // Two pets were fed, so the food is reported twice, once for each, and not as a single event
  // with quantity 2.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"UseMaterial", "UseMaterial"}));
  EXPECT_GT(rt::sdk::PlayerAnalytics::UploadCalls(), 0);
  // A pet without its row ends the report half-way and nothing is uploaded.
  all.changedUserPetInfo->insert(all.changedUserPetInfo->begin() + 1, Pet(7, 99, 1));
  rt::sdk::PlayerAnalytics::Reset();
  QmHomeLifeReports::TPStashPet_GiveFoods(*mgr_, many, all);
  EXPECT_EQ(Kinds(), std::vector<std::string>{"UseMaterial"});
  EXPECT_EQ(rt::sdk::PlayerAnalytics::UploadCalls(), 0);
}

TEST_F(FeedAndVisitReportsTest, ASharedRequestReportsItsPriceOnlyForTheOwnRequestWithAnItemRow) {
  CDRequest& board = *CDRequest::Get();
  board.OrvikMyRequests.emplace();
  // The helper files the request under the same id it carries, because the report finds an own
  // request by that id.
  auto own = [&](const char* id, int32_t itemId) {
    auto request = std::make_shared<UserPlayerRequest>();
    request->id = std::string(id);
    request->itemId = itemId;
    board.OrvikMyRequests->Set(id, std::make_shared<CDRequestItem>(request, eRequestType::Me, eRequestPlaceType::Room, nullptr));
  };
  own("req-own-1", 1);
  own("req-own-2", 999);  // its item has no row
  // The request's item 1 has a row, so its name Wool becomes the target of the 5 hearts spent.
  QmHomeLifeReports::TPStashPet_ShareTimelineRequest(*mgr_, Quenmar::GameData::Ref_PriceType::HEART, 5, "req-own-1");
  ASSERT_EQ(Kinds(), std::vector<std::string>{"UseCurrency"});
  const rt::sdk::AnalyticsEvent* used = First("UseCurrency");
  EXPECT_EQ(*used->Find("currency_quantity"), "5");
  EXPECT_EQ(*used->Find("where_to_entity"), "PlayQuest");
  EXPECT_EQ(*used->Find("where_to_category_slug"), "광고하기");
  EXPECT_EQ(*used->Find("where_to_slug"), "Wool");
  EXPECT_GT(rt::sdk::PlayerAnalytics::UploadCalls(), 0);

  rt::sdk::PlayerAnalytics::Reset();
  // This id is found, but its item 999 has no row, so the report returns before both the event and
  // the upload.
  QmHomeLifeReports::TPStashPet_ShareTimelineRequest(*mgr_, Quenmar::GameData::Ref_PriceType::HEART, 5, "req-own-2");
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(rt::sdk::PlayerAnalytics::UploadCalls(), 0) << "a request whose item is unknown sends nothing at all";

  rt::sdk::PlayerAnalytics::Reset();
  // This id is not on the board, so only the event is skipped and the upload still runs. The two
  // silent cases differ in nothing but the upload count.
  QmHomeLifeReports::TPStashPet_ShareTimelineRequest(*mgr_, Quenmar::GameData::Ref_PriceType::HEART, 5, "someone-else");
  EXPECT_TRUE(Events().empty());
  EXPECT_GT(rt::sdk::PlayerAnalytics::UploadCalls(), 0) << "another request: no event, the queue still goes";
  // The board is reached through a shared instance, so the requests are taken off again for the
  // tests that follow.
  board.OrvikMyRequests.reset();
}

TEST_F(FeedAndVisitReportsTest, FoodEatenAtAFriendsHomeNamesTheFriendOnlyByTheKeyedHash) {
  constexpr const char* kFriend = "loopback-friend-1";
  for (const char* key : {"", "test-analytics-key"}) {
    SCOPED_TRACE(*key ? "with a key" : "without a key");
    QmClientSettings settings;
    settings.analyticsIdKey = key;
    // The settings are applied before the report runs, since the pseudonym depends on the key in
    // force at that moment.
    settings.Apply();
    auto visited = std::make_shared<CDFriendHome>();
    visited->Profile->SetUserID(std::string(kFriend));
    ClientData::Current()->FriendData = visited;
    // Two are owned and the reply says five, so 5 - 2 = 3 were gained. The three hearts further
    // down are a separate value that happens to be equal.
    Own(1, 2);
    EatFoodRes res;
    res.modifiedInventoryStackItems = Got(1, 5);
    UserMoney adjust;
    adjust.heart = 3;
    rt::sdk::PlayerAnalytics::Reset();
    QmHomeLifeReports::TPStashFriend_DoEatFood(*mgr_, &adjust, res);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"GetBonus", "GetMaterial", "GetCurrency"}));
    EXPECT_EQ(*First("GetBonus")->Find("bonus_slug"), "음식 먹기");
    EXPECT_EQ(*First("GetMaterial")->Find("item_quantity"), "3");
    EXPECT_EQ(*First("GetCurrency")->Find("currency_quantity"), "3");
    // The search covers the whole report, so the friend's real id may not appear under another
    // parameter either.
    EXPECT_FALSE(AnyEventMentions(kFriend));
    // The expectation is computed with the same function and settings as the report, so no fixed
    // hash has to be kept in the test.
    EXPECT_EQ(*First("GetCurrency")->Find("from_slug"), ZozazPlayManager::PseudonymousPlayerId(kFriend));
    EXPECT_EQ(ZozazPlayManager::PseudonymousPlayerId(kFriend).empty(), !*key);
    // Each round adds its own stack of two. Without this clearing the second round would start
    // with two stacks of item 1, and the gain of 3 might no longer come out.
    ClientData::MyUser()->Inventory->StackItemList.clear();
  }
  // No friend's home loaded: no hearts reported; no hearts won: none either.
  ClientData::Current()->FriendData = nullptr;
  EatFoodRes res;
  UserMoney adjust;
  // Hearts are still handed in here, so the missing currency event is due to the missing friend
  // and not to a zero amount.
  adjust.heart = 3;
  rt::sdk::PlayerAnalytics::Reset();
  QmHomeLifeReports::TPStashFriend_DoEatFood(*mgr_, &adjust, res);
  // The bonus for eating does not depend on the friend being loaded, and the bare reply has no
  // item changes, so GetBonus is the only event left.
  EXPECT_EQ(Kinds(), std::vector<std::string>{"GetBonus"});
}

}  // namespace
