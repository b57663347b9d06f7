// The achievement rows: the secret form (also in a reused row), item reward badges, one claim per click, a
// time-limited achievement counting down its last hour on the virtual clock to the ended text, the
// progress bar filling from its left end with its count beside it clear of the focus frame, and the
// claim button clear of the reward it claims.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "context/achievement/cd_achievement.h"
#include "runtime/base/clock.h"
#include "src/ui/windows/countdown_check.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_achieve_main_slot.h"
#include "../../../sample_ui_atlas.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutAchieveMainSlot;

// 21 a secret one, 22 an item reward of 1, 23 of 3, 24 gold 500.
const char* kRows = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1068, 'Ended', 'Ended', 'Ended');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (2, 0, 'gem', 1);
INSERT INTO RewardType (Value, SmallIcon, LargeIcon) VALUES (2, 'coin', 'coin');
INSERT INTO AchieveInfoTable (AchieveId, IsSecret, IconId, AchieveName_Kor, AchieveName_Eng, AchieveName_Jpn,
  AchieveDescription_Kor, AchieveDescription_Eng, AchieveDescription_Jpn, RewType, RewStatusValue, RewItemId, RewItemCnt) VALUES
  (21, 1, 'coin', 'Hidden', 'Hidden', 'Hidden', 'd', 'd', 'd', 2, 10, 0, 0),
  (22, 0, 'coin', 'One', 'One', 'One', 'd', 'd', 'd', 5, 0, 2, 1),
  (23, 0, 'coin', 'Three', 'Three', 'Three', 'd', 'd', 'd', 5, 0, 2, 3),
  (24, 0, 'gem', 'Gold', 'Gold', 'Gold', 'd', 'd', 'd', 2, 500, 0, 0);
)";

// The claims as the shown achievement window hears them.
struct RecordingAchievements {
  std::vector<int32_t> completed;
  rt::ScopedConnection claims =
      QmUILayoutAchieveMainSlot::OnGetReward().Connect([this](int32_t id) { completed.push_back(id); });
};

