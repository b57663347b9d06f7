// The developer command interpreter of the local mode (development builds only), and that a
// build without developer features has none of it.

#include <gtest/gtest.h>

#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_net_function_local.h"
#include "runtime/base/members.h"
#include "src/offline/local_fixture.h"

#if QM_DEVELOPMENT_BUILD
#include "gamedata/derived/res_level_up_info.h"
#include "engine_harness.h"
#include "network/qm_network.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_net_packet_process.h"
#endif

namespace offline_test {
namespace {

// The types are looked up by name at run time, because naming the classes would not compile in a
// build that lacks them.
TEST(LocalCheatBuildTest, TheDeveloperCommandExistsOnlyInDevelopmentBuilds) {
  const bool request = rt::FindType("REQ_CHEAT_COMMAND") != nullptr;
  const bool response = rt::FindType("RES_CHEAT_COMMAND") != nullptr;
#if QM_DEVELOPMENT_BUILD
  EXPECT_TRUE(request);
  EXPECT_TRUE(response);
#else
  EXPECT_FALSE(request);
  EXPECT_FALSE(response);
#endif
  // An ordinary request is found in both kinds of build, so a null above means the type was left
  // out and not that the registry is empty.
  EXPECT_NE(rt::FindType("REQ_ROOM_ADD"), nullptr);
}

#if QM_DEVELOPMENT_BUILD

using namespace Quenmar::GameData;

// Items: 101 and 102 materials, 103 a use item, 104 a produce item, 105 furniture, 106 an
// eatable furniture, 107 a cloth (unique) item, 108 a gold item; 101 and 105 carry version
// "v2". Level 11 starts at 1000 experience. Zone 101 of the home is a default zone of group 7;
// zone 102 (group 8) opens later.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree, CashPay, Heart, DecoPoint) VALUES"
    " (1, 0, 100, 0, 0, 5, 0);"
    "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (10, 800), (11, 1000);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Eatable, IsUnique, UpdateVersion) VALUES"
    " (101, 0, 0, 0, 0, 'v2'), (102, 0, 0, 0, 0, 'v1'), (103, 1, 0, 0, 0, ''), (104, 2, 2, 0, 0, ''),"
    " (105, 2, 0, 0, 0, 'v2'), (106, 2, 0, 1, 0, ''), (107, 3, 0, 0, 1, ''), (108, 100, 0, 0, 0, '');INSERT INTO ItemData (ItemId, ItemType, UseSlot, MaxStack) VALUES (109, 0, 1, 10);"
    "INSERT INTO FieldList (FieldId, Name_Kor, Name_Eng, Name_Jpn, BuyPriceType, FieldType) VALUES"
    " (1, 'Home', 'Home', 'Home', 99, 0);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType) VALUES (101, 1, 7, '99');"
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (1, 50), (2, 80), (3, 60);"
    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (4, 30), (5, 20);";

// Runs command texts straight on a user object that is not stored, so a test sees what a text
// changed even when it failed. The opened zones, changed quests and level-up data come back
// through the fixture's members.
class LocalCheatTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    // The rows go in before the user is built, because its starting values, such as the 5 hearts,
    // come from UserPreset.
    Tables(kRows);
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
  }
  int32_t Run(const std::string& text, bool ignoreMaxCheck = true) {
    // Only the zones are emptied here; quest changes gather over several calls until a test clears
    // them.
    zones_.clear();
    return QmNetFunction::CheatCommand("me", *user_, text, ignoreMaxCheck, zones_, quests_, &levelUp_);
  }
  // Looks at stacked items only and gives 0 for an item not held. Unique items such as 107 live in
  // m_InventoryBuffItemDict.
  int32_t Held(int32_t itemId) const {
    auto found = user_->Inventory->m_InventoryItemDict.find(itemId);
    return found == user_->Inventory->m_InventoryItemDict.end() ? 0 : found->second->ItemStackCount;
  }
  std::shared_ptr<QmDBUser> user_;
  QmNetFunction::ZoneOpenDic zones_;
  QmNetFunction::ChangeQuestDic quests_;
  ResLevelUpInfo levelUp_;
};

