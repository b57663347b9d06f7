// The quest window made by the window manager from the packed UI bundle and wired as the client
// wires it: the fill (three steps at most, rewards in their slots, the gender rule, the home
// list's neighbours), opening by id and through the cut scene, passes and their price, links
// through the gate, the grouped confirmation, the time limit on the server clock and the fixed
// completion sequence with its follow-up windows and the input let go on every path.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "quest_currency_icons.h"
#include "quest_reward_slots.h"
#include "../../../windows_pictures.h"
#include "../countdown_check.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "src/ui/slots/counted_bodies.h"
#include "context/level/cd_level_up_result.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "field_ai/qm_npc_neighbours.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_open_url_gate.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/quest/qm_ui_window_quest_cut_scene.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_result.h"
#include "ui/windows/quest/qm_ui_window_room_quest.h"

namespace framework_test {
namespace {

using Quest = QmUIWindowQuestMain;

// Quest 10 (main, NPC 7): steps 1001 level 5, 1002 hand over item 41 (44 for the boy) x 2, 1003
// a cash pass of 10 on a target of 3, 1004 a fourth step; rewards gold 30, then gold 50, then item
// 41 (44 for the boy) x 2. Quest 11 has no steps and opens zone 3 and gives NPC 8 friendship.
// Quests 12 and 13 are one group; 14 is new and has a cut scene; 15 has links; 17 gives furniture 45 and
// item 41.
const char* kTables = R"(
INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcIcon) VALUES (7, 'Mina', 'npc_mina'), (8, 'Odo', 'icon_crown');
INSERT INTO ZoneList (ZoneId, Name_Jpn, IconId) VALUES (3, 'North lake', 'icon_leaf');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack) VALUES (41, 0, 0, 99), (44, 0, 0, 99);
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, MaxStack) VALUES (45, 2, 0, 'chair', 1, 99);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, RewType1, RewItemId1, RewItemCnt1, RewType2,
  RewItemId2, RewItemCnt2) VALUES (17, 1, 8, 'Furnish', 5, 45, 1, 5, 41, 2);