class AchieveMainSlotTest : public ActivityRowsTest {
 protected:
  AchieveMainSlotTest() : ActivityRowsTest(400, 400) {
    OpenRows(kRows);
    row = LoadRow<Slot>("AchieveMainSlot");
  }
  static std::shared_ptr<Slot::ItemSlotData> Record(int32_t id, float progress = 1, bool claimable = false) {
    auto info = std::make_shared<CDAchievementInfo>();
    info->m_AchievementId = id;
    info->ProgressValue = progress;
    info->CompleteValue = 4;
    info->IsEnableComplete = claimable;
    return std::make_shared<Slot::ItemSlotData>(info);
  }
  static std::string State(Slot* r) { return r && r->SubState ? r->SubState->LastSubStateName() : "no row"; }
  // The game's own atlas, whose border the focus frame is drawn with; null when it is not built.
  static std::shared_ptr<rt::ui::UIAtlas> GameAtlas() {
    std::string error;
    auto atlas = testing_support::LoadSampleUIAtlas(&error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
  }
  // A widget's lower left and upper right corners in the virtual pixels of the screen.
  std::pair<rt::Vector3, rt::Vector3> Box(const rt::ui::UIWidget* w) const {
    const auto c = w->worldCorners();
    rt::Transform* root = rootObject->GetTransform();
    return {root->InverseTransformPoint(c[0]), root->InverseTransformPoint(c[2])};
  }
  // The text a centred or left-aligned label prints, as a box round what it covers.
  std::pair<rt::Vector3, rt::Vector3> PrintedBox(rt::ui::UILabel* label) const {
    const auto [low, high] = Box(label);
    const rt::Vector3 mid = (low + high) * 0.5f;
    const float scale = (high.x - low.x) / static_cast<float>(label->width());
    const rt::Vector2 half = label->printedSize() * (0.5f * scale);
    const float left = label->pivot() == rt::ui::UIWidget::Pivot::Left ? low.x : mid.x - half.x;
    return {{left, mid.y - half.y, 0}, {left + 2 * half.x, mid.y + half.y, 0}};
  }
  static bool Overlap(const std::pair<rt::Vector3, rt::Vector3>& a, const std::pair<rt::Vector3, rt::Vector3>& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  }

  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  std::shared_ptr<RecordingAchievements> windows_ = std::make_shared<RecordingAchievements>();
  Slot* row = nullptr;
};

TEST_F(AchieveMainSlotTest, SecretsHideEverythingAndAnItemRewardShowsItsCountOnlyAboveOne) {
  List(row, {Record(21), Record(22), Record(23), Record(24, 2)});
  Slot* secret = Nth<Slot>(0);
  ASSERT_TRUE(secret);
  EXPECT_EQ(State(secret), "Achievement_Hidden");
  EXPECT_EQ(secret->Icon_Medal->spriteName(), "icon_medal_hidden");
  EXPECT_EQ(secret->Label_Status_Value->text(), "?");
  EXPECT_FLOAT_EQ(secret->Progress_Status->value(), 0);
  EXPECT_EQ(secret->Label_Title->text(), "");
  EXPECT_FALSE(Shown(Nth<Slot>(1)->Label_BadgeAmount.Get()));
  EXPECT_TRUE(Shown(Nth<Slot>(2)->Label_BadgeAmount.Get()));
  EXPECT_EQ(Nth<Slot>(2)->Label_BadgeAmount->text(), "3");
  Slot* gold = Nth<Slot>(3);
  EXPECT_EQ(State(gold), "Achievement_Normal");
  EXPECT_EQ(gold->Label_PriceValue->text(), "500");
  EXPECT_EQ(gold->Label_Status_Value->text(), "2 / 4");
  EXPECT_FLOAT_EQ(gold->Progress_Status->value(), 0.5f);
}

// The list reuses its rows: a secret achievement drawn where another one stood keeps nothing of it.
TEST_F(AchieveMainSlotTest, ASecretDrawnInARowThatShowedAnotherAchievementShowsNoneOfIt) {
  for (int32_t before : {23, 24}) {
    SCOPED_TRACE(before);
    List(row, {Record(before, 2)});
    Slot* slot = Nth<Slot>(0);
    ASSERT_TRUE(slot);
    ASSERT_NE(slot->Label_Title->text(), "");
    List(row, {Record(21)});
    ASSERT_EQ(Nth<Slot>(0), slot);
    EXPECT_EQ(State(slot), "Achievement_Hidden");
    EXPECT_EQ(slot->Label_Title->text(), "");
    EXPECT_EQ(slot->Label_Info->text(), "");
    EXPECT_EQ(slot->Label_PriceValue->text(), "");
    EXPECT_EQ(slot->Icon_RewardItem->spriteName(), "");
    EXPECT_FALSE(Shown(slot->Label_BadgeAmount.Get()));
    EXPECT_EQ(slot->Label_Status_Value->text(), "?");
  }
}

TEST_F(AchieveMainSlotTest, AClaimableAchievementAsksTheWindowOncePerClickEvenAfterSeveralDraws) {
  auto claimable = Record(24, 4, true);
  List(row, {claimable});
  List(row, {claimable});
  Slot* slot = Nth<Slot>(0);
  ASSERT_TRUE(slot);
  EXPECT_EQ(State(slot), "Achievement_Complete");
  EXPECT_EQ(slot->Label_Title_Complete->text(), "Gold");
  // The button stands inside the row, clear of the reward and its price.
  const auto button = Box(slot->Btn_GetReward->GetComponent<rt::ui::UISprite>());
  const auto [bodyLow, bodyHigh] = Box(slot->Slot_Body.Get());
  EXPECT_GE(button.first.y, bodyLow.y);
  EXPECT_LE(button.second.x, bodyHigh.x);
  ASSERT_TRUE(Shown(slot->Sprite_BG_Price.Get()));
  EXPECT_FALSE(Overlap(button, Box(slot->Sprite_BG_Price.Get()))) << "the price";
  EXPECT_FALSE(Overlap(button, PrintedBox(slot->Label_PriceValue.Get()))) << "the price's amount";
  EXPECT_FALSE(Overlap(button, Box(slot->Icon_RewardItem.Get()))) << "the reward's icon";
  EXPECT_FALSE(Overlap(button, PrintedBox(slot->Label_Status_Value.Get()))) << "the progress count";
  TapOn(slot->Btn_GetReward->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(windows_->completed, std::vector<int32_t>{24});
  claimable->m_AchieveSetInfo->RewardComplete = true;
  slot->OnClickGetReward();
  EXPECT_EQ(windows_->completed.size(), 1u);
}

TEST_F(AchieveMainSlotTest, ATimeLimitedAchievementCountsDownItsLastHourAndEnds) {
  auto limited = Record(24);
  limited->m_AchieveSetInfo->IsUseTimeLimit = true;
  const rt::DateTime end = clock_->UtcNow() + rt::TimeSpan::FromSeconds(2);
  limited->m_AchieveSetInfo->mEndLimitTime = (end - rt::DateTime::UnixEpoch).Ticks() / 10000;
  auto later = Record(22);
  later->m_AchieveSetInfo->IsUseTimeLimit = true;
  later->m_AchieveSetInfo->mEndLimitTime =
      ((clock_->UtcNow() + rt::TimeSpan::FromHours(30)) - rt::DateTime::UnixEpoch).Ticks() / 10000;
  List(row, {limited, later});
  Slot* soon = Nth<Slot>(0);
  ASSERT_TRUE(soon);
  EXPECT_EQ(State(soon), "Achievement_Limited");
  EXPECT_TRUE(soon->IsTimerRunning());
  EXPECT_FALSE(Nth<Slot>(1)->IsTimerRunning());  // a day away: no countdown
  EXPECT_NE(soon->Label_TimeInfo->color(), Nth<Slot>(1)->Label_TimeInfo->color());
  // The clock passes the end: within a few ticks of 0.1 s the label reads the ended text.
  clock_->Set(end + rt::TimeSpan::FromSeconds(1));
  h.Step(12);
  EXPECT_EQ(soon->Label_TimeInfo->text(), "Ended");
  EXPECT_FALSE(soon->IsTimerRunning());
}

// The last hour is looked at every 0.1 s but its text is made only when its whole seconds move;
// it still ends on the tick its last second runs out.
TEST_F(AchieveMainSlotTest, TheLastHourIsMadeOnlyWhenItsWholeSecondsMove) {
  auto limited = Record(24);
  limited->m_AchieveSetInfo->IsUseTimeLimit = true;
  const rt::DateTime end = clock_->UtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  limited->m_AchieveSetInfo->mEndLimitTime = (end - rt::DateTime::UnixEpoch).Ticks() / 10000;
  List(row, {limited});
  Slot* counting = Nth<Slot>(0);
  ASSERT_TRUE(counting);
  ASSERT_TRUE(counting->IsTimerRunning());
  rt::ui::UILabel* label = counting->Label_TimeInfo.Get();
  // Frames of 0.2 s: every frame is a tick of the row's timer.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, end,
      countdown_check::OnLabel([this](int n) { h.Step(n, 0.2); }, label));
  clock_->Set(end - rt::TimeSpan::FromMilliseconds(500));
  h.Step(1, 0.2);
  EXPECT_EQ(label->text(), "Ended") << "below one second left";
}

// The bar grows from its left end as the achievement advances (it once shrank round its middle),
// and its count stands beside it, inside the band of the focus frame drawn round a row the
// window points at (the frame's border as the game's atlas draws it).
TEST_F(AchieveMainSlotTest, TheProgressFillsFromTheBarsLeftEndAndItsCountStandsBesideItInsideTheFocusFrame) {
  ASSERT_TRUE(indicators);
  auto gameAtlas = GameAtlas();
  ASSERT_TRUE(gameAtlas);
  auto focused = Record(24, 1);
  focused->SetIndicatorOption(eQmIndicatorOption::DespawnByTouch);
  List(row, {focused, Record(22, 3), Record(23, 4)});
  h.Step();  // the frame takes its target's place and size after the frame's updates
  const float fractions[] = {0.25f, 0.75f, 1.0f};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Slot* slot = Nth<Slot>(i);
    ASSERT_TRUE(slot);
    const rt::ui::UIWidget* fill = slot->Progress_Status->foregroundWidget.Get();
    const auto* track = slot->Progress_Status->GetGameObject()->FindChild("BG")->GetComponent<rt::ui::UIWidget>();
    ASSERT_TRUE(fill && track);
    const auto [trackLow, trackHigh] = Box(track);
    const auto [fillLow, fillHigh] = Box(fill);
    EXPECT_NEAR(fillLow.x, trackLow.x, 0.5f) << "filled from the left end";
    EXPECT_NEAR((fillHigh.x - fillLow.x) / (trackHigh.x - trackLow.x), fractions[i], 0.01f);

    const auto [bodyLow, bodyHigh] = Box(slot->Slot_Body.Get());
    const auto [countLow, countHigh] = PrintedBox(slot->Label_Status_Value.Get());
    EXPECT_GE(countLow.x, trackHigh.x) << "beside the bar";
    EXPECT_LT(countLow.y, trackHigh.y) << "on the bar's line";
    EXPECT_GT(countHigh.y, trackLow.y);
    EXPECT_GT(countLow.y, bodyLow.y);
    EXPECT_LT(countHigh.x, bodyHigh.x);
  }
  Slot* slot = Nth<Slot>(0);
  const auto it = indicators->CurrentIndicatorDic.find(slot->Slot_Body->GetInstanceID());
  ASSERT_NE(it, indicators->CurrentIndicatorDic.end());
  ASSERT_TRUE(it->second.mIndicator && it->second.mIndicator->MyWidget);
  auto* frame = dynamic_cast<rt::ui::UISprite*>(it->second.mIndicator->MyWidget.Get());
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->GetGameObject()->ActiveInHierarchy()) << "shown on its row";
  const rt::ui::UISpriteData* sprite = gameAtlas->GetSprite(frame->spriteName());
  ASSERT_NE(sprite, nullptr) << frame->spriteName();
  ASSERT_TRUE(sprite->hasBorder());
  const auto [frameLow, frameHigh] = Box(frame);
  const float scale = (frameHigh.x - frameLow.x) / static_cast<float>(frame->width());
  const auto [bodyLow, bodyHigh] = Box(slot->Slot_Body.Get());
  ASSERT_GE(frameHigh.x - frameLow.x, bodyHigh.x - bodyLow.x - 0.5f) << "the frame round the whole row";
  const auto [countLow, countHigh] = PrintedBox(slot->Label_Status_Value.Get());
  EXPECT_GE(countLow.y, frameLow.y + sprite->borderBottom * scale) << "clear of the frame's lower band";
  EXPECT_LE(countHigh.y, frameHigh.y - sprite->borderTop * scale) << "clear of its upper band";
  EXPECT_GE(countLow.x, frameLow.x + sprite->borderLeft * scale);
  EXPECT_LE(countHigh.x, frameHigh.x - sprite->borderRight * scale) << "clear of its right band";
}

