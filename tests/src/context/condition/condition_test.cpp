/*
 * Fills a small game-data database, logs in a fresh player and checks how open and buy conditions
 * are judged. An open condition is a row id paired with a wanted value; ExpectAgree sends the pair
 * through ContextUtills::IsCheckOpenCondition, which also fills a panel, and through the player's
 * own query, and wants one verdict from both. The tests change the player's state between calls,
 * so the order of steps inside a test matters. The last test uses the same fixture to look at the
 * member catalogue of a context class.
 */
#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_home.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Open-data rows, one per kind: 1 level, 2 rooms, 7 item 40, 8 item grade of group 5,
// 9 zone 900, 10 quest, 11 total deco, 12 affinity of NPC 3, 4 crafting level (never).
constexpr const char* kConditions =
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, IsShow, LimitShareGroupId) VALUES"
    " (40, 0, 0, 1, 0), (10, 5, 1, 1, 0), (11, 5, 2, 1, 0), (20, 0, 0, 1, 7);"
    "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES (5, 10, 1), (5, 11, 2);"
    "INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, TooltipDesc_Jpn, IsShow) VALUES"
    " (1, 7, 20, 1, 'shared limit', 1);"
    "INSERT INTO OpenData (OpenDataId, OpenType, Desc_Jpn, ItemId, ItemGroupId, ZoneId, NpcId) VALUES"
    " (1, 1, 'Lv{0}', 0, 0, 0, 0), (2, 2, 'rooms {0}', 0, 0, 0, 0), (7, 7, 'have {0}', 40, 0, 0, 0),"
    " (8, 8, 'grade {0}', 0, 5, 0, 0), (9, 9, 'zone', 0, 0, 900, 0), (10, 10, 'quest', 0, 0, 0, 0),"
    " (11, 11, 'deco {0}', 0, 0, 0, 0), (12, 12, 'npc {0}', 0, 0, 0, 3), (4, 4, 'craft', 0, 0, 0, 0);"
    "INSERT INTO OpenType (Value, AtlasType, MediumIcon) VALUES (1, 1, 'icon_level'), (7, 1, 'icon_item'),"
    " (8, 2, 'icon_grade');";

class ConditionTest : public PlayerTest {
 protected:
  // The two tables are cleared before their rows are opened, so rows left by an earlier test
  // cannot answer here. The login comes after the tables are open.
  void SetUp() override {
    PlayerTest::SetUp();
    DBC_NpcData::Clear();
    DBC_GFTable::Clear();
    // NPC 3 has an affinity; its levels begin at 0, 10 and 20 points.
    OpenTables(std::string(kConditions) + DBC_CreateTableSql(DBC_NpcData::TableInfo()) +
               DBC_CreateTableSql(DBC_GFTable::TableInfo()) +
               "INSERT INTO NpcData (NpcId, IsGFTable) VALUES (3, 1);"
               "INSERT INTO GFTable (GFLv, GFExp) VALUES (0, 0), (1, 10), (2, 20);");
    user_ = &NewLogin();
    // Rows 1018 and 1019 are the texts of the limit line and the deco line in the buy test; other
    // rows answer with an empty string.
    GameStringSeam().Install<QmGameStringSource>([](int row) {
      return row == 1018 ? std::string("{0} of {1}") : row == 1019 ? std::string("deco {0}") : std::string();
    });
  }
  void TearDown() override {
    PlayerTest::TearDown();
    DBC_NpcData::Clear();
    DBC_GFTable::Clear();
  }

  // Each kind met and unmet, through both the check with its panel and the player's query.
  void ExpectAgree(int32_t id, int32_t value, bool met) {
    // A new panel per call, so the single line expected below can come from this check alone.
    CDUIOpenConditionRoot panel;
    EXPECT_EQ(ContextUtills::IsCheckOpenCondition({id}, {value}, &panel, false), met) << id;
    EXPECT_EQ(user_->IsOpenCondition(id, value), met) << id;
    ASSERT_EQ(panel.OpenConditionItemCollection().ItemsCount(), 1);
    EXPECT_EQ(panel.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(0)->IsConditionOk(), met);
    // With one condition, the panel's overall verdict has to equal that of its one line.
    EXPECT_EQ(panel.IsOpenConditionOk(), met);
  }
  // Refers to the login made in SetUp; the fixture does not own it.
  CDUser* user_ = nullptr;
};

