// The window framework's pieces working together: the camera auto-anchor of an attached
// window, the common pool of attached templates, the balloons made with the window manager,
// notices, the back-key buttons inside message boxes, the tab handlers' shown windows and the
// typed getter of a built window class.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/qm_ui_touch_hider.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui_base/framework/qm_ui_window_auto_anchor.h"
#include "ui_base/framework/pools/qm_ui_prefab_attach.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

namespace framework_test {
namespace {

using Kind = QmUIMessageBox::Kind;
using Result = QmUIMessageBox::Result;
using W = eQmWindowType;

// Shared by the tests below, which mostly build small objects by hand or take windows from the
// common UI and the window manager.
class WiringTest : public FrameworkTest {
 protected:
  // The back-key handlers are kept in static state, so it is cleared here to keep one test's
  // buttons out of the next.
  ~WiringTest() override { QmUIBackButtonHandler::Reset(); }

  // Gives the object a UICamera as well as the engine camera and returns the latter, which is what
  // AttachToCamera takes.
  static rt::Camera* MakeCamera(const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->AddComponent<rt::ui::UICamera>();
    return go->AddComponent<rt::Camera>();
  }
};

TEST_F(WiringTest, AttachingAWindowToACameraAnchorsItsPanelToThatCamera) {
  // Two cameras exist before the window does, so an anchor that simply took the first one it found
  // would pass the first half of the test and fail the second.
  rt::Camera* first = MakeCamera("First");
  rt::Camera* second = MakeCamera("Second");
  rt::GameObject* go = rt::GameObject::Create("Window");
  auto* panel = go->AddComponent<rt::ui::UIPanel>();
  auto* w = go->AddComponent<QmUIWindow>();
  auto* anchor = go->AddComponent<QmUIWindowAutoAnchorToCamera>();
  // The second number is the right side's offset, which is read back below as -4.
  anchor->Normal_Anchor_Absolute = {4, -4, 2, -2};

  // No frame is stepped between this call and the checks, so the anchor has to be set inside the
  // attach itself.
  w->AttachToCamera(first);
  EXPECT_EQ(panel->leftAnchor.target.Get(), first->GetTransform()) << "at once, not at the first frame";
  EXPECT_EQ(panel->rightAnchor.absolute, -4);
  EXPECT_EQ(panel->clipping(), rt::ui::UIPanel::Clipping::ConstrainButDontClip);
  h.Step();
  // The step before this lets the anchor component run its own frame work first; attaching again
  // must still replace the targets it has by then.
  w->AttachToCamera(second);
  EXPECT_EQ(panel->leftAnchor.target.Get(), second->GetTransform()) << "the new camera, not the first one found";
  EXPECT_EQ(panel->topAnchor.target.Get(), second->GetTransform());
}

TEST_F(WiringTest, TheCommonUIServesAttachedTemplatesFromItsPool) {
  QmUIGlobalCommon* common = Common();
  ASSERT_NE(common, nullptr);
  ASSERT_NE(common->m_UICommonPool.Get(), nullptr);
  // The attach layer looks the pool up through the common UI, so both sides must name the same
  // object.
  EXPECT_EQ(QmUIAttachSpawn::CommonPool(), common->m_UICommonPool.Get());

  rt::GameObject* holder = rt::GameObject::Create("Holder");
  holder->AddComponent<rt::ui::UIPanel>()->SetDepth(10);
  rt::GameObject* prefab = rt::GameObject::Create("Badge");
  prefab->AddComponent<rt::ui::UIPanel>()->SetDepth(5);
  // The template itself is kept inactive; only the instances spawned from it are looked at.
  prefab->SetActive(false);

  // The attach layer's record reaches the same pool without being told of it.
  auto info = std::make_shared<QmUIPrefabAttachInfo>();
  info->PrefabObject = prefab;
  info->AttachTrans = holder->GetTransform();
  info->AddPanelDepth = 2;
  info->Spawn();
  ASSERT_NE(info->InstancePanel(), nullptr);
  // The holder's depth plus the added depth gives 10 + 2 = 12; the template's own depth of 5 does
  // not count.
  EXPECT_EQ(info->InstancePanel()->depth(), 12);
  EXPECT_EQ(info->InstancePanel()->GetTransform()->Parent(), holder->GetTransform());

  // The same rule through the direct call, with an added depth of 1: 10 + 1 = 11.
  rt::ui::UIPanel* direct = common->Spawn_UIPrefab(prefab, holder->GetTransform(), {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 1,
                                                   false, rt::ui::UIWidget::Pivot::Center);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->depth(), 11);
  common->Despawn_UIPrefab(direct->GetTransform());
  // The panel can still be read after the despawn because the pool takes the instance back and
  // moves it to another parent instead of destroying it.
  EXPECT_NE(direct->GetTransform()->Parent(), holder->GetTransform()) << "given back to the pool";

  // Resetting the common UI takes its pool along, and the lookup must then answer null rather than
  // a stale pointer.
  QmUIGlobalCommon::Reset();
  EXPECT_EQ(QmUIAttachSpawn::CommonPool(), nullptr) << "a destroyed pool is not handed out";
}

TEST_F(WiringTest, MakingTheWindowManagerMakesTheBalloonManagerWithBothBalloonKinds) {
  // Checked before Mgr() is called, so that the balloon manager seen afterwards is known to come
  // from making the window manager.
  EXPECT_FALSE(QmUIGlobalDialogMgr::IsInstancing());
  ASSERT_NE(Mgr(), nullptr);
  ASSERT_TRUE(QmUIGlobalDialogMgr::IsInstancing()) << rt::TemplateData::LastError();
  QmUIGlobalDialogMgr* balloons = QmUIGlobalDialogMgr::Get();
  using PrefabKind = QmUIWindowBalloonDialog::ePrefabKind;
  for (PrefabKind kind : {PrefabKind::Dialog01, PrefabKind::Dialog02}) {
    SCOPED_TRACE(static_cast<int>(kind));
    QmUIWindowBalloonDialog* b = balloons->Spawn_Dialog(kind);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->PrefabKind, kind);
    EXPECT_TRUE(b->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(b->Label_Dialog.Get(), nullptr);
  }
  // Neither balloon was given back, so both spawned in the loop are still in the used list.
  EXPECT_EQ(balloons->UsedBalloonList.size(), 2u);
  QmUIGlobalWindowMgr::Reset();
  EXPECT_FALSE(QmUIGlobalDialogMgr::IsInstancing()) << "reset together with the window manager";
}

TEST_F(WiringTest, ANoticeRowOpensTheNoticeWindowWithItsText) {
  UseTexts();
  EXPECT_EQ(Common()->MsgBox(static_cast<Ref_MessageBox>(7003)), nullptr) << "a notice is not a box";
  // The slot holds a plain window pointer; the cast also proves that the notice is of the common
  // notify class.
  auto* notice = dynamic_cast<QmUIWindowCommonNotify*>(Common()->m_Global_Notify_Window_Prefab.mWindow.Get());
  ASSERT_NE(notice, nullptr);
  h.Step(30);
  EXPECT_TRUE(notice->IsShowWindow());
  auto* label = notice->GetGameObject()->FindChild("Board/Message")->GetComponent<rt::ui::UILabel>();
  EXPECT_EQ(label->text(), "Just so you know") << "the label is bound to the notice's context";
  // The text is passed directly this time, and the label found earlier must show it, so the open
  // notice takes the new text in place.
  Common()->MsgBox(Kind::None, "Second notice");
  h.Step(30);
  EXPECT_EQ(label->text(), "Second notice");
}

TEST_F(WiringTest, TheBackKeyButtonsInsideABoxAnswerCancelUnlessTheBoxIgnoresTheBackKey) {
  UseTexts();
  struct Case {
    const char* name;
    Kind kind;
    bool ignoreBack;
    bool pressed;
    std::vector<Result> answers;
  };
  // The fields are the name, the buttons, whether the back key is ignored, whether a button should
  // take the key, and the answers expected from that key alone.
  const Case cases[] = {
      {"ok and cancel", Kind::OkCancel, false, true, {Result::Cancel}},
      {"yes, no and cancel: cancel, not no", Kind::YesNoCancel, false, true, {Result::Cancel}},
      {"the back key ignored", Kind::OkCancel, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callback holds a reference to this list, so the box has to be closed before the loop
    // body ends.
    std::vector<Result> answers;
    QmUIMessageBox* box = Common()->MsgBox(c.kind, c.name, c.ignoreBack, {},
                                           [&answers](QmUIMessageBox*, Result r) { answers.push_back(r); });
    ASSERT_NE(box, nullptr);
    // Two handlers are expected for each kind, including the one with three buttons.
    EXPECT_EQ(box->BackButtonHandlers.size(), 2u);
    h.Step(30);
    // The return value tells whether a button took the key, so it is false for the box that
    // ignores it.
    EXPECT_EQ(QmUIBackButtonHandler::ExecuteBackButtonHandler(), c.pressed);
    EXPECT_EQ(answers, c.answers);
    // That box is still open, so it is closed with its own button; the answer this adds comes
    // after the comparison and does not disturb it.
    if (!c.pressed) box->OnButtonOk();
    h.Step(30);
    // A box left open here would still have its handlers registered and could take the back key of
    // the next case.
    EXPECT_TRUE(Common()->GetMsgBox().empty());
  }
}

// A touch hider closes the window on its object the framework's way (its hide runs), where a
// plain object is only deactivated.
TEST_F(WiringTest, ATouchHiderOnAWindowClosesTheWindow) {
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_NE(tip, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(tip);
  // Showing and hiding are carried out in batches, so the window's state is read only after they
  // have run.
  RunBatches();
  ASSERT_TRUE(tip->IsShowWindow());
  // The hider is added to the window's own object, which is how it comes to close a window rather
  // than a plain object.
  tip->GetGameObject()->AddComponent<QmUITouchHider>()->Hide();
  RunBatches();
  EXPECT_FALSE(tip->IsShowWindow());
}

TEST_F(WiringTest, TheTooltipGetterReturnsTheBuiltTooltipWindow) {
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_NE(tip, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(tip->MyWindowType, W::ToolTip_String);
  EXPECT_NE(tip->m_Board.Get(), nullptr);
}

}  // namespace
}  // namespace framework_test