// A claimable row the window points at keeps its Get button inside the focus frame's band: the
// button's lower edge once sat under the frame's bottom border.
TEST_F(AchieveMainSlotTest, TheGetButtonOfAFocusedClaimableRowStandsClearOfTheFocusFramesBand) {
  ASSERT_TRUE(indicators);
  auto gameAtlas = GameAtlas();
  ASSERT_TRUE(gameAtlas);
  auto focused = Record(24, 4, true);
  focused->SetIndicatorOption(eQmIndicatorOption::DespawnByTouch);
  List(row, {focused});
  h.Step();
  Slot* slot = Nth<Slot>(0);
  ASSERT_TRUE(slot);
  ASSERT_EQ(State(slot), "Achievement_Complete");
  const auto it = indicators->CurrentIndicatorDic.find(slot->Slot_Body->GetInstanceID());
  ASSERT_NE(it, indicators->CurrentIndicatorDic.end());
  auto* frame = dynamic_cast<rt::ui::UISprite*>(it->second.mIndicator->MyWidget.Get());
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->GetGameObject()->ActiveInHierarchy());
  const rt::ui::UISpriteData* sprite = gameAtlas->GetSprite(frame->spriteName());
  ASSERT_TRUE(sprite && sprite->hasBorder());
  const auto [frameLow, frameHigh] = Box(frame);
  const float scale = (frameHigh.x - frameLow.x) / static_cast<float>(frame->width());
  const auto [buttonLow, buttonHigh] = Box(slot->Btn_GetReward->GetComponent<rt::ui::UISprite>());
  EXPECT_GE(buttonLow.y, frameLow.y + sprite->borderBottom * scale) << "clear of the frame's lower band";
  EXPECT_LE(buttonHigh.y, frameHigh.y - sprite->borderTop * scale) << "clear of its upper band";
  EXPECT_LE(buttonHigh.x, frameHigh.x - sprite->borderRight * scale) << "clear of its right band";
  // Still clear of the reward it claims and its price.
  const std::pair<rt::Vector3, rt::Vector3> button{buttonLow, buttonHigh};
  EXPECT_FALSE(Overlap(button, Box(slot->Sprite_BG_Price.Get()))) << "the price";
  EXPECT_FALSE(Overlap(button, Box(slot->Icon_RewardItem.Get()))) << "the reward's icon";
  EXPECT_FALSE(Overlap(button, PrintedBox(slot->Label_Status_Value.Get()))) << "the progress count";
}

}  // namespace
}  // namespace slots_test