TEST_F(LocalCheatTest, WalletTextsAndTheirParsing) {
  struct Case {
    const char* text;
    int32_t answer;
    int64_t gold;  // after the text, from 100
  };
  // Empty parts between dots are dropped, so "..gold...5." reads as gold and 5. The command must
  // come first and in lower case, a negative amount is subtracted, and an amount beyond 32 bits or
  // a surplus part fails the text without touching the wallet.
  const Case cases[] = {
      {"gold.1000", 1, 1100}, {"gold.x", 0, 100},        {"GOLD.10", 0, 100},   {"..gold...5.", 1, 105},
      {"a.gold.5", 0, 100},   {"gold.-40", 1, 60},       {"gold.99999999999", 0, 100},
      {"gold", 0, 100},       {"gold.1.2.3", 0, 100},    {"", 0, 100},
  };
  for (const Case& c : cases) {
    user_->Profile->Gold = 100;
    EXPECT_EQ(Run(c.text), c.answer) << c.text;
    EXPECT_EQ(user_->Profile->Gold, c.gold) << c.text;
  }
  // A successful text answers a number that belongs to its command, and 0 means failure.
  EXPECT_EQ(Run("cash_f.7"), 2);
  EXPECT_EQ(user_->Profile->Cash_Free, 7);
  EXPECT_EQ(Run("heart.3"), 3);
  EXPECT_EQ(user_->Profile->Heart, 8);
  EXPECT_EQ(Run("dayofweek.3"), 18);
  EXPECT_EQ(user_->ShopNpc->CheatDayofWeek, 3);
}

TEST_F(LocalCheatTest, ItemListsGrantInOrderAndStopAtABadId) {
  // Counts pair with ids by position, and an id without a count gets 1, so 101 gets 5 and 102 gets
  // 1.
  EXPECT_EQ(Run("item.101,102.5"), 5);
  EXPECT_EQ(Held(101), 5);
  EXPECT_EQ(Held(102), 1);
  // The grant of 101 happens before abc is reached and is not taken back, giving 5 + 5. Undoing a
  // failed text is left to the caller, which works on a copy.
  EXPECT_EQ(Run("item.101,abc.5"), 0);
  EXPECT_EQ(Held(101), 10);
  EXPECT_EQ(Run("item.102,101.x,4"), 5);  // a count that is no number grants 0
  EXPECT_EQ(Held(102), 1);
  EXPECT_EQ(Held(101), 14);
  EXPECT_EQ(Run("item.108.250"), 5);  // a money item goes to the wallet
  EXPECT_EQ(user_->Profile->Gold, 350);
  EXPECT_EQ(Held(108), 0);
  // Unique items do not stack: a count of 2 makes two separate entries.
  EXPECT_EQ(Run("item.107.2"), 5);
  EXPECT_EQ(user_->Inventory->m_InventoryBuffItemDict.size(), 2u);
}

TEST_F(LocalCheatTest, WholeTableGrantsByKindAnswerTheirOwnCode) {
  struct Case {
    const char* text;
    int32_t answer;
    std::vector<int32_t> granted;  // each held 3 times more
  };
  // The kinds follow the item columns: type 0 for mitem, type 1 for uitem, type 2 split by
  // PlaceType into pitem (2) and fitem (0), and the Eatable flag for eitem. itemver goes by
  // UpdateVersion whatever the type, and shares its answer 5 with pitem and item.
  const Case cases[] = {
      {"mitem.3", 6, {101, 102, 109}}, {"uitem.3", 7, {103}},      {"pitem.3", 5, {104}},
      {"fitem.3", 8, {105, 106}}, {"eitem.3", 10, {106}},     {"itemver.v2", 5, {101, 105}},
  };
  for (const Case& c : cases) {
    user_->Inventory->m_InventoryItemDict.clear();
    EXPECT_EQ(Run(c.text), c.answer) << c.text;
    std::vector<int32_t> held;
    // The comparison below counts on the dictionary handing out its ids in ascending order.
    for (const auto& [id, item] : user_->Inventory->m_InventoryItemDict) held.push_back(id);
    EXPECT_EQ(held, c.granted) << c.text;
  }
  user_->Inventory->m_InventoryBuffItemDict.clear();
  // Item 107 is the one cloth item in the rows, so two entries are two pieces of it.
  EXPECT_EQ(Run("citem.2"), 9);
  EXPECT_EQ(user_->Inventory->m_InventoryBuffItemDict.size(), 2u);
}

