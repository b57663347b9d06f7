// The daily mission board and its result window, made by the window manager from the packed UI
// bundle (the rows nested from their own templates) and wired as the client wires them: rows
// grouped by state, the total reward filled afresh on every refresh and multiplied for returning
// players, the total claim refused before every step is rewarded and offered again after
// expiry, a step reward answered by the request handler, and the result window applying the
// server's answer at once.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "../countdown_check.h"
#include "../quest/cheer_check.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "src/ui/slots/counted_bodies.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/mission/cd_daily_mission.h"
#include "context/quest/cd_quest.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_mission.h"
#include "foundation/util/qm_open_url_gate.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/activity/qm_ui_layout_daily_mission_slot.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "requests/qm_request_benefits.h"
#include "ui/slots/economy/qm_ui_layout_welcome_event_promotion_slot.h"
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_lt.h"
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_rt.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"
#include "ui/windows/mission/qm_ui_window_daily_mission_result.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace framework_test {
namespace {

using Quenmar::GameData::Ref_RewardType;
using Board = QmUIWindowDailyMission;
using Result = QmUIWindowDailyMissionResult;

// Missions 1..5 (step type 5, shortcut kind 1; mission 4 is an upgrade shortcut on a non-upgrade
// step); mission 1 gives 30 gold, mission 2 item 40 x 2.
const char* kTables =
    "INSERT INTO ItemData (ItemId, UseSlot, IsUnique, ItemType, IconId, AtlasType) VALUES (40, 1, 0, 0, 'icon_leaf', 1),"
    " (41, 1, 0, 0, 'icon_gem', 1), (42, 1, 0, 0, 'icon_coin', 1), (43, 1, 0, 0, 'icon_heart', 1);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 1);"
    "INSERT INTO DailyMissionInfoTable (MissionId, ReqLevel, StepDesc_Jpn, MissionDesc_Jpn, StepType, Value1, Value2,"
    " RewType1, RewStatusValue1, RewItemId1, RewItemCnt1) VALUES"
    " (1, 1, 'Water three crops', 'w', 5, 40, 3, 2, 30, 0, 0), (2, 1, 'Sell two items', 's', 5, 41, 2, 5, 0, 40, 2),"
    " (3, 1, 'Visit a friend', 'v', 5, 42, 1, 3, 5, 0, 0), (4, 1, 'Upgrade a chair', 'u', 6, 42, 1, 4, 2, 0, 0),"
    " (5, 1, 'Old step', 'o', 5, 43, 1, 2, 10, 0, 0);"
    "INSERT INTO DailyMissionInfoTable (MissionId, ReqLevel, StepDesc_Jpn, StepType, Value1, Value2, Value7) VALUES"
    " (6, 1, 'Read the guide', 7, 40, 1, 'https://help.example.org/guide'),"
    " (7, 1, 'Read the old guide', 7, 40, 1, 'http://help.example.org/guide'),"
    " (8, 1, 'Read elsewhere', 7, 40, 1, 'httpx://help.example.org/guide'),"
    " (9, 1, 'Another host', 7, 40, 1, 'https://elsewhere.example.com/');"
    "INSERT INTO StepType (StepType, StepTypeIcon, StepValue1Type, ShortcutType) VALUES (5, 'have', 0, 1),"
    " (6, 'up', 0, 3), (7, 'link', 0, 8);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7255, 3, 0, 0, 'k', 'e', 'The board expired. Refresh?', '', '',"
    " '');"
    "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES (1068, 'k', 'e', 'Expired', 0);";

// Whether the quest family's step shortcut popup was opened for a mission since last asked.
bool StepShortcutOpened() {
  // Reading the flag also lowers it, so one opening answers true once and a second call answers
  // false until the popup is asked for again. A window that does not exist counts as not opened.
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  if (!w || !w->isMissionShortCut) return false;
  w->isMissionShortCut = false;
  return true;
}

// The meaning of `value` follows the type: for an item it is the count and `item` is the id, so
// (ITEM, 2, 40) is two of item 40; for other types it is the status amount and `item` is ignored.
std::shared_ptr<Reward> MakeReward(Ref_RewardType type, int32_t value, int32_t item = 0) {
  auto r = std::make_shared<Reward>();
  r->rewardType = static_cast<int32_t>(type);
  if (type == Ref_RewardType::ITEM) {
    r->itemId = item;
    r->itemCnt = value;
  } else {
    r->statusValue = value;
  }
  return r;
}

// The fixture gives every test fresh client data, the small tables above, the sample bundle and a
// clock moved by hand. Tests write the day's record straight into the mission context or pass an
// answer to the request handler, then read the window's own data and widgets.
class DailyMissionWindowTest : public FrameworkTest {
 protected:
  // The clock members are already set up when this body runs, so time read from here on comes from
  // the manual clock.
  DailyMissionWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmWireWindowsProgress();
    // The statements run in order: the CREATE statements are made from the table descriptions
    // first, because the INSERTs in kTables need their tables to exist. A new table filled in
    // kTables must be added to this list too.
    std::vector<std::string> sql;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_GameString::TableInfo(), &DBC_ItemData::TableInfo(), &DBC_ItemType::TableInfo(),
                             &DBC_DailyMissionInfoTable::TableInfo(), &DBC_StepType::TableInfo()})
      sql.push_back(DBC_CreateTableSql(*info));
    sql.emplace_back(kTables);
    gamedata_test::UseTextImage(sql);
    // EXPECT rather than ASSERT, because a constructor cannot use the fatal form, which returns
    // from the function.
    EXPECT_TRUE(UseSampleBundleFiles());
  }
  // The windows go before the client data they read. The network kind and the current client data
  // are process-wide, so they are put back here to keep one test from leaking into the next; a
  // test may therefore change the kind without restoring it.
  ~DailyMissionWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }

  // Both accessors look up the current object on each call and dereference it unchecked, so they
  // are valid only between the constructor and the destructor body.
  CDUser& User() { return *ClientData::MyUser(); }
  CDDailyMissionMain& Main() { return *CDDailyMissionMain::Get(); }

  // Today's board: steps {missionId, state, boardId}, expiring at `expire`.
  void SetBoard(std::vector<std::array<int32_t, 3>> steps, rt::DateTime expire) {
    // The fields are written directly, without the request handler, so this is meant to come
    // before the board is shown or refreshed.
    Main().CurrentDailyMissionInfo = Record(steps);
    Main().expireTime = expire;
    // Starts the day as not completed even when every step given is already rewarded; a test that
    // expects the flag must bring it about through the handler.
    Main().SetIsEnableComplete(false);
  }
  // Builds the record the server would send. The state numbers are 0 running, 1 finished and
  // waiting for its claim, 2 rewarded, 3 expired. Steps are keyed by mission id, so a repeated id
  // would replace the earlier step.
  static std::shared_ptr<UserDailyMissionInfo> Record(const std::vector<std::array<int32_t, 3>>& steps) {
    auto info = std::make_shared<UserDailyMissionInfo>();
    info->userDailyMission = std::make_shared<UserDailyMission>();
    // The step map is optional in the record and must exist before it is indexed. With no steps
    // given the record carries an empty map, not a missing one.
    info->userDailyMissionSteps.emplace();
    for (auto [id, state, board] : steps) {
      auto step = std::make_shared<UserDailyMissionStep>();
      step->missionId = id;
      step->state = state;
      step->boardId = board;
      // Gives each mission its own time, 5001 for mission 1 and 5002 for mission 2.
      step->missionTime = 5000 + id;
      (*info->userDailyMissionSteps)[id] = step;
    }
    return info;
  }
  // Returns null after a recorded failure, since a function with a result cannot use ASSERT;
  // callers must check the pointer before going on. The 30 frames are half a second at 60 frames
  // per second, time for the opening to run and the rows to be drawn.
  Board* ShowBoard() {
    Board* board = QmUIMode::WindowDailyMissionMain();
    EXPECT_NE(board, nullptr) << rt::TemplateData::LastError();
    if (!board) return nullptr;
    QmUIWindow::ShowWindow(board);
    h.Step(30);
    return board;
  }
  // Reads the order from the window's row data rather than from its widgets, so rows scrolled out
  // of view count too. A record of another type is skipped and would show up as a shorter list.
  static std::vector<int32_t> Order(const Board& board) {
    std::vector<int32_t> ids;
    for (const auto& record : board.ItemDatas)
      if (auto row = std::dynamic_pointer_cast<QmUILayoutDailyMissionSlot::ItemSlotData>(record))
        ids.push_back(row->MissionData->missionId);
    return ids;
  }
  // Asks the request group by name whether such a request waits. With no task manager or no group
  // the answer is false.
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
  // Empties the group between steps of a test, so that the next Queued answers for requests made
  // after this point.
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // An empty string stands for a missing widget or label. The index itself is not checked and must
  // lie within RewardItems.
  static std::string Amount(const Board& board, int i) {
    return board.RewardItems[i] && board.RewardItems[i]->Label_Amount ? board.RewardItems[i]->Label_Amount->text() : "";
  }
  // Here the reward widget must exist; only the effect may be missing, which counts as not
  // glowing.
  static bool Glows(const Board& board, int i) {
    return board.RewardItems[i]->EffectGroup && board.RewardItems[i]->EffectGroup->ActiveSelf();
  }
  // A missing child ends this helper but not the test that called it, because ASSERT returns from
  // the current function alone. The later checks of the caller then run without the tap.
  void TapChild(QmUIWindow* w, const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    ASSERT_NE(go, nullptr) << path;
    // The child's local position is passed on as the tap point with no parent's offset added.
    const rt::Vector3 p = go->GetTransform()->LocalPosition();
    Tap(p.x, p.y);
    // Two frames let the press and what it starts be handled before the caller looks.
    h.Step(2);
  }

  std::shared_ptr<rt::ManualClock> manual =
      std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  // Must stay declared after `manual`, because members are set up in declaration order and this
  // one takes the clock in its initialiser. It is also the first of the two to go, and both
  // outlive the destructor body.
  rt::ScopedClock clock_{manual};
};

