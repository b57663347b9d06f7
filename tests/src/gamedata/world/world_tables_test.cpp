#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../gamedata_support.h"
#include "build_paths.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/dbc_read_error.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/zone_rules.h"
#include "ov_json_parse.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "world_tables.h"
#include "../../sample_ui_atlas.h"

namespace world_test {
namespace {

using namespace gamedata_test;

struct Loader {
  std::string table;
  std::function<long()> count;  // rows of GetAll(), or -1 when it gives none
  std::function<bool()> failed;
};

std::vector<Loader> AllLoaders() {
  std::vector<Loader> loaders;
#define QM_WORLD_LOADER_(T)                                      \
  loaders.push_back({#T,                                         \
                     [] {                                        \
                       auto* all = DBC_##T::GetAll();            \
                       return all ? long(all->size()) : -1L;     \
                     },                                          \
                     [] { return DBC_##T::LastError() != nullptr; }});
  QM_WORLD_TABLES(QM_WORLD_LOADER_)
#undef QM_WORLD_LOADER_
  return loaders;
}

class WorldTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFramework();
    ClearWorldTables();
  }
  void TearDown() override {
    ClearWorldTables();
    ResetFramework();
  }
};

TEST_F(WorldTables, TheGroupListHoldsEveryTableOnceInOrderWithItsKeyFirst) {
  std::vector<std::string> listed;
  for (const DBC_TableInfo* info : DBC_WorldTables()) {
    listed.push_back(info->tableName);
    ASSERT_FALSE(info->columns.empty());
    EXPECT_STREQ(info->columns[0].name, info->keyName) << info->tableName;
    EXPECT_FALSE(info->textKey) << info->tableName;
    EXPECT_EQ(DBC_FindTable(info->tableName), info);
  }
  std::vector<std::string> declared;
  for (const Loader& loader : AllLoaders()) declared.push_back(loader.table);
  EXPECT_EQ(listed, declared);
  EXPECT_EQ(listed.size(), 45u);
}

TEST_F(WorldTables, ColumnCountsAndSelectListsAreThoseOfTheTables) {
  struct Case {
    const DBC_TableInfo& info;
    size_t columns;
  };
  const Case cases[] = {
      {DBC_WorldData::TableInfo(), 16},       {DBC_ZoneList::TableInfo(), 26},
      {DBC_MinigameData::TableInfo(), 28},    {DBC_QuestInfoTable::TableInfo(), 56},
      {DBC_QuestStepTable::TableInfo(), 22},  {DBC_StepType::TableInfo(), 23},
      {DBC_AchieveInfoTable::TableInfo(), 31}, {DBC_RequestData::TableInfo(), 37},
      {DBC_NPCAIData::TableInfo(), 36},       {DBC_DailyMissionInfoTable::TableInfo(), 32},
      {DBC_FarmData::TableInfo(), 48},        {DBC_FieldList::TableInfo(), 46},
      {DBC_FishData::TableInfo(), 13},        {DBC_TutorialReward::TableInfo(), 9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.info.columns.size(), c.columns) << c.info.tableName;
  EXPECT_EQ(DBC_DecoPenalty::TableInfo().columnNames,
            "EmptyTileRate,DecoPenaltyValue,DecoPenaltyVaule,IsTestData");
  EXPECT_EQ(DBC_FieldList::TableInfo().columnNames.substr(0, 64),
            "FieldId,Name_Kor,Desc_Kor,Name_Eng,Name_Jpn,Desc_Eng,Desc_Jpn,Fi");
}

TEST_F(WorldTables, EveryTableLoadsFromTheSampleImage) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  LogCapture log;
  for (const Loader& loader : AllLoaders()) {
    EXPECT_GT(loader.count(), 0) << loader.table;
    EXPECT_FALSE(loader.failed()) << loader.table;
  }
  EXPECT_TRUE(log.error.empty()) << log.error.front();
}

// What a growing crop offers to speed it up: every ampoule a sample farm names is an item with
// the buff it gives (an item without one, such as a recipe, is listed with no effect and does
// nothing when used).
TEST_F(WorldTables, EverySampleFarmsAmpouleIsAnItemWithItsBuff) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  const auto* farms = DBC_FarmData::GetAll();
  ASSERT_NE(farms, nullptr);
  int named = 0;
  for (const auto& farm : *farms) {
    ASSERT_TRUE(farm);
    for (int32_t itemId : farm->AmpouleItemIdArray) {
      ++named;
      const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
      ASSERT_NE(item, nullptr) << "farm " << farm->FarmId() << " names item " << itemId;
      EXPECT_TRUE(item->BuffDescArray && !item->BuffDescArray->empty() && !item->BuffDescValueArray.empty())
          << "farm " << farm->FarmId() << ": item " << itemId << " gives no buff";
    }
  }
  EXPECT_GT(named, 0);
  DBC_ItemData::Clear();
}

// A zone names the icon a quest's zone reward shows, and its edit-mode mark the sprites of its
// unselected and selected balloons: the sample atlas holds each, or the slot shows the placeholder.
TEST_F(WorldTables, EveryZonesIconsAreInTheSampleAtlas) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;
  const auto* zones = DBC_ZoneList::GetAll();
  const auto* marks = DBC_ZoneIconType::GetAll();
  ASSERT_TRUE(zones && !zones->empty() && marks && !marks->empty());
  for (const DBC_ZoneList* zone : *zones) {
    EXPECT_FALSE(zone->IconId().empty()) << "zone " << zone->ZoneId();
    EXPECT_NE(atlas->GetSprite(zone->IconId()), nullptr) << "zone " << zone->ZoneId() << " names " << zone->IconId();
  }
  for (const DBC_ZoneIconType* mark : *marks)
    for (const std::string& sprite : {mark->IconSpriteName(), QmZoneSelectedSprite(*mark)})
      EXPECT_NE(atlas->GetSprite(sprite), nullptr) << "the mark of zone " << mark->Value() << " names " << sprite;
}

// A home whose zones lack the default zone 35 gets it from zone 35's row: the sample row stands in
// the home's field and in a group of its own, so that the zone maps back to its id (a zone
// without an id opened the edit's zone view on an empty list).
TEST_F(WorldTables, TheDefaultZoneEveryHomeGetsHasItsRowInTheHomesFieldAndGroup) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  const auto* zones = DBC_ZoneList::GetAll();
  ASSERT_TRUE(zones);
  const DBC_ZoneList* fallback = DBC_ZoneList::GetData(35, false);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->FieldId(), 1) << "the sample home's field";
  for (const DBC_ZoneList* zone : *zones) {
    if (zone == fallback || zone->FieldId() != fallback->FieldId()) continue;
    EXPECT_NE(zone->ZoneGroupId(), fallback->ZoneGroupId()) << "zone " << zone->ZoneId();
  }
}