TEST_F(LocalCheatTest, GrantsWithinTheCapacityPostWhatDoesNotFit) {
  // Item 109 takes slots (10 a stack); the inventory has one slot (expansion row 6).
  Tables(std::string(kRows) + "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (6, 1);");
  // Row 6 allows one slot, which the first ten of item 109 fill completely.
  user_->Inventory->SetInventorySlotExpandID(6);
  EXPECT_EQ(Run("item.109.10", false), 5);
  EXPECT_EQ(Held(109), 10);
  // The text still answers success when the item goes to the post box; the inventory stays at 10
  // and the post carries the 1 that did not fit.
  EXPECT_EQ(Run("item.109.1", false), 5);  // a second stack would need a second slot
  EXPECT_EQ(Held(109), 10);
  ASSERT_EQ(user_->PostBox->PostDict.size(), 1u);
  EXPECT_EQ(user_->PostBox->PostDict.begin()->second->Post_SubValue, 1);
  EXPECT_EQ(Run("item.109.1", true), 5);  // the developer's default ignores the capacity
  EXPECT_EQ(Held(109), 11);
  user_->PostBox = nullptr;  // with nowhere to post, nothing is granted and the text fails
  EXPECT_EQ(Run("item.109.1", false), 0);
  EXPECT_EQ(Held(109), 11);
}

TEST_F(LocalCheatTest, LevelTexts) {
  struct Case {
    const char* text;
    int32_t answer;
    int32_t level;
    int64_t exp;
  };
  // The second number is the experience still missing to the next level: level 11 starts at 1000,
  // so 50 gives 950. A 0 would land on 1000 and is held at 999, below the next level. Without a
  // second number the level starts at its own 800, level 12 has no row and gets 0, and a bad
  // number changes nothing.
  const Case cases[] = {
      {"ulv.10.50", 11, 10, 950}, {"ulv.10.0", 11, 10, 999}, {"ulv.12.5", 11, 12, 0},
      {"ulv.10.x", 0, 1, 0},      {"ulv.10", 11, 10, 800},
  };
  for (const Case& c : cases) {
    // Each text starts from level 1 again, otherwise the failing one could not show that it left
    // the level alone.
    user_->LevelInfo->UserLevel = 1;
    user_->LevelInfo->UserExp = 0;
    EXPECT_EQ(Run(c.text), c.answer) << c.text;
    EXPECT_EQ(user_->LevelInfo->UserLevel, c.level) << c.text;
    EXPECT_EQ(user_->LevelInfo->UserExp, c.exp) << c.text;
  }
  user_->LevelInfo->UserLevel = 1;
  user_->LevelInfo->UserExp = 0;
  EXPECT_EQ(Run("uexp.900"), 12);
  EXPECT_EQ(user_->LevelInfo->UserExp, 900);
}

TEST_F(LocalCheatTest, ZonesSlotsAndQuests) {
  // The home already has its default zone 101, so nothing is opened, and that still counts as
  // success.
  EXPECT_EQ(Run("zoneopenall"), 19);
  EXPECT_TRUE(zones_.empty());
  Tables(std::string(kRows) + "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (102, 1, 8);");
  EXPECT_EQ(Run("zoneopenall"), 19);
  // Only the newly opened zone is reported, while the home now holds both.
  ASSERT_EQ(zones_.size(), 1u);
  EXPECT_EQ(zones_.begin()->first, 102);
  EXPECT_EQ(user_->Home->FieldDic.begin()->second->ZoneDic.size(), 2u);

  // The row with the largest MaxCnt wins, not the highest id: inventory row 2 with 80 over row 3
  // with 60, dressing room row 4 with 30 over row 5 with 20.
  EXPECT_EQ(Run("invenslot"), 17);
  EXPECT_EQ(user_->Inventory->InventorySlotExpandID(), 2);
  EXPECT_EQ(user_->Inventory->DressRoomExpandDataID, 4);

  auto quest = std::make_shared<QmDBQuestInfo>();
  quest->m_QuestId = 5;
  user_->Quest->QuestInfoProgressDict[5] = quest;
  // Shares the answer 20 with the quest text.
  EXPECT_EQ(Run("questclear"), 20);
  EXPECT_TRUE(user_->Quest->QuestInfoProgressDict.empty());
}