INSERT INTO PriceType (Value, Name_Jpn, SmallIcon) VALUES (0, 'Gold', 'icon_gold_s'), (1, 'Gems', 'icon_cash_s');
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, QuestNpcScript_Jpn, QuestGroupId,
  RewType1, RewStatusValue1, RewType2, RewStatusValue2, RewType3, RewItemId3, RewItemId3_Male, IsGenderCheck3,
  RewItemCnt3) VALUES
  (10, 0, 7, 'Chairs', 'Bring me chairs{0}!', 0, 2, 30, 2, 50, 5, 41, 44, 1, 2),
  (12, 1, 7, 'Red path', '', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (13, 1, 7, 'Blue path', '', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (14, 1, 8, 'Story', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (15, 1, 8, 'Links', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (16, 1, 8, 'Timed', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
UPDATE QuestInfoTable SET LimitTimeEnd = '2030-01-01 00:00:00' WHERE QuestId = 16;
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, RewType1, RewZoneId1, RewType2, RewGfNpcId2,
  RewGfValue2) VALUES (11, 1, 8, 'Lake', 7, 3, 6, 8, 4);
INSERT INTO StepType (StepType, ShortcutType, StepTypeIconType, StepTypeIcon, StepValue1Type) VALUES
  (12, 0, 2, 'icon_leaf', 0), (58, 0, 0, '', 0), (5, 0, 0, '', 0), (31, 0, 0, 'icon_link', 0), (19, 8, 0, '', 0);
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, Value7, IsGenderCheck, StepDesc_Jpn,
  StepDescMale_Jpn, IsPass, PassPriceType, PassPriceValue, PassValueFixed) VALUES
  (1001, 10, 12, 0, 5, 0, '', 0, 'Reach level 5', 'Reach level 5', 0, 0, 0, 0),
  (1002, 10, 58, 41, 2, 44, '', 1, 'Bring two', 'Bring two, sir', 1, 0, 100, 1),
  (1003, 10, 5, 41, 3, 0, '', 0, 'Keep three', 'Keep three', 1, 1, 10, 0),
  (1004, 10, 5, 41, 1, 0, '', 0, 'Fourth', 'Fourth', 0, 0, 0, 0),
  (1501, 15, 31, 0, 1, 0, 'https://help.example.org/quest', 0, 'Read', 'Read', 0, 0, 0, 0),
  (1502, 15, 31, 0, 1, 0, 'http://help.example.org/quest', 0, 'Old', 'Old', 0, 0, 0, 0),
  (1503, 15, 19, 0, 1, 0, 'httpx://help.example.org/quest', 0, 'Odd', 'Odd', 0, 0, 0, 0);
INSERT INTO QuestCutSceneTable (CutSceneId, QuestId, CutSceneBg, NpcId, NpcPos, NpcAction, NpcAnim, MyAvataAnim,
  NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, IsTestData) VALUES (1401, 14, '', '8', '1', '1', 'talk01', NULL, 'k',
  'e', 'Once upon a time', 0);
INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,
  TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES
  (7007, 3, 0, 0, 'k', 'e', 'Not enough gems', '', '', ''),
  (7010, 3, 0, 0, 'k', 'e', 'Pay {0} {1}?', '', '', ''),
  (7186, 1, 0, 0, 'k', 'e', 'Back to the start', '', '', ''),
  (7269, 3, 0, 0, 'k', 'e', 'This closes: {0}', '', '', '');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES (1068, 'k', 'e', 'Expired', 0);
)";

// One reward as the server reports it given. The zone matters only for a ZONE reward; for a
// currency it stays 0 and the value carries the amount.
std::shared_ptr<GivenReward> Given(Quenmar::GameData::Ref_RewardType type, int32_t value, int32_t zone = 0) {
  auto g = std::make_shared<GivenReward>();
  g->reward = std::make_shared<Reward>();
  g->reward->rewardType = static_cast<int32_t>(type);
  g->reward->statusValue = value;
  g->reward->zoneId = zone;
  return g;
}

// The fixture plays the server's part. Hold() puts a quest in the player's hands, Open() fills the
// window with it, and the request queue and message boxes show what the window did in answer. No
// request is answered by itself: a test that needs a reply builds it and passes it in.
class QuestMainWindowTest : public FrameworkTest {
 protected:
  QuestMainWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The network kind is a global, set here for the quest requests and put back to None in the
    // destructor so that it does not reach other tests.
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmWireWindowsQuest();
    // The statements run in order, so every table is created before kTables inserts into it.
    std::vector<std::string> sql;
    for (const auto* info :
         {&DBC_MessageBox::TableInfo(), &DBC_GameString::TableInfo(), &DBC_NpcData::TableInfo(),
          &DBC_ZoneList::TableInfo(), &DBC_ItemData::TableInfo(), &DBC_PriceType::TableInfo(),
          &DBC_QuestInfoTable::TableInfo(), &DBC_StepType::TableInfo(), &DBC_QuestStepTable::TableInfo(),
          &DBC_QuestCutSceneTable::TableInfo()})
      sql.push_back(DBC_CreateTableSql(*info));
    sql.emplace_back(kTables);
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    // Only this one host may be opened. Step 1501 points at it over https, so a refusal of 1502 or
    // 1503 comes from the scheme and not from the host.
    QmOpenUrlGate::SetAllowedHosts({"help.example.org"});
    // Reconnecting is replaced by a counter, so a test can tell that it was asked for without
    // leaving the current session.
    QuestReconnectSeam().Install(QmQuestReconnect([this] { ++reconnects_; }));
  }
  ~QuestMainWindowTest() override {
    // Windows and message boxes go before the client data, because they show the player's quests
    // and must not outlive them.
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }
  CDUser& User() { return *ClientData::MyUser(); }
  CDQuestMain& Main() { return *CDQuestMain::Get(); }

  // The player holds the quest with its steps {stepId, state (1 done), progress}.
  std::shared_ptr<CDQuestInfo> Hold(int32_t questId, std::vector<std::array<int64_t, 3>> steps, bool isNew = false) {
    UserQuest q;
    q.questId = questId;
    // A readState of 0 marks the quest as new. That is what sends quest 14 through its cut scene
    // and makes the window queue a read request.
    q.readState = isNew ? 0 : 1;
    // The step list is always present, even when it is empty: a quest without steps is held with
    // an empty list, not with a missing one.
    q.userQuestSteps.emplace();
    // The triples are 64-bit because the progress value is; the id and the state are narrowed to
    // the record's 32-bit fields.
    for (auto [id, state, val] : steps) {
      auto s = std::make_shared<UserQuestStep>();
      s->questId = questId;
      s->stepId = static_cast<int32_t>(id);
      s->state = static_cast<int32_t>(state);
      s->val = val;
      q.userQuestSteps->push_back(s);
    }
    User().Quest->SetQuestInfo(&q);
    // Returns the held quest itself, not the record it was made from, so a test can set its
    // deadline or completable flag before the window reads it.
    return User().Quest->GetQuestInfo(questId);
  }
  // Opens by id and keeps the outcome in last_. A null return means that the window could not be
  // made. A quest that is not held still returns the window, with last_ at None, so tests of a
  // refusal look at last_ and not at the pointer.
  Quest* Open(int32_t questId) {
    Quest* w = Quest::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    last_ = w->SetQuestInfo(questId);
    RunBatches();
    h.Step(20);
    return w;
  }
  // Looks for a request by name among those waiting. With no task object or no request group,
  // nothing can be queued and the answer is false.
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
  // Opening a quest can queue requests of its own. Tests empty the queue after opening, so that a
  // later Queued() speaks only of the tap under test.
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // The texts of all open boxes, oldest first. Comparing the whole list also proves that no
  // further box is open.
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : Common()->GetMsgBox()) texts.push_back(box->MessageText());
    return texts;
  }
  // Says yes to the newest box and lets it close: after the 30 frames it is gone from BoxTexts().
  // The assertion leaves only this helper, not the test that called it.
  void AnswerLastBox() {
    auto boxes = Common()->GetMsgBox();
    ASSERT_FALSE(boxes.empty());
    boxes.back()->OnButtonOk();
    h.Step(30);
  }
  // Raises the input lock as a sent request would and wraps it in a shared hold. The hold is
  // passed on with the reply, and Locked() then tells whether the window has let go of it.
  static QmQuestHold Hold() {
    return std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  }
  static bool Locked() { return QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }

  Quest::eSetQuestInfoResult last_ = Quest::eSetQuestInfoResult::None;
  int reconnects_ = 0;
};

