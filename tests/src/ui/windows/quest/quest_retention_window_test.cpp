// The returning-player quest window made from the packed UI bundle and wired as the client wires
// it: the set's quests by id with their rows, the extra reward (a pet comes once), the countdown
// on the server clock and the window leaving when it ends, a quest completed from its row with
// the hand-over fly-out, the claim of the extra reward with its result and level-up windows, and
// the input let go on every path, also when the row went away before the reply.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../../framework_fixture.h"
#include "../../../gamedata_support.h"
#include "../../../windows_pictures.h"
#include "quest_currency_icons.h"
#include "characters/qm_camera.h"
#include "context/level/cd_level_up_result.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/zone_list.h"
#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/messages/push_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_quest_retention_slot.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_result.h"

namespace framework_test {
namespace {

using Quenmar::GameData::Ref_RewardType;
using RetWin = QmUIWindowQuestRetentionMain;
using Row = QmUILayoutQuestRetentionSlot;

// Set 5 holds quests 31 and 30 (in that order in the player's data). Quest 30 gives items 41 x2
// and 42 x1 and NPC 8 friendship; its one step hands over item 41 x2. Quest 31 gives gold 20 and
// has a level step. The set's extra reward: gold 100, the pet item 50 (x3 in the table) and a
// friendship reward that is not shown.
const char* kTables = R"(
INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcIcon) VALUES (1, 'Guide', 'npc_guide'), (8, 'Odo', 'npc_odo');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, GetPetId) VALUES
  (41, 0, 0, 99, 0), (42, 0, 0, 99, 0), (50, 5, 0, 99, 3);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, QuestNpcScript_Jpn, IsRewExtra,
  RewType1, RewItemId1, RewItemCnt1, RewType2, RewItemId2, RewItemCnt2, RewType3, RewGfNpcId3, RewGfValue3) VALUES
  (30, 5, 8, 'Bring chairs', 'Two chairs{0}', 1, 5, 41, 2, 5, 42, 1, 6, 8, 4);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, IsRewExtra, RewType1, RewStatusValue1)
  VALUES (31, 5, 8, 'Grow', 1, 2, 20);
INSERT INTO StepType (StepType, ShortcutType, StepTypeIconType, StepTypeIcon, StepValue1Type) VALUES
  (12, 0, 2, 'icon_leaf', 0), (58, 0, 0, '', 0);
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, Value7, IsGenderCheck, StepDesc_Jpn,
  StepDescMale_Jpn, IsPass, PassPriceType, PassPriceValue, PassValueFixed) VALUES
  (3001, 30, 58, 41, 2, 0, '', 0, 'Hand over two', 'Hand over two', 0, 0, 0, 0),
  (3101, 31, 12, 0, 5, 0, '', 0, 'Reach level 5', 'Reach level 5', 0, 0, 0, 0);
INSERT INTO QuestRewardExtraTable (RewExtraGroupId, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewType2,
  RewStatusValue2, RewItemId2, RewItemCnt2, RewType3, RewStatusValue3, RewItemId3, RewItemCnt3) VALUES
  (5, 2, 100, 0, 0, 5, 0, 50, 3, 6, 4, 0, 0);
INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,
  TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES
  (7186, 1, 0, 0, 'k', 'e', 'Back to the start', '', '', ''),
  (7255, 1, 0, 0, 'k', 'e', 'The set has ended', '', '', '');
)";

std::shared_ptr<GivenReward> Given(Ref_RewardType type, int32_t value) {
  auto g = std::make_shared<GivenReward>();
  g->reward = std::make_shared<Reward>();
  g->reward->rewardType = static_cast<int32_t>(type);
  g->reward->statusValue = value;
  return g;
}

