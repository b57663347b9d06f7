// The quest result from its template: rewards in their slots with the buff shown apart, the
// fly-out entries in reward order, the table's slots without a list, and the HUD counters the
// completion froze released however the window closes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "quest_currency_icons.h"
#include "quest_reward_slots.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "context/hud/cd_hud_display.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/shared_records.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/client_data.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/quest/qm_ui_window_quest_result.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_result.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "src/ui/slots/counted_bodies.h"

namespace framework_test {
namespace {

using Quenmar::GameData::DBC_CreateTableSql;
using Quenmar::GameData::DBC_NpcData;
using Quenmar::GameData::DBC_QuestInfoTable;
using Quenmar::GameData::Ref_RewardType;

// Opens the two quest result windows against a small seeded table image and checks what they make
// of a reward list. Given builds one reward record, the fixture seeds the tables, user and HUD,
// and Show and Finish open and close the quest result, stepping the harness until it settles.
// Expectations then read the quest contexts, the window's own widgets and fly-out entries, and the
// HUD's gold counter. Ids tie it together: NPC 7, zone 12 and items 41 and 46 in the lists match
// seeded rows, so changing one side breaks the other.
std::shared_ptr<GivenReward> Given(Ref_RewardType type, int32_t value, int32_t buff = 0, int32_t itemId = 0,
                                   int32_t count = 0) {
  auto g = std::make_shared<GivenReward>();
  g->reward = std::make_shared<Reward>();
  g->reward->rewardType = static_cast<int32_t>(type);
  g->reward->statusValue = value;
  g->reward->buffedValue = buff;
  g->reward->itemId = itemId;
  g->reward->itemCnt = count;
  // A friendship reward carries its amount twice, in statusValue and gfValue, and always names NPC
  // 7, the one NPC seeded by the fixture.
  if (type == Ref_RewardType::GOODFEELING) {
    g->reward->gfNpcId = 7;
    g->reward->gfValue = value;
  }
  // For a zone the value is the id itself: Given(ZONE, 12) sets zoneId to 12, which finds the
  // seeded "Lake shore" row.
  if (type == Ref_RewardType::ZONE) g->reward->zoneId = value;
  return g;
}

class QuestResultWindowTest : public FrameworkTest {
 protected:
  // Order matters here: the client data is made current before the HUD is built, because User()
  // reads the user through it.
  QuestResultWindowTest() {
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // Quest 5 gives 40 gold and two of item 41; extra group 3 gives 15 cash and two of item 41.
    // Tests that pass no list expect exactly these numbers. Items 42 to 44 have no row, though one
    // test gives them as rewards.
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_QuestInfoTable::TableInfo()), DBC_CreateTableSql(DBC_NpcData::TableInfo()),
         "INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, RewDesc_Jpn, RewType1, RewStatusValue1,"
         " RewType2, RewItemId2, RewItemCnt2) VALUES (5, 0, 7, 'The chair', 'Thanks{0}!', 2, 40, 5, 41, 2);",
         DBC_CreateTableSql(Quenmar::GameData::DBC_QuestRewardExtraTable::TableInfo()),
         DBC_CreateTableSql(Quenmar::GameData::DBC_ItemData::TableInfo()),
         DBC_CreateTableSql(Quenmar::GameData::DBC_ZoneList::TableInfo()),
         "INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcIcon) VALUES (7, 'Mina', 'icon_crown');"
         "INSERT INTO ZoneList (ZoneId, Name_Jpn, IconId) VALUES (12, 'Lake shore', 'icon_leaf');"
         "INSERT INTO QuestRewardExtraTable (RewExtraGroupId, RewType1, RewStatusValue1, RewType2, RewItemId2, RewItemCnt2)"
         " VALUES (3, 4, 15, 5, 41, 2);"
         "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack) VALUES (41, 0, 0, 99);"
         "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, MaxStack) VALUES"
         " (46, 2, 0, 'chair', 1, 99);"});
    // Built from the same user's data the fixture made current. Tests freeze counters through the
    // static SettingBegin and read the outcome from this instance.
    hud_ = CDHudDisplay::Make(User().Profile, User().LevelInfo, User().Inventory);
  }
  // The windows go first, while the client data is still current. hud_ is a member, so it is
  // destroyed only after this body has run.
  ~QuestResultWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  // Dereferences the current user without a check, so it may be used only while the fixture's
  // client data is current.
  CDUser& User() { return *ClientData::MyUser(); }
  // A null rewards pointer asks for the quest's table slots instead of a list. When the window
  // can't be made, the failure is recorded here and null comes back, so callers stop with
  // ASSERT_NE before using it.
  QmUIWindowQuestResult* Show(int32_t quest, const std::vector<std::shared_ptr<GivenReward>>* rewards) {
    QmUIWindowQuestResult* w = QmUIWindowQuestResult::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->SetQuestInfo(quest, rewards);
    RunBatches();
    h.Step(10);
    return w;
  }
  // Two ways out: true presses the window's own close control, false closes it through the general
  // window call. Expectations on the released counters belong after this, once the batches and
  // steps have run.
  void Finish(QmUIWindowQuestResult* w, bool closeControl) {
    if (closeControl) w->OnButton_Close();
    else QmUIWindow::CloseWindow(w);
    RunBatches();
    h.Step(30);
  }
  std::shared_ptr<CDHudDisplay> hud_;
};