TEST_F(QuestMainWindowTest, TheFillShowsThreeStepsTheLaterCurrencyAndTheHomeListsNeighbours) {
  // Both rounds use the same player and process, so the second also shows that the boy's texts and
  // items replace the girl's.
  for (bool boy : {false, true}) {
    SCOPED_TRACE(boy ? "the boy" : "the girl");
    User().Char->SetChar_ID(boy ? 200 : 100);
    // Level 3 against the 5 that step 1001 asks for. The step was held with a progress of 0, so
    // the 3 expected below can only come from the player's level.
    User().LevelInfo->SetUserLevel(3);
    Hold(10, {{1001, 0, 0}, {1002, 0, 0}, {1003, 0, 1}, {1004, 0, 0}});
    Hold(11, {});
    Quest* w = Open(10);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(last_, Quest::eSetQuestInfoResult::QuestMode);
    EXPECT_TRUE(QmUtil::IsExistModeNow({eQmUIMode::Quest}));
    EXPECT_TRUE(Shown(eQmWindowType::Quest_main));
    EXPECT_EQ(Main().QuestTitle().value_or(""), "Chairs");
    EXPECT_EQ(Main().NpcName().value_or(""), "Mina");
    EXPECT_EQ(Main().QuestScript().value_or(""), "Bring me chairs!") << "the formatter's own tags only";
    EXPECT_TRUE(Main().IsTypeMain());
    // The slots pay 30 and then 50 gold. The window shows 50, not the sum of 80.
    EXPECT_EQ(Main().RewGold(), 50) << "the later slot of one currency wins";
    EXPECT_EQ(Main().RewItemId1(), boy ? 44 : 41);
    EXPECT_EQ(Main().RewItemCnt1(), 2);

    EXPECT_TRUE(Main().Step1.IsVisible());
    EXPECT_EQ(Main().Step1.ProgressValue(), 3) << "a level step counts the player's level";
    EXPECT_EQ(Main().Step1.ComplateValue(), 5);
    EXPECT_EQ(Main().Step1.IconName().value_or(""), "icon_leaf") << "the step kind's own icon";
    EXPECT_EQ(Main().Step2.Desc().value_or(""), boy ? "Bring two, sir" : "Bring two");
    // The arrays count from 0 while the steps count from 1, so index 1 belongs to Step2, the
    // hand-over. Index 0 is the level step, which takes nothing.
    EXPECT_EQ(w->MinusItemID[1], boy ? 44 : 41) << "the item the quest takes";
    EXPECT_EQ(w->MinusItemCount[1], 2);
    EXPECT_EQ(w->MinusItemID[0], 0);
    EXPECT_TRUE(Main().Step3.IsPass());
    // The cash pass costs 10 for a target of 3, and 1 is already done. The 2 that remain cost 10 x
    // 2 / 3 = 6.67, rounded up to 7.
    EXPECT_EQ(Main().Step3.PassPriceValue(), 7) << "ceil(10 x 2 / 3)";
    EXPECT_EQ(w->CurrentQuestRequireCount(41), 0) << "no shortcut used yet";

    // Four steps: the fourth has no row on screen; no steps at all: none shown.
    w->SetQuestInfo(User().Quest->GetQuestInfo(11));
    // The window is filled again without being closed, so anything of quest 10 that the fill does
    // not clear would still be here.
    EXPECT_FALSE(Main().Step1.IsVisible());
    EXPECT_FALSE(Main().Step3.IsVisible());
    EXPECT_EQ(Main().RewGold(), 0) << "the fill starts from empty rewards";
    EXPECT_EQ(Main().Field1(), 3);
    EXPECT_EQ(Main().FieldName1().value_or(""), "North lake");
    EXPECT_EQ(Main().RewNpcId1(), 8);
    EXPECT_EQ(Main().RewNpcIcon1().value_or(""), "icon_crown");
    EXPECT_EQ(Main().PrevQuestID(), 0) << "the home list was never opened";
    EXPECT_EQ(Main().NextQuestID(), 0);

    // The home list's order gives the neighbours.
    QmUIWindowRoomQuest* list = QmUIWindowRoomQuest::Get();
    ASSERT_NE(list, nullptr);
    // The list is ordered by hand, quest 11 before quest 10, and does not need to be shown for the
    // window to read its neighbours.
    list->QuestInfoList = {User().Quest->GetQuestInfo(11), User().Quest->GetQuestInfo(10)};
    w->OnClickPrevQuest();  // 0: nothing
    // The neighbours are worked out during a fill. The window was filled before the list had an
    // order, so it has to be filled once more to know them.
    w->SetQuestInfo(User().Quest->GetQuestInfo(10));
    EXPECT_EQ(Main().PrevQuestID(), 11);
    EXPECT_EQ(Main().NextQuestID(), 0);
    w->OnClickPrevQuest();
    RunBatches();
    h.Step(20);
    // Going back from 10 lands on 11, and from there 10 is the next one, so the two ends of the
    // list agree.
    EXPECT_EQ(w->mQuestID, 11);
    EXPECT_EQ(Main().NextQuestID(), 10);
    EXPECT_TRUE(Shown(eQmWindowType::Quest_main));

    w->OnClickExit();
    RunBatches();
    h.Step(20);
    EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Quest}));
    EXPECT_EQ(w->mQuestID, 0);
    // Emptied for the second round, which again expects no neighbours before the list gets its
    // order.
    list->QuestInfoList.clear();
    User().Quest->RemoveQuest(10);
    User().Quest->RemoveQuest(11);
  }
}