class QuestRetentionWindowTest : public FrameworkTest {
 protected:
  static inline const rt::DateTime kNow = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);

  QuestRetentionWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    // The server's clock runs an hour ahead of the device's.
    QmNetwork::PacketRecvTimeGap = rt::TimeSpan::FromSeconds(3600);
    QmWireWindowsQuest();
    UseTables("");
    EXPECT_TRUE(UseSampleBundleFiles());
    QuestReconnectSeam().Install(QmQuestReconnect([this] { ++reconnects_; }));
    QuestItemMinusSeam().Install(QmQuestItemMinus([this](int32_t item, int32_t count, rt::Vector3) -> std::optional<float> {
      minus_.emplace_back(item, count);
      return 0.5f;
    }));
    // The period ends ten minutes from the server's now.
    QmServerConstants::Get()->SetNEW_RETURN_USER_EVAL_END_TIME(
        QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow().AddSeconds(600)));
  }
  ~QuestRetentionWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    QmNetwork::PacketRecvTimeGap = {};
    ClientData::SetCurrent(nullptr);
  }
  // The tables above, then `changes`.
  static void UseTables(const std::string& changes) {
    std::vector<std::string> sql;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_NpcData::TableInfo(), &DBC_ItemData::TableInfo(),
                             &DBC_QuestInfoTable::TableInfo(), &DBC_StepType::TableInfo(),
                             &DBC_QuestStepTable::TableInfo(), &DBC_QuestRewardExtraTable::TableInfo(),
                             &DBC_ZoneList::TableInfo()})
      sql.push_back(DBC_CreateTableSql(*info));
    sql.emplace_back(kTables);
    if (!changes.empty()) sql.push_back(changes);
    gamedata_test::UseTextImage(sql);
  }
  CDUser& User() { return *ClientData::MyUser(); }
  CDQuestRetentionMain& Main() { return *CDQuestRetentionMain::Get(); }

  static proto::Obj<UserQuest> Quest(int32_t id, int32_t stepId, int32_t stepState, int32_t state = 0) {
    auto q = std::make_shared<UserQuest>();
    q->questId = id;
    q->state = state;
    q->readState = 1;
    q->userQuestSteps.emplace();
    auto s = std::make_shared<UserQuestStep>();
    s->questId = id;
    s->stepId = stepId;
    s->stepType = static_cast<int32_t>(DBC_QuestStepTable::GetData(stepId, false)->StepType);
    s->state = stepState;
    q->userQuestSteps->push_back(s);
    auto e = std::make_shared<UserQuestRewardExtra>();
    e->questId = id;
    e->rewExtraGroupId = 5;  // the set itself is not claimed yet
    q->userQuestRewardExtras.emplace();
    q->userQuestRewardExtras->push_back(e);
    return q;
  }
  // The player's set: quest 31 listed first in the data; `done` quests are completed and rewarded.
  void HoldSet(bool done30, bool done31) {
    proto::Map<int32_t, proto::Obj<UserQuest>> log;
    log.emplace();
    (*log)[31] = Quest(31, 3101, done31 ? 1 : 0, done31 ? 2 : 0);
    (*log)[30] = Quest(30, 3001, done30 ? 1 : 0, done30 ? 2 : 0);
    User().Quest->SetByDB(log);
  }
  RetWin* Open() {
    QmUIMode::Begin(eQmUIMode::Quest_Retention, QmUIMode::useWindowTask);
    for (int i = 0; i < 10; ++i) RunBatches();
    h.Step(20);
    RetWin* w = QmUIMode::WindowQuestRetentionMain();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The device clock, the frame clock and the timers move on together.
  void Advance(double seconds) {
    constexpr int kFrames = 20;
    for (int i = 0; i < kFrames; ++i) {
      clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(seconds / kFrames));
      h.Step(1, seconds / kFrames);
      CDTimer::UpdateTimers();
    }
  }
  std::vector<Row*> Rows(RetWin& w) {
    std::vector<Row*> rows;
    if (QmUILayoutScrollView* sv = w.scrollView.Get())
      for (QmUILayoutItem* item : sv->GetLayoutItems())
        if (auto* row = dynamic_cast<Row*>(item ? item->GetDrawItem() : nullptr)) rows.push_back(row);
    return rows;
  }
  Row* RowOf(RetWin& w, int32_t questId) {
    for (Row* row : Rows(w))
      if (RetWin::GetSlotQuestID(row) == questId) return row;
    return nullptr;
  }
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : Common()->GetMsgBox()) texts.push_back(box->MessageText());
    return texts;
  }
  static QmQuestHold Hold() {
    return std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  }
  static bool Locked() { return QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }

  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>(kNow);
  rt::ScopedClock scoped_{clock_};
  std::vector<std::pair<int32_t, int32_t>> minus_;
  int reconnects_ = 0;
};