// A villager listed among players (a food's eaters, mail, rewards, timeline cards) shows its own
// icon, and its guide-book page the met or unmet face: the sample atlas holds each, or the row
// shows the placeholder.
TEST_F(WorldTables, EveryNpcsIconsAreInTheSampleAtlas) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;
  const auto* npcs = DBC_NpcData::GetAll();
  ASSERT_TRUE(npcs && !npcs->empty());
  for (const DBC_NpcData* npc : *npcs) {
    EXPECT_FALSE(npc->NpcIcon().empty()) << "npc " << npc->NpcId();
    EXPECT_NE(atlas->GetSprite(npc->NpcIcon()), nullptr) << "npc " << npc->NpcId() << " names " << npc->NpcIcon();
    if (npc->NpcObjName().empty()) continue;
    for (const char* page : {"_open", "_lock"})
      EXPECT_NE(atlas->GetSprite(npc->NpcObjName() + page), nullptr)
          << "the book page of npc " << npc->NpcId() << " names " << npc->NpcObjName() + page;
  }
}

// The dictionary under the key, or none.
const OVValue* Member(const OVValue* value, const char* key) {
  OVDictionaryPtr dictionary = value ? value->AsDictionary() : nullptr;
  return dictionary ? dictionary->Find(key) : nullptr;
}
std::string TextOf(const OVValue* value) {
  const std::string* text = value ? value->AsString() : nullptr;
  return text ? *text : std::string();
}
// The sample login's answers in data/loopback/`file`: one reply, or a list of them in turn (a
// refusal carries no data); none when the file or its login cannot be read.
std::vector<OVValue> SampleLoginAnswers(const char* file) {
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
  if (!text) return {};
  const OVValue script = testing_support::ParseJson(*text);
  const OVValue* login = Member(Member(&script, "replies"), "dovrel_game://v1/session/login2");
  if (!login) return {};
  std::vector<OVValue> answers{*login};
  if (OVListPtr list = login->AsList()) answers.assign(list->begin(), list->end());
  return answers;
}

