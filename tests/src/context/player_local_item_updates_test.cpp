// The player's local-mode twins for trade, crafting, upgrades and shop purchases, and the
// developer command's twin (development builds only).

#include <concepts>

#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "network/messages/home_records.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_local_craft_messages.h"
#include "offline/qm_local_item_messages.h"
#include "../player_fixture.h"

#if QM_DEVELOPMENT_BUILD
#include "context/cheat/qm_cheat_command.h"
#endif

namespace player_test {
namespace {

using Quenmar::GameData::Ref_PriceType;

// The developer command's twin is part of development builds only: a release build has no
// such member at all.
template <class U>
concept HasCheatTwin = requires { &U::UpdateByCheat; };
#if QM_DEVELOPMENT_BUILD
// The concept takes the member's address, so it holds only while UpdateByCheat exists, is
// reachable from here and is not overloaded. Adding an overload would break this line even though
// the function is still there.
static_assert(HasCheatTwin<CDUser>);
#else
static_assert(!HasCheatTwin<CDUser>);
#endif

// Every test starts from the same known account, then hands a filled-in server reply to one of the
// user's update methods and compares wallet, level and item counts. The replies carry figures
// unlike the starting ones, so an overwritten value can be told from one left alone.
class PlayerLocalItemUpdatesTest : public PlayerTest {
 protected:
  // Some tests also call this by hand inside their loops. Each call makes a new login and points
  // user_ at it, so nothing read from the earlier user carries over into the next case.
  void SetUp() override {
    PlayerTest::SetUp();
    // Item 10 is the stackable one, up to 99 to a stack; 30 is unique. Items 40 and 41 are grades
    // 1 and 2 of group 4, which gives 40 a next grade to be upgraded to. The level rows fit the
    // replies used below: 120 points lie in level 2 and 260 in level 3.
    OpenAllTables(
        "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
        "INSERT INTO ItemData (ItemId, IsUnique, UseSlot, MaxStack, Upgradeable, ItemGroupId, Grade) VALUES"
        " (10, 0, 1, 99, 0, 0, 0), (30, 1, 1, 1, 0, 0, 0), (40, 1, 0, 1, 1, 4, 1), (41, 1, 0, 1, 1, 4, 2);"
        "INSERT INTO GroupItemData (ItemGroupId, Grade, ItemId) VALUES (4, 1, 40), (4, 2, 41);"
        "INSERT INTO QuestInfoTable (QuestId, QuestType) VALUES (3, 2);"
        "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value2) VALUES (301, 3, 12, 10);"
        "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);");
    user_ = &NewLogin();
    user_->Profile->SetGold(1000);
    user_->Profile->SetHeart(20);
    user_->Profile->SetCash_Free(50);
    // The starting stack of 8 goes in by the same modified-info route that the replies use.
    // StackTo counts on this figure for its old value.
    QmPacketInventoryModifiedInfo start;
    start.AddItemList = {Stack(10, 8)};
    user_->Inventory->SetByModifiedInfo(&start, user_->PostBox.get());
  }

  static std::shared_ptr<QmDBItem> Stack(int32_t itemId, int32_t count) {
    auto r = std::make_shared<QmDBItem>();
    r->Item_ID = itemId;
    r->ItemStackCount = count;
    return r;
  }
  // Free cash is 7 here against the 50 set at login. A test that needs another figure sets it on
  // the returned record, as the cheat test does with 777.
  static std::shared_ptr<QmDBProfile> Wallet(int64_t gold, int32_t heart) {
    auto r = std::make_shared<QmDBProfile>();
    r->Gold = gold;
    r->Heart = heart;
    r->Cash_Free = 7;
    return r;
  }
  static std::shared_ptr<QmDBLevelInfo> Level(int32_t level, int64_t exp) {
    auto r = std::make_shared<QmDBLevelInfo>();
    r->UserLevel = level;
    r->UserExp = exp;
    return r;
  }
  // Item 10 goes from 8 to `to`.
  static QmPacketInventoryModifiedInfo StackTo(int32_t to) {
    // The pair holds the old count and the new count, not a difference: StackTo(3) means from 8 to
    // 3. It therefore suits only the first change after SetUp; later steps write their own pair.
    QmPacketInventoryModifiedInfo info;
    info.UpdateStackList[10] = {8, to};
    return info;
  }
  int64_t Gold() const { return user_->Profile->Gold(); }
  int32_t Heart() const { return user_->Profile->Heart(); }
  int32_t Count10() const { return user_->Inventory->GetItemCount(10); }