// The list's order fixes the indices used below: 0 gold, 1 experience, 2 to 5 the four items, 6
// friendship, 7 zone.
TEST_F(QuestResultWindowTest, RewardsTakeTheirSlotsWithTheBuffShownApartAndFlyInOrder) {
  const std::vector<std::shared_ptr<GivenReward>> rewards = {
      Given(Ref_RewardType::GOLD, 100, 20), Given(Ref_RewardType::EXP, 30),
      Given(Ref_RewardType::ITEM, 0, 0, 41, 1), Given(Ref_RewardType::ITEM, 0, 0, 42, 2),
      Given(Ref_RewardType::ITEM, 0, 0, 43, 3), Given(Ref_RewardType::ITEM, 0, 0, 44, 4),
      Given(Ref_RewardType::GOODFEELING, 6), Given(Ref_RewardType::ZONE, 12)};
  QmUIWindowQuestResult* w = Show(5, &rewards);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Result));
  const CDQuestMain& main = *CDQuestMain::Get();
  EXPECT_EQ(main.QuestTitle().value_or(""), "The chair");
  // The seeded text is "Thanks{0}!"; the placeholder must leave nothing behind.
  EXPECT_EQ(main.RewDesc().value_or(""), "Thanks!");
  EXPECT_EQ(main.NpcName().value_or(""), "Mina");
  EXPECT_EQ(main.RewGold(), 100) << "the gold without its buff";
  EXPECT_EQ(main.RewBuffGold(), 20);
  EXPECT_TRUE(main.IsShowRewBuffGold());
  EXPECT_EQ(main.RewExp(), 30);
  EXPECT_FALSE(main.IsShowRewBuffExp()) << "no buff on the experience";
  EXPECT_EQ(main.RewBuffExp(), 0);
  EXPECT_EQ((std::vector<int32_t>{main.RewItemId1(), main.RewItemId2(), main.RewItemId3()}),
            (std::vector<int32_t>{41, 42, 43}))
      << "a fourth item has no slot";
  EXPECT_EQ(main.RewNpcId1(), 7);
  EXPECT_EQ(main.Field1(), 12);

  // Fatal on purpose, since the entries are indexed right after. All eight rewards get one,
  // including the fourth item that has no slot.
  ASSERT_EQ(w->RewardActionInfos.size(), rewards.size()) << "an entry for every reward";
  const RewardActionInfo& gold = w->RewardActionInfos[0];
  // The context keeps 100 and 20 apart, while the fly-out carries their sum, 100 + 20 = 120.
  EXPECT_EQ(gold.itemAmount, 120) << "the gold flies with its buff";
  EXPECT_EQ(gold.Obj_position.Get(), w->Sprite_Reward_Gold->GetGameObject());
  EXPECT_EQ(w->RewardActionInfos[2].Obj_position.Get(), w->obj_Reward_Item1->GetGameObject());
  EXPECT_EQ(w->RewardActionInfos[4].Obj_position.Get(), w->obj_Reward_Item3->GetGameObject());
  EXPECT_EQ(w->RewardActionInfos[5].Obj_position.Get(), nullptr) << "the fourth item flies from the window";
  EXPECT_EQ(w->RewardActionInfos[5].itemAmount, 4);

  // Freezes the gold counter by hand. The check that it isn't already at ForceUpdate proves that
  // closing the window is what puts it there.
  CDHudDisplay::SettingBegin(&*rewards[0]->reward);
  ASSERT_NE(hud_->Gold->Status(), eQmHudStatus::ForceUpdate);
  Finish(w, true);
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Result));
  EXPECT_EQ(hud_->Gold->Status(), eQmHudStatus::ForceUpdate);
}