// Next and Prev fill the window again while the last quest's NPC still stands in it.
TEST_F(QuestMainWindowTest, TheNextQuestsNpcTakesTheViewOfTheLastOnesNpc) {
  // The recorder notes the id and kind of each body asked for, so the last entry tells who was
  // made most recently.
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  Hold(10, {{1001, 0, 0}});
  Hold(17, {});
  Quest* w = Open(10);
  ASSERT_NE(w, nullptr);
  QmObjectHandler* npc = w->ObjectHandler.Get();
  ASSERT_NE(npc, nullptr) << "the window has an NPC view";
  ASSERT_NE(npc->CharObj(), nullptr) << "Mina stands in the window";
  // Quest 10 belongs to NPC 7, so the newest body must be that NPC's.
  EXPECT_EQ(bodies->ids.back(), 7);

  QmUIWindowRoomQuest* list = QmUIWindowRoomQuest::Get();
  ASSERT_NE(list, nullptr);
  list->QuestInfoList = {User().Quest->GetQuestInfo(10), User().Quest->GetQuestInfo(17)};
  // Filled again so that the window picks up the list just set; without it the next quest would
  // still be 0 and the tap would do nothing.
  w->SetQuestInfo(User().Quest->GetQuestInfo(10));
  ASSERT_EQ(Main().NextQuestID(), 17);
  w->OnClickNextQuest();
  RunBatches();
  h.Step(20);
  EXPECT_EQ(w->mQuestID, 17);
  // Quest 17 belongs to NPC 8. The view's id, the body standing in it and the last body asked for
  // must all have moved on, since a view that kept its old body would pass a check of the id
  // alone.
  EXPECT_EQ(npc->DisplayNpcID, 8);
  ASSERT_NE(npc->CharObj(), nullptr) << "Odo stands in the window";
  EXPECT_EQ(bodies->ids.back(), 8);
  EXPECT_EQ(bodies->kinds.back(), eQmCharKind::Npc);
  list->QuestInfoList.clear();
}

