// The daily mission rows: each state's visual state and buttons, progress held at the target,
// the reward widgets and the fly-outs a claim hands to the window, the one-shot claim effect, and
// the mission list as a picture (QM_SLOTS_DAILY_MISSIONS_PNG=FILE keeps it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "context/mission/cd_daily_mission.h"
#include "context/profile/cd_profile.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members_decl.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_daily_mission_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutDailyMissionSlot;

// Item ids 1 to 4 cover the ids these tests use: Mission picks its icon from items 1 to 3, and the
// fourth item reward of the claim test needs item 4. The names matter too, since the icon check
// compares the sprite name with an IconId given here.
const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (1, 0, 'apple', 1), (2, 0, 'gem', 1), (3, 0, 'chair', 1),
  (4, 0, 'coin', 1);
)";

// The shortcuts and claims as the shown daily mission window hears them.
struct RecordingMissions {
  // Each entry reads "id progress/target", with both floats cut to whole numbers, so mission 6 at
  // 1 of 3 is kept as "6 1/3".
  std::vector<std::string> shortcuts;
  std::vector<std::pair<int32_t, int64_t>> claims;
  std::vector<RewardActionInfo> flyOuts;
  // Both handlers capture this, so the recorder must stay at one address while connected; the
  // fixture therefore holds it through make_shared. The connections are declared after the
  // vectors, so they are built after them and destroyed before them, and no handler can write into
  // a vector that is already gone.
  rt::ScopedConnection shortcut = QmUILayoutDailyMissionSlot::OnShortCut().Connect([this](int32_t id, float progress,
                                                                                          float target) {
    shortcuts.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(progress)) + "/" +
                        std::to_string(static_cast<int>(target)));
  });
  // Claims pile up, but flyOuts is overwritten by each claim and so holds the rewards of the
  // latest one.
  rt::ScopedConnection claim = QmUILayoutDailyMissionSlot::OnGetReward().Connect(
      [this](const std::vector<RewardActionInfo>& r, int32_t id, int64_t time) {
        claims.push_back({id, time});
        flyOuts = r;
      });
};