// The mode the first action spot of a placed object's data template begins, as the field asks
// it of a placed object; none when the template has no such spot (or none of its own at all).
std::optional<std::string> FirstSpotBeginMode(const std::string& resId) {
  for (const char* kind : {"furnitures", "farmingobjs"}) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/field/" + kind + "/" + resId + ".template");
    if (!text) continue;
    const OVValue root = testing_support::ParseJson(*text);
    // The object's own components first, then its children in order, depth first.
    std::function<const OVValue*(const OVValue&)> firstSpot = [&](const OVValue& node) -> const OVValue* {
      if (const OVValue* components = Member(&node, "components"); components && components->AsList())
        for (const OVValue& component : *components->AsList())
          if (TextOf(Member(&component, "type")) == "QmFieldActionCtrl") return &component;
      if (const OVValue* children = Member(&node, "children"); children && children->AsList())
        for (const OVValue& child : *children->AsList())
          if (const OVValue* spot = firstSpot(child)) return spot;
      return nullptr;
    };
    const OVValue* spot = firstSpot(root);
    const OVValue* fields = Member(spot, "fields");
    if (!fields || TextOf(Member(fields, "ActionType")) != "UI_BeginMode") return std::nullopt;
    return TextOf(Member(fields, "UIMode"));
  }
  return std::nullopt;
}

// A quest's, a mission's or a step shortcut's way to the mailbox, the request board, the market
// or the NPC shop goes there only when the own home holds an object that opens it (else the
// shortcut refuses with "no object", or offers no such move): every such way a sample quest or
// mission step names has one in the sample player's home, by its item's UI link or by its first
// spot beginning the way's mode.
TEST_F(WorldTables, EveryHomeObjectLinkASampleStepNamesHasAnObjectInTheSampleHome) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  struct LinkCase {
    Ref_UiLinkType link;
    const char* mode;
    bool (*named)(const DBC_StepType&);  // besides a step that opens the link itself
  };
  const LinkCase links[] = {
      {Ref_UiLinkType::MAILBOX, "Post_main", [](const DBC_StepType&) { return false; }},
      {Ref_UiLinkType::REQUESTBOARD, "Request", [](const DBC_StepType& t) { return t.ToRequestBoard(); }},
      {Ref_UiLinkType::MARKET, "Market", [](const DBC_StepType& t) { return t.ToMarket(); }},
      {Ref_UiLinkType::NPCSHOP, "Shop_NPC", [](const DBC_StepType& t) { return t.ToNpcShop(); }},
  };
  // The step kinds the sample quests and missions use.
  std::set<Ref_StepType> kinds;
  const auto* steps = DBC_QuestStepTable::GetAll();
  const auto* missions = DBC_DailyMissionInfoTable::GetAll();
  ASSERT_TRUE(steps && missions);
  for (const auto& step : *steps) kinds.insert(step->StepType);
  for (const auto& mission : *missions) kinds.insert(mission->StepType);

  for (const char* file : {"login_chain.json", "new_player.json"}) {
    SCOPED_TRACE(file);
    const std::vector<OVValue> answers = SampleLoginAnswers(file);
    ASSERT_FALSE(answers.empty());
    int homes = 0, checked = 0;
    for (const OVValue& answer : answers) {
      const OVValue* fieldData = Member(Member(&answer, "data"), "userFieldData");
      if (!fieldData) continue;
      ++homes;
      // The zones of the home field (field 1), and the objects placed in them.
      std::set<int32_t> homeFields, homeZones;
      for (const OVValue& field : *Member(fieldData, "fields")->AsList())
        if (Member(&field, "fieldId")->AsWholeInt32() == 1) homeFields.insert(*Member(&field, "fieldSeq")->AsWholeInt32());
      for (const OVValue& zone : *Member(fieldData, "zones")->AsList())
        if (homeFields.count(*Member(&zone, "fieldSeq")->AsWholeInt32()))
          homeZones.insert(*Member(&zone, "zoneSeq")->AsWholeInt32());
      std::vector<const DBC_ItemData*> placed;
      for (const OVValue& object : *Member(fieldData, "dovrelFieldObjects")->AsList()) {
        if (!homeZones.count(Member(&object, "zoneSeq")->AsWholeInt32().value_or(0))) continue;
        const DBC_ItemData* item = DBC_ItemData::GetData(*Member(&object, "itemId")->AsWholeInt32(), false);
        ASSERT_NE(item, nullptr) << "object " << *Member(&object, "id")->AsWholeInt32();
        placed.push_back(item);
      }
      for (const LinkCase& c : links) {
        bool named = false;
        for (Ref_StepType kind : kinds) {
          const DBC_StepType* type = DBC_StepType::GetData(kind, false);
          if (!type) continue;
          named |= (type->ShortcutType == Type_ShortcutType::OPENUI && type->UILink == c.link) || c.named(*type);
        }
        if (!named) continue;
        ++checked;
        bool opens = false;
        for (const DBC_ItemData* item : placed)
          opens |= item->UiLinkType == c.link || FirstSpotBeginMode(item->ResId()) == std::optional<std::string>(c.mode);
        EXPECT_TRUE(opens) << "no object of the sample home opens " << c.mode;
      }
    }
    EXPECT_EQ(homes, 1);
    EXPECT_GT(checked, 0);  // the sample steps name at least one of the ways
  }
  DBC_ItemData::Clear();
}

