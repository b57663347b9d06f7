// The deco-penalty window's balloon closes by itself a while after its line and stays closed;
// the window stays open.

#include <gtest/gtest.h>

#include <memory>

#include "../windows_stage.h"
#include "context/client_data.h"
#include "engine_harness.h"
#include "runtime/base/global_reset.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"

namespace home_edit_test {
namespace {

TEST(DecoPenaltyBalloonTest, TheBalloonFadesOutAfterItsSecondsAndStaysClosed) {
  {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    testing_support::EngineHarness h;
    windows_test::WindowStage stage;
    auto* w = stage.Make<QmUIWindowRoomEditDecoPenalty>("UI/Room_Edit_Deco_Penalty");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->TalkTweenGroup);
    auto* balloon = w->TalkTweenGroup->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    ASSERT_NE(balloon, nullptr);
    w->ShowTalk(false);
    h.Step(30);
    ASSERT_TRUE(w->BalloonOpen());
    const float open = balloon->color().a;
    ASSERT_GT(open, 0.5f);
    // Still there just before its seconds run out, faded a little after.
    h.Step(static_cast<int>((w->AutoHideSeconds - 1.0f) * 60));
    EXPECT_FLOAT_EQ(balloon->color().a, open);
    h.Step(2 * 60);
    EXPECT_FALSE(w->BalloonOpen());
    EXPECT_LT(balloon->color().a, 0.01f) << "the fade out never ends";
    h.Step(60);
    EXPECT_LT(balloon->color().a, 0.01f);
    EXPECT_TRUE(w->IsShowWindow());
    // A new line opens it again for as long.
    w->ShowTalk(false);
    h.Step(30);
    EXPECT_GT(balloon->color().a, 0.5f);
  }
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}

}  // namespace
}  // namespace home_edit_test