// The friendship, zone and buff rewards are drawn from the context: the first slot of each kind
// with its value or name and icon, the others hidden, the buff beside the gold only while there is one.
TEST_F(QuestResultWindowTest, FriendshipZoneAndBuffRewardsShowWhereTheyAreGivenAndHideOtherwise) {
  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::GOLD, 100, 20),
                                                             Given(Ref_RewardType::EXP, 30),
                                                             Given(Ref_RewardType::GOODFEELING, 6),
                                                             Given(Ref_RewardType::ZONE, 12)};
  QmUIWindowQuestResult* w = Show(5, &rewards);
  ASSERT_NE(w, nullptr);
  // Fetched once and read again after the second Show, so the test relies on the window keeping
  // the same game object across a close and reopen.
  rt::GameObject* root = w->GetGameObject();
  // "+6" is the friendship amount; the other three come from the rows of NPC 7 and zone 12.
  ExpectFirstRewardSlotsOnly(root, {"+6", "icon_crown", "Lake shore", "icon_leaf"});
  rt::GameObject* goldBuff = root->FindChild("Bg/Rewards/Gold/Buff");
  rt::GameObject* expBuff = root->FindChild("Bg/Rewards/Exp/Buff");
  ASSERT_TRUE(goldBuff && expBuff) << "the gold and the experience have a buff label";
  ASSERT_NE(goldBuff->GetComponent<rt::ui::UILabel>(), nullptr);
  // Being drawn needs every parent active too, hence ActiveInHierarchy. The hidden label is
  // checked with ActiveSelf, so an inactive parent can't pass for the label being switched off.
  EXPECT_TRUE(goldBuff->ActiveInHierarchy());
  EXPECT_EQ(goldBuff->GetComponent<rt::ui::UILabel>()->text(), "+20");
  EXPECT_FALSE(expBuff->ActiveSelf()) << "no buff on the experience";
  Finish(w, true);

  // The next result without them: the slots and the buff go again.
  const std::vector<std::shared_ptr<GivenReward>> plain = {Given(Ref_RewardType::GOLD, 50)};
  w = Show(5, &plain);
  ASSERT_NE(w, nullptr);
  // These three were on show in the first result, so finding them off proves they were hidden
  // again rather than never shown.
  for (const char* path : {"Bg/Rewards/Npc1", "Bg/Rewards/Field1", "Bg/Rewards/Gold/Buff"})
    EXPECT_FALSE(root->FindChild(path)->ActiveSelf()) << path;
  Finish(w, true);
}

// A second result shown while the first one's NPC still stands: it comes in again, not gone.
TEST_F(QuestResultWindowTest, TheQuestsNpcComesInAgainOnEveryResult) {
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  // Installed before the first Show so that the NPC's spawn goes through the counter; the test
  // keeps its own reference to read the ids.
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::GOLD, 50)};
  // There is no Finish between the rounds: the second result arrives with the window still open.
  // Reusing the standing body would leave the count at 1 in round two.
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE(shown);
    QmUIWindowQuestResult* w = Show(5, &rewards);
    ASSERT_NE(w, nullptr);
    QmObjectHandler* npc = w->ObjectHandlerNpc.Get();
    ASSERT_NE(npc, nullptr) << "the window has an NPC view";
    // NPC 7 comes from the quest row's ReqNpcId, not from the reward list.
    EXPECT_EQ(npc->DisplayNpcID, 7);
    ASSERT_NE(npc->CharObj(), nullptr) << "Mina stands in the window";
    EXPECT_EQ(bodies->ids.size(), static_cast<size_t>(shown)) << "spawned anew for its animation";
  }
}

TEST_F(QuestResultWindowTest, ClosedAnyOtherWayTheFrozenCountersAreStillReleased) {
  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::GOLD, 50)};
  QmUIWindowQuestResult* w = Show(5, &rewards);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(CDQuestMain::Get()->IsShowRewBuffGold());
  EXPECT_EQ(CDQuestMain::Get()->RewBuffGold(), 0);
  // Freezes the gold as a completion would, so there is something for the plain close to release.
  CDHudDisplay::SettingBegin(&*rewards[0]->reward);
  Finish(w, false);
  EXPECT_FALSE(w->bRewardAction) << "no close control, no fly-outs";
  EXPECT_EQ(hud_->Gold->Status(), eQmHudStatus::ForceUpdate) << "never left frozen";
}

TEST_F(QuestResultWindowTest, WithoutAListTheQuestsTableSlotsAreShownAndAMissingRowStillShowsRewards) {
  QmUIWindowQuestResult* w = Show(5, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(CDQuestMain::Get()->RewGold(), 40);
  EXPECT_EQ(CDQuestMain::Get()->RewItemId1(), 41);
  EXPECT_EQ(CDQuestMain::Get()->RewItemCnt1(), 2);
  Finish(w, true);

  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::HEART, 3)};
  // Quest 99 has no row. The title must not linger from quest 5, shown just before, while the
  // heart reward still comes through from the list.
  w = Show(99, &rewards);
  EXPECT_EQ(CDQuestMain::Get()->QuestTitle().value_or(""), "") << "no row, no title";
  EXPECT_EQ(CDQuestMain::Get()->RewHeart(), 3);
  Finish(w, true);
}