// The window has no model view: a furniture reward shows its icon as any other item does; the
// currencies and each step's pass price show their icons.
TEST_F(QuestMainWindowTest, TheRewardsShowTheIconOfEveryItemAFurnitureTooAndOfEachCurrency) {
  Hold(17, {});
  Quest* w = Open(17);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Main().RewItemId1(), 45);
  EXPECT_EQ(Main().RewItemId2(), 41);
  // The loop indexes two slots directly, so the test stops here if the template has fewer.
  ASSERT_GE(w->RewardItemIcon.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QmUIBaseItemSlotInfo* slot = w->RewardItemIcon[i].Get();
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->m_ItemIconSprite);
    EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the icon shows";
  }
  ExpectCurrencyIcons(w->GetGameObject());
  // A step's pass price reads as gems beside its icon, not as a bare number under the button.
  for (const char* step : {"Step1", "Step2", "Step3"}) {
    // Quest 17 has no steps, so these icons are checked without a priced step. The test of the
    // passes checks that the icon follows each step's own currency.
    const std::string path = std::string("Bg/Steps/") + step + "/Body/Btn_Pass/PriceIcon";
    rt::GameObject* node = w->GetGameObject()->FindChild(path);
    ASSERT_NE(node, nullptr) << path;
    auto* sprite = node->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->spriteName(), "icon_cash_s") << path;
    EXPECT_TRUE(sprite->isValid()) << path;
  }
  w->OnClickExit();
  RunBatches();
  h.Step(20);
  User().Quest->RemoveQuest(17);
}

// Quest 11's zone and friendship show in the first slot of each kind with name, value and icon.
TEST_F(QuestMainWindowTest, AZoneAndAFriendshipRewardShowTheirNameValueAndIconInTheirSlots) {
  Hold(11, {});
  Quest* w = Open(11);
  ASSERT_NE(w, nullptr);
  // The 4 is the friendship value of quest 11 and the crown is NPC 8's icon; the name and the leaf
  // are those of zone 3. The friendship sits in the table's second reward and still takes the
  // first slot of its kind.
  ExpectFirstRewardSlotsOnly(w->GetGameObject(), {"+4", "icon_crown", "North lake", "icon_leaf"});
  w->OnClickExit();
  RunBatches();
  h.Step(20);
  User().Quest->RemoveQuest(11);
}

TEST_F(QuestMainWindowTest, AnUnknownQuestOpensNothingAndANewOneWithACutSceneFillsWhenTheSceneHides) {
  // Quest 99 is neither held nor in the tables. The window object exists all the same, but no mode
  // is entered and no quest id is kept.
  Quest* w = Open(99);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(last_, Quest::eSetQuestInfoResult::None);
  EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Quest}));
  EXPECT_EQ(w->mQuestID, 0);

  // Held as new, because the cut scene plays for a quest that has not been read yet.
  Hold(14, {}, true);
  Open(14);
  EXPECT_EQ(last_, Quest::eSetQuestInfoResult::CutSceneMode);
  EXPECT_TRUE(Shown(eQmWindowType::Cut_Scene_main));
  EXPECT_NE(Main().QuestTitle().value_or(""), "Story") << "filled only when the scene hides";
  // While the scene plays the quest does not count as read. The request goes out with the fill,
  // after the scene is closed.
  EXPECT_FALSE(Queued("QmRequest._ReadQuestReq"));
  QmUIWindowQuestCutScene::Get()->CutSceneExit();
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(Shown(eQmWindowType::Cut_Scene_main));
  EXPECT_EQ(Main().QuestTitle().value_or(""), "Story");
  EXPECT_TRUE(Main().IsCutScene());
  EXPECT_TRUE(Queued("QmRequest._ReadQuestReq")) << "a new quest is read when it fills";
}

TEST_F(QuestMainWindowTest, APassInAnotherCurrencyGoesAtOnceACashPassAsksOrSaysItIsShort) {
  // Step 1002 can be passed for 100 gold. Step 1003 is priced in gems and, with 1 of 3 done, costs
  // 7.
  Hold(10, {{1001, 0, 0}, {1002, 0, 0}, {1003, 0, 1}});
  Quest* w = Open(10);
  ASSERT_NE(w, nullptr);
  ClearQueue();
  // Each step's pass price stands beside its own currency's icon.
  const auto passIcon = [&](int step) {
    // A missing node or sprite gives a text that is no icon's name, so the comparison fails with a
    // readable message instead of a crash.
    rt::GameObject* node =
        w->GetGameObject()->FindChild("Bg/Steps/Step" + std::to_string(step) + "/Body/Btn_Pass/PriceIcon");
    auto* sprite = node ? node->GetComponent<rt::ui::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string("(none)");
  };
  EXPECT_EQ(passIcon(2), "icon_gold_s") << "priced in gold";
  EXPECT_EQ(passIcon(3), "icon_cash_s") << "priced in gems";

  w->OnClickPassStep2();  // priced in gold: no question
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(Queued("QmRequest._CompleteQuestStepUsingMoneyReq"));
  // The step being paid for is remembered by its table id, not by its row in the window.
  EXPECT_EQ(w->PassStepId, 1002);
  ClearQueue();

  // Free and paid gems count together: 3 + 3 = 6 is one short of the price of 7, so the window
  // says so and sends nothing.
  User().Profile->SetCash_Free(3);
  User().Profile->SetCash_Pay(3);
  w->OnClickPassStep3();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Not enough gems"}));
  EXPECT_FALSE(Queued("QmRequest._CompleteQuestStepUsingMoneyReq"));
  AnswerLastBox();

  // Now 3 + 4 = 7, exactly the price, which is enough. The question fills {0} with the 7 and {1}
  // with the currency's name from PriceType.
  User().Profile->SetCash_Pay(4);
  w->OnClickPassStep3();
  ASSERT_EQ(BoxTexts(), (std::vector<std::string>{"Pay 7 Gems?"}));
  EXPECT_FALSE(Queued("QmRequest._CompleteQuestStepUsingMoneyReq")) << "only a yes sends it";
  AnswerLastBox();
  EXPECT_TRUE(Queued("QmRequest._CompleteQuestStepUsingMoneyReq"));
}

