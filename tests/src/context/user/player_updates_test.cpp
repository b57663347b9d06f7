/*
 * Feeds hand-built server replies and rewards to a freshly logged-in user and checks what reaches
 * the wallet, level, inventory, pet list and home. The fixture opens a few small tables, logs the
 * user in, hooks the field world so that queued object setups land in a vector, and gives the home
 * one current field. Most tests then fill a reply struct, leaving some pieces unset on purpose,
 * and pass it to the matching update method; one maps its reply from JSON text first. The two
 * tests that walk item rewards and reply families log in a new user for each row, so their
 * expected numbers are plain totals.
 */
#include "../context_hooks.h"
#include "context/affinity/cd_gf_info.h"
#include "network/qm_network.h"
#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "engine_log_capture.h"
#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "../../player_fixture.h"
#include "runtime/engine/log.h"

namespace player_test {
namespace {

// Fixture with one user whose home holds a single current field. user_ points at the object that
// NewLogin returns by reference, so the fixture doesn't own it. setups_ gets one entry for each
// setup that the user's updates queue, in call order, and the tests read its size as the number of
// requests.
class PlayerUpdatesTest : public PlayerTest {
 protected:
  // The order counts: the tables come before the login, and the hook is in place before the field
  // is registered. A setup queued while the field is being set up would therefore show in setups_
  // too, and the tests that expect it empty after a first reply would fail.
  void SetUp() override {
    PlayerTest::SetUp();
    std::string npcTable;  // the affinity rewards' NPC
    // Looks up the create statement for NpcData by table name, because the row for NPC 5 can only
    // be inserted once that table exists; this is why npcTable goes in front of the inserts.
    for (const DBC_TableInfo* info : DBC_AllTables())
      if (std::string_view(info->tableName) == "NpcData") npcTable = DBC_CreateTableSql(*info);
    // Item 10 is the stackable one (up to 99) and item 30 the unique one; the tests count them
    // through different methods. Zone 900 lies in field 1 and zone group 9, which the zone reward
    // test repeats in its reply.
    OpenTables(
        npcTable +
        "INSERT INTO ItemData (ItemId, IsUnique, UseSlot, MaxStack) VALUES (10, 0, 1, 99), (30, 1, 1, 1);"
        "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);"
        "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (900, 1, 9);"
        "INSERT INTO NpcData (NpcId, IsGFTable) VALUES (5, 1);");
    user_ = &NewLogin();
    field_world_ = InstallHooks<HookContextFieldWorld>(ContextFieldWorldSeam());
    // The hook only records the request and carries nothing out. It captures the fixture itself,
    // so it may only be called while the test object lives.
    field_world_->queueSettingField = [this](CDField*, auto info) { setups_.push_back(info); };
    field_ = std::make_shared<CDField>();
    // The unique key 7 must equal the key used for FieldDic below, while Field_ID 1 is the table
    // id that ties this field to zone 900.
    field_->Field_UniqueKey = 7;
    field_->Field_ID = 1;
    user_->Home->FieldDic.Set(7, field_);
    user_->Home->SetCurrentField(field_);
    // Comes last, when the field already has its table id and its place in the home.
    field_->SetClosedZoneList();
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<HookContextFieldWorld> field_world_;
  std::shared_ptr<CDField> field_;
  std::vector<std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>> setups_;
};

// Sets gold and heart only; the other currencies keep the defaults of UserMoney.
std::shared_ptr<UserMoney> Money(int64_t gold, int32_t heart) {
  auto money = std::make_shared<UserMoney>();
  money->gold = gold;
  money->heart = heart;
  return money;
}

// The id is the object's unique key, under which the field and the setup's added map store it;
// itemId only names its kind.
std::shared_ptr<UserFieldObject> Object(int64_t id, int32_t itemId) {
  auto object = std::make_shared<UserFieldObject>();
  object->id = id;
  object->itemId = itemId;
  return object;
}

// The wallet, the deco points and the stack are applied whether or not something was placed, but a
// setup is queued only if the reply carries a field object.
TEST_F(PlayerUpdatesTest, GoodsBuyQueuesOneSetupOnlyWithAPlacedObject) {
  BuyGoodsRes res;
  res.money = Money(800, 3);
  res.decoInfo = std::make_shared<DecoInfo>();
  res.decoInfo->currentDecoPoint = 12;
  res.stackItemInventory = std::make_shared<UserStackItem>();
  res.stackItemInventory->itemId = 10;
  res.stackItemInventory->count = 5;
  user_->UpdateByGoodsBuy(res);
  EXPECT_TRUE(setups_.empty());
  EXPECT_EQ(user_->Profile->Gold(), 800);
  EXPECT_EQ(user_->Profile->DecoPoint(), 12);
  EXPECT_EQ(user_->GetItemCurrentCount(10, true, false, false), 5);

  // The same reply goes in again with its money, deco and stack still filled, so the object is the
  // only difference between the two calls and must be what causes the setup.
  res.fieldObject = Object(4242, 10);
  user_->UpdateByGoodsBuy(res);
  ASSERT_EQ(setups_.size(), 1u);
  ASSERT_TRUE(setups_[0]->added);
  EXPECT_EQ(setups_[0]->added->size(), 1u);
  // The map is keyed by the object's unique id 4242, not by its item id 10, and the field finds
  // the object under the same key.
  EXPECT_TRUE(setups_[0]->added->contains(4242));
  EXPECT_NE(field_->GetFieldObjectByFieldObjectUniqueKey(4242), nullptr);
}

// Keeps an absent list apart from an empty one. Without a list nothing is queued; with an empty
// list one setup goes out whose added map exists but holds nothing.
TEST_F(PlayerUpdatesTest, ContinuousBuyWithEmptyListStillQueuesASetup) {
  ContinuousBuyGoodsRes res;
  user_->UpdateByContinuousGoodsBuy(res);
  EXPECT_TRUE(setups_.empty());
  res.fieldObjectList.emplace();
  user_->UpdateByContinuousGoodsBuy(res);
  ASSERT_EQ(setups_.size(), 1u);
  ASSERT_TRUE(setups_[0]->added);
  EXPECT_TRUE(setups_[0]->added->empty());
  res.fieldObjectList->push_back(Object(1, 10));
  res.fieldObjectList->push_back(Object(2, 10));
  user_->UpdateByContinuousGoodsBuy(res);
  // One reply makes one setup however many objects it lists: the earlier empty list gave the first
  // entry, and objects 1 and 2 share the second.
  ASSERT_EQ(setups_.size(), 2u);
  EXPECT_EQ(setups_[1]->added->begin()->first, 1);  // list order
  EXPECT_EQ(field_->FieldObjectDic.Count(), 2);
}

// The flag decides about the money alone. The ticket's stack is added to the inventory either way.
TEST_F(PlayerUpdatesTest, LuckyBoxWithoutMoneyAddLeavesTheWallet) {
  user_->Profile->SetGold(100);
  BuyLuckyBoxTicketRes res;
  res.money = Money(999, 9);
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  auto stack = std::make_shared<UserStackItem>();
  stack->itemId = 10;
  stack->count = 2;
  res.stackItemInventory->added.emplace()[10] = stack;
  user_->UpdateByLuckyboxTicket_Orvik(res, false);
  EXPECT_EQ(user_->Profile->Gold(), 100);
  EXPECT_EQ(user_->GetItemCurrentCount(10, true, false, false), 2);
  // Gold ends at 999 and not at 100 + 999, since the reply carries the new balance and not an
  // amount to add.
  user_->UpdateByLuckyboxTicket_Orvik(res, true);
  EXPECT_EQ(user_->Profile->Gold(), 999);
}

TEST_F(PlayerUpdatesTest, MappedCraftReplyAppliesLevelMoneyAndItems) {
  // A reply as the server writes it, mapped through the protocol's own JSON mapper.
  const std::string json = R"({"craftingId":3,"userLevel":2,"userExp":120,
    "money":{"gold":50,"heart":1,"cashFree":2,"cashPay":3,"mPoint":4,"dBadge":5},
    "modifiedStackItems":{"added":{"10":{"id":0,"itemId":10,"grade":0,"count":4}},"updated":null,"removed":null},
    "modifiedDressroomItems":{"added":{"77":{"id":77,"itemId":30,"skinColorIdA":0,"skinColorIdB":0}},"removed":[]}})";
  Quenmar::Network::QmNetFunction::InitLitJson();  // the network mapper's importers (int tokens into longs)
  std::string error;
  // The reply mixes null, an empty array and filled objects for its change lists, and its maps
  // have their integer keys written as strings. The mapper has to accept all of these before the
  // update can run.
  auto res = LitJsonDovrel::JsonMapper::ToObject<CraftItemRes>(json, &error);
  // Stops the test here on a mapping failure, as the next line dereferences the optional; the
  // mapper's message is printed with it.
  ASSERT_TRUE(res.has_value()) << error;
  user_->UpdateByCraftingMakeItem_Orvik(*res);
  EXPECT_EQ(user_->LevelInfo->UserLevel(), 2);
  EXPECT_EQ(user_->LevelInfo->UserExp(), 120);
  // Cash is the sum of both kinds, cashFree 2 + cashPay 3 = 5. The badge points are 5 as well, but
  // come from dBadge.
  EXPECT_EQ(user_->Profile->Cash(), 5);
  EXPECT_EQ(user_->Profile->BadgePoint(), 5);
  EXPECT_EQ(user_->GetItemCurrentCount(10, true, false, false), 4);
  // The dress room entry with key 77 counts as one unique item 30, apart from the stack count of
  // item 10.
  EXPECT_EQ(user_->GetUniqItemCount(30, false, false), 1);
}

// ---- Rewards

GivenReward RewardOf(int32_t type, int32_t value, int32_t buffed = 0) {
  // Fills the reward record only. The item result, pet and zone parts stay null until a test sets
  // them, which stands for a reward without that part.
  GivenReward given;
  given.reward = std::make_shared<Reward>();
  given.reward->rewardType = type;
  given.reward->statusValue = value;
  given.reward->buffedValue = buffed;
  return given;
}

TEST_F(PlayerUpdatesTest, ValueRewardsAddTheBuffedPartOnlyToExperienceAndGold) {
  // Starts from level 1 with no experience, so the 12 below is 10 from the reward plus 2 from the
  // buff. Gold gets the same sum, while heart and free cash take the 10 and ignore the 2.
  user_->LevelInfo->SetByDB(1, 0);
  user_->SetByReward_Orvik(RewardOf(1, 10, 2));
  EXPECT_EQ(user_->LevelInfo->UserExp(), 12);
  user_->SetByReward_Orvik(RewardOf(2, 10, 2));
  EXPECT_EQ(user_->Profile->Gold(), 12);
  user_->SetByReward_Orvik(RewardOf(3, 10, 2));
  EXPECT_EQ(user_->Profile->Heart(), 10);
  user_->SetByReward_Orvik(RewardOf(4, 10, 2));
  EXPECT_EQ(user_->Profile->Cash_Free(), 10);
  // Affinity: the live server reports it in its own replies; the local mode adds it.
  GivenReward affinity = RewardOf(6, 0);
  affinity.reward->gfNpcId = 5;
  affinity.reward->gfValue = 9;
  struct Case {
    eQmNetworkKind kind;
    int32_t exp;
  };
  ASSERT_NE(user_->GFInfo, nullptr);
  for (const Case& c : {Case{eQmNetworkKind::Orvik, 20}, Case{eQmNetworkKind::Client, 29}}) {
    QmNetwork::Kind = c.kind;
    // Put back to 20 before each case, so the cases don't build on each other: the Orvik kind
    // leaves 20, the Client kind gives 20 + 9 = 29.
    user_->GFInfo->SetGFExp(5, 20);
    user_->SetByReward_Orvik(affinity);
    EXPECT_EQ(user_->GFInfo->GetGFExp(5), c.exp) << static_cast<int>(c.kind);
  }
}

TEST_F(PlayerUpdatesTest, ItemRewardsAddStacksUniqueKeysAndPetsEachOnTheirOwn) {
  struct Case {
    const char* name;
    bool withResult;
    int32_t itemId;
    int32_t count;
    std::vector<int64_t> keys;
    bool withPet;
    int32_t stacks, uniques, pets;
  };
  // The stack row adds its count of 4, and the unique row gives one item for each of the keys 91
  // to 93. Items 0 and 555 have no ItemData row and add nothing, yet a pet in the same reward is
  // still taken, with or without an item result beside it.
  const Case cases[] = {
      {"stack", true, 10, 4, {}, false, 4, 0, 0},
      {"unique with three keys", true, 30, 3, {91, 92, 93}, false, 0, 3, 0},
      {"item 0 with a pet keeps the pet", true, 0, 1, {}, true, 0, 0, 1},
      {"no item result but a pet", false, 0, 0, {}, true, 0, 0, 1},
      {"item without a row", true, 555, 1, {}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDUser& user = NewLogin();
    GivenReward given = RewardOf(5, 0);
    // Leaves the pointer null if the row asks for no result, which is a different input from a
    // result that names item 0.
    if (c.withResult) {
      given.addingUserItemResult = std::make_shared<AddingUserItemResult>();
      given.addingUserItemResult->itemId = c.itemId;
      given.addingUserItemResult->itemCnt = c.count;
      given.addingUserItemResult->ids = c.keys;
    }
    if (c.withPet) {
      given.addedUserPetInfo = std::make_shared<UserPetInfo>();
      given.addedUserPetInfo->petId = 8;
    }
    user.SetByReward_Orvik(given);
    EXPECT_EQ(user.GetItemCurrentCount(10, true, false, false), c.stacks);
    EXPECT_EQ(user.GetUniqItemCount(30, false, false), c.uniques);
    EXPECT_EQ(static_cast<int32_t>(user.PetHouse->PetList.size()), c.pets);
    // Unique items made from a reward have only a key and start undyed. The loop has nothing to
    // check in the rows that add no unique item.
    for (const auto& unique : user.Inventory->UniqueItemList) {
      EXPECT_EQ(unique->SkinColorIdA(), 0);
      EXPECT_EQ(unique->SkinColorIdB(), 0);
    }
  }
}

TEST_F(PlayerUpdatesTest, ZoneRewardOpensTheZoneAndSkipsAMissingField) {
  std::vector<int64_t> unlocked;
  // Records the object keys for which the zone state is asked. The lambda writes to the local
  // vector by reference, so both halves of the test see their own result once it is cleared in
  // between.
  field_world_->queueSettingZoneState = [&](CDField*, std::vector<int64_t> keys) { unlocked = keys; };
  GivenReward given = RewardOf(7, 0);
  given.reward->zoneId = 900;
  given.userZoneEx = std::make_shared<UserZoneEx>();
  given.userZoneEx->zoneId = 900;
  given.userZoneEx->zoneGroupId = 9;
  given.userZoneEx->fieldObjects.emplace().push_back(Object(31, 10));
  user_->SetByReward_Orvik(given);
  EXPECT_TRUE(user_->Home->IsCheckZoneOpen(900));
  EXPECT_EQ(unlocked, (std::vector<int64_t>{31}));
  EXPECT_NE(field_->GetFieldObjectByFieldObjectUniqueKey(31), nullptr);
  EXPECT_EQ(CDUIZoneOpen::Get()->Zone_ID(), 900);

  // A zone no field of the home holds: the reward is skipped, nothing fails.
  unlocked.clear();
  // Only the reward's own zone id changes; userZoneEx still says 900. As nothing is unlocked now,
  // it is the reward's id that picks the field.
  given.reward->zoneId = 12345;
  // Created after the first reward, so it counts only errors logged by the second one. Exactly one
  // is expected, and it must name the zone.
  testing_support::EngineLogCapture log;
  user_->SetByReward_Orvik(given);
  EXPECT_TRUE(unlocked.empty());
  std::vector<std::string> errors = log.Texts(rt::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("12345"), std::string::npos);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

std::shared_ptr<DecoInfo> Deco(int32_t current) {
  auto deco = std::make_shared<DecoInfo>();
  deco->currentDecoPoint = current;
  return deco;
}

// Puts the stack under updated and not under added. The rows below use it on users who don't own
// item 10 yet, so an update entry for an unknown stack must create it.
std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>> Stacks(int32_t itemId, int32_t count) {
  auto info = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  auto stack = std::make_shared<UserStackItem>();
  stack->itemId = itemId;
  stack->count = count;
  info->updated.emplace()[itemId] = stack;
  return info;
}

// The remaining families: each applies its money, deco and items and asks the home for its
// own part, in the listed order, and ends with one LateUpdateInfo.
TEST_F(PlayerUpdatesTest, EveryFamilyAppliesItsPiecesInOrder) {
  // gold, deco and stack are the totals expected on a new user, so 0 means that the reply lacked
  // the piece or that the update had to leave it out.
  struct Case {
    const char* name;
    std::function<void(CDUser&)> apply;
    int64_t gold;
    int32_t deco, stack;
  };
  // The amounts differ from family to family, so a wrong number points to its row. The two rows
  // with 99 gold expect 0: one passes false for the money flag, the other leaves isPass unset.
  // Several replies carry no money or no deco at all, and their updates must cope with the null
  // pointer.
  const Case cases[] = {
      {"field edit", [](CDUser& u) { FieldEditRes r; r.money = Money(11, 0); r.decoInfo = Deco(5); r.stackItemInventory = Stacks(10, 2); u.UpdateByFieldEdit(r); },
       11, 5, 2},
      {"open zone, money by the caller", [](CDUser& u) { OpenZoneRes r; r.money = Money(99, 0); r.decoInfo = Deco(6); u.UpdateByOpenZone(r, false); },
       0, 6, 0},
      {"open zone", [](CDUser& u) { OpenZoneRes r; r.money = Money(12, 0); u.UpdateByOpenZone(r, true); },
       12, 0, 0},
      {"harvest", [](CDUser& u) { HarvestFarmedObjectRes r; r.decoInfo = Deco(7); r.userLevel = 2; r.userExp = 130; r.stackItemInventory = Stacks(10, 3); u.UpdateByFarmingHarvest(r); },
       0, 7, 3},
      {"farming complete", [](CDUser& u) { CompleteFarmingObjectRes r; r.money = Money(13, 0); u.UpdateByFarmingComplete(r); },
       13, 0, 0},
      {"room buy", [](CDUser& u) { BuyFieldRes r; r.userMoney = Money(14, 0); u.UpdateRoomBuy(r); },
       14, 0, 0},
      {"room upgrade", [](CDUser& u) { FieldUpgradeRes r; r.money = Money(15, 0); r.decoInfo = Deco(8); u.UpdateRoomUpgrade(r); },
       15, 8, 0},
      {"room swap", [](CDUser& u) { SwapZoneRes r; r.decoInfo = Deco(9); u.UpdateRoomSwap(r); },
       0, 9, 0},
      {"ampoule", [](CDUser& u) { UseAmpouleFarmObjectRes r; r.stackItemInfo = Stacks(10, 4); u.UpdateUseAmpoule(r); },
       0, 0, 4},
      {"cash goods", [](CDUser& u) { BuyCashGoodsRes r; r.userMoney = Money(16, 0); r.modifiedStackItems = Stacks(10, 5); u.UpdateByCashGoodsBuy(r); },
       16, 0, 5},
      {"reform", [](CDUser& u) { ReformItemRes r; r.userMoney = Money(17, 0); r.modifiedUserStackItem = Stacks(10, 6); u.UpdateByReformMakeItem_Orvik(r); },
       17, 0, 6},
      {"present", [](CDUser& u) { BuyPresentGoodsRes r; r.userMoney = Money(18, 0); u.UpdateByPresentGoods_Orvik(r); },
       18, 0, 0},
      {"set goods", [](CDUser& u) { BuySetGoodsRes r; r.money = Money(19, 0); auto s = std::make_shared<UserStackItem>(); s->itemId = 10; s->count = 7; r.inventoryItems.emplace().push_back(s); u.UpdateBySetGoodsBuy(r); },
       19, 0, 7},
      {"season shop", [](CDUser& u) { BuySeasonShopSetItemsRes r; r.money = Money(20, 0); auto s = std::make_shared<UserStackItem>(); s->itemId = 10; s->count = 8; r.userStackItems.emplace().push_back(s); u.UpdateBySeasonShopSetItems(r); },
       20, 0, 8},
      {"upgrade begins", [](CDUser& u) { BeginUpgradeFieldObjectRes r; r.money = Money(21, 0); u.UpdateByItemUpgrade(r); },
       21, 0, 0},
      {"upgrade ends unpaid", [](CDUser& u) { CompleteUpgradeFieldObjectRes r; r.decoInfo = Deco(10); r.money = Money(99, 0); u.UpdateByItemUpgradeResult(r); },
       0, 10, 0},
      {"upgrade ends paid", [](CDUser& u) { CompleteUpgradeFieldObjectRes r; r.isPass = true; r.money = Money(22, 0); u.UpdateByItemUpgradeResult(r); },
       22, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDUser& user = NewLogin();
    // Comes after the login, so that calls made while logging in don't count against the update
    // under test.
    QmStandInCalls::Clear();
    c.apply(user);
    // The home is real: no stand-in is asked for anything.
    EXPECT_EQ(QmStandInCalls::Calls(), std::vector<std::string>{});
    EXPECT_EQ(user.Profile->Gold(), c.gold);
    EXPECT_EQ(user.Profile->DecoPoint(), c.deco);
    EXPECT_EQ(user.GetItemCurrentCount(10, true, false, false), c.stack);
  }
  // The edit mode's working wallet is the farming request's to set (the edit screens stand
  // above the player's core): the player's update leaves it alone.
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 0);
}

}  // namespace
}  // namespace player_test