// A finished quest raises the experience by what its quest shows as its experience reward (the
// quest windows show only that): each of the sample's finish replies is written against the
// sample login's experience, which the server raises by the difference.
TEST_F(WorldTables, EverySampleQuestFinishRaisesTheExperienceByItsQuestsReward) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  std::optional<int32_t> loginExp;
  for (const OVValue& answer : SampleLoginAnswers("login_chain.json"))
    if (const OVValue* exp = Member(Member(Member(Member(&answer, "data"), "userInfo"), "gameData"), "exp"))
      loginExp = exp->AsWholeInt32();
  ASSERT_TRUE(loginExp);
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/commerce_replies.json");
  ASSERT_TRUE(text);
  const OVValue script = testing_support::ParseJson(*text);
  const OVValue* reply = Member(Member(&script, "replies"), "dovrel_game://v1/quest/finish");
  ASSERT_TRUE(reply);
  std::vector<const OVValue*> answers{reply};
  if (const OVValue* cases = Member(reply, "cases"); cases && cases->AsDictionary())
    for (const auto& [key, answer] : *cases->AsDictionary()) answers.push_back(&answer);
  ASSERT_GT(answers.size(), 1u);
  for (const OVValue* answer : answers) {
    const OVValue* data = Member(answer, "data");
    const int32_t questId = Member(data, "finishedQuestId") ? Member(data, "finishedQuestId")->AsWholeInt32().value_or(0) : 0;
    SCOPED_TRACE("quest " + std::to_string(questId));
    const DBC_QuestInfoTable* quest = DBC_QuestInfoTable::GetData(questId, false);
    ASSERT_NE(quest, nullptr);
    int32_t shown = 0;
    for (int slot = 1; slot <= 3; ++slot) {
      const QmTableReward reward = QmQuestReward(*quest, slot, false);
      if (reward.type == Ref_RewardType::EXP) shown += reward.amount;
    }
    const OVValue* exp = Member(data, "userExp");
    ASSERT_TRUE(exp && exp->AsWholeInt32());
    EXPECT_EQ(*exp->AsWholeInt32() - *loginExp, shown) << "the experience the reply pays against the quest's reward";
  }
}