// Unlike the quest result tests, nothing here calls SettingBegin: the window does the freezing
// itself when its rewards fly.
TEST_F(QuestResultWindowTest, AnExtraRewardShowsCurrenciesAndItemsAndFreezesEachCounterItFlies) {
  QmUIWindowQuestRetentionResult* w = QmUIWindowQuestRetentionResult::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::GOLD, 80, 5),
                                                             Given(Ref_RewardType::GOODFEELING, 4),
                                                             Given(Ref_RewardType::ITEM, 0, 0, 41, 3)};
  w->SetQuestRewardExtra(3, &rewards);
  RunBatches();
  h.Step(10);
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Retention_Result));
  const CDQuestRetentionMain& main = *CDQuestRetentionMain::Get();
  EXPECT_EQ(main.RewGold(), 80) << "no buff on an extra reward";
  EXPECT_EQ(main.RewItemId1(), 41);
  EXPECT_EQ(main.RewItemCnt1(), 3);
  // Three rewards go in and two entries come out. With friendship dropped, the item moves up to
  // index 1, and the gold flies as 80, not 85.
  ASSERT_EQ(w->RewardActionInfos.size(), 2u) << "friendship is no extra reward";
  EXPECT_EQ(w->RewardActionInfos[0].itemAmount, 80);
  EXPECT_EQ(w->RewardActionInfos[1].Obj_position.Get(), w->obj_Reward_Item1->GetGameObject());
  w->OnButton_Close();
  RunBatches();
  h.Step(30);
  EXPECT_EQ(hud_->Gold->Status(), eQmHudStatus::ForceUpdate) << "frozen for the fly-out, then released";

  // Without a list: the group's row.
  w->SetQuestRewardExtra(3, nullptr);
  // Read from group 3's row: its first reward is the 15 cash, its second two of item 41, replacing
  // the count of 3 from the list before.
  EXPECT_EQ(CDQuestRetentionMain::Get()->RewCash(), 15);
  EXPECT_EQ(CDQuestRetentionMain::Get()->RewItemId1(), 41);
  EXPECT_EQ(CDQuestRetentionMain::Get()->RewItemCnt1(), 2);
  QmUIWindow::CloseWindow(w);
  RunBatches();
  h.Step(30);
}

// Neither result window has a model view: a furniture reward (46) shows its icon as the apple
// (41) does.
TEST_F(QuestResultWindowTest, BothResultsShowTheIconOfEveryItemRewardAFurnitureTooAndOfEachCurrency) {
  const std::vector<std::shared_ptr<GivenReward>> rewards = {Given(Ref_RewardType::ITEM, 0, 0, 46, 1),
                                                             Given(Ref_RewardType::ITEM, 0, 0, 41, 2)};
  // Lets one loop check two unrelated window classes. show opens the window and leaves it settled,
  // or returns null; icons casts back to the concrete class, so it must only be given the window
  // its own show returned.
  struct Case {
    const char* name;
    std::function<QmUIWindow*()> show;
    std::function<std::vector<rt::Ref<QmUIBaseItemSlotInfo>>(QmUIWindow*)> icons;
  };
  const Case cases[] = {
      {"quest result", [&]() -> QmUIWindow* { return Show(5, &rewards); },
       [](QmUIWindow* w) { return static_cast<QmUIWindowQuestResult*>(w)->RewardItemIcon; }},
      {"extra reward result",
       [&]() -> QmUIWindow* {
         // Repeats the settling steps of Show, which opens only the quest result window.
         QmUIWindowQuestRetentionResult* w = QmUIWindowQuestRetentionResult::Get();
         if (!w) return nullptr;
         w->SetQuestRewardExtra(3, &rewards);
         RunBatches();
         h.Step(10);
         return w;
       },
       [](QmUIWindow* w) { return static_cast<QmUIWindowQuestRetentionResult*>(w)->RewardItemIcon; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmUIWindow* w = c.show();
    ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
    const auto icons = c.icons(w);
    // Guards the indexing below; a window may have more slots than the two rewards fill.
    ASSERT_GE(icons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      QmUIBaseItemSlotInfo* slot = icons[i].Get();
      // A failed ASSERT leaves the whole test, so the later window is then not checked; the traces
      // name the window and slot it stopped at.
      ASSERT_TRUE(slot);
      ASSERT_TRUE(slot->m_ItemIconSprite);
      EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the icon shows";
    }
    // The list holds items only, so the currency icons and amounts are checked without any
    // currency having been given.
    ExpectCurrencyIcons(w->GetGameObject());
    ExpectCurrencyAmountsInsideTheBox(w->GetGameObject());
    // Closed and stepped before the next case, so the second window opens with the first one gone.
    QmUIWindow::CloseWindow(w);
    RunBatches();
    h.Step(30);
  }
}

}  // namespace
}  // namespace framework_test
