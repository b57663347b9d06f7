// The crafting, upgrade, post-box and quest reporters: which events a crafting at a work table
// or from a recipe records and under which names, an upgrade by the old item's kind, each kind
// of received mail (attendance mails only with a whole day count), and a finished quest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "gamedata/pets_shops/mail_box_enums.h"
#include "network/messages/field_messages.h"
#include "network/messages/quest_messages.h"

namespace {

using Quenmar::GameData::Ref_MailBox;

// Adds its own items, one interface string and one quest to the commerce fixture's rows. The tests
// call a reporter on the play manager directly, then turn the recorded events into short strings,
// so a case can compare kind, names and order in one go.
class CraftingMailReportsTest : public CommerceRequestsTest {
 protected:
  // 70 a work bench, 71 a pie recipe, 72 a pie, 73 a ticket, 74 the chair's finer grade.
  std::string ExtraRows() override {
    // The rows give each name the same text in all three languages, so the expected names hold
    // whichever column is read. The pie, recipe and ticket share ItemType 1 and differ in
    // UseAloneType (0, 5 and 3), which is how a recipe can be told from a plain consumable.
    return R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, ItemType, UseAloneType, Grade, DecoPoint) VALUES
  (70, 'Bench', 'Bench', 'Bench', 2, 0, 0, 0), (71, 'Pie recipe', 'Pie recipe', 'Pie recipe', 1, 5, 0, 0),
  (72, 'Pie', 'Pie', 'Pie', 1, 0, 0, 0), (73, 'Ticket', 'Ticket', 'Ticket', 1, 3, 0, 0),
  (74, 'Fine chair', 'Fine chair', 'Fine chair', 3, 0, 2, 5);
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (2001, 'Bag', 'Bag', 'Bag');
INSERT INTO QuestInfoTable (QuestId, QuestTitle_Kor, QuestTitle_Eng, QuestTitle_Jpn, QuestType) VALUES
  (5, 'Wool run', 'Wool run', 'Wool run', 3);
)";
  }
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    zozaz_ = ZozazPlayManager::Instance();
    ASSERT_TRUE(zozaz_);
    // Comes after the base set-up, so events recorded on the way here don't count towards a test.
    rt::sdk::PlayerAnalytics::Reset();
  }
  // Each event as "Kind|value of key1|value of key2".
  static std::vector<std::string> Seen(const char* key1, const char* key2) {
    // A key the event lacks becomes "-", which keeps it apart from a key that is present but
    // empty.
    std::vector<std::string> seen;
    for (const auto& event : Events()) {
      const std::string* a = event.Find(key1);
      const std::string* b = event.Find(key2);
      seen.push_back(event.Kind + "|" + (a ? *a : "-") + "|" + (b ? *b : "-"));
    }
    return seen;
  }
  // Two of the made item are crafted from two materials that report differently: item 1 ends up as
  // UseMaterial and item 21 as DismissCosmetic. The material map holds nothing until emplace, so
  // that call must come before the entries are added.
  static ZozazPlayManager::TPCraftInfo Craft(int32_t made, int32_t object) {
    ZozazPlayManager::TPCraftInfo info;
    info.itemId = made;
    info.itemCount = 2;
    info.craftObjItemId = object;
    info.materialItemID_CountDic.emplace();
    info.materialItemID_CountDic->try_emplace(1, 3);   // wool: used
    info.materialItemID_CountDic->try_emplace(21, 1);  // a chair: dismissed
    return info;
  }
  ZozazPlayManager* zozaz_ = nullptr;
};