// Every quest of the sample table has its own finish reply, which pays the rewards the quest
// windows show for it (its currencies, items and zones; the experience is the test above's): a
// quest left to the default reply would be finished for nothing.
TEST_F(WorldTables, EverySampleQuestHasAFinishReplyPayingTheRewardsItsQuestShows) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/commerce_replies.json");
  ASSERT_TRUE(text);
  const OVValue script = testing_support::ParseJson(*text);
  const OVValue* cases = Member(Member(Member(&script, "replies"), "dovrel_game://v1/quest/finish"), "cases");
  ASSERT_TRUE(cases);
  const auto* quests = DBC_QuestInfoTable::GetAll();
  ASSERT_TRUE(quests && !quests->empty());
  auto whole = [](const OVValue* value) { return value ? value->AsWholeInt32().value_or(0) : 0; };
  for (const DBC_QuestInfoTable* quest : *quests) {
    SCOPED_TRACE("quest " + std::to_string(quest->QuestId()));
    const OVValue* data = Member(Member(cases, std::to_string(quest->QuestId()).c_str()), "data");
    ASSERT_TRUE(data) << "the quest has no finish reply of its own";
    EXPECT_EQ(whole(Member(data, "finishedQuestId")), quest->QuestId());
    std::vector<QmTableReward> shown, paid;
    for (int slot = 1; slot <= 3; ++slot) {
      const QmTableReward reward = QmQuestReward(*quest, slot, false);
      if (reward.type != Ref_RewardType::NONE && reward.type != Ref_RewardType::EXP) shown.push_back(reward);
    }
    const OVValue* given = Member(data, "givenRewards");
    ASSERT_TRUE(given && given->AsList());
    for (const OVValue& entry : *given->AsList()) {
      const OVValue* row = Member(&entry, "reward");
      QmTableReward reward;
      reward.type = static_cast<Ref_RewardType>(whole(Member(row, "rewardType")));
      if (reward.type == Ref_RewardType::ITEM) {
        reward.itemId = whole(Member(row, "itemId"));
        reward.itemCount = whole(Member(row, "itemCnt"));
        EXPECT_EQ(whole(Member(Member(&entry, "addingUserItemResult"), "itemCnt")), reward.itemCount)
            << "the bag gains what the reward names";
      } else if (reward.type == Ref_RewardType::ZONE) {
        reward.zoneId = whole(Member(row, "zoneId"));
      } else {
        reward.amount = whole(Member(row, "statusValue"));
      }
      paid.push_back(reward);
    }
    ASSERT_EQ(paid.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(static_cast<int32_t>(paid[i].type), static_cast<int32_t>(shown[i].type)) << "reward " << i;
      EXPECT_TRUE(paid[i] == shown[i]) << "reward " << i << ": paid " << paid[i].amount << " / item " << paid[i].itemId
                                       << " x" << paid[i].itemCount << ", shown " << shown[i].amount << " / item "
                                       << shown[i].itemId << " x" << shown[i].itemCount;
    }
  }
}

