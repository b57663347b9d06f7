/*
 * Checks the global window manager: batched showing and hiding, refused windows, lazily made
 * instances, performance options and the shared UI camera. A test usually gives the manager a
 * small table of window rows, opens a batch under a key, requests shows and hides, and ends it
 * with the same key. The batch then runs over several frames, hiding the old windows before it
 * shows the new ones. Events, batch numbers and some options are static, so they are read through
 * the class and not through the manager instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_window_steps.h"
#include "foundation/util/qm_util_state.h"
#include "../../../framework_fixture.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

namespace framework_test {
namespace {

using W = eQmWindowType;
using S = QmUIWindow::UIState;

class WindowManagerTest : public FrameworkTest {};

TEST_F(WindowManagerTest, ABatchShowsAndHidesTogetherWithTouchesLockedOnlyWhileItRuns) {
  UseRows({W::Shop_Main, W::Inventory_main, W::Craft_Select});
  QmUIGlobalWindowMgr* m = Mgr();
  std::vector<std::string> events;
  // Raised when the outer batch starts to run, with the mode arguments that were passed to its End
  // call.
  rt::ScopedConnection before = QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingBefore.Connect(
      [&](const std::string& key, const QmUIModeArgs& a) {
        events.push_back("before " + key + " " + rt::EnumName(a.CurrentMode));
      });
  rt::ScopedConnection after = QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Connect(
      [&](const std::string& key, const QmUIModeArgs&) { events.push_back("after " + key); });

  m->BeginShowHideBatchProcessing("open");
  // Opening a second key while a batch is open starts no batch of its own, and ending that key
  // does not run anything either. Only the key that opened the batch can close it.
  m->BeginShowHideBatchProcessing("nested");  // joins the outer batch
  m->ShowWindow(W::Shop_Main, true);
  m->ShowWindow(W::Inventory_main, true);
  EXPECT_EQ(Window(W::Shop_Main)->CurUIState(), S::Hide) << "made hidden; the show waits for the batch";
  EXPECT_TRUE(m->IsShowWindowWithBatchProcessing(W::Shop_Main));
  m->EndShowHideBatchProcessing("nested", QmUIModeArgs(eQmUIMode::Shop_Main, eQmUIMode::None), false);
  EXPECT_TRUE(QmUIWindow::IsBatchProcessing()) << "another key leaves the batch open";
  // Collecting requests does not lock input; the lock begins when the batch runs.
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  h.Step();
  EXPECT_EQ(Window(W::Shop_Main)->CurUIState(), S::Hide);

  m->EndShowHideBatchProcessing("open", QmUIModeArgs(eQmUIMode::Shop_Main, eQmUIMode::None), false);
  // No hides: the shows start in the batch's first step.
  EXPECT_EQ(Window(W::Shop_Main)->CurUIState(), S::ShowAction);
  EXPECT_EQ(Window(W::Inventory_main)->CurUIState(), S::ShowAction);
  EXPECT_TRUE(QmUiServices::IsInputLocked()) << "locked while the batch runs";
  // The nested key raises no events. The after event has already fired here although both windows
  // are still in their show animation, so a listener cannot take it as a sign that they are fully
  // shown.
  EXPECT_EQ(events, (std::vector<std::string>{"before open Shop_Main", "after open"}));
  RunBatches();
  EXPECT_EQ(Window(W::Shop_Main)->CurUIState(), S::Show);
  EXPECT_FALSE(QmUiServices::IsInputLocked()) << "the batch's hold went with it";

  m->BeginShowHideBatchProcessing("swap");
  m->ShowWindow(W::Shop_Main, false);
  m->ShowWindow(W::Craft_Select, true);
  m->EndShowHideBatchProcessing("swap", QmUIModeArgs(eQmUIMode::Craft_Select, eQmUIMode::None), false);
  EXPECT_EQ(Window(W::Shop_Main)->CurUIState(), S::HideAction);
  EXPECT_EQ(Window(W::Craft_Select)->CurUIState(), S::Hide) << "the old window goes before the new one comes";
  EXPECT_TRUE(QmUiServices::IsInputLocked());
  // Checks every frame of the hide animation, so a new window that started even one frame early
  // would be caught.
  while (Window(W::Shop_Main)->CurUIState() == S::HideAction) {
    EXPECT_EQ(Window(W::Craft_Select)->CurUIState(), S::Hide);
    h.Step();
  }
  RunBatches();
  // Inventory stays open because the swap asked for nothing about it; a batch touches only the
  // windows it names.
  EXPECT_EQ(ShownList(), (std::vector<W>{W::Inventory_main, W::Craft_Select}));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

// A flow can be made to wait for a batch. The batch adds its own wait step to the running flow,
// and steps added later run only after it.
TEST_F(WindowManagerTest, TheFirstBatchIsWaitedForByItsFlowStep) {
  UseRows({W::Shop_Main, W::Inventory_main});
  QmUIGlobalWindowMgr* m = Mgr();
  // Window() gives null until an instance exists, in which case GetWindow makes one. Showing it by
  // force goes round the batching, so the completed number is still -1 afterwards.
  QmUIWindow::ForceShowWindow(Window(W::Shop_Main) ? Window(W::Shop_Main) : m->GetWindow(W::Shop_Main));
  ASSERT_EQ(Window(W::Shop_Main)->CurUIState(), S::Show);
  EXPECT_EQ(QmUIWindow::mUICompleteBatchingNumber, -1) << "below the first batch's number";

  // A running flow that takes the batch's wait step, then a step that notes what it saw.
  std::vector<std::string> seen;
  ASSERT_TRUE(QmTask::Get()->BeginTaskGroup("flow"));
  // A short first step keeps the flow playing while the batch is put together, so there is a
  // running flow to take the wait step.
  QmTask::Get()->AddTaskAtLast(std::make_shared<QmTask_WaitTime>(0.05f));
  ASSERT_TRUE(QmTask::Get()->PlayTaskGroup("flow"));
  m->BeginShowHideBatchProcessing("first");
  m->ShowWindow(W::Shop_Main, false);
  m->ShowWindow(W::Inventory_main, true);
  // The final true is what puts the wait step into the flow; the batches ended with false in the
  // test above leave the flow alone.
  m->EndShowHideBatchProcessing("first", QmUIModeArgs(eQmUIMode::Inventory, eQmUIMode::None), true);
  QmTask::Get()->AddTaskAtLast(std::make_shared<QmTask_ExecuteFunc>(
      1, "note", std::vector<std::function<void()>>{[&] { seen.push_back(rt::EnumName(Window(W::Inventory_main)->CurUIState())); }}));
  // The cap of 120 steps makes a flow that never gets going again fail the size check below
  // instead of hanging the test.
  for (int i = 0; i < 120 && seen.empty(); ++i) h.Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0], std::string("Hide")) << "the flow went on only once the batch had shown its windows";
  // The first batch has number 0, so finishing it moves the completed number from -1 to 0.
  EXPECT_EQ(QmUIWindow::mUICompleteBatchingNumber, 0);
}

// A window is refused when its row's option shares a bit with the build's. Here the row has 4 | 1
// = 5 and the build 2 | 128 | 4 = 134, and 5 & 134 = 4.
TEST_F(WindowManagerTest, ARefusedWindowRaisesBothNotificationsAndMakesNothing) {
  UseRows({W::Shop_Main});
  Mgr()->WindowDatas[0].LimitOptionOr = static_cast<eQmUILimitOption>(4 | 1);  // Local | IOS
  std::vector<int> general, window;
  // The general event carries just the shared bits, while the window event below carries the row's
  // whole value.
  rt::ScopedConnection a = QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption.Connect(
      [&](eQmUILimitOption o) { general.push_back(static_cast<int>(o)); });
  rt::ScopedConnection b = QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption_Window.Connect(
      [&](eQmUILimitOption o, W) { window.push_back(static_cast<int>(o)); });
  EXPECT_EQ(static_cast<int>(QmUIGlobalWindowMgr::BuildLimitOption()), 2 | 128 | 4);
  Mgr()->ShowWindow(W::Shop_Main, true);
  EXPECT_EQ(general, std::vector<int>{4}) << "the shared bits";
  EXPECT_EQ(window, std::vector<int>{5}) << "the row's whole option";
  EXPECT_FALSE(Mgr()->IsHaveWindow(W::Shop_Main));
}

TEST_F(WindowManagerTest, TypedGettersMakeTheirWindowHiddenOnceAndCheckItsClass) {
  // The root template's own table: the item info row names its template.
  const int64_t batches = QmUIWindow::mUIStartBatchingNumber;
  // The getter makes the window on first use and leaves it hidden and inactive; nothing has asked
  // for it to be shown.
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(info->CurUIState(), S::Hide);
  EXPECT_FALSE(info->GetGameObject()->ActiveSelf());
  EXPECT_EQ(info->MyWindowType, W::invenroty_popup_info);
  EXPECT_EQ(info->GetTransform()->Parent(), Mgr()->HudCamera->GetGameObject()->GetTransform());
  EXPECT_EQ(QmUIMode::WindowItemInfo(), info) << "the same instance, nothing made again";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::None);
  EXPECT_EQ(QmUIWindow::mUIStartBatchingNumber, batches) << "reading a getter starts no batch";

  // A template carrying another class: none, and the copy stays under the camera.
  for (QmUIWindowData& row : Mgr()->WindowDatas)
    if (row.WindowType == W::Shop_Main) row.PrefabName = "UI/GenericPopup";
  // The template is instantiated before its class is checked, so a mismatch returns null but still
  // adds one child. The row does not keep that copy, which is why IsHaveWindow stays false.
  const int before = Mgr()->HudCamera->GetTransform()->ChildCount();
  EXPECT_EQ(QmUIMode::WindowShop(), nullptr);
  EXPECT_EQ(Mgr()->HudCamera->GetTransform()->ChildCount(), before + 1);
  EXPECT_FALSE(Mgr()->IsHaveWindow(W::Shop_Main));
  // A row whose template does not exist yet gives none.
  EXPECT_EQ(QmUIMode::WindowDyeMain(), nullptr);
}

// Follows the options through two mode changes, then two ways in which a hidden window is
// destroyed: by its row's own flag and by the global one.
TEST_F(WindowManagerTest, PerformanceOptionsNarrowDuringABatchAndHiddenWindowsAreDestroyedOnRequest) {
  UseRows({W::Shop_Main, W::Inventory_main, W::Craft_Select});
  QmUIGlobalWindowMgr* m = Mgr();
  m->WindowDatas[0].PerformanceOption = 1 | 2;  // BackgroundHide | FieldObjectHide
  m->WindowDatas[1].PerformanceOption = 2 | 4;  // FieldObjectHide | SkeletonUpdateStop
  m->WindowDatas[2].UseAutoDestroyWhenHide = true;
  // Room has no windows and therefore asks for no options, which makes the first change start from
  // 0.
  UseModes({Mode(eQmUIMode::Room, {}), Mode(eQmUIMode::Shop_Main, {W::Shop_Main}),
            Mode(eQmUIMode::Inventory, {W::Inventory_main})});
  std::vector<std::pair<int, int>> changes;
  // Connected before Init, so the expected list also shows that entering the first mode raises no
  // change.
  rt::ScopedConnection perf = QmUIGlobalWindowMgr::OnEvent_PerformanceOption.Connect(
      [&](eQmPerformanceOption a, eQmPerformanceOption b) { changes.push_back({int(a), int(b)}); });
  QmUIMode::Init(eQmUIMode::Room);
  QmUIMode::Begin(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
  RunBatches();
  QmUIMode::Begin(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  RunBatches();
  // Each batch: only what both window sets ask for while it runs, then the new set's options.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {3, 2}, {2, 6}}));
  // Shop asks for 1 | 2 = 3 and Inventory for 2 | 4 = 6. During the swap only 3 & 6 = 2 holds, so
  // the value goes from 3 to 2 and then to 6, where it must remain.
  EXPECT_EQ(static_cast<int>(QmUtil::PerformanceOption), 6);

  // A window that destroys itself when hidden leaves its row without instance.
  m->ShowWindow(W::Craft_Select, true);
  RunBatches();
  // Lets the show animation finish, so that the hide below starts from a fully shown window.
  h.Step(20);
  ASSERT_TRUE(m->IsShowWindow(W::Craft_Select));
  m->ShowWindow(W::Craft_Select, false);
  // The instance goes away only after the hide has ended, hence the extra frames before the check.
  h.Step(30);
  EXPECT_FALSE(m->IsHaveWindow(W::Craft_Select));

  // Back to the default mode with UseDestroyUIPrefab: the hidden windows go too.
  QmUIGlobalWindowMgr::UseDestroyUIPrefab = true;
  int destroyed = 0;
  // Counts the texture clean-up requests through a pointer to the test's own counter. One request
  // is expected for each destroyed window, so Shop and Inventory together give 2.
  struct CountedRequests : QmUINoGameStatus {
    int* destroyed;
    explicit CountedRequests(int* d) : destroyed(d) {}
    void RequestTextureGC() override { ++*destroyed; }
  };
  UIGameStatusSeam().Install(std::make_shared<CountedRequests>(&destroyed));
  // Modes are ended in the reverse of the order they were begun, which leads back to Room, the
  // mode given to Init.
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  QmUIMode::End(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
  RunBatches();
  h.Step();
  EXPECT_FALSE(m->IsHaveWindow(W::Shop_Main));
  EXPECT_FALSE(m->IsHaveWindow(W::Inventory_main));
  EXPECT_EQ(destroyed, 2);
  // The option is global and outlives the manager, so it is put back to 0 for the tests that
  // follow.
  QmUtil::PerformanceOption = static_cast<eQmPerformanceOption>(0);
}

TEST_F(WindowManagerTest, TheTemplatesComeFromThePackedUIBundle) {
  ASSERT_TRUE(UseSampleBundleFiles());
  // With an empty root a template can no longer be found as a loose file, so a window that appears
  // must have come from the bundle.
  rt::Resources::SetRoot("");  // nothing from the source folder
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->GetGameObject()->FindChild("Title"), nullptr);
  // Every row of UI_Main's window table (counted in its source, so a new window's row counts too).
  const auto source = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_Main.template");
  ASSERT_TRUE(source);
  size_t rows = 0;
  // Counts the quoted key in the raw text; each search resumes one character past the last hit, so
  // none is counted twice.
  for (size_t at = source->find("\"PrefabName\""); at != std::string::npos; at = source->find("\"PrefabName\"", at + 1))
    ++rows;
  // A lower bound on the count itself: without it, a search that found nothing would agree with an
  // empty table.
  EXPECT_GE(rows, 202u);
  EXPECT_EQ(Mgr()->WindowDatas.size(), rows);
  // The balloon manager made with it, its balloons nested from their sibling templates.
  ASSERT_TRUE(QmUIGlobalDialogMgr::IsInstancing()) << rt::TemplateData::LastError();
  EXPECT_NE(QmUIGlobalDialogMgr::Get()->Spawn_Dialog(QmUIWindowBalloonDialog::ePrefabKind::Dialog02), nullptr);
}

// A phone whose top 40 and left 64 pixels are cut away by its notch.
TEST_F(WindowManagerTest, TheHudCameraBecomesTheSharedUICameraFittedToTheSafeArea) {
  // Must be set before Mgr() makes the manager, whose camera is expected to be fitted already.
  // Pixels become fractions of 1280 by 720: x = 64/1280 = 0.05 and width = 1216/1280 = 0.95. The
  // cut at the top shortens the height to 680/720 and leaves y at 0, because y counts from the
  // bottom.
  rt::Screen::SetSafeArea({64, 0, 1280 - 64, 720 - 40});
  QmUIGlobalWindowMgr* m = Mgr();
  ASSERT_NE(m->HudCamera.Get(), nullptr);
  EXPECT_EQ(QmCamera::mHudCamera.Get(), m->HudCamera.Get());
  const rt::Rect r = m->HudCamera->GetRect();
  EXPECT_FLOAT_EQ(r.x, 64.0f / 1280);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.width, 1216.0f / 1280);
  EXPECT_FLOAT_EQ(r.height, 680.0f / 720);
  QmCamera::ApplySafeArea(nullptr);  // ignored
  // The screen is static state too, so the notch is removed before the manager is dropped.
  rt::Screen::Reset();
  QmUIGlobalWindowMgr::Reset();
  EXPECT_EQ(QmCamera::mHudCamera.Get(), nullptr) << "gone with the manager";
}

TEST_F(WindowManagerTest, TheFirstRowOfANameWinsAndArraySearchesSeeBoth) {
  // Two rows carry the same type. Showing by type uses the first and leaves the second without an
  // instance.
  UseRows({W::Shop_Main, W::Shop_Main});
  QmUIGlobalWindowMgr* m = Mgr();
  m->ShowWindow(W::Shop_Main, true, "None");
  EXPECT_NE(m->WindowDatas[0].Inst(), nullptr);
  EXPECT_EQ(m->WindowDatas[1].Inst(), nullptr);
  EXPECT_EQ(m->WindowDatas[0].Inst()->CustomSubState(), "") << "\"None\" is no sub-state";
  // The type is listed once even though two rows name it.
  EXPECT_EQ(m->GetWindowTypeList(eQmWindowGroup::None), std::vector<W>{W::Shop_Main});
  EXPECT_TRUE(m->IsShowWindow(W::Shop_Main));
}

}  // namespace
}  // namespace framework_test