TEST_F(CraftingMailReportsTest, ACraftingNamesItsTableOrTheInventoryForARecipe) {
  UserMoney spent;
  // A negative change is money spent, and this is what yields the UseCurrency event at the head of
  // both lists.
  spent.gold = -40;
  struct Case {
    const char* name;
    int32_t object;
    std::vector<std::string> events;  // kind | category | slug
  };
  // With object 70 the category is the bench's own name. With object 71 it is the interface string
  // "Bag", and the gained pie's slug is the recipe's name, while the money and wool used still
  // point to "Pie".
  const std::vector<Case> cases = {
      {"at a work bench", 70,
       {"UseCurrency|Bench|Pie", "UseMaterial|Bench|Pie", "DismissCosmetic|-|-", "GetConsumable|Bench|Pie"}},
      {"from a recipe", 71,
       {"UseCurrency|Bag|Pie", "UseMaterial|Bag|Pie", "DismissCosmetic|-|-", "GetConsumable|Bag|Pie recipe"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::sdk::PlayerAnalytics::Reset();
    const ZozazPlayManager::TPCraftInfo info = Craft(72, c.object);
    zozaz_->TPStashWork_Crafting(&info, &spent);
    std::vector<std::string> seen;
    for (const auto& event : Events()) {
      // Things spent carry where_to keys and things gained carry from keys, so the key present
      // picks the pair to read. A DismissCosmetic event has neither and comes out as "-|-".
      const bool used = event.Find("where_to_category_slug") != nullptr;
      const std::string* category = event.Find(used ? "where_to_category_slug" : "from_category_slug");
      const std::string* slug = event.Find(used ? "where_to_slug" : "from_slug");
      seen.push_back(event.Kind + "|" + (category ? *category : "-") + "|" + (slug ? *slug : "-"));
    }
    // Comparing whole vectors also fixes the order: money, materials, then the made item.
    EXPECT_EQ(seen, c.events);
  }
  // Without the money change, or the made item's row, nothing at all.
  rt::sdk::PlayerAnalytics::Reset();
  // Each call lacks just one thing. Item 99 has no row but comes with the money change; item 72
  // has its row but comes with null.
  const ZozazPlayManager::TPCraftInfo unknown = Craft(99, 70);
  zozaz_->TPStashWork_Crafting(&unknown, &spent);
  const ZozazPlayManager::TPCraftInfo known = Craft(72, 70);
  zozaz_->TPStashWork_Crafting(&known, nullptr);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CraftingMailReportsTest, AnUpgradeIsReportedByTheOldItemsKindAndATokenNotAtAll) {
  zozaz_->TPStashWork_UpgradeComplete(21, 74);
  const std::vector<std::string> levels = Seen("item_level_from", "item_level_to");
  // Stops the test before levels[0] would read an empty vector.
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels[0], "LevelUpCosmetic|1|2");
  const std::vector<std::string> equips = Seen("item_slug", "equip_status");
  // The two equip events are searched for rather than indexed, so their place among the upgrade's
  // events is left open.
  EXPECT_NE(std::find(equips.begin(), equips.end(), "EquipCosmetic|Chair|Unequip"), equips.end());
  EXPECT_NE(std::find(equips.begin(), equips.end(), "EquipCosmetic|Fine chair|Equip"), equips.end());

  // Without this the chair upgrade's events would still be there and the emptiness check below
  // would fail.
  rt::sdk::PlayerAnalytics::Reset();
  // The new item is 74 again, so only the old item's kind can account for the silence.
  zozaz_->TPStashWork_UpgradeComplete(73, 74);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CraftingMailReportsTest, EachMailKindReportsUnderItsOwnNames) {
  struct Case {
    const char* name;
    Ref_MailBox sendType;
    const char* day;
    int32_t item;
    std::vector<std::string> events;  // kind | category | slug
  };
  // The attendance kinds build their slug from the day text: "3" becomes "3일차" on both the bonus
  // and the item event. "2.5" records neither event, not just no bonus. Guild attendance needs no
  // day and repeats its category as the slug. Item 61 reports as currency where item 1 reports as
  // material.
  const std::vector<Case> cases = {
      {"request reward", Ref_MailBox::Mailbox_Request, "", 1, {"GetMaterial|의뢰 등록|Wool"}},
      {"daily attendance", Ref_MailBox::Mailbox_DailyReward, "3", 1, {"GetBonus|일일 출석|3일차", "GetMaterial|일일 출석|3일차"}},
      {"monthly attendance in gold", Ref_MailBox::Mailbox_MonthlyReward, "12", 61,
       {"GetBonus|월간 출석|12일차", "GetCurrency|월간 출석|12일차"}},
      {"a day count that is not whole", Ref_MailBox::Mailbox_RetentionReward, "2.5", 1, {}},
      {"guild attendance", Ref_MailBox::Mailbox_AttendanceReward, "", 1, {"GetMaterial|협회 출석|협회 출석"}},
      {"another kind", Ref_MailBox::Mailbox_IapItem, "1", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::sdk::PlayerAnalytics::Reset();
    zozaz_->TPStashMail_Received(c.sendType, c.day, c.item, 2);
    std::vector<std::string> seen;
    for (const auto& event : Events()) {
      // A GetBonus event keeps its names under bonus keys, and the item or currency event beside
      // it under from keys.
      const bool bonus = event.Kind == "GetBonus";
      const std::string* category = event.Find(bonus ? "bonus_category_slug" : "from_category_slug");
      const std::string* slug = event.Find(bonus ? "bonus_slug" : "from_slug");
      seen.push_back(event.Kind + "|" + (category ? *category : "-") + "|" + (slug ? *slug : "-"));
    }
    EXPECT_EQ(seen, c.events);
  }
}

TEST_F(CraftingMailReportsTest, AFinishedQuestIsClearedUnderItsKindAndItsTakenItemsDismissed) {
  FinishQuestRes res;
  res.finishedQuestId = 5;
  // The map of taken items is empty until emplace, so it must be created before an entry goes in.
  res.subratedUserStackItems.emplace();
  res.subratedUserStackItems->try_emplace(1, 4);
  zozaz_->TPStashQuest_CompleteQuest(res);
  std::vector<std::string> seen;
  for (const auto& event : Events()) {
    // The quest event is read by its names and the dismissed item by slug and quantity, so one
    // list can show both.
    const std::string* a = event.Find(event.Kind == "PlayQuest" ? "quest_slug" : "item_slug");
    const std::string* b = event.Find(event.Kind == "PlayQuest" ? "quest_category_slug" : "item_quantity");
    seen.push_back(event.Kind + "|" + (a ? *a : "-") + "|" + (b ? *b : "-"));
  }
  // Quest type 3 comes out as DAILYQUEST, and the entry (1, 4) as four Wool.
  EXPECT_EQ(seen, (std::vector<std::string>{"PlayQuest|Wool run|DAILYQUEST", "DismissMaterial|Wool|4"}));

  rt::sdk::PlayerAnalytics::Reset();
  // The taken items are still in the response, so this also shows that a missing quest row stops
  // their dismissal from being reported.
  res.finishedQuestId = 99;
  zozaz_->TPStashQuest_CompleteQuest(res);
  EXPECT_TRUE(Events().empty()) << "no quest row: nothing";
}

}  // namespace