// A tutorial save pays the reward its save point's row names, and the reward window shows it: a
// save that paid without its window would give the player more than was shown. Each sample save
// reply is written against the sample login's wallet and bag.
TEST_F(WorldTables, EverySampleTutorialSavePaysOnlyTheRewardItShows) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  auto whole = [](const OVValue* value) { return value ? value->AsWholeInt32().value_or(0) : 0; };
  const std::vector<OVValue> logins = SampleLoginAnswers("login_chain.json");
  ASSERT_FALSE(logins.empty());
  const OVValue* user = Member(Member(&logins.back(), "data"), "userInfo");
  const OVValue* wallet = Member(user, "gameData");
  ASSERT_TRUE(wallet);
  std::map<int32_t, int32_t> bag;
  if (const OVValue* stacks = Member(user, "stackItemInventory"); stacks && stacks->AsDictionary())
    for (const auto& [key, stack] : *stacks->AsDictionary()) bag[whole(Member(&stack, "itemId"))] += whole(Member(&stack, "count"));
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/tutorial_replies.json");
  ASSERT_TRUE(text);
  const OVValue script = testing_support::ParseJson(*text);
  const OVValue* points = Member(Member(&script, "tutorial"), "savePoints");
  ASSERT_TRUE(points && points->AsDictionary() && !points->AsDictionary()->Empty());
  for (const auto& [key, point] : *points->AsDictionary()) {
    SCOPED_TRACE("save point " + key);
    const DBC_TutorialSavePoint* row = DBC_TutorialSavePoint::GetData(std::stoi(key), false);
    ASSERT_NE(row, nullptr);
    const int32_t rewardId = whole(Member(&point, "rewardId"));
    EXPECT_EQ(rewardId, row->TutorialRewardId()) << "the save point's row names its reward";
    const DBC_TutorialReward* reward = rewardId ? DBC_TutorialReward::GetData(rewardId, false) : nullptr;
    EXPECT_TRUE(rewardId == 0 || reward) << "reward " << rewardId << " is no row";
    const OVValue* reply = Member(&point, "reply");
    const OVValue* popUp = Member(reply, "popUp");
    const bool shown = popUp && popUp->AsBool() && *popUp->AsBool();
    // What the reply pays against the login.
    std::map<std::string, int32_t> money;
    if (const OVValue* paid = Member(reply, "money"))
      for (const char* member : {"gold", "heart", "cashFree"})
        money[member] = whole(Member(paid, member)) - whole(Member(wallet, member));
    std::map<int32_t, int32_t> items;
    if (const OVValue* stacks = Member(reply, "stackItemInventory"))
      for (const char* part : {"added", "updated"})
        if (const OVValue* listed = Member(stacks, part); listed && listed->AsDictionary())
          for (const auto& [id, stack] : *listed->AsDictionary()) {
            const int32_t itemId = whole(Member(&stack, "itemId"));
            items[itemId] += whole(Member(&stack, "count")) - bag[itemId];
          }
    const bool pays = !items.empty() || std::any_of(money.begin(), money.end(), [](const auto& m) { return m.second != 0; });
    EXPECT_EQ(pays, shown) << "a reward is paid exactly where its window shows it";
    if (!reward) {
      EXPECT_FALSE(pays) << "a save point without a reward pays nothing";
      continue;
    }
    EXPECT_EQ(shown, reward->IsPopup()) << "the popup as the reward's row has it";
    EXPECT_EQ(money["gold"], reward->Reward_Gold());
    EXPECT_EQ(money["heart"], reward->Reward_Heart());
    EXPECT_EQ(money["cashFree"], reward->Reward_Cash());
    std::map<int32_t, int32_t> listed;
    for (size_t i = 0; i < reward->Reward_ItemsArray.size(); ++i)
      listed[reward->Reward_ItemsArray[i]] += i < reward->Reward_Item_AmountArray.size() ? reward->Reward_Item_AmountArray[i] : 0;
    EXPECT_EQ(items, listed);
  }
}