// The value lands in a different field by type: an ITEM reward stores it as the count beside its
// item id, while other types store it as statusValue and ignore the item argument. Give(ITEM, 2,
// 1) is two of item 1; Give(GOLD, 300) is a status value of 300.
std::shared_ptr<Reward> Give(Ref_RewardType type, int32_t value, int32_t item = 0) {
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

// Values that tests check later are derived from the id, so that a row or a claim can be traced
// back to its mission.
std::shared_ptr<CDDailyMission> Mission(int32_t id, DailyMissionState state, float progress, float target,
                                        std::vector<std::shared_ptr<Reward>> rewards = {}) {
  auto m = std::make_shared<CDDailyMission>();
  m->missionId = id;
  m->CurrentState = state;
  m->progressValue = progress;
  m->targetValue = target;
  // Distinct per mission: a claim of mission 5 must report the time 1005.
  m->missionTime = 1000 + id;
  m->mission_Title = "Mission " + std::to_string(id);
  m->shortCutType = 1;
  m->StepValue1Type = 0;
  m->StepTypeIconType = 1;
  // Stays within items 1 to 3 for ids of zero or more: mission 1 gives 1 + 1 % 3 = 2, the gem.
  m->mission_icon_itemId = 1 + id % 3;
  m->givenRewards = std::move(rewards);
  return m;
}

class DailyMissionSlotTest : public ActivityRowsTest {
 protected:
  // OpenRows comes before the template is loaded, so the item table already holds this file's rows
  // when any row is built or drawn.
  DailyMissionSlotTest() : ActivityRowsTest(400, 420) {
    OpenRows(kRows);
    row = LoadRow<Slot>("DailyMissionSlot");
  }
  std::shared_ptr<Slot::ItemSlotData> Record(std::shared_ptr<CDDailyMission> m) {
    return std::make_shared<Slot::ItemSlotData>(std::move(m), list);
  }
  // A missing row or sub state yields "no row", so a state check fails with a readable text
  // instead of dereferencing null.
  static std::string State(Slot* r) { return r && r->SubState ? r->SubState->LastSubStateName() : "no row"; }

  // Listens from the fixture's construction on, so claims and shortcuts of any row in the test end
  // up here.
  std::shared_ptr<RecordingMissions> missions = std::make_shared<RecordingMissions>();
  Slot* row = nullptr;
};

TEST_F(DailyMissionSlotTest, EachStateShowsItsVisualStateAndProgressIsHeldAtTheTarget) {
  // Progress of 12 against a target of 10 must be drawn as 10/10. The pointer is kept because
  // drawing also changes the mission, which is checked afterwards.
  auto over = Mission(1, DailyMissionState::PROGRESSING, 12, 10);
  auto effect = Mission(2, DailyMissionState::COMPLETEDEFFECT, 5, 5);
  List(row, {Record(over), Record(Mission(3, DailyMissionState::COMPLETED, 2.5f, 10)), Record(effect),
             Record(Mission(4, DailyMissionState::REWARDED, 5, 5))});
  EXPECT_EQ(State(Nth<Slot>(0)), "Daily_Mission_Normal");
  EXPECT_EQ(Nth<Slot>(0)->Label_status_value_normal->text(), "10/10");
  EXPECT_EQ(over->progressValue, 10);  // the mission itself holds the target from now on
  EXPECT_TRUE(Shown(Nth<Slot>(0)->Btn_goto_collect.Get()));
  EXPECT_EQ(State(Nth<Slot>(1)), "Daily_Mission_Reward");
  // Progress below the target keeps its fraction, even though the mission is in the COMPLETED
  // state.
  EXPECT_EQ(Nth<Slot>(1)->Label_status_value_reward->text(), "2.5/10");
  EXPECT_EQ(State(Nth<Slot>(2)), "Daily_Mission_Complete");
  // The draw that shows the effect also moves the mission on to REWARDED. That is what makes the
  // effect one-shot: the label of this row still says Complete, while the next UpdateLayout finds
  // REWARDED and shows Completed.
  EXPECT_EQ(effect->CurrentState, DailyMissionState::REWARDED);
  EXPECT_EQ(State(Nth<Slot>(3)), "Daily_Mission_Completed");
  EXPECT_EQ(Nth<Slot>(0)->ItemSlot->Icon->spriteName(), "gem");
  // Drawn again, the claimed mission's effect does not come back.
  Nth<Slot>(2)->UpdateLayout(Nth<Slot>(2)->OwnerItem());
  EXPECT_EQ(State(Nth<Slot>(2)), "Daily_Mission_Completed");
}

TEST_F(DailyMissionSlotTest, FourItemRewardsShareThreeWidgetsAndAClaimHandsOverEveryFlyOut) {
  // Six rewards meet the row's limits at once: one gold, four items for three item widgets, and an
  // experience reward of 0. The last item has the count 6, which no other item has, so the amount
  // label tells which item was written last.
  auto mission = Mission(5, DailyMissionState::COMPLETED, 3, 3,
                         {Give(Ref_RewardType::GOLD, 300), Give(Ref_RewardType::ITEM, 2, 1), Give(Ref_RewardType::ITEM, 1, 2),
                          Give(Ref_RewardType::ITEM, 4, 3), Give(Ref_RewardType::ITEM, 6, 4), Give(Ref_RewardType::EXP, 0)});
  List(row, {Record(mission), Record(Mission(6, DailyMissionState::PROGRESSING, 1, 3))});
  Slot* claimable = Nth<Slot>(0);
  ASSERT_TRUE(claimable);
  EXPECT_TRUE(Shown(claimable->Reward_Widget1.Get()));
  EXPECT_EQ(claimable->Reward_Amount1->text(), "300");
  EXPECT_TRUE(Shown(claimable->Reward_Widget7->GetGameObject()));
  EXPECT_EQ(claimable->Reward_Amount7->text(), "6");  // the fourth item reuses the third widget
  EXPECT_TRUE(Shown(claimable->Reward_Widget4.Get()));  // experience of 0: shown, but no fly-out
  // Six rewards minus the experience of 0 leave five fly-outs: the gold and all four items,
  // including the one whose widget was reused.
  ASSERT_EQ(claimable->rewardInfo.size(), 5u);
  int items = 0;
  // Adds the comparison itself, true counting as 1, so items ends as the number of ITEM fly-outs.
  for (const RewardActionInfo& r : claimable->rewardInfo) items += r.rewardType == Ref_RewardType::ITEM;
  EXPECT_EQ(items, 4);

  TapOn(claimable->Btn_Reward->GetComponent<rt::ui::UISprite>());
  ASSERT_EQ(missions->claims.size(), 1u);
  EXPECT_EQ(missions->claims[0], (std::pair<int32_t, int64_t>{5, 1005}));
  EXPECT_EQ(missions->flyOuts.size(), 5u);
  // Fly-outs keep the order of the rewards here: the first belongs to the gold and starts from the
  // gold widget.
  EXPECT_EQ(missions->flyOuts[0].Obj_position.Get(), claimable->Reward_Widget1.Get());
  // A mission still running has no claim; its shortcut goes to the window.
  Slot* running = Nth<Slot>(1);
  // Called directly instead of tapped, so the check rests on the handler refusing a running
  // mission and not on whether its button can be hit.
  running->OnClick_GetReward();
  EXPECT_EQ(missions->claims.size(), 1u);
  TapOn(running->Btn_goto_collect->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(missions->shortcuts, std::vector<std::string>{"6 1/3"});
}

TEST_F(DailyMissionSlotTest, TheMissionListAsAPicture) {
  List(row, {Record(Mission(7, DailyMissionState::PROGRESSING, 1, 3, {Give(Ref_RewardType::GOLD, 200)})),
             Record(Mission(8, DailyMissionState::COMPLETED, 5, 5,
                            {Give(Ref_RewardType::GOLD, 500), Give(Ref_RewardType::ITEM, 2, 2)})),
             Record(Mission(9, DailyMissionState::REWARDED, 10, 10, {Give(Ref_RewardType::CASH, 5)})),
             Record(Mission(10, DailyMissionState::PROGRESSING, 0, 4,
                            {Give(Ref_RewardType::HEART, 20), Give(Ref_RewardType::ITEM, 1, 3)}))});
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // The picture is written just when the variable is set; otherwise the test merely requires that
  // a capture came back.
  if (const char* keep = std::getenv("QM_SLOTS_DAILY_MISSIONS_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  // All four rows have to be in view, because Nth returns null for a record with no bound row and
  // the checks below dereference its result.
  EXPECT_EQ(Rows<Slot>().size(), 4u);
  // The claimable row's button shows, the running rows' shortcut, the claimed row's stamp.
  EXPECT_TRUE(Shown(Nth<Slot>(1)->Btn_Reward.Get()) && Nth<Slot>(1)->Btn_Reward->ActiveInHierarchy());
  EXPECT_FALSE(Nth<Slot>(2)->Btn_Reward->ActiveInHierarchy());
}

}  // namespace
}  // namespace slots_test