TEST_F(QuestRetentionWindowTest, TheSetListsItsQuestsByIdShowsTheExtraRewardAndCountsDownOnTheServerClock) {
  HoldSet(false, false);
  ASSERT_EQ(User().Quest->RetentionQuestRewGroupId(), 5);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Retention));
  EXPECT_EQ(Main().NpcName().value_or(""), "Guide") << "the regular player's greeting NPC";
  ASSERT_EQ(w->m_QuestList.size(), 2u);
  EXPECT_EQ(w->m_QuestList[0]->QuestInfo->m_QuestId, 30) << "by quest id, whatever the data's order";
  EXPECT_EQ(w->m_QuestList[1]->QuestInfo->m_QuestId, 31);
  EXPECT_EQ(Main().RewGold(), 100);
  EXPECT_EQ(Main().RewItemId1(), 50);
  EXPECT_EQ(Main().RewItemCnt1(), 1) << "a pet comes once";
  EXPECT_EQ(Main().RewItemId2(), 0) << "friendship is not shown";
  EXPECT_FALSE(Main().IsEnableComplete());
  EXPECT_FALSE(Main().IsRewardComplete());
  // Ten minutes on the server's clock; the device's clock would count seventy.
  EXPECT_NEAR(Main().RealRemainSeconds(), 600.0, 1.0);

  // The rows: two item rewards and a friendship, the third icon empty; the hand-over step.
  Row* row = RowOf(*w, 30);
  ASSERT_NE(row, nullptr);
  const CDQuestRetention& quest = *row->mQuestRetention;
  EXPECT_EQ(quest.QuestTitle().value_or(""), "Bring chairs");
  EXPECT_EQ(quest.QuestScript().value_or(""), "Two chairs");
  EXPECT_EQ(quest.RewItemId1(), 41);
  EXPECT_EQ(quest.RewItemCnt1(), 2);
  EXPECT_EQ(quest.RewItemId2(), 42);
  EXPECT_EQ(quest.RewItemId3(), 0);
  EXPECT_EQ(quest.RewNpcId1(), 8);
  EXPECT_EQ(quest.RewNpcIcon1().value_or(""), "npc_odo");
  EXPECT_TRUE(quest.Step1.IsVisible());
  EXPECT_FALSE(quest.Step2.IsVisible());
  EXPECT_EQ(quest.Step1.Desc().value_or(""), "Hand over two");
  EXPECT_EQ(row->MinusItemID[0], 41);
  EXPECT_EQ(row->MinusItemCount[0], 2);
  ASSERT_NE(RowOf(*w, 31), nullptr);
  EXPECT_EQ(RowOf(*w, 31)->mQuestRetention->RewGold(), 20);

  // When the countdown ends the window leaves by itself; completing and passing are refused.
  Advance(601);
  EXPECT_FALSE(w->HasTimeLeft());
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(20);
  EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Quest_Retention}));
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Retention));
}

// The window has no model view: the set's extra furniture reward (46) shows its icon as the pet
// item does.
TEST_F(QuestRetentionWindowTest, TheExtraRewardShowsTheIconOfEveryItemAFurnitureToo) {
  UseTables(
      "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, MaxStack) VALUES (46, 2, 0, 'chair', 1, 99);"
      "UPDATE QuestRewardExtraTable SET RewType3 = 5, RewItemId3 = 46, RewItemCnt3 = 1 WHERE RewExtraGroupId = 5;");
  HoldSet(false, false);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Main().RewItemId1(), 50);
  EXPECT_EQ(Main().RewItemId2(), 46);
  ASSERT_GE(w->RewardItemIcon.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QmUIBaseItemSlotInfo* slot = w->RewardItemIcon[i].Get();
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->m_ItemIconSprite);
    EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the icon shows";
  }
}