TEST_F(QuestMainWindowTest, LinksRunOnlyThroughTheGateAndAnOpenedLinkIsReported) {
  rt::Application::ClearOpenedURLs();
  // The shortcut index follows this order from 0: index 0 is step 1501, 1 is 1502 and 2 is 1503.
  Hold(15, {{1501, 0, 0}, {1502, 0, 0}, {1503, 0, 0}});
  Quest* w = Open(15);
  ASSERT_NE(w, nullptr);
  struct Case {
    int index;
    const char* what;
    size_t opens;
    bool reported;
  };
  // The refused links come first, and each round clears both records, so an opened link or a
  // report can only belong to its own case. A refused link must not be reported either, or the
  // quest would move on without the page having been opened.
  for (const Case& c : {Case{1, "plain http is refused", 0, false}, Case{2, "httpx: is no https link", 0, false},
                        Case{0, "https on an allowed host", 1, true}}) {
    SCOPED_TRACE(c.what);
    ClearQueue();
    rt::Application::ClearOpenedURLs();
    w->OnClickShortCut(c.index);
    EXPECT_EQ(rt::Application::OpenedURLs().size(), c.opens);
    EXPECT_EQ(Queued("QmRequest._DoQuest"), c.reported);
  }
  rt::Application::ClearOpenedURLs();
}

TEST_F(QuestMainWindowTest, AGroupedQuestNamesTheOthersFirstAndAYesSendsTheFinish) {
  // Only quest 12 is held. The other title in the question, quest 13's, comes from the table
  // through their common group 4.
  Hold(12, {});
  Quest* w = Open(12);
  ASSERT_NE(w, nullptr);
  ClearQueue();
  w->OnClickQuestComplete();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"This closes: Blue path"}));
  // The question alone must send nothing, because finishing one quest of the group closes the
  // rest; the request goes out only after the answer.
  EXPECT_FALSE(Queued("QmRequest._CompleteFinishQuestReq"));
  AnswerLastBox();
  EXPECT_TRUE(Queued("QmRequest._CompleteFinishQuestReq"));
}

TEST_F(QuestMainWindowTest, TheLimitRunsOnTheServerClockAndAnUncompletableQuestLeavesAfterIt) {
  // The wall clock stands still unless the test moves it, while the harness's frames go on
  // running. The deadline is therefore passed by Advance() and not by stepping.
  auto manual = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  rt::ScopedClock clock{manual};
  // Both rounds run the same deadline. Only the completable flag differs, so it alone decides
  // whether the window stays.
  for (bool completable : {false, true}) {
    SCOPED_TRACE(completable ? "completable" : "not completable");
    std::shared_ptr<CDQuestInfo> quest = Hold(16, {{1004, completable ? 1 : 0, 0}});
    // The deadline is taken from the server's clock, half a second ahead. That is 0 whole seconds,
    // so the window shows the expired text although the limit has not passed yet.
    quest->endDateTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(500);
    quest->endLimitTime = 1;
    quest->IsEnableComplete = completable;
    Quest* w = Open(16);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Main().IsLimitTime());
    EXPECT_EQ(Main().RemainTime().value_or(""), "Expired") << "less than a second left from the first frame";
    h.Step(5);  // the 0.2 s run by the harness's frames
    // One second on, the deadline lies half a second in the past. The frames below give the window
    // time to notice.
    manual->Advance(rt::TimeSpan::FromSeconds(1));
    for (int i = 0; i < 30; ++i) h.Step();
    RunBatches();
    EXPECT_EQ(QmUtil::IsExistModeNow({eQmUIMode::Quest}), completable);
    // The completable quest keeps its window, so it has to be closed by hand; the other has
    // already left the mode.
    if (completable) w->OnClickExit();
    RunBatches();
    h.Step(10);
  }
}

