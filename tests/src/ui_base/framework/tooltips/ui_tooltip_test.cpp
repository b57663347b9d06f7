/*
 * Checks where a text tooltip places itself, how its arrows follow the target, and when a press
 * closes it. The fixture builds the tooltip from its real template under the camera and adds a 40
 * by 40 target sprite. Tests move the target or the board, let frames run so the tooltip can lay
 * itself out, and compare world positions with bounds computed from the same widgets. The
 * tooltip's text and arrow direction pass through the shared CDTooltipString context, which is
 * reset after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "../../../window_fixture.h"

namespace window_test {
namespace {

using Pivot = rt::ui::UIWidget::Pivot;

class TooltipTest : public WindowTest {
 protected:
  TooltipTest() {
    h.Step();  // the root takes its scale, so world places below stay as set
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/ToolTip_String.template";
    auto text = rt::ReadAllText(file);
    std::string error;
    // An unreadable file is compiled as empty text, so the problem surfaces through the
    // expectation below along with the compiler's message.
    auto data = rt::TemplateData::Compile("TooltipString.template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    tip = data->Instantiate(cameraObject)->GetComponent<QmUIWindowTooltipString>();
    tip->HideForAccess();
    // The depth of 0.25 differs from the target's 0, which lets a test see that placement changes
    // x and y but keeps the tooltip's own z.
    tip->GetTransform()->SetPosition({0, 0, 0.25f});
    target = Widget("Icon", {0, 0, 0}, 40, 40);
  }
  // The tooltip context and the input device are static state; without these resets the text or
  // the mouse position would carry over into the next test.
  ~TooltipTest() override {
    CDTooltipString::Reset();
    rt::InputDevice::Reset();
  }
  // Parents the object first and sets the position last, because the place is given in world space
  // and must hold under the camera's transform.
  rt::ui::UISprite* Widget(const char* name, rt::Vector3 world, int w, int hgt) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(cameraObject, false);
    auto* s = go->AddComponent<rt::ui::UISprite>();
    s->SetDimensions(w, hgt);
    go->GetTransform()->SetPosition(world);
    return s;
  }
  rt::Vector3 Pos() const { return tip->GetTransform()->Position(); }
  // The board's world rectangle now.
  rt::ui::UIBounds Board() const { return rt::ui::UIMath::CalculateAbsoluteWidgetBounds(tip->m_Board->GetTransform()); }
  float ViewRight() const { return camera->ViewportToWorldPoint({1, 0.5f, 0}).x; }
  // Half of a 42-unit width in world units, so 21 times the root's scale. The tests expect an
  // arrow's centre to stay at least this far inside either end of the board.
  float Half() const { return 42 * rootObject->GetTransform()->LossyScale().x * 0.5f; }

  QmUIWindowTooltipString* tip = nullptr;
  rt::ui::UISprite* target = nullptr;
};

TEST_F(TooltipTest, TheWindowSitsAtTheTargetOrAtAPivotOfItsWidgetBoundsKeepingItsOwnDepth) {
  target->GetTransform()->SetPosition({0.5f, 0.25f, 0});
  tip->SetFollowTrans(target->GetTransform(), eQmUITooltipOption::None, Pivot::Center);
  EXPECT_EQ(Pos(), (rt::Vector3{0.5f, 0.25f, 0.25f}));
  EXPECT_EQ(tip->TargetTrans.Get(), nullptr) << "kept only when following";

  tip->SetFollowTrans(target->GetTransform(), eQmUITooltipOption::Pivot, Pivot::Top);
  const rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(target->GetTransform());
  // The Top pivot means the middle of the bounds in x and their upper edge in y.
  EXPECT_NEAR(Pos().x, (b.min.x + b.max.x) / 2, 1e-5f);
  EXPECT_NEAR(Pos().y, b.max.y, 1e-5f);
  EXPECT_FLOAT_EQ(Pos().z, 0.25f);
}

TEST_F(TooltipTest, ABoardPastTheScreenEdgeMovesTheWindowInAndTheArrowsStillPointAsFarAsTheBoardAllows) {
  // The target stands 0.02 inside the right edge, closer than Half, so the arrow cannot reach it
  // once the board has been pushed back in.
  target->GetTransform()->SetPosition({ViewRight() - 0.02f, 0, 0});
  // The point {9, 9, 9} has no effect here because a target transform is given as well; the
  // position checks at the end follow the target.
  tip->ShowTooltip("A long explanation", {9, 9, 9}, target->GetTransform(), Pivot::Center, false, true);
  h.Step(3);
  ASSERT_TRUE(tip->IsShowWindow());
  EXPECT_EQ(CDTooltipString::Get()->TooltipText(), "A long explanation");
  EXPECT_TRUE(CDTooltipString::Get()->IsUpArrow());
  EXPECT_EQ(tip->GetContext(), CDTooltipString::Shared()) << "bound at show";
  const rt::ui::UIBounds board = Board();
  EXPECT_NEAR(board.max.x, ViewRight(), 1e-4f) << "the board was moved inside the screen";
  const float arrowX = tip->m_UpArrow->GetTransform()->Position().x;
  EXPECT_NEAR(arrowX, board.max.x - Half(), 1e-4f) << "clamped to the board's right end";
  EXPECT_FLOAT_EQ(tip->m_DownArrow->GetTransform()->Position().x, arrowX);

  // A target in the middle: the arrow points straight at it.
  target->GetTransform()->SetPosition({0.1f, 0, 0});
  h.Step(2);
  EXPECT_NEAR(tip->m_UpArrow->GetTransform()->Position().x, 0.1f, 1e-4f) << "followed the target";
  EXPECT_NEAR(Pos().x, 0.1f, 1e-4f);
}

TEST_F(TooltipTest, TheArrowIsClampedToTheBoardWhenTheTargetLiesPastItsEnd) {
  tip->ShowTooltip("x", {}, target->GetTransform(), Pivot::Center, false, false);
  h.Step(2);
  // The board moved off to the right of the target: the arrow stays on the board's left end.
  rt::Transform* bt = tip->m_Board->GetTransform();
  bt->SetPosition(bt->Position() + rt::Vector3{0.5f, 0, 0});
  const rt::ui::UIBounds moved = Board();
  // The target is at x = 0, so a left end above 0 proves that it lies outside the board and that
  // the clamp is really exercised.
  ASSERT_GT(moved.min.x, 0);
  // Called directly with no step in between, so the arrow is worked out against the board exactly
  // where the test put it.
  tip->UpdateArrowTransPosition();
  EXPECT_NEAR(tip->m_UpArrow->GetTransform()->Position().x, moved.min.x + Half(), 1e-4f);
}

TEST_F(TooltipTest, ThePressThatFollowsClosesTheTooltipOnlyWithTheTouchHider) {
  struct Case {
    bool hider;
    QmUIWindow::UIState after;
  };
  for (const Case& c : {Case{false, QmUIWindow::UIState::Show}, Case{true, QmUIWindow::UIState::Hide}}) {
    SCOPED_TRACE(c.hider);
    tip->ShowTooltip("x", {}, target->GetTransform(), Pivot::Center, c.hider, false);
    h.Step(3);
    ASSERT_EQ(tip->CurUIState(), QmUIWindow::UIState::Show);
    rt::InputDevice::MouseMove({5, 5});
    rt::InputDevice::MouseDown(0);
    // The press is held for one frame so that the tooltip can see it before the button is
    // released.
    h.Step();
    rt::InputDevice::MouseUp(0);
    h.Step(3);
    EXPECT_EQ(tip->CurUIState(), c.after);
    EXPECT_EQ(tip->TargetTrans.Get() == nullptr, c.after == QmUIWindow::UIState::Hide) << "dropped when hiding";
    // The case without the hider leaves the tooltip open; closing it here gives the next case a
    // hidden window to start from.
    QmUIWindow::ForceCloseWindow(tip);
  }
}

}  // namespace
}  // namespace window_test