TEST_F(LocalCheatTest, TheHandlerStoresOnlyWhatRan) {
  testing_support::EngineHarness harness;  // the network is an engine object
  QmNetwork::ResetForTests();
  QmNetwork::Get()->SetUserID("me");
  // The handler works on the stored user, so the fixture's user has to be registered first.
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("me", *user_));
  REQ_CHEAT_COMMAND good;
  good.cheatMessage = "gold.50";
  const QmCmdResult ran = QmNetPacketProcess::CheatCommand(good);
  ASSERT_EQ(ran.m_cmdResult, Ref_CmdResult::SUCCESS);
  auto response = QmNetFunction::ToObject<RES_CHEAT_COMMAND>(ran.m_datajsonString);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->cheatCommand, 1);
  EXPECT_EQ(QmNetFunction::GetUserInfo("me", true)->Profile->Gold, 150);

  REQ_CHEAT_COMMAND bad;
  bad.cheatMessage = "item.101,abc.5";  // grants 101 on the copy, then fails
  EXPECT_EQ(QmNetPacketProcess::CheatCommand(bad).m_cmdResult, Ref_CmdResult::INVALID_PARAM);
  // The stored inventory is still empty, so the grant made before the failure went away with the
  // copy.
  EXPECT_TRUE(QmNetFunction::GetUserInfo("me", true)->Inventory->m_InventoryItemDict.empty());
  QmNetwork::ResetForTests();
}

TEST_F(LocalCheatTest, QuestTextsOpenAQuestWithItsGroupAndGrantsCountForTheOpenQuests) {
  // Quests 5 and 6 share the extra-reward group 4, quest 7 opens at level 10. Step 501 asks for
  // three of item 101, step 701 for level 11.
  Tables(std::string(kRows) +
         "INSERT INTO QuestRewardExtraTable (RewExtraGroupId) VALUES (4);"
         "INSERT INTO QuestInfoTable (QuestId, IsRewExtra, RewExtraGroupId, ReqMinLv) VALUES (5, 1, 4, 0),"
         " (6, 1, 4, 0), (7, 0, 0, 10);"
         "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES (501, 5, 5, 101, 3),"
         " (701, 7, 12, 0, 11);");
  // Built anew, since the user from SetUp was made before these quest rows were loaded.
  user_ = std::make_shared<QmDBUser>(true, "me", 3000);
  EXPECT_EQ(Run("quest.5"), 20);
  EXPECT_TRUE(user_->Quest->QuestInfoProgressDict.contains(5));
  EXPECT_TRUE(user_->Quest->QuestInfoProgressDict.contains(6));  // its group
  EXPECT_EQ(Run("quest.99"), 0);
  EXPECT_EQ(Run("quest.x"), 0);

  EXPECT_EQ(Run("item.101.3"), 5);  // the held-item step counts the grant
  ASSERT_TRUE(quests_.contains(5));
  EXPECT_TRUE(quests_.at(5)->StepInfoDict.find(501)->second->IsComplete);
  // Drops what the item grant reported, so that the check at the end concerns the level texts.
  quests_.clear();
  EXPECT_EQ(Run("ulv.10"), 11);  // opens quest 7, whose level step waits for 11
  ASSERT_TRUE(user_->Quest->QuestInfoProgressDict.contains(7));
  EXPECT_EQ(Run("ulv.11"), 11);
  EXPECT_TRUE(quests_.contains(7));
}

TEST_F(LocalCheatTest, AQuestTextThroughDispatchIsStoredForTheSessionsUser) {
  Tables(std::string(kRows) + "INSERT INTO QuestInfoTable (QuestId) VALUES (5);");
  testing_support::EngineHarness harness;  // the network is an engine object
  QmNetwork::ResetForTests();
  QmNetwork* network = QmNetwork::Get();
  network->SetUserID("me");
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("me", QmDBUser(true, "me", 3000)));
  // Puts the handlers on the network; Dispatch finds them by the request's local type name.
  ASSERT_TRUE(QmNetPacketProcess::Register(*network));
  REQ_CHEAT_COMMAND quest;
  // The sender's claim must not matter: the command acts on the user id set on the network.
  quest.userId = "someone else";
  quest.cheatMessage = "quest.5";
  const QmCmdResult ran =
      network->Dispatch(QmNetwork::LocalTypeName<REQ_CHEAT_COMMAND>(), QmNetFunction::ToJson(quest).value_or(""));
  ASSERT_EQ(ran.m_cmdResult, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(QmNetFunction::ToObject<RES_CHEAT_COMMAND>(ran.m_datajsonString)->cheatCommand, 20);
  EXPECT_TRUE(QmNetFunction::GetUserInfo("me", true)->Quest->QuestInfoProgressDict.contains(5));
  QmNetwork::ResetForTests();
}

#endif  // QM_DEVELOPMENT_BUILD

}  // namespace
}  // namespace offline_test