// A link step shows its link's icon: an in-app purchase link the icon of its item, a purchase
// link to an unknown item none, a text that is no link the step kind's own.
TEST_F(QuestRetentionWindowTest, ALinkStepShowsTheIconOfItsLink) {
  UseTables(
      "UPDATE ItemData SET IconId = 'icon_gem' WHERE ItemId = 42;"
      "INSERT INTO StepType (StepType, ShortcutType, StepTypeIconType, StepTypeIcon, StepValue1Type) VALUES "
      "(31, 0, 0, 'icon_leaf', 0);"
      "UPDATE QuestStepTable SET StepType = 31, Value7 = 'dovrellink://IAP.42' WHERE StepId = 3101;"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, Value7, IsGenderCheck, "
      "StepDesc_Jpn, StepDescMale_Jpn, IsPass, PassPriceType, PassPriceValue, PassValueFixed) VALUES "
      "(3102, 31, 31, 0, 1, 0, 'orviklink://IAP.77', 0, 'Buy', 'Buy', 0, 0, 0, 0),"
      "(3103, 31, 31, 0, 1, 0, 'https://example.invalid/IAP.42', 0, 'Read', 'Read', 0, 0, 0, 0);");
  proto::Map<int32_t, proto::Obj<UserQuest>> log;
  log.emplace();
  (*log)[30] = Quest(30, 3001, 0);
  (*log)[31] = Quest(31, 3101, 0);
  for (int32_t stepId : {3102, 3103}) {
    auto step = std::make_shared<UserQuestStep>(*(*(*log)[31]->userQuestSteps)[0]);
    step->stepId = stepId;
    (*log)[31]->userQuestSteps->push_back(step);
  }
  User().Quest->SetByDB(log);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  Row* row = RowOf(*w, 31);
  ASSERT_NE(row, nullptr);
  const CDQuestRetention& quest = *row->mQuestRetention;
  struct Case {
    const char* name;
    const CDQuestStep& step;
    const char* icon;
  };
  const Case cases[] = {
      {"a purchase link", quest.Step1, "icon_gem"},
      {"a purchase of an unknown item", quest.Step2, ""},
      {"no link", quest.Step3, "icon_leaf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.step.IsVisible());
    EXPECT_EQ(c.step.AtlasType(), Type_AtlasType::ICONATLAS);
    EXPECT_EQ(c.step.IconName().value_or(""), c.icon);
  }
}

TEST_F(QuestRetentionWindowTest, AQuestCompletedFromItsRowFliesItsItemsThenAppliesTheRewardsAndLetsGo) {
  HoldSet(false, true);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  Row* row = RowOf(*w, 30);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(RowOf(*w, 31)->mQuestRetention->IsRewardComplete());
  // Its level step reads complete, yet a rewarded quest offers no second completion.
  EXPECT_FALSE(RowOf(*w, 31)->mQuestRetention->IsEnableComplate());
  ClearQueue();
  row->OnClickQuestComplete();
  EXPECT_TRUE(Queued("QmRequest._CompleteFinishQuestReq"));
  ClearQueue();

  User().Profile->SetGold(0);
  FinishQuestRes res;
  res.finishedQuestId = 30;
  res.userLevel = 4;
  res.userExp = 9;
  res.givenRewards = std::vector<std::shared_ptr<GivenReward>>{Given(Ref_RewardType::GOLD, 20)};
  ASSERT_TRUE(CDQuestFinish::Offer({&res, nullptr, true, Hold(), {}}));
  EXPECT_EQ(minus_, (std::vector<std::pair<int32_t, int32_t>>{{41, 2}})) << "the handed-over item flies out";
  EXPECT_TRUE(Locked()) << "input stays locked while the items fly";
  for (int i = 0; i < 60 && w->IsCompletionPending(); ++i) h.Step();
  EXPECT_FALSE(w->IsCompletionPending());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(User().Profile->Gold(), 20);
  EXPECT_EQ(User().LevelInfo->UserLevel(), 4);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Retention)) << "no zone and no level-up: the window stays";
  // The completed quest stays, rewarded, until the set is claimed: the claim is enabled.
  ASSERT_EQ(w->m_QuestList.size(), 2u);
  EXPECT_TRUE(w->m_QuestList[0]->IsRewardComplete());
  EXPECT_TRUE(Main().IsEnableComplete());
}

