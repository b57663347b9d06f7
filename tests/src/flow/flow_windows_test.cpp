// The flow's system windows: the login window waiting for a touch on its guest button, the
// home menu at play, made through the window manager.

#include "../flow_fixture.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/qm_ui_window_login_main.h"
#include "ui/windows/qm_ui_window_main_menu.h"

namespace {

using S = eQmGameStatus;

rt::GameObject* GuestButton() {
  QmFlowWindows* windows = QmFlowWindows::Get();
  QmUIWindowLoginMain* login = windows ? windows->LoginWindow() : nullptr;
  return login ? login->GetGameObject()->FindChild("Buttons/Btn_Guest") : nullptr;
}

bool LoginInputOnScreen() {
  QmFlowWindows* windows = QmFlowWindows::Get();
  QmUIWindowLoginMain* login = windows ? windows->LoginWindow() : nullptr;
  rt::GameObject* button = GuestButton();
  return login && login->CurUIState() == QmUIWindow::UIState::Show && button && button->ActiveInHierarchy();
}

TEST_F(FlowTest, TheLoginWindowWaitsForATouchOnItsGuestButtonAndTheHomeMenuShowsAtPlaying) {
  QmStartLogin::AutoChooseGuest = false;
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntil(LoginInputOnScreen)) << testing::PrintToString(Statuses());
  EXPECT_EQ(QmFlowPorts::LoginSubState(), eQmLoginSubState::Login_Input);
  // Nobody chooses: the login input stays.
  RunFrames(120);
  EXPECT_EQ(Status(), S::Login);
  EXPECT_EQ(QmPlatformMgr::Get()->ConnectCount(), 0);

  // A finger on the guest button, as the touch camera sees it.
  rt::Camera* camera = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  ASSERT_NE(camera, nullptr);
  const rt::Vector3 at = camera->WorldToScreenPoint(GuestButton()->GetTransform()->Position());
  rt::InputDevice::TouchDown(0, {at.x, at.y});
  RunFrames(2);
  rt::InputDevice::TouchUp(0);
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), static_cast<int>(eLoginPlatform::guest));
  EXPECT_FALSE(QmFlowWindows::Get()->LoginWindow()->IsShowWindow()) << "the login window closes after the login";

  RunFrames(60);
  QmUIWindowMainMenu* menu = QmFlowWindows::Get()->MainMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Room_Hud_Menu));
}

TEST_F(FlowTest, AHeadlessRunTouchesTheGuestButtonOfTheLoginWindowItself) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  std::vector<std::string> lines;
  FlowReportSeam().Install(QmFlowReport([&](const std::string& line) { lines.push_back(line); }));
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  // The choice went through the window's button, not straight to the platform manager.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "login input: guest"), lines.end())
      << testing::PrintToString(lines);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "login input: guest (no login window)"), lines.end());
  EXPECT_EQ(QmPlatformMgr::Get()->ConnectCount(), 1);
}

}  // namespace