  // Set by SetUp to the user that NewLogin returns, and replaced whenever SetUp runs again.
  CDUser* user_ = nullptr;
};

TEST_F(PlayerLocalItemUpdatesTest, TradeTwinsTakeTheRepliesProfileAndInventoryChange) {
  // The four replies are applied to one user and build on each other, so their order matters. Gold
  // runs 1000, 1500, 1500, 1400, 900 and item 10 runs 8, 3, 1, 3.
  RES_REQUEST_ACCEPT accept;
  accept.Profile = Wallet(1500, 21);
  accept.LevelInfo = Level(3, 260);
  accept.InventoryModifiedInfo = StackTo(3);
  accept.NpcId = 77;
  // The NPC's figure is stored under the NpcId of the same reply, so the check looks it up by key
  // 77.
  accept.CurrentNpcGFExp = 44;
  user_->UpdateByRequestAccept(accept);
  EXPECT_EQ(Gold(), 1500);
  EXPECT_EQ(user_->LevelInfo->UserLevel(), 3);
  EXPECT_EQ(user_->LevelInfo->UserExp(), 260);
  EXPECT_EQ(user_->GFInfo->GF_Dic[77], 44);
  EXPECT_EQ(Count10(), 3);

  RES_MARKET_SIGNUP signUp;  // the sale takes items; the wallet stays
  // The old count is the 3 that the accepted request left behind, and the cancelled sale below in
  // turn starts from 1.
  signUp.InventoryModifiedInfo.UpdateStackList[10] = {3, 1};
  user_->UpdateByMarketSignUp(signUp);
  EXPECT_EQ(Count10(), 1);
  EXPECT_EQ(Gold(), 1500);

  RES_MARKET_CANCEL cancel;
  cancel.Profile = Wallet(1400, 21);
  cancel.InventoryModifiedInfo.UpdateStackList[10] = {1, 3};
  user_->UpdateByMarketCancel(cancel);
  EXPECT_EQ(Gold(), 1400);
  EXPECT_EQ(Count10(), 3);

  RES_MARKET_PURCHASE purchase;
  purchase.Profile = Wallet(900, 21);
  // Unique items come in a list of their own, apart from the stack changes. Item_ID gives the kind
  // and Item_UniqueKey the single piece, so the check compares the key 600.
  purchase.InventoryModifiedInfo.AddUniqItemList = {std::make_shared<QmDBUniqItem>()};
  purchase.InventoryModifiedInfo.AddUniqItemList[0]->Item_ID = 30;
  purchase.InventoryModifiedInfo.AddUniqItemList[0]->Item_UniqueKey = 600;
  user_->UpdateByMarketPurchase(purchase);
  EXPECT_EQ(Gold(), 900);
  ASSERT_EQ(user_->Inventory->UniqueItemList.size(), 1u);
  EXPECT_EQ(user_->Inventory->UniqueItemList[0]->Item_UniqueKey, 600);
}

TEST_F(PlayerLocalItemUpdatesTest, CraftingTwinAppliesLevelProfileInventoryAndRecountsUniqueSlots) {
  // One reply touches level, wallet, a stack and a unique item together. The slot count must move
  // from 0 to 1 by itself, since the reply carries no slot figure.
  RES_CRAFTING_MAKEITEM craft;
  craft.LevelInfo = Level(2, 120);
  craft.Profile = Wallet(700, 20);
  craft.InventoryModifiedInfo = StackTo(2);
  auto piece = std::make_shared<QmDBUniqItem>();
  piece->Item_ID = 30;
  piece->Item_UniqueKey = 601;
  craft.InventoryModifiedInfo.AddUniqItemList = {piece};
  user_->UpdateByCraftingMakeItem_Client(craft);
  EXPECT_EQ(user_->LevelInfo->UserLevel(), 2);
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(Count10(), 2);
  EXPECT_EQ(user_->Inventory->CurrentUniqueSlotCount(), 1);

  // A reply without level or profile records leaves both as they are.
  RES_CRAFTING_MAKEITEM bare;
  bare.InventoryModifiedInfo.UpdateStackList[10] = {2, 5};
  user_->UpdateByCraftingMakeItem_Client(bare);
  EXPECT_EQ(user_->LevelInfo->UserLevel(), 2);
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(Count10(), 5);
}

// Payments of the price list come first; a profile in the reply then has the last word.
TEST_F(PlayerLocalItemUpdatesTest, PurchaseTwinsPayEachPriceThenTakeTheProfile) {
  // The reply types differ, so each case wraps its own in a lambda with one common signature. The
  // lambdas turn into plain function pointers and so cannot capture anything; prices and profile
  // reach them as arguments. readsProfile is false where the wrapper drops the profile it is
  // given.
  struct Case {
    const char* name;
    void (*apply)(CDUser&, const QmLocalPriceDict&, std::shared_ptr<QmDBProfile>);
    bool readsProfile;
  };
  const Case cases[] = {
      {"goods", [](CDUser& u, const QmLocalPriceDict& p, std::shared_ptr<QmDBProfile> w) {
         RES_GOODS_BUY r;
         r.PriceDict = p;
         r.Profile = std::move(w);
         r.InventoryModifiedInfo = StackTo(9);
         u.UpdateByGoodsBuy(r);
       }, true},
      {"continuous", [](CDUser& u, const QmLocalPriceDict& p, std::shared_ptr<QmDBProfile> w) {
         RES_CONTINUORUS_GOODS_BUY r;
         r.PriceDict = p;
         r.Profile = std::move(w);
         r.InventoryModifiedInfo = StackTo(9);
         u.UpdateByContinuorusGoodsBuy(r);
       }, true},
      {"set", [](CDUser& u, const QmLocalPriceDict& p, std::shared_ptr<QmDBProfile>) {
         RES_SETGOODS_BUY r;
         r.PriceDict = p;
         r.InventoryModifiedInfo = StackTo(9);
         u.UpdateBySetGoodsBuy(r);
       }, false},
      {"season", [](CDUser& u, const QmLocalPriceDict& p, std::shared_ptr<QmDBProfile>) {
         RES_SEASONGOODS_BUY r;
         r.PriceDict = p;
         r.InventoryModifiedInfo = StackTo(9);
         u.UpdateBySeasonGoodsBuy(r);
       }, false},
  };
  // From the starting 1000 gold and 20 hearts these prices leave 700 and 16.
  const QmLocalPriceDict prices = {{Ref_PriceType::GOLD, 300}, {Ref_PriceType::HEART, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh login for each case. Without it the second purchase would start from 700 gold and
    // end at 400.
    SetUp();
    // With no profile in the reply, the wallet can change only through the price list.
    c.apply(*user_, prices, nullptr);
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(Heart(), 16);
    EXPECT_EQ(Count10(), 9);
    if (!c.readsProfile) continue;
    SetUp();
    // This run fixes the order of the two steps. Were the profile taken first and the prices paid
    // afterwards, gold would end at 4700 instead of 5000.
    c.apply(*user_, prices, Wallet(5000, 2));
    EXPECT_EQ(Gold(), 5000) << "the reply's profile overwrites the paid wallet";
    EXPECT_EQ(Heart(), 2);
  }
}

TEST_F(PlayerLocalItemUpdatesTest, UpgradeTwinsStartTheObjectsTimerAndPayOnlyAPass) {
  // The field sits in the dictionary under its unique key 7, while the reply names it by Field_ID
  // 1. The numbers differ, so looking up the reply's ID as a dictionary key would find nothing.
  auto field = std::make_shared<CDField>();
  field->Field_UniqueKey = 7;
  field->Field_ID = 1;
  user_->Home->FieldDic.Set(7, field);
  auto vo = std::make_shared<UserFieldObject>();
  vo->id = 4242;
  vo->itemId = 40;  // an upgradeable object
  ASSERT_TRUE(field->AddFieldObject(vo, true));
  auto object = field->GetFieldObjectByFieldObjectUniqueKey(4242);
  ASSERT_NE(object, nullptr);

  RES_ITEM_UPGRADE begin;
  begin.FieldObject_Uniquekey = 4242;
  begin.Field_ID = 2;  // no such field: nothing starts
  begin.GrowthTime = 600;
  user_->UpdateByItemUpgrade(begin);
  EXPECT_NE(object->UpgradeState(), UpgradeProgress);

  begin.Field_ID = 1;
  begin.Profile = Wallet(950, 20);
  begin.InventoryModifiedInfo = StackTo(6);
  // The clock moves on during the call, so the end time cannot be compared exactly. It must lie
  // between 600 seconds after this moment and 600 seconds after the moment of the check.
  const rt::DateTime before = QmTimeSystem::UtcNow();
  user_->UpdateByItemUpgrade(begin);
  EXPECT_EQ(object->UpgradeState(), UpgradeProgress);
  EXPECT_GE(object->UpgradeTime, before.AddSeconds(600));
  EXPECT_LE(object->UpgradeTime, QmTimeSystem::UtcNow().AddSeconds(600));
  EXPECT_EQ(Gold(), 950);
  EXPECT_EQ(Count10(), 6);

  // The price is filled in from the start but IsPass is still false, so gold stays at the
  // profile's 900 and the 100 is not taken.
  RES_ITEM_UPGRADE_RESULT done;
  done.Profile = Wallet(900, 20);
  done.PriceType = Ref_PriceType::GOLD;
  done.PriceValue = 100;
  user_->UpdateByItemUpgradeResult(done);
  EXPECT_EQ(Gold(), 900) << "finished in its time: no price";
  // The same reply again, now with the pass: the profile sets 900 and then 100 is paid, giving
  // 800. This is the reverse of the shop purchases, where the profile comes last and would hide
  // the payment.
  done.IsPass = true;
  user_->UpdateByItemUpgradeResult(done);
  EXPECT_EQ(Gold(), 800) << "the pass price is paid from the reply's wallet";
}

#if QM_DEVELOPMENT_BUILD
TEST_F(PlayerLocalItemUpdatesTest, CheatTwinRefillsOnlyWhatTheCommandChanged) {
  using Command = QmCheatCommand::Command;
  // The reply carries new values for wallet, items, post, level and quests all at once. What the
  // user takes from it must depend on the command number alone.
  RES_CHEAT_COMMAND res;
  res.dbUser.Profile = Wallet(99999, 88);
  res.dbUser.Profile->Cash_Free = 777;
  res.dbUser.LevelInfo = Level(3, 300);
  res.dbUser.Inventory = std::make_shared<QmDBInventory>();
  res.dbUser.Inventory->m_InventoryItemDict[10] = Stack(10, 40);
  res.dbUser.PostBox = std::make_shared<QmDBPostBox>();
  auto post = std::make_shared<QmDBPost>();
  post->Post_UniqueKey = 5;
  post->Post_Value = 10;
  res.dbUser.PostBox->PostDict[5] = post;
  res.dbUser.Quest = std::make_shared<QmDBQuest>();
  auto quest = std::make_shared<QmDBQuestInfo>();
  quest->m_QuestId = 3;
  auto step = std::make_shared<QmDBQuestStepInfo>();
  step->StepId = 301;
  step->ProgressValue = 4;
  quest->StepInfoDict[301] = step;
  res.dbUser.Quest->QuestInfoProgressDict[3] = quest;

  // The full state expected after one command. A column that the command does not touch keeps its
  // starting value: 1000 gold, 20 hearts, 50 free cash, 8 of item 10, no post, level 1, no quest.
  struct Case {
    Command command;
    int64_t gold;
    int32_t heart;
    int32_t cashFree;
    int32_t count10;
    size_t posts;
    int32_t level;
    int32_t quests;
  };
  // The wallet commands take one currency each. The item and slot commands take inventory, post
  // and quests; the level and crafting commands take level and quests; QuestAdd takes quests
  // alone. GetActionPoint and SetShopNpcDayofWeek leave every column as it was.
  const Case cases[] = {
      {Command::GetGold, 99999, 20, 50, 8, 0, 1, 0},
      {Command::GetHeart, 1000, 88, 50, 8, 0, 1, 0},
      {Command::GetCash_free, 1000, 20, 777, 8, 0, 1, 0},
      {Command::GetItem, 1000, 20, 50, 40, 1, 1, 1},
      {Command::GetAllClothItems, 1000, 20, 50, 40, 1, 1, 1},
      {Command::AddInventorySlotCount, 1000, 20, 50, 40, 1, 1, 1},
      {Command::SetUserLevel, 1000, 20, 50, 8, 0, 3, 1},
      {Command::AddCraftingExp, 1000, 20, 50, 8, 0, 3, 1},
      {Command::GetActionPoint, 1000, 20, 50, 8, 0, 1, 0},
      {Command::SetShopNpcDayofWeek, 1000, 20, 50, 8, 0, 1, 0},
      {Command::QuestAdd, 1000, 20, 50, 8, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.command));
    SetUp();
    // SetUp does not set a level, so it is put at 1 here; otherwise the level column would have no
    // fixed starting point.
    user_->LevelInfo->SetByDB(1, 0);
    // All cases share one reply, and only its command number changes between them.
    res.cheatCommand = static_cast<int32_t>(c.command);
    user_->UpdateByCheat(res);
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(Heart(), c.heart);
    EXPECT_EQ(user_->Profile->Cash_Free(), c.cashFree);
    EXPECT_EQ(Count10(), c.count10);
    EXPECT_EQ(user_->PostBox->PostDict.size(), c.posts);
    EXPECT_EQ(user_->LevelInfo->UserLevel(), c.level);
    EXPECT_EQ(user_->Quest->QuestInfoDict().Count(), c.quests);
  }
}
#endif  // QM_DEVELOPMENT_BUILD

}  // namespace
}  // namespace player_test