// The limit's remaining time is made again only when its whole seconds move.
TEST_F(QuestMainWindowTest, TheLimitsRemainingTimeIsMadeOnlyWhenItsWholeSecondsMove) {
  auto manual = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  rt::ScopedClock clock{manual};
  std::shared_ptr<CDQuestInfo> quest = Hold(16, {{1004, 1, 0}});
  // 65.5 seconds ahead, the count starts between two whole seconds, at 65.
  quest->endDateTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  quest->endLimitTime = 1;
  // Completable, so that running out of time would not close the window in the middle of the
  // check.
  quest->IsEnableComplete = true;
  Quest* w = Open(16);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Main().IsLimitTime());
  // The check gets three handles: run frames, read the text and overwrite it. Writing a text of
  // its own lets it tell a value left alone from one made again with the same content.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, quest->endDateTime,
      {[this](int n) { h.Step(n); }, [this] { return Main().RemainTime().value_or(""); },
       [this](const std::string& s) { Main().SetRemainTime(s); }});
  w->OnClickExit();
  RunBatches();
  h.Step(10);
}

TEST_F(QuestMainWindowTest, ACompletionFliesTheItemsThenShowsTheResultAndItsFollowUpsInOrder) {
  // Stands in for the fly-out of the handed-over items: it records item and count and reports a
  // flight of half a second, which keeps the completion pending long enough to look at the state
  // in between.
  std::vector<std::pair<int32_t, int32_t>> minus;
  QuestItemMinusSeam().Install(QmQuestItemMinus([&](int32_t item, int32_t count, rt::Vector3) -> std::optional<float> {
    minus.emplace_back(item, count);
    return 0.5f;
  }));
  // The girl, so the hand-over step takes item 41; for the boy it would be 44.
  User().Char->SetChar_ID(100);
  Hold(10, {{1001, 1, 5}, {1002, 0, 0}, {1003, 1, 3}});
  // Starting from 0, the 50 gold expected afterwards can only come from the reply.
  User().Profile->SetGold(0);
  Quest* w = Open(10);
  ASSERT_NE(w, nullptr);
  // The HUD watches the profile from before the reply on, so it is there to hold its gold count
  // when the reward is applied.
  auto hud = CDHudDisplay::Make(User().Profile, User().LevelInfo, User().Inventory);

  FinishQuestRes res;
  res.finishedQuestId = 10;
  res.userLevel = 6;
  res.userExp = 12;
  // The reply gives gold and a zone, and a level-up comes with it. This makes three windows follow
  // one another: the result, the zone and the level-up.
  res.givenRewards = std::vector<std::shared_ptr<GivenReward>>{Given(Quenmar::GameData::Ref_RewardType::GOLD, 50),
                                                               Given(Quenmar::GameData::Ref_RewardType::ZONE, 0, 3)};
  auto levelUp = std::make_shared<LevelUpInfo>();
  levelUp->level = 6;
  // The finish reply as the request handler offers it while mode Quest is on the stack.
  ASSERT_TRUE(CDQuestFinish::Offer({&res, nullptr, false, Hold(), {levelUp}}));
  // One entry only: of the three steps held, just the second takes items, and it takes 2 of item
  // 41.
  EXPECT_EQ(minus, (std::vector<std::pair<int32_t, int32_t>>{{41, 2}})) << "the handed-over item flies out";
  EXPECT_TRUE(Locked()) << "input stays locked while the items fly";
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Result));
  // Completing is switched off while the items fly, so a second tap cannot send the finish again.
  EXPECT_FALSE(Main().IsEnableComplate());

  // The flight takes about 30 frames. The limit of 60 keeps a completion that never ends from
  // hanging the test; the checks below then fail instead.
  for (int i = 0; i < 60 && w->IsCompletionPending(); ++i) h.Step();
  RunBatches();
  h.Step(10);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Result));
  EXPECT_FALSE(Shown(eQmWindowType::Quest_main));
  EXPECT_EQ(User().Quest->GetQuestInfo(10), nullptr) << "the quest is gone";
  EXPECT_EQ(User().Profile->Gold(), 50);
  EXPECT_EQ(User().LevelInfo->UserLevel(), 6);
  EXPECT_NE(hud->Gold->Status(), eQmHudStatus::ForceUpdate) << "held until the result's fly-outs";
  // No box means no reconnect: the finished quest was one the player held.
  EXPECT_TRUE(BoxTexts().empty());

  // The zone window is already prepared at this point but must not be shown yet.
  QmUIWindowZoneOpenResult* zone = QmUIMode::WindowZoneOpenResult();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->bCameraMove);
  EXPECT_FALSE(Shown(eQmWindowType::ZoneOpen_result)) << "after the result window";
  QmUIWindowQuestResult::Get()->OnButton_Close();
  // Closing one window starts the next through the window batches, and this can take more than one
  // of them, so ten are run before looking.
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(30);
  EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Quest})) << "the result's close ends the quest mode";
  EXPECT_TRUE(Shown(eQmWindowType::ZoneOpen_result));
  EXPECT_FALSE(Shown(eQmWindowType::CHR_LevelUP_Result)) << "after the zone";
  // The level-up waits for the zone window to close, so closing it is what brings the last window
  // up.
  QmUIWindow::CloseWindow(zone);
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(30);
  EXPECT_TRUE(Shown(eQmWindowType::CHR_LevelUP_Result));
  EXPECT_EQ(CDLevelUpResult::Get()->mLevelUpInfo->level, 6);
}