// The sample server's records keep each sample farm as its row has it: its growth time and crop,
// and the kind, item and sowing item by which a harvest leaves a plot growing again, one life
// less or empty, as the client shows it.
TEST_F(WorldTables, TheServersRecordsKeepEverySampleFarmAsItsRowHasIt) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/player_records.json");
  ASSERT_TRUE(text);
  const OVValue records = testing_support::ParseJson(*text);
  const OVValue* farms = Member(Member(&records, "records"), "farms");
  ASSERT_TRUE(farms && farms->AsDictionary());
  auto number = [](const OVValue* kept, const char* key, int32_t fallback) {
    const OVValue* value = Member(kept, key);
    return value ? value->AsWholeInt32().value_or(-1) : fallback;
  };
  const auto* rows = DBC_FarmData::GetAll();
  ASSERT_TRUE(rows && !rows->empty());
  for (const auto& row : *rows) {
    SCOPED_TRACE("farm " + std::to_string(row->FarmId()));
    // A mine's queued farms are the reply script's (homelife_replies.json), not the records'.
    if (row->FarmType == Type_FarmType::RESERVETYPE || row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE) continue;
    const OVValue* kept = Member(farms, std::to_string(row->FarmId()).c_str());
    ASSERT_TRUE(kept) << "not in the records";
    EXPECT_EQ(number(kept, "growthSeconds", -1), row->GrowthTime());
    EXPECT_EQ(number(kept, "farmType", 2), static_cast<int32_t>(row->FarmType));
    EXPECT_EQ(number(kept, "itemId", 0), row->ItemId());
    EXPECT_EQ(number(kept, "useItemId", 0), row->FarmType == Type_FarmType::USEITEMTYPE ? row->UseItemId() : 0);
    const OVValue* crop = Member(kept, "crop");
    ASSERT_TRUE(crop && crop->AsDictionary());
    EXPECT_EQ(static_cast<size_t>(crop->AsDictionary()->Count()), row->GetItemIdArray.size());
    for (size_t i = 0; i < row->GetItemIdArray.size() && i < row->GetItemValueArray.size(); ++i)
      EXPECT_EQ(number(crop, std::to_string(row->GetItemIdArray[i]).c_str(), 0), row->GetItemValueArray[i])
          << "item " << row->GetItemIdArray[i];
  }
  DBC_ItemData::Clear();
}

// A tap on a plot of the sample home does something: a plot grows a crop of its own item (a
// consume plot with a life left to harvest), or it is of a kind whose empty plot offers its
// seeds or its item. An empty plot of another kind would answer no tap at all.
TEST_F(WorldTables, EveryProductionPlotOfTheSampleHomesIsOneThePlayerCanActOn) {
  ASSERT_TRUE(
      QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (const char* file : {"login_chain.json", "new_player.json"}) {
    SCOPED_TRACE(file);
    const std::vector<OVValue> answers = SampleLoginAnswers(file);
    ASSERT_FALSE(answers.empty());
    int plots = 0, growing = 0;
    for (const OVValue& answer : answers) {
      const OVValue* fieldData = Member(Member(&answer, "data"), "userFieldData");
      if (!fieldData) continue;
      for (const OVValue& object : *Member(fieldData, "dovrelFieldObjects")->AsList()) {
        const int32_t id = Member(&object, "id")->AsWholeInt32().value_or(0);
        const DBC_ItemData* item = DBC_ItemData::GetData(*Member(&object, "itemId")->AsWholeInt32(), false);
        ASSERT_NE(item, nullptr) << "object " << id;
        if (item->ItemType != Ref_ItemType::PLACEITEM || item->PlaceType != Type_ItemPlaceType::PRODUCETYPE) continue;
        ++plots;
        const OVValue* farmId = Member(&object, "farmingDataId");
        const int32_t farm = farmId ? farmId->AsWholeInt32().value_or(0) : 0;
        if (farm > 0) {
          ++growing;
          const DBC_FarmData* row = DBC_FarmData::GetData(farm, false);
          ASSERT_NE(row, nullptr) << "object " << id;
          EXPECT_EQ(row->ItemId(), item->ItemId()) << "object " << id << " grows another item's crop";
          const OVValue* lives = Member(&object, "remainedCount");
          if (item->FarmType == Type_FarmType::CONSUMETYPE) {
            EXPECT_GE(lives ? lives->AsWholeInt32().value_or(0) : 0, 1) << "object " << id << " has no life left";
          }
          continue;
        }
        const bool offersAList = item->FarmType == Type_FarmType::ONETOMULTITYPE ||
                                 item->FarmType == Type_FarmType::USEITEMTYPE ||
                                 item->FarmType == Type_FarmType::RESERVETYPE ||
                                 item->FarmType == Type_FarmType::RESERVEUSEITEMTYPE;
        EXPECT_TRUE(offersAList) << "object " << id << " is empty and its kind offers nothing to sow";
      }
    }
    EXPECT_GT(plots, growing) << "the home keeps empty plots to sow";
    EXPECT_GT(growing, 0);
  }
  DBC_ItemData::Clear();
}

}  // namespace
}  // namespace world_test