TEST_F(ConditionTest, EveryKindAgreesBetweenCheckPanelAndQuery) {
  user_->LevelInfo->SetUserLevel(5);
  ExpectAgree(1, 5, true);
  ExpectAgree(1, 6, false);
  // Asked before the player has any field, so the count of open rooms is still 0.
  ExpectAgree(2, 1, false);
  auto field = std::make_shared<CDField>();
  field->GetZone(900, true)->ZoneState = eQmZoneState::Opened;
  auto object = std::make_shared<CDFieldObject>();
  // Item 11 is the grade 2 item of group 5. It is placed in the home and not put in the inventory,
  // so the grade condition below is met by a placed object: grade 2 is found, grade 3 is not.
  object->Item_ID = 11;
  field->FieldObjectDic.Set(1, object);
  user_->Home->FieldDic.Set(1, field);
  ExpectAgree(2, 1, true);
  ExpectAgree(9, 0, true);
  ExpectAgree(8, 2, true);
  ExpectAgree(8, 3, false);
  user_->Inventory->AddStackItem(40, 3);
  ExpectAgree(7, 3, true);
  ExpectAgree(7, 4, false);
  // Total deco: the points the player sees, after the wrong-position penalty.
  user_->Profile->SetPlusDecoPoint(50);
  // The player sees 30 - 10 = 20 points, so 20 is met and 21 is not. The 50 plus points set above
  // do not add to this total.
  user_->Profile->SetDecoPoint(30);
  user_->Profile->SetWrongPositionPenaltyPoint(10);
  ExpectAgree(11, 20, true);
  ExpectAgree(11, 21, false);
  // 15 points lie between the 10 of level 1 and the 20 of level 2, so NPC 3 stands at level 1.
  user_->GFInfo->SetGFExp(3, 15);
  ExpectAgree(12, 1, true);
  ExpectAgree(12, 2, false);
  ExpectAgree(4, 0, false);
}

// For this kind the value is the quest id. A quest missing from the log and one with state 0 are
// both unmet; state 1 counts as cleared.
TEST_F(ConditionTest, QuestClearFollowsTheQuestLog) {
  ExpectAgree(10, 77, false);
  auto quest = std::make_shared<UserQuest>();
  quest->questId = 77;
  quest->state = 0;
  user_->Quest->SetQuestInfo(quest.get());
  ExpectAgree(10, 77, false);
  quest->state = 1;
  // The changed state is handed to the log again before the query is repeated.
  user_->Quest->SetQuestInfo(quest.get());
  ExpectAgree(10, 77, true);
}

TEST_F(ConditionTest, PanelListsEveryConditionWithItsIconAndText) {
  user_->LevelInfo->SetUserLevel(1);
  CDUIOpenConditionRoot panel;
  // Arrays of lengths 3 and 2: only two conditions count; the first fails, the rest still show.
  EXPECT_FALSE(ContextUtills::IsCheckOpenCondition({1, 7, 9}, {3, 0}, &panel, false));
  auto& lines = panel.OpenConditionItemCollection();
  ASSERT_EQ(lines.ItemsCount(), 2);
  auto level = lines.GetItemAs<CDUIOpenConditionItem>(0);
  EXPECT_EQ(level->Description(), std::optional<std::string>("Lv3"));
  EXPECT_EQ(level->IconName(), std::optional<std::string>("icon_level"));
  EXPECT_TRUE(level->IsShowIconSprite());
  auto item = lines.GetItemAs<CDUIOpenConditionItem>(1);
  EXPECT_TRUE(item->IsConditionOk());
  EXPECT_EQ(item->Item_ID(), 40);
  // The grade line shows the item of the asked grade; a kind without an icon row has none.
  CDUIOpenConditionRoot grade;
  // The last argument makes grade conditions count as met: the player owns nothing of group 5
  // here, yet the grade line passes. It does not help the zone condition, so the whole check still
  // fails.
  ContextUtills::IsCheckOpenCondition({8, 9}, {2, 0}, &grade, true);
  EXPECT_FALSE(grade.IsOpenConditionOk());  // the zone is not open
  auto gradeLine = grade.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(0);
  EXPECT_TRUE(gradeLine->IsConditionOk());  // grades count as met when asked to
  EXPECT_EQ(gradeLine->Item_ID(), 11);
  auto zone = grade.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(1);
  // OpenType has no row for kind 9, so the name is empty and the atlas falls back to Max.
  EXPECT_EQ(zone->IconName(), std::optional<std::string>(""));
  EXPECT_EQ(zone->IconAtlas(), Type_AtlasType::Max);
  // No conditions: met, and the panel is emptied.
  EXPECT_TRUE(ContextUtills::IsCheckOpenCondition({}, {}, &panel, false));
  // This panel still held the two lines of the first check, so an empty request has to clear it
  // and not leave it alone.
  EXPECT_EQ(panel.OpenConditionItemCollection().ItemsCount(), 0);
  EXPECT_TRUE(panel.IsOpenConditionOk());
  // A row that does not exist counts as met.
  EXPECT_TRUE(ContextUtills::IsCheckOpenCondition({555}, {1}, nullptr, false));
}