TEST_F(QuestRetentionWindowTest, AReplyWhoseRowWentAwayOrThatNoWindowTakesStillLetsGoOfTheInput) {
  HoldSet(false, false);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  Row* row = RowOf(*w, 30);
  ASSERT_NE(row, nullptr);
  row->OnClickQuestComplete();
  ClearQueue();
  // The window closes (and its rows go) before the reply arrives.
  w->Close();
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(20);
  User().Profile->SetGold(0);
  FinishQuestRes res;
  res.finishedQuestId = 30;
  res.givenRewards = std::vector<std::shared_ptr<GivenReward>>{Given(Ref_RewardType::GOLD, 20)};
  w->Res_QuestComplete_Orvik(res, Hold(), {});
  EXPECT_FALSE(w->IsCompletionPending()) << "no row to fly from: the step ran at once";
  EXPECT_TRUE(minus_.empty());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(User().Profile->Gold(), 20) << "the rewards are applied without the row";

  // A quest the player does not hold asks to reconnect, and the input is free.
  res.finishedQuestId = 77;
  res.givenRewards.reset();
  w->Res_QuestComplete_Orvik(res, Hold(), {});
  EXPECT_FALSE(Locked());
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Back to the start"}));
  Common()->GetMsgBox().back()->OnButtonOk();
  h.Step(30);
  EXPECT_EQ(reconnects_, 1);
}

TEST_F(QuestRetentionWindowTest, ClaimingTheExtraRewardShowsTheResultThenTheLevelUpAndAnEndedSetRefuses) {
  HoldSet(true, true);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Main().IsEnableComplete());
  ClearQueue();
  w->OnClickRewardComplete();
  EXPECT_TRUE(Queued("QmRequest._CompleteQuestRewardExtra"));
  ClearQueue();

  User().Profile->SetGold(0);
  CompleteQuestRewardExtraRes res;
  res.userLevel = 7;
  res.userExp = 3;
  res.givenRewards = std::vector<std::shared_ptr<GivenReward>>{Given(Ref_RewardType::GOLD, 100)};
  auto levelUp = std::make_shared<LevelUpInfo>();
  levelUp->level = 7;
  ASSERT_TRUE(CDQuestFinish::Offer({nullptr, &res, true, Hold(), {levelUp}}));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(User().Quest->GetQuestRewardExtra(5), nullptr) << "the set and its quests are gone";
  EXPECT_EQ(User().Quest->GetQuestInfo(30), nullptr);
  EXPECT_EQ(User().Profile->Gold(), 100);
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(30);
  EXPECT_TRUE(Shown(eQmWindowType::Quest_Retention_Result));
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Retention));
  EXPECT_FALSE(Shown(eQmWindowType::CHR_LevelUP_Result)) << "after the result window";
  QmUIWindowQuestRetentionResult::Get()->OnButton_Close();
  for (int i = 0; i < 10; ++i) RunBatches();
  h.Step(30);
  EXPECT_TRUE(Shown(eQmWindowType::CHR_LevelUP_Result));
  EXPECT_EQ(CDLevelUpResult::Get()->mLevelUpInfo->level, 7);

  // After the countdown's end the claim only says so.
  HoldSet(true, true);
  w = Open();
  ASSERT_NE(w, nullptr);
  Advance(601);
  ClearQueue();
  w->OnClickRewardComplete();
  EXPECT_FALSE(Queued("QmRequest._CompleteQuestRewardExtra"));
  EXPECT_EQ(BoxTexts().back(), "The set has ended");
}

TEST_F(QuestRetentionWindowTest, APictureOfTheRetentionWindow) {
  HoldSet(false, true);
  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  windows_test::Paint(w->GetGameObject());
  RunBatches();
  h.Step(20);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -300, 300), 0.85f, 0.55f, 0.3f)) << "the header";
  Row* done = RowOf(*w, 31);
  ASSERT_NE(done, nullptr);
  rt::GameObject* rewarded = done->GetGameObject()->FindChild("Rewarded");
  ASSERT_NE(rewarded, nullptr);
  EXPECT_TRUE(rewarded->ActiveInHierarchy()) << "the rewarded quest's mark";
  rt::GameObject* claim = w->GetGameObject()->FindChild("Bg/Btn_Claim");
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(claim->ActiveInHierarchy()) << "one quest is still open";
  windows_test::KeepPicture("QM_QUEST_RETENTION_PNG");
}