TEST_F(DailyMissionWindowTest, RowsGroupByStateAndTheTotalRewardIsFilledAfreshOnEveryRefresh) {
  // The three hours keep the board far from its end, so expiry plays no part here.
  const rt::DateTime later = rt::DateTime::UtcNow().AddHours(3);
  // Finished first, then running, then rewarded, each by board id; expired steps not listed.
  SetBoard({{1, 0, 30}, {2, 1, 20}, {3, 2, 10}, {4, 0, 5}, {5, 3, 1}}, later);
  Main().TotalRewards = {MakeReward(Ref_RewardType::GOLD, 100), MakeReward(Ref_RewardType::ITEM, 2, 40),
                         MakeReward(Ref_RewardType::ITEM, 3, 41), MakeReward(Ref_RewardType::ITEM, 4, 42),
                         MakeReward(Ref_RewardType::ITEM, 5, 43)};
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // Mission 2 is finished and leads; 4 and 1 both run and follow their board ids, 5 before 30; 3
  // is rewarded and comes last; 5 is expired and left out. Mission id order would give 1, 2, 3, 4,
  // so the sorting is really seen.
  EXPECT_EQ(Order(*board), (std::vector<int32_t>{2, 4, 1, 3}));
  // The count is asserted because the checks below index up to 6. Widget 0 takes gold, 2 takes
  // hearts and 4 to 6 take items in the order given.
  ASSERT_EQ(board->RewardItems.size(), 7u);
  EXPECT_EQ(Amount(*board, 0), "100");
  // Three item widgets: the fourth item is not shown.
  EXPECT_EQ(board->RewardItemId(4), 40);
  EXPECT_EQ(board->RewardItemId(5), 41);
  EXPECT_EQ(board->RewardItemId(6), 42);
  // None of the rewards given belongs to widget 1, so it is empty and its object is switched off.
  EXPECT_FALSE(board->HasReward(1));
  EXPECT_FALSE(board->RewardItems[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Glows(*board, 0)) << "not every step is rewarded yet";

  // The next board gives only hearts: nothing of the last fill stays.
  Main().TotalRewards = {MakeReward(Ref_RewardType::HEART, 7)};
  User().Profile->SetRetentionType(1);  // a returning player gets the server's rate
  // The rate is applied while the widgets are filled, so the new profile type shows only after
  // this refresh. The 100 gold above was filled before and stands unmultiplied.
  board->Refresh();
  // Going over every widget also proves that the old gold at 0 and the old items at 4 to 6 are
  // gone, both as data and on screen.
  for (int i = 0; i < Board::kRewardWidgets; ++i) {
    EXPECT_EQ(board->HasReward(i), i == 2) << i;
    EXPECT_EQ(board->RewardItems[i]->GetGameObject()->ActiveSelf(), i == 2) << i;
  }
  // The expected amount is worked out from the server constant itself, so the test holds whatever
  // the rate is set to.
  EXPECT_EQ(Amount(*board, 2), std::to_string(7 * QmServerConstants::Get()->MISSIONBOARD_NEW_RETURN_REWARD_RATE()));
}

TEST_F(DailyMissionWindowTest, AFetchedListRebuildsTheBoardWhileItShowsAndNotOnceItIsHidden) {
  SetBoard({{1, 0, 1}}, rt::DateTime::UtcNow().AddHours(1));
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Order(*board), (std::vector<int32_t>{1}));
  GetTodayMissionRes res;
  res.userDailyMissionInfo = Record({{1, 0, 1}, {2, 1, 2}});
  // No frame is stepped between this call and the next check, so the rebuild has to happen inside
  // the handler. Mission 2 arrives finished and therefore goes ahead of mission 1.
  EXPECT_EQ(QmRequestMission::OnResGetDailyMission_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_EQ(Order(*board), (std::vector<int32_t>{2, 1}));

  QmUIWindow::CloseWindow(board);
  h.Step(30);
  ASSERT_FALSE(board->IsShowWindow());
  // Closing empties the row data, which gives the next check a clean start: any row found there
  // would come from the answer.
  EXPECT_TRUE(Order(*board).empty());
  // The answer still replaces the record in the mission context while the board is hidden; the
  // show further down finds mission 3 there.
  res.userDailyMissionInfo = Record({{3, 0, 3}});
  EXPECT_EQ(QmRequestMission::OnResGetDailyMission_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_TRUE(Order(*board).empty()) << "a hidden board is not rebuilt";
  // It reads the record at its next show.
  QmUIWindow::ShowWindow(board);
  h.Step(30);
  EXPECT_EQ(Order(*board), (std::vector<int32_t>{3}));
}

TEST_F(DailyMissionWindowTest, AStepRewardIsClaimedThroughItsRowAndAnsweredByTheRequestHandler) {
  // Mission 2 is already rewarded and mission 1 is finished, so claiming mission 1 is what
  // completes the day.
  SetBoard({{1, 1, 1}, {2, 2, 2}}, rt::DateTime::UtcNow().AddHours(1));
  Main().TotalRewards = {MakeReward(Ref_RewardType::GOLD, 100)};
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  QmUILayoutDailyMissionSlot* row = nullptr;
  // The claim is made on the drawn row, found by its mission id, so the whole way from the row
  // through the board to the request is covered.
  for (auto* r : board->MissionScrollView->FindDrawItems<QmUILayoutDailyMissionSlot>(true, false))
    if (r->myMissionId == 1) row = r;
  ASSERT_NE(row, nullptr);
  row->OnClick_GetReward();
  EXPECT_TRUE(Queued("QmRequest._GetDailyMission_EachReward"));
  // The board remembers which mission was claimed, together with one entry for the single reward
  // that mission 1 has in the tables.
  EXPECT_EQ(board->tempMissionId, 1);
  ASSERT_EQ(board->tempInfos.size(), 1u);
  ClearQueue();

  // An early total claim is still sent: the server judges the day, and its refusal goes to the
  // common error handling and leaves the board as it was.
  TapChild(board, "Btn_GetResult");
  EXPECT_TRUE(Queued("QmRequest._GetDailyMission_TotalReward"));
  ClearQueue();
  ReceiveCompleteMissionRewardRes refused;
  // A refusal answers NextExecute, where an accepted answer gives PassThrough. The completed flag
  // and the glow must both stay off afterwards.
  EXPECT_EQ(QmRequestMission::OnResGetDailyMissionTotalReward_Orvik(Ref_CmdResult::INTERNAL_SERVER_ERROR, refused),
            eCommonResponse::NextExecute);
  EXPECT_FALSE(Main().IsEnableComplete());
  EXPECT_FALSE(Glows(*board, 0));

  // The gold is read before the answer so that the check below measures the gain and not a fixed
  // total.
  const int64_t gold = User().Profile->Gold();
  ReceiveEachMissionRewardRes res;
  res.missionId = 1;
  res.userLevel = 4;
  res.userExp = 70;
  EXPECT_EQ(QmRequestMission::OnResGetDailyMissionEachReward_Orvik(Ref_CmdResult::SUCCESS, res),
            eCommonResponse::PassThrough);
  // The answer here is filled with a mission id, a level and experience but no reward, so the 30
  // comes from mission 1's row in DailyMissionInfoTable.
  EXPECT_EQ(User().Profile->Gold(), gold + 30) << "the row's gold reward";
  EXPECT_EQ(board->MissionDataList[0]->CurrentState, DailyMissionState::REWARDED);
  // The last step of the day: the total reward glows, the complete icon shows, the count hides.
  EXPECT_TRUE(Main().IsEnableComplete());
  EXPECT_TRUE(Glows(*board, 0));
  // The count covers running steps, and none is left. The badge therefore changes from the number
  // to the complete icon.
  EXPECT_EQ(User().DailyMissionCount(), 0);
  EXPECT_TRUE(User().DailyMissionCompleteIconShow());
  EXPECT_FALSE(User().DailyMissionCountShow());
  // The handler also moves the day's own record on, from its default state to 1, once the last
  // step is rewarded.
  EXPECT_EQ(Main().CurrentDailyMissionInfo->userDailyMission->state, 1);

  TapChild(board, "Btn_GetResult");
  EXPECT_TRUE(Queued("QmRequest._GetDailyMission_TotalReward"));
}

TEST_F(DailyMissionWindowTest, TheCountdownStopsOnceAtExpiryAndTheClaimThenOffersARefresh) {
  const rt::DateTime expire = rt::DateTime::UtcNow().AddSeconds(10);
  SetBoard({{1, 2, 1}}, expire);
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // The board counts in server time, which differs from the local clock by PacketRecvTimeGap.
  // Taking the gap off the expiry puts the server time exactly on it, so the boundary itself is
  // tested.
  manual->Set(expire - QmNetwork::PacketRecvTimeGap);  // exactly at the end: still running
  h.Step();
  EXPECT_TRUE(Main().IsLimitTime());
  EXPECT_NE(Main().MissionRemainTime().value_or(""), "Expired");
  // One second later is the first moment that counts as expired. Together with the check above
  // this fixes the limit as inclusive.
  manual->Set(expire - QmNetwork::PacketRecvTimeGap + rt::TimeSpan::FromSeconds(1));
  h.Step();
  EXPECT_FALSE(Main().IsLimitTime());
  // The text is game string 1068 from the tables, which must be there for this check to find it.
  EXPECT_EQ(Main().MissionRemainTime().value_or(""), "Expired");
  // A marker written over the text: a countdown that still ran would replace it with \"Expired\"
  // within the next three frames.
  Main().SetMissionRemainTime(std::string("kept"));
  h.Step(3);
  EXPECT_EQ(Main().MissionRemainTime().value_or(""), "kept") << "the countdown stopped";

  // After expiry the same button opens a question instead of sending the claim. The text expected
  // below is the Japanese column of message box 7255 in kTables.
  TapChild(board, "Btn_GetResult");
  EXPECT_FALSE(Queued("QmRequest._GetDailyMission_TotalReward"));
  auto boxes = Common()->GetMsgBox();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->MessageText(), "The board expired. Refresh?");
  // Accepting the question asks the server for a new list, which is a different request from the
  // total claim checked above.
  boxes[0]->OnButtonOk();
  h.Step(30);
  EXPECT_TRUE(Queued("QmRequest._GetDailyMission"));
}

// The board's remaining time is made again only when its whole seconds move, and is marked
// expired past the end.
TEST_F(DailyMissionWindowTest, TheRemainingTimeIsMadeOnlyWhenItsWholeSecondsMove) {
  // The expiry is measured from server time, and the half second in 65.5 starts the count between
  // two whole seconds, so a small move of the clock need not change the number shown.
  const rt::DateTime expire = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  SetBoard({{1, 2, 1}}, expire);
  Board* board = QmUIMode::WindowDailyMissionMain();
  ASSERT_NE(board, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(board);
  h.Step();
  // The shared check gets three callbacks: one to step frames, one to read the text and one to
  // write it. Writing lets it plant a text of its own and see whether the window makes a new one.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, expire,
      {[this](int n) { h.Step(n); }, [this] { return Main().MissionRemainTime().value_or(""); },
       [this](const std::string& s) { Main().SetMissionRemainTime(s); }});
  // This relies on the shared check having left less than six seconds on the clock. If the check
  // is changed to move time less far, this step no longer passes the end.
  manual->Advance(rt::TimeSpan::FromSeconds(6));
  h.Step();
  EXPECT_EQ(Main().MissionRemainTime().value_or(""), "Expired");
  EXPECT_FALSE(Main().IsLimitTime());
}

TEST_F(DailyMissionWindowTest, AShortcutKeepsTheListEvenWhenItsKindDoesNotMatchTheStep) {
  SetBoard({{1, 0, 1}, {4, 0, 2}}, rt::DateTime::UtcNow().AddHours(1));
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->OnClickShortCut(4, 0, 1);  // an upgrade shortcut on a step that is no upgrade
  // No popup opens for the mismatched kind, yet the board still notes that a shortcut was used,
  // and that note decides what closing does to the list.
  EXPECT_FALSE(StepShortcutOpened());
  EXPECT_TRUE(board->useShotCut);
  // Mission 1 has a matching step, so the popup opens this time. The note is still set when the
  // window closes.
  board->OnClickShortCut(1, 1, 3);
  EXPECT_TRUE(StepShortcutOpened());
  QmUIWindow::CloseWindow(board);
  h.Step(30);
  // With the note set, closing leaves both rows in place, where a plain close would empty the
  // list.
  EXPECT_EQ(board->ItemDatas.size(), 2u) << "kept for the return";
  QmUIWindow::ShowWindow(board);
  h.Step(30);
  // Showing the board again uses the note up. The next close is then a plain one and clears the
  // rows, so the list is kept for one return, not for good.
  EXPECT_FALSE(board->useShotCut);
  QmUIWindow::CloseWindow(board);
  h.Step(30);
  EXPECT_TRUE(board->ItemDatas.empty());
}

TEST_F(DailyMissionWindowTest, TheResultWindowShowsAndAppliesTheAnswerAtOnce) {
  // `list` tells which of the two layouts is expected: true for the scrolling list, false for the
  // fixed rows.
  struct Case {
    std::vector<std::shared_ptr<Reward>> given;
    bool list;
  };
  // Both cases give three rewards, but the hearts of the first have amount 0 and do not count. Two
  // real rewards fit the fixed rows; three real ones go to the scrolling list.
  const Case cases[] = {
      {{MakeReward(Ref_RewardType::GOLD, 300), MakeReward(Ref_RewardType::ITEM, 2, 40),
        MakeReward(Ref_RewardType::HEART, 0)}, false},
      {{MakeReward(Ref_RewardType::GOLD, 300), MakeReward(Ref_RewardType::ITEM, 2, 40),
        MakeReward(Ref_RewardType::CASH, 4)}, true},
  };
  // The board announced other rewards: the answer is what counts.
  Main().TotalRewards = {MakeReward(Ref_RewardType::EXP, 999)};
  for (const Case& c : cases) {
    // Read again in each round, because the second case starts from what the first one has already
    // added.
    const int64_t gold = User().Profile->Gold();
    const int32_t items = User().Inventory->GetStackItemCount(40);
    ReceiveCompleteMissionRewardRes res;
    res.userLevel = 9;
    res.userExp = 420;
    // The reward list is optional in the answer and has to be created before anything is added to
    // it.
    res.givenRewards.emplace();
    for (const auto& r : c.given) {
      auto g = std::make_shared<GivenReward>();
      g->reward = r;
      // An item reward comes with a second record that tells the result of adding it to the
      // inventory. It repeats the same id and count, here item 40 twice.
      if (r->rewardType == static_cast<int32_t>(Ref_RewardType::ITEM)) {
        g->addingUserItemResult = std::make_shared<AddingUserItemResult>();
        g->addingUserItemResult->itemId = r->itemId;
        g->addingUserItemResult->itemCnt = r->itemCnt;
      }
      res.givenRewards->push_back(g);
    }
    EXPECT_EQ(QmRequestMission::OnResGetDailyMissionTotalReward_Orvik(Ref_CmdResult::SUCCESS, res),
              eCommonResponse::PassThrough);
    // No ShowWindow is called in this test: the successful answer brings the window up itself, and
    // 30 frames let it open.
    Result* result = QmUIMode::WindowDailyMissionResult();
    ASSERT_NE(result, nullptr) << rt::TemplateData::LastError();
    h.Step(30);
    EXPECT_TRUE(result->IsShowWindow());
    // The gain is already in place while the window is still open, so it does not wait for the
    // rewards to fly out at closing.
    EXPECT_EQ(User().Profile->Gold(), gold + 300);
    EXPECT_EQ(User().Inventory->GetStackItemCount(40), items + 2);
    EXPECT_EQ(User().LevelInfo->UserLevel(), 9);
    EXPECT_EQ(User().LevelInfo->UserExp(), 420);
    // The two layouts exclude each other, so exactly one of their objects is active in either
    // case.
    EXPECT_EQ(result->RewardScrollView->GetGameObject()->ActiveSelf(), c.list);
    EXPECT_EQ(result->m_eachRewardAlign->GetGameObject()->ActiveSelf(), !c.list);
    if (c.list) {
      EXPECT_EQ(result->LayoutItems.size(), 3u);
      // In the list layout a row can be looked up by reward type and item id, which the fixed rows
      // do not offer.
      EXPECT_NE(result->GetLayoutObject(static_cast<int32_t>(Ref_RewardType::ITEM), 40), nullptr);
    } else {
      // The reward of no amount gets no row; the fixed rows are never found for a fly-out.
      ASSERT_EQ(result->m_eachRewardSlots.size(), 2u);
      EXPECT_TRUE(result->m_eachRewardSlots[0]->GetGameObject()->ActiveSelf());
      EXPECT_TRUE(result->m_eachRewardSlots[1]->GetGameObject()->ActiveSelf());
      EXPECT_EQ(result->GetLayoutObject(static_cast<int32_t>(Ref_RewardType::GOLD), 0), nullptr);
    }
    // The happy animation at once and again every five seconds.
    const int calls = result->AnimationCalls();
    // Five seconds are 300 frames and the other 5 are a margin. With the 30 frames since opening
    // this makes 335, past the first repeat at 300 and well short of the second at 600, so exactly
    // one more call is expected.
    h.Step(60 * 5 + 5);
    EXPECT_EQ(result->AnimationCalls(), calls + 1);
    // Closing flies the rewards; nothing is applied a second time.
    QmUIWindow::CloseWindow(result);
    h.Step(30);
    EXPECT_FALSE(result->IsShowWindow());
    // The same totals as before closing: adding the rewards again here would give 600 gold and
    // four items.
    EXPECT_EQ(User().Profile->Gold(), gold + 300);
    EXPECT_EQ(User().Inventory->GetStackItemCount(40), items + 2);
  }
}

// The player's double stands beside the rewards, cheering as the window opens and again every
// five seconds while it stays, and leaves with the window.
TEST_F(DailyMissionWindowTest, ThePlayersDoubleCheersBesideTheRewards) {
  // The double is a copy of the player's own character, so the player needs a character before the
  // window opens.
  User().IsInit = true;
  User().Char = std::make_shared<CDChar>();
  User().Char->SetChar_ID(21);
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  // Installed before the answer arrives, because the window asks for its body as it opens.
  CharacterBodiesSeam().Install(bodies);
  ReceiveCompleteMissionRewardRes res;
  res.userLevel = 3;
  res.userExp = 40;
  res.givenRewards.emplace();
  auto given = std::make_shared<GivenReward>();
  given->reward = MakeReward(Ref_RewardType::GOLD, 300);
  res.givenRewards->push_back(given);
  EXPECT_EQ(QmRequestMission::OnResGetDailyMissionTotalReward_Orvik(Ref_CmdResult::SUCCESS, res),
            eCommonResponse::PassThrough);
  Result* result = QmUIMode::WindowDailyMissionResult();
  ASSERT_NE(result, nullptr) << rt::TemplateData::LastError();
  // The body is looked for only after the pending batches and two frames have run.
  RunBatches();
  h.Step(2);
  QmObjectHandler* character = result->m_ObjectHandler.Get();
  ASSERT_NE(character, nullptr) << "the window has a place for the character";
  EXPECT_EQ(character->DisplayType, QmObjectHandler::eDisplay::CloneMyChar);
  QmObjectChar* body = character->CharObj();
  ASSERT_NE(body, nullptr) << "the double stands in the window";
  // ActiveInHierarchy also covers the parents, so a body inside a hidden part of the window would
  // fail here.
  EXPECT_TRUE(body->GetGameObject()->ActiveInHierarchy());
  // Beside the reward rows, inside the frame.
  const rt::Vector3 at = body->GetTransform()->Position();
  // One reward uses the fixed rows, so their aligner marks where the rewards stand. Positions and
  // frame bounds are all taken in world space and can be compared directly.
  const rt::Vector3 rows = result->m_eachRewardAlign->GetTransform()->Position();
  const rt::ui::UIBounds frame =
      rt::ui::UIMath::CalculateAbsoluteWidgetBounds(result->GetGameObject()->FindChild("Frame")->GetTransform());
  EXPECT_LT(at.x, rows.x) << "left of the rewards";
  EXPECT_GT(at.x, frame.min.x) << "within the frame";
  EXPECT_GT(at.y, frame.min.y);
  EXPECT_LT(at.y, frame.max.y);
  ExpectCheersAtOnceAndEveryFiveSeconds(*character, *body, h);
  QmUIWindow::CloseWindow(result);
  h.Step(30);
  // Either the body is gone or it is merely inactive; the test accepts both and leaves it open
  // which one the handler does.
  EXPECT_TRUE(!character->CharObj() || !character->CharObj()->GetGameObject()->ActiveInHierarchy())
      << "the double leaves with the window";
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// Row sprites name no atlas of their own: they draw from the window's.
void ShareAtlas(rt::GameObject* root) {
  // Two passes over the sprites: the first finds an atlas that is already set, the second gives it
  // to the sprites without one. Sprites that name an atlas keep it. The order matters, since a
  // sprite without an atlas may come before the first one that has it.
  rt::ui::UIAtlas* atlas = nullptr;
  for (auto* s : root->GetComponentsInChildren<rt::ui::UISprite>(true))
    if (!atlas && s->atlas()) atlas = s->atlas();
  for (auto* s : root->GetComponentsInChildren<rt::ui::UISprite>(true))
    if (!s->atlas()) s->SetAtlas(atlas);
}

TEST_F(DailyMissionWindowTest, APictureOfTheBoard) {
  SetBoard({{1, 1, 1}, {2, 0, 2}, {3, 2, 3}, {4, 0, 4}}, rt::DateTime::UtcNow().AddHours(5).AddMinutes(12));
  (*Main().CurrentDailyMissionInfo->userDailyMissionSteps)[2]->val = 1;
  // One reward of each of four types fills widgets of different kinds, and the four steps cover
  // the finished, running and rewarded row looks in one picture.
  Main().TotalRewards = {MakeReward(Ref_RewardType::GOLD, 500), MakeReward(Ref_RewardType::HEART, 5),
                         MakeReward(Ref_RewardType::EXP, 120), MakeReward(Ref_RewardType::ITEM, 2, 40)};
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // Has to follow ShowBoard, because the rows exist only once the list has been built.
  ShareAtlas(board->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  // A plain green backdrop, about 128, 179 and 115 in bytes, so that it cannot be taken for the
  // cream of the frame.
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The frame's cream colour between the list and the rewards.
  const rt::Color32 frame = pic->GetPixel32(640 + 120, 360 - 250);
  // The sampled point is 120 across and 250 down or up from the centre at (640, 360). The limits
  // of 230 and 225 lie far above the backdrop's red and green, so the check fails if the frame is
  // not drawn there.
  EXPECT_GT(frame.r, 230);
  EXPECT_GT(frame.g, 225);
  windows_test::KeepPicture("QM_MISSION_BOARD_PNG");
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(DailyMissionWindowTest, TheLeftTopGroupShowsTheMissionIconRealignsAndOpensTheBoard) {
  // Set for the end of the test, where the opened board must list exactly this one mission.
  SetBoard({{1, 0, 1}}, rt::DateTime::UtcNow().AddHours(1));
  QmUIWindowPanelhudGroupLT* hud = QmUIMode::WindowPanelhudGroupLT();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  EXPECT_FALSE(hud->Icon_DailyMission->ActiveSelf());
  // The requests' icon call reaches the group from the mission context.
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(true);
  // No frame is stepped between these calls and the checks, so the group has to react to the
  // change itself and not on its next update.
  User().LoginBonusRetention->ShowRetentionIcon(true);
  EXPECT_TRUE(User().DailyMissionIconShow());
  EXPECT_TRUE(hud->Icon_DailyMission->ActiveSelf());
  EXPECT_TRUE(hud->Icon_LoginBonusRetention->ActiveSelf());
  // Taken while both icons show; this is the height the second icon must leave once the first is
  // hidden.
  const float second = hud->Icon_LoginBonusRetention->GetTransform()->LocalPosition().y;
  // Hiding the first icon moves the second into its place at once.
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(false);
  EXPECT_FALSE(hud->Icon_DailyMission->ActiveSelf());
  EXPECT_NE(hud->Icon_LoginBonusRetention->GetTransform()->LocalPosition().y, second);
  // The retention quest countdown is written only while its icon shows.
  hud->Label_QuestRetentionTime->SetText("untouched");
  // The marker survives because the retention quest's icon is hidden. Once its flag is set, the
  // same two frames are enough to overwrite it.
  h.Step(2);
  EXPECT_EQ(hud->Label_QuestRetentionTime->text(), "untouched");
  User().Quest->SetQuestRetentionIconShow(true);  // the quest log sets its flag; the group reads it
  h.Step(2);
  EXPECT_NE(hud->Label_QuestRetentionTime->text(), "untouched");

  // The mission icon's tap opens the board through its mode.
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(true);
  hud->OnClick_DailyMission();
  // The tap starts a mode and the board comes up through it, so the batches and some frames must
  // run before the window can be found.
  RunBatches();
  h.Step(30);
  EXPECT_TRUE(Shown(eQmWindowType::Daily_Mission_Main));
  EXPECT_EQ(QmUIMode::WindowDailyMissionMain()->MissionDataList.size(), 1u);
}


// The retention quest's countdown stands under its own icon: above it, it lay across the bottom of
// the mission icon over it.
TEST_F(DailyMissionWindowTest, TheRetentionQuestCountdownLiesClearOfTheIconAboveIt) {
  QmUIWindowPanelhudGroupLT* hud = QmUIMode::WindowPanelhudGroupLT();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  // Both icons are switched on together, since the overlap can only occur when the mission icon
  // stands above the countdown.
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(true);
  User().Quest->SetQuestRetentionIconShow(true);
  h.Step(2);
  hud->Label_QuestRetentionTime->SetText("6日 23時間");
  h.Step(2);
  ASSERT_TRUE(hud->Icon_DailyMission->ActiveSelf());
  auto* mission = hud->Icon_DailyMission->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(mission, nullptr);
  rt::ui::UILabel* time = hud->Label_QuestRetentionTime.Get();
  ASSERT_NE(time, nullptr);
  // The top edge is half the printed height above the label's own origin, turned into world space
  // so that it compares with the icon's corners. The printed size follows the text actually shown.
  const float top = time->GetTransform()->TransformPoint({0, time->printedSize().y / 2, 0}).y;
  // Corner 0 is the lower left one, so its height is the icon's bottom edge.
  const float missionBottom = mission->worldCorners()[0].y;
  EXPECT_LT(top, missionBottom) << "the countdown reaches into the mission icon";
}
}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// The mission icon carries the board's badge: the number still in progress, or the done mark
// while a reward waits (or nothing is left in progress).
TEST_F(DailyMissionWindowTest, TheMissionIconShowsTheOpenCountOrTheDoneMarkAsTheBoardStands) {
  QmUIWindowPanelhudGroupLT* hud = QmUIMode::WindowPanelhudGroupLT();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  struct Case {
    const char* name;
    std::vector<std::array<int32_t, 3>> steps;
    const char* count;  // null: the count hides
    bool done;
  };
  // The count covers running steps, but one finished step waiting for its claim is enough to
  // replace it with the done mark: in the second case one step still runs and the number is hidden
  // all the same. Rewarded steps count for neither, so the third case shows 1.
  const Case cases[] = {{"two in progress", {{1, 0, 1}, {2, 0, 1}}, "2", false},
                        {"one to claim", {{1, 1, 1}, {2, 0, 1}}, nullptr, true},
                        {"one left in progress", {{1, 2, 1}, {2, 0, 1}}, "1", false},
                        {"all claimed", {{1, 2, 1}, {2, 2, 1}}, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // DataInit goes through the mission context, which updates the badge and brings up the icon,
    // whereas SetBoard merely writes the fields. No separate call to show the icon is needed, as
    // the next assertion confirms.
    Main().DataInit(Record(c.steps), true);
    h.Step(2);
    ASSERT_TRUE(hud->Icon_DailyMission->ActiveInHierarchy());
    rt::GameObject* count = hud->Icon_DailyMission->FindChild("Count");
    rt::GameObject* done = hud->Icon_DailyMission->FindChild("Done");
    ASSERT_TRUE(count && done) << "the icon has a count and a done mark";
    EXPECT_EQ(count->ActiveInHierarchy(), c.count != nullptr);
    EXPECT_EQ(done->ActiveInHierarchy(), c.done);
    // The number is read only where one is expected; in the other cases the label's last text is
    // of no interest because its parent is hidden.
    if (c.count) {
      rt::GameObject* value = count->FindChild("Value");
      ASSERT_TRUE(value && value->GetComponent<rt::ui::UILabel>());
      EXPECT_EQ(value->GetComponent<rt::ui::UILabel>()->text(), c.count);
    }
  }
}

TEST_F(DailyMissionWindowTest, TheLeftTopGroupHearsTheMissionIconWhileItShowsAndReadsTheFlagAtItsNextShow) {
  QmUIWindowPanelhudGroupLT* hud = QmUIMode::WindowPanelhudGroupLT();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  CDDailyMissionMain* missions = CDDailyMissionMain::Get();
  missions->ShowDailyMissionIcon(true);
  EXPECT_TRUE(hud->Icon_DailyMission->ActiveSelf()) << "told at once, in the same frame";
  // From here on the group no longer listens. The flag in the user data can change while the icon
  // object keeps the look it last had.
  QmUIWindow::ForceCloseWindow(hud);
  h.Step(10);
  ASSERT_FALSE(hud->IsShowWindow());
  EXPECT_FALSE(hud->IsListeningWhileShown());
  missions->ShowDailyMissionIcon(false);
  EXPECT_FALSE(User().DailyMissionIconShow());
  EXPECT_TRUE(hud->Icon_DailyMission->ActiveSelf()) << "a hidden group is not told";
  // Showing the group reads the current flag, which makes up for every change missed while it was
  // hidden.
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  EXPECT_FALSE(hud->Icon_DailyMission->ActiveSelf()) << "the flag is read at the next show";
}

TEST_F(DailyMissionWindowTest, TheCornerGroupsHearTheBonusIconAndTheEventArrowOnlyWhileTheyShow) {
  QmUIWindowPanelhudGroupLT* left = QmUIMode::WindowPanelhudGroupLT();
  QmUIWindowPanelhudGroupRT* right = QmUIMode::WindowPanelhudGroupRT();
  ASSERT_NE(left, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(right, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(right->eventQuest.Get(), nullptr);
  // A reference into the widget, not a copy, so it may be bound only after eventQuest has been
  // checked and holds as long as that widget lives.
  const rt::Ref<rt::GameObject>& arrow = right->eventQuest->m_arrow;
  ASSERT_NE(arrow.Get(), nullptr);
  CDLoginBonusRetention& retention = *User().LoginBonusRetention;
  CDWelcomeEventPromotion& event = *User().WelComeEventPromotion;
  QmUIWindow::ShowWindow(left);
  QmUIWindow::ShowWindow(right);
  h.Step(10);
  // One change for each corner: the bonus icon belongs to the left group, the arrow to the right
  // one. Both are checked before any frame is stepped.
  retention.ShowRetentionIcon(true);
  event.SetEventQuestArrow(true);
  EXPECT_TRUE(left->Icon_LoginBonusRetention->ActiveSelf()) << "told at once, in the same frame";
  EXPECT_TRUE(arrow->ActiveSelf());

  QmUIWindow::ForceCloseWindow(left);
  QmUIWindow::ForceCloseWindow(right);
  h.Step(10);
  ASSERT_FALSE(left->IsShowWindow());
  ASSERT_FALSE(right->IsShowWindow());
  retention.ShowRetentionIcon(false);
  event.SetEventQuestArrow(false);
  // The flag itself has changed; what stays behind is the hidden group's picture of it.
  EXPECT_FALSE(retention.LoginBonusRetentionIconShow());
  EXPECT_TRUE(left->Icon_LoginBonusRetention->ActiveSelf()) << "a hidden group is not told";
  EXPECT_TRUE(arrow->ActiveSelf()) << "a hidden group is not told";

  QmUIWindow::ShowWindow(left);
  QmUIWindow::ShowWindow(right);
  h.Step(10);
  EXPECT_FALSE(left->Icon_LoginBonusRetention->ActiveSelf()) << "the flag is read at the next show";
  EXPECT_FALSE(arrow->ActiveSelf()) << "the last arrow asked is read at the next show";
}

TEST_F(DailyMissionWindowTest, TheWelcomeEventClaimsItsStepAndTheWidgetShowsOnlyForReturningPlayers) {
  // The event ends a day from now.
  QmServerConstants::Get()->SetNEW_RETURN_USER_EVAL_END_TIME(rt::DateTime::UtcNow().AddDays(1).ToUnixTimeMilliseconds());
  CDWelcomeEventPromotion& event = *User().WelComeEventPromotion;
  // Three days in three states: day 0 is already claimed, day 1 can be claimed and day 2 is
  // neither. The two texts pair up by position, item 40 once and item 41 twice.
  for (int day = 0; day < 3; ++day)
    event.rewardInfoList.push_back(
        std::make_shared<CDWelcomeEventPromotionRewardInfo>(day, 0, "40|41", "1|2", day == 0, day == 1));
  QmUIWindowWelcomeEventPromotion* window = QmUIMode::WindowWelcomePromotion();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(window);
  h.Step(30);
  ASSERT_EQ(window->ItemDatas.size(), 3u);
  EXPECT_EQ(window->ExpireTime, QmUIWindowWelcomeEventPromotion::EventEnd());
  // A row's claim goes to the server through the window.
  for (auto* row : window->PromotionScrollView->FindDrawItems<QmUILayoutWelcomeEventPromotionSlot>(true, false))
    if (row->condition == 1) row->OnClick_GetReward();
  // The row of day 1 is the one clicked, as it is the one that can be claimed.
  EXPECT_TRUE(Queued("QmRequest.GetWelcomeEventPromotion_EachReward"));
  ClearQueue();
  // The reply's condition: a text that is no number changes nothing; "1" marks day 1 claimed.
  CDWelcomeEventPromotion::StepDone("one");
  EXPECT_FALSE(event.rewardInfoList[1]->complete());
  // Keeps the old record alive, so that a new one cannot be given the same address and the
  // comparison below means what it says.
  const auto before = window->ItemDatas[1];
  CDWelcomeEventPromotion::StepDone("1");
  EXPECT_TRUE(event.rewardInfoList[1]->complete());
  EXPECT_FALSE(event.rewardInfoList[1]->ability());
  EXPECT_NE(window->ItemDatas[1], before) << "the claimed day's row data is new";
  // A hidden event window hears no row's claim.
  auto rows = window->PromotionScrollView->FindDrawItems<QmUILayoutWelcomeEventPromotionSlot>(true, false);
  // The rows are fetched while the window still shows, so that one of them can be clicked after
  // closing.
  ASSERT_FALSE(rows.empty());
  QmUIWindow::CloseWindow(window);
  h.Step(30);
  rows.front()->OnClick_GetReward();
  EXPECT_FALSE(Queued("QmRequest.GetWelcomeEventPromotion_EachReward"));

  // The right-top widget: hidden for a player who is not returning, shown for one who is.
  QmUIWindowPanelhudGroupRT* hud = QmUIMode::WindowPanelhudGroupRT();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  h.Step(10);
  ASSERT_NE(hud->eventQuest.Get(), nullptr);
  // The profile has no retention type yet, and that alone keeps the widget hidden although the
  // event is still running.
  EXPECT_FALSE(hud->eventQuest->m_EventQuest->ActiveSelf());
  User().Profile->SetRetentionType(2);
  User().WelComeEventPromotion->SetEventQuestArrow(true);
  // The widget weighs player type and end time when this is called, so the test calls it after
  // each change rather than waiting for an update.
  hud->eventQuest->UpdatrEventQuest();
  EXPECT_TRUE(hud->eventQuest->m_EventQuest->ActiveSelf());
  EXPECT_TRUE(hud->eventQuest->m_arrow->ActiveSelf());
  // Past the event's end it hides the next time it is evaluated.
  manual->Set(QmUIWindowWelcomeEventPromotion::EventEnd() + rt::TimeSpan::FromSeconds(1));
  // Moving the clock alone changes nothing on screen; the widget hides with the evaluation that
  // follows.
  EXPECT_TRUE(hud->eventQuest->m_EventQuest->ActiveSelf());
  hud->eventQuest->UpdatrEventQuest();
  EXPECT_FALSE(hud->eventQuest->m_EventQuest->ActiveSelf());
}

// The welcome event's remaining time is made again only when its whole seconds move; past the
// end it shows nothing left.
TEST_F(DailyMissionWindowTest, TheWelcomeEventsRemainingTimeIsMadeOnlyWhenItsWholeSecondsMove) {
  // The constant holds Unix milliseconds, so the server time plus 65.5 seconds is converted. The
  // half second starts the count between two whole seconds, as in the board's test.
  QmServerConstants::Get()->SetNEW_RETURN_USER_EVAL_END_TIME(
      (QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500)).ToUnixTimeMilliseconds());
  // One claimable day gives the window a row to show.
  User().WelComeEventPromotion->rewardInfoList.push_back(
      std::make_shared<CDWelcomeEventPromotionRewardInfo>(0, 0, "40", "1", false, true));
  QmUIWindowWelcomeEventPromotion* window = QmUIMode::WindowWelcomePromotion();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(window->m_RemainTime.Get(), nullptr);
  QmUIWindow::ShowWindow(window);
  h.Step();
  rt::ui::UILabel* label = window->m_RemainTime.Get();
  // The same check as for the board, but its read and write callbacks work on the label directly,
  // as this window keeps its text nowhere else in the test's reach.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, QmUIWindowWelcomeEventPromotion::EventEnd(),
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
  manual->Advance(rt::TimeSpan::FromSeconds(6));
  h.Step();
  // Compared with what the formatter gives for zero, so the wording may change without breaking
  // the test. Unlike the board, no expired text is shown.
  EXPECT_EQ(label->text(), QmUtil::GetLabelTime(int64_t{0}, false));
  QmUIWindow::CloseWindow(window);
  h.Step(30);
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(DailyMissionWindowTest, TheLocalSampleBoardKeepsItsBadgeFromTheRowsOnEveryRefresh) {
  // With this kind the board fills itself with sample missions, so no SetBoard is needed. The
  // fixture's destructor puts the kind back.
  QmNetwork::Kind = eQmNetworkKind::Client;
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->MissionDataList.size(), 10u);
  EXPECT_EQ(board->ItemDatas.size(), 10u);
  // Nine running, one finished: the same badge however often the board refreshes.
  for (int i = 0; i < 3; ++i) {
    // Each refresh has to count from the rows again: a badge that added to its last value would
    // read 18 on the second round. The count stays 9 but is not shown, because the one finished
    // step puts the complete icon in its place.
    board->Refresh();
    EXPECT_EQ(User().DailyMissionCount(), 9);
    EXPECT_TRUE(User().DailyMissionCompleteIconShow());
    EXPECT_FALSE(User().DailyMissionCountShow());
  }
  // Sample rewards follow the counter: the third mission carries the three items.
  EXPECT_EQ(board->MissionDataList[2]->givenRewards.size(), 3u);
  EXPECT_EQ(board->MissionDataList[2]->givenRewards[0]->itemId, 12102);
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(DailyMissionWindowTest, ALinkShortcutLeavesOnlyThroughTheGate) {
  QmOpenUrlGate::SetAllowedHosts({"help.example.org"});
  // The record of opened links is process-wide, so it is emptied before the test and again at its
  // end.
  rt::Application::ClearOpenedURLs();
  SetBoard({{6, 0, 1}, {7, 0, 2}, {8, 0, 3}, {9, 0, 4}}, rt::DateTime::UtcNow().AddHours(1));
  Board* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // Missions 6 to 9 differ in scheme or host, and the gate allows https to help.example.org.
  // Mission 6 passes; 7 fails for http, 8 for httpx and 9 for its host, so four taps leave one
  // opened link.
  for (int32_t id : {6, 7, 8, 9}) board->OnClickShortCut(id, 0, 1);
  // Plain http, a look-alike scheme (not a deep link either) and another host stay in the game.
  EXPECT_EQ(rt::Application::OpenedURLs(), std::vector<std::string>{"https://help.example.org/guide"});
  // The allowed hosts are static as well and would otherwise stay in force for later tests.
  QmOpenUrlGate::Reset();
  rt::Application::ClearOpenedURLs();
}

// The board and the welcome promotion are modes of their own: their close button (the back
// key presses it) ends the mode, so the home's menus come back with it.
TEST_F(DailyMissionWindowTest, TheCloseButtonEndsTheBoardsAndThePromotionsMode) {
  SetBoard({{1, 0, 1}}, rt::DateTime::UtcNow().AddHours(1));
  for (eQmUIMode mode : {eQmUIMode::Daily_Mission_Main, eQmUIMode::Quest_Event}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Started as a mode rather than with ShowWindow, because closing can end a mode only if the
    // window was opened by one.
    ASSERT_TRUE(QmUIMode::Begin(mode, QmUIMode::useWindowTask));
    h.Step(30);
    ASSERT_EQ(QmUIMode::Current(), mode);
    // Takes the same way as the back key; true means that some handler accepted it, here the close
    // button of the window on show.
    ASSERT_TRUE(QmUIBackButtonHandler::ExecuteBackButtonHandler());
    h.Step(30);
    EXPECT_NE(QmUIMode::Current(), mode);
    // Ending the mode has to take its window away too, so the window type is chosen to match the
    // mode of this round.
    EXPECT_FALSE(Mgr()->IsShowWindow(mode == eQmUIMode::Quest_Event ? eQmWindowType::Quest_Event
                                                                     : eQmWindowType::Daily_Mission_Main));
  }
}

}  // namespace
}  // namespace framework_test