TEST_F(ConditionTest, BuyConditionsOfLimitAndDeco) {
  user_->Profile->SetDecoPoint(20);
  CDUIOpenConditionRoot panel;
  // 3 plus 2 just reaches the limit of 5 and passes; the next call's 3 plus 3 makes 6 and fails.
  // That call passes a null panel, which is allowed when just the verdict is wanted.
  EXPECT_TRUE(ContextUtills::IsCheckBuyCondition(nullptr, 3, 2, 5, 0, Type_BuyMethodType::BUYEDITMODE, &panel));
  ASSERT_EQ(panel.OpenConditionItemCollection().ItemsCount(), 1);  // the limit line, also when met
  EXPECT_EQ(panel.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(0)->Description(),
            std::optional<std::string>("3 of 5"));
  EXPECT_FALSE(ContextUtills::IsCheckBuyCondition(nullptr, 3, 3, 5, 0, Type_BuyMethodType::BUYEDITMODE, nullptr));
  // A change of -30 against 20 deco points would go below zero, so the purchase is refused
  // although 0 plus 1 is within the limit. The line shows the amount without its sign.
  EXPECT_FALSE(ContextUtills::IsCheckBuyCondition(nullptr, 0, 1, 5, -30, Type_BuyMethodType::BUYEDITMODE, &panel));
  ASSERT_EQ(panel.OpenConditionItemCollection().ItemsCount(), 2);
  auto deco = panel.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(1);
  EXPECT_FALSE(deco->IsConditionOk());
  EXPECT_EQ(deco->Description(), std::optional<std::string>("deco 30"));
  // The same -30 passes under another buy method, so the deco check depends on BUYEDITMODE.
  EXPECT_TRUE(ContextUtills::IsCheckBuyCondition(nullptr, 0, 1, 5, -30, static_cast<Type_BuyMethodType>(1), nullptr));
  // A shared-limit item adds its group's tooltip line.
  EXPECT_TRUE(ContextUtills::IsCheckBuyCondition(DBC_ItemData::GetData(20), 0, 1, 5, 0,
                                                 static_cast<Type_BuyMethodType>(1), &panel));
  ASSERT_EQ(panel.OpenConditionItemCollection().ItemsCount(), 2);
  EXPECT_EQ(panel.OpenConditionItemCollection().GetItemAs<CDUIOpenConditionItem>(1)->Description(),
            std::optional<std::string>("shared limit"));
}

TEST_F(ConditionTest, MemberCatalogueOfAContextClass) {
  const ContextClassInfo* info = ContextUtills::GetContextInfo(rt::TypeOf<CDProfile>());
  ASSERT_NE(info, nullptr);
  const std::vector<std::string> names = info->MemberNames();
  // Compares by content, since the names are std::string and the argument is a C string.
  auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  EXPECT_TRUE(has("Gold"));
  EXPECT_TRUE(has("DecoPenaltyRateMax"));
  EXPECT_TRUE(has("HudDisplay"));
  // Members are listed under their plain name, without the Property ending of the accessor.
  EXPECT_FALSE(has("GoldProperty"));
  EXPECT_EQ(ContextUtills::GetContextInfo(rt::TypeOf<CDProfile>()), info);  // made once
  // UserMoney is a network record and not a context, so it has no catalogue.
  EXPECT_EQ(ContextUtills::GetContextInfo(rt::TypeOf<UserMoney>()), nullptr);
}

}  // namespace
}  // namespace player_test