// The sample reply script of the returning player's quests: its login push holds set 4 of the
// sample tables, which brings the home's icon and opens the window on its two quests: the
// timber one ready to complete, the stone one at 8 of 20 with its shortcut and pass.
TEST_F(QuestRetentionWindowTest, TheSampleScriptOpensTheWindowOnItsTwoQuests) {
  QmSqliteDBMgr::Instance()->Clear();
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/retention_quests.json");
  ASSERT_TRUE(text);
  const nlohmann::json push =
      nlohmann::json::parse(*text)["replies"]["dovrel_game://v1/session/loginExtra"]["pushes"][0];
  ASSERT_EQ(push["uri"], "quest/AddedUserQuestGsm");
  std::string error;
  Quenmar::Network::QmNetFunction::RegisterIntToLongImporter();  // as the network's start does
  auto added = LitJsonDovrel::JsonMapper::ToObject<AddedUserQuestGsm>(push["body"].dump(), &error);
  ASSERT_TRUE(added) << error;
  // Her bag as the sample login fills it: twelve timber, eight stones.
  for (auto [item, count] : {std::pair{1, 12}, std::pair{2, 8}}) {
    auto stack = std::make_shared<UserStackItem>();
    stack->id = 600 + item;
    stack->itemId = item;
    stack->count = count;
    User().Inventory->SetByModifiedInfo(stack.get());
  }
  User().Quest->SetQuestInfo(added->addedUserQuests);
  User().Quest->UpdateStepTypeGiveItem();  // the recount after the login's replies
  EXPECT_EQ(User().Quest->RetentionQuestRewGroupId(), 4);
  EXPECT_TRUE(User().Quest->QuestRetentionIconShow());

  RetWin* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->m_QuestList.size(), 2u);
  EXPECT_EQ(w->m_QuestList[0]->QuestInfo->m_QuestId, 6);
  EXPECT_EQ(w->m_QuestList[1]->QuestInfo->m_QuestId, 7);
  EXPECT_FALSE(Main().DialogText().value_or("").empty()) << "the greeting NPC says something";
  EXPECT_EQ(Main().RewGold(), 300);
  EXPECT_EQ(Main().RewHeart(), 10);
  EXPECT_EQ(Main().RewItemId1(), 5);
  EXPECT_EQ(Main().RewItemCnt1(), 2);
  EXPECT_FALSE(Main().IsEnableComplete());
  EXPECT_TRUE(w->HasTimeLeft());
  ExpectCurrencyIcons(w->GetGameObject(), "Bg/Extra");  // not four bare numbers
  rt::GameObject* gold = w->GetGameObject()->FindChild("Bg/Extra/Gold/Amount");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetComponent<rt::ui::UILabel>()->text(), "300");

  Row* timber = RowOf(*w, 6);
  Row* stone = RowOf(*w, 7);
  ASSERT_TRUE(timber && stone);
  EXPECT_EQ(timber->mQuestRetention->QuestTitle().value_or(""), "また会えたね");
  EXPECT_TRUE(timber->mQuestRetention->IsEnableComplate()) << "she holds the three timber";
  EXPECT_EQ(timber->mQuestRetention->RewGold(), 100);
  ExpectCurrencyIcons(timber->GetGameObject(), "Rewards");  // the row's own, not bare numbers either
  const CDQuestStep& step = stone->mQuestRetention->Step1;
  EXPECT_EQ(step.ProgressValue(), 8);
  EXPECT_EQ(step.ComplateValue(), 20);
  EXPECT_FALSE(stone->mQuestRetention->IsEnableComplate());
  EXPECT_TRUE(step.IsGoFindItem()) << "the shortcut";
  EXPECT_TRUE(step.IsPass());
  // A tap on the row's complete button asks to finish the quest.
  rt::GameObject* button = timber->GetGameObject()->FindChild("Btn_Complete");
  ASSERT_NE(button, nullptr);
  const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(button->GetTransform()->Position());
  rt::GameObject* hit = rt::ui::UICamera::Raycast({s.x, s.y});
  EXPECT_EQ(hit, button) << (hit ? hit->Name() : "nothing") << " takes the tap at " << s.x << "," << s.y;
  ClearQueue();
  rt::InputDevice::TouchDown(0, {s.x, s.y});
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_TRUE(Queued("QmRequest._CompleteFinishQuestReq"));
}

}  // namespace
}  // namespace framework_test