TEST_F(QuestMainWindowTest, AFinishForAQuestNotHeldAsksToReconnectAndLetsGoOfTheInput) {
  Hold(11, {});
  Quest* w = Open(11);
  ASSERT_NE(w, nullptr);
  // Quest 77 is not held, and the reply's reward list is left unset, so the result window has
  // nothing from the server to show.
  FinishQuestRes res;
  res.finishedQuestId = 77;
  // The reply goes straight to the window with an input hold of its own. Even on this failing path
  // the hold must be released, or the player could not answer the box that follows.
  w->Res_QuestComplete_Orvik(res, Hold(), {});
  RunBatches();
  h.Step(10);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Result)) << "no rewards: the table's are shown";
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Back to the start"}));
  AnswerLastBox();
  // The reconnect runs on the answer to the box and exactly once.
  EXPECT_EQ(reconnects_, 1);
  EXPECT_NE(User().Quest->GetQuestInfo(11), nullptr) << "only the finished quest goes";
}

TEST_F(QuestMainWindowTest, TheHomeListsRowAndAQuestNpcOpenTheWindow) {
  Hold(10, {{1001, 0, 0}});
  Hold(11, {});
  // A tap on the home list's row of quest 10: the list handed its rows the quest opening.
  QmUIWindowRoomQuest* list = QmUIWindowRoomQuest::Get();
  ASSERT_NE(list, nullptr);
  // The rows exist only once the list is drawn, so it is shown and its batches are run before
  // looking for one.
  QmUIWindow::ShowWindow(list);
  RunBatches();
  QmUILayoutQuestSlot* row = nullptr;
  // A row is recognised by the quest in its data and not by its position, so the order of the list
  // does not matter here.
  for (QmUILayoutQuestSlot* r : list->QuestSlotLayout->FindDrawItems<QmUILayoutQuestSlot>(true, false))
    if (auto d = std::dynamic_pointer_cast<QmUILayoutQuestSlot::ItemSlotData>(r->OwnerDrawData());
        d && d->mQuestInfo->m_QuestId == 10)
      row = r;
  ASSERT_NE(row, nullptr) << "the open list shows quest 10";
  // Showing the list must not open the quest window by itself; only the tap below does.
  EXPECT_FALSE(Shown(eQmWindowType::Quest_main));
  row->OnDrawItemClick();
  RunBatches();
  h.Step(20);
  EXPECT_TRUE(Shown(eQmWindowType::Quest_main));
  EXPECT_EQ(Main().QuestTitle().value_or(""), "Chairs");
  // No batch or frame runs after this call: the window is already open, and the NPC's quest
  // replaces the title at once.
  NPCWindowsSeam()->OpenQuest(11);
  EXPECT_EQ(Main().QuestTitle().value_or(""), "Lake");
  EXPECT_TRUE(NPCWindowsSeam()->IsShowWindow(eQmWindowType::Quest_main)) << "the rest answers as before";
}

TEST_F(QuestMainWindowTest, APictureOfTheQuestWindow) {
  User().LevelInfo->SetUserLevel(3);
  // Two of the three steps are unfinished, so the completable flag is set by hand to get the
  // complete button in its enabled colour.
  Hold(10, {{1001, 0, 0}, {1002, 0, 1}, {1003, 1, 3}})->IsEnableComplete = true;
  Quest* w = Open(10);
  ASSERT_NE(w, nullptr);
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  windows_test::Paint(w->GetGameObject());
  RunBatches();
  h.Step(20);
  // Painted a second time, so that what the batches and frames brought up after the first pass is
  // covered too.
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The icon is checked by name as well as in the picture, because a sprite's name says exactly
  // which icon stands there while a single pixel does not.
  rt::GameObject* icon = w->GetGameObject()->FindChild("Bg/Steps/Step1/Body/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), "icon_leaf");
  EXPECT_TRUE(icon->ActiveInHierarchy());
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 185, -280), 0.36f, 0.72f, 0.34f)) << "the complete button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -150, 290), 0.36f, 0.62f, 0.85f)) << "the header";
  windows_test::KeepPicture("QM_QUEST_MAIN_PNG");
}

}  // namespace
}  // namespace framework_test
