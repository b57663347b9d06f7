/*
 * Opens and closes the login window and the home menu as the game status changes, and can simulate
 * a finger on the guest button. Sign-in code drives the login window through SetLoginSubState,
 * which makes it on demand, while Update closes it once the status leaves the login range. Update
 * also shows or hides the home menu when play begins or ends, and counts down a simulated touch.
 * Windows other than the login one are shown through the shared window manager, which Manager
 * creates when needed.
 */
#include "flow/windows/qm_flow_windows.h"

#include <memory>
#include <optional>

#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"
#include "ui/windows/qm_ui_window_login_main.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "assets/qm_reset_stage.h"

namespace {
constexpr int kTouchFinger = 0;
// Frames the touch stays down: the touch camera sees the press whatever its update order.
constexpr int kTouchHoldFrames = 2;

// A sub-state without a window counterpart becomes None.
eQmUISubState LoginWindowState(eQmLoginSubState state) {
  switch (state) {
    case eQmLoginSubState::Login_Logo: return eQmUISubState::Login_Logo;
    case eQmLoginSubState::Login_Tollo: return eQmUISubState::Login_Tollo;
    case eQmLoginSubState::Login_Input: return eQmUISubState::Login_Input;
    default: return eQmUISubState::None;
  }
}

// Both ends are included, and the test relies on the enum's order. It is the same range for which
// QmFlowScreen shows its login page.
bool InLogin(eQmGameStatus status) {
  return status >= eQmGameStatus::Splash && status <= eQmGameStatus::Login_Failed;
}
}  // namespace

QmFlowWindows* QmFlowWindows::Make() {
  if (QmFlowWindows* instance = m_Instance.Get()) return instance;
  m_Instance = MakeOnNewObject("QmFlowWindows");
  return m_Instance.Get();
}

void QmFlowWindows::ResetForTests() {
  DestroyInstance();
  QmUIGlobalWindowMgr::Reset();
  QmUIMode::Reset();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowWindows::ResetForTests", &QmFlowWindows::ResetForTests)

void QmFlowWindows::OnDestroy() {
  // Update no longer runs after this, so a touch still held would otherwise never be lifted.
  if (touchFrames_ > 0) rt::InputDevice::TouchUp(kTouchFinger);
  ForgetIfInstance(this);
}

QmUIGlobalWindowMgr* QmFlowWindows::Manager() {
  if (QmUIGlobalWindowMgr::IsInstancing()) return QmUIGlobalWindowMgr::Get();
  QmFlowLoading::Common();
  return QmUIGlobalWindowMgr::Get();
}

QmUIWindowLoginMain* QmFlowWindows::LoginWindow() {
  if (login_ || loginTried_) return login_;
  // Set before the attempt, so a missing template is reported once and not on each sub-state
  // change. The first failure is final for this component: later calls return null at once.
  loginTried_ = true;
  QmUIGlobalWindowMgr* mgr = Manager();
  if (!mgr) return nullptr;
  rt::GameObject* go = QmUtil::PrefabToGameObject(QmUIWindowLoginMain::kTemplate, eBundleNameType::UI);
  login_ = go ? go->GetComponent<QmUIWindowLoginMain>() : nullptr;
  if (!login_) {
    // The prefab was made but lacks the window component; without this the useless object would
    // stay in the scene.
    if (go) rt::Object::Destroy(go);
    QmFlowPorts::Report("login window: its template is missing");
    return nullptr;
  }
  // The HUD camera's layer goes to the whole tree, since a camera draws only objects on layers in
  // its mask.
  if (rt::Camera* camera = mgr->HudCamera.Get()) go->SetLayerRecursively(camera->GetGameObject()->Layer());
  login_->AttachToCamera(mgr->HudCamera.Get());
  login_->HideForAccess();
  return login_;
}

QmUIWindowMainMenu* QmFlowWindows::MainMenu() const {
  return QmUIGlobalWindowMgr::IsInstancing() ? QmUIMode::WindowMainMenu() : nullptr;
}

// None acts only on a window that already exists, so closing does not load the template. For other
// states an already visible window just receives the new target.
void QmFlowWindows::SetLoginSubState(eQmLoginSubState state) {
  if (state == eQmLoginSubState::None) {
    if (login_ && login_->IsShowWindow()) QmUIWindow::CloseWindow(login_);
    return;
  }
  QmUIWindowLoginMain* window = LoginWindow();
  if (!window) return;
  // Set before showing, so the window already knows its sub-state when it opens.
  window->SetTargetSubState(LoginWindowState(state));
  if (!window->IsShowWindow()) QmUIWindow::ShowWindow(window);
}

// The name is tried as a UI mode first; if there is none, or it has no windows or does not begin,
// the same name is tried as a window type. `error` may be null and is written only on failure.
bool QmFlowWindows::OpenWindowByName(const std::string& name, std::string* error) {
  // A UI mode of that name brings its windows as the game would (the home's HUD gives way).
  if (const std::optional<eQmUIMode> mode = rt::EnumFromName<eQmUIMode>(name, true);
      mode && *mode != eQmUIMode::None && Manager()) {
    const QmUIModeData* data = Manager()->GetModeData(*mode);
    if (data && data->HaveWindowType() && QmUIMode::Begin(*mode, QmUIMode::useWindowTask)) return true;
  }
  const std::optional<eQmWindowType> type = rt::EnumFromName<eQmWindowType>(name, true);
  if (!type || *type == eQmWindowType::None) {
    if (error) *error = "no window type named " + name;
    return false;
  }
  QmUIGlobalWindowMgr* mgr = Manager();
  if (!mgr) {
    if (error) *error = "no window manager";
    return false;
  }
  mgr->ShowWindow(*type, true);
  // ShowWindow's outcome is judged by whether the manager now holds a window of that type.
  if (!mgr->GetWindow(*type)) {
    if (error) *error = "the window " + rt::EnumToString(*type) + " has no template";
    return false;
  }
  return true;
}

std::optional<rt::Vector2> QmFlowWindows::GuestButtonScreenPoint() const {
  // Requires the Show state itself, so a window in any other state yields no point.
  if (!login_ || login_->CurUIState() != QmUIWindow::UIState::Show) return std::nullopt;
  rt::GameObject* button = login_->GetGameObject()->FindChild("Buttons/Btn_Guest");
  QmUIGlobalWindowMgr* mgr = Manager();
  rt::Camera* camera = mgr ? mgr->HudCamera.Get() : nullptr;
  if (!button || !button->ActiveInHierarchy() || !camera) return std::nullopt;
  const rt::Vector3 at = camera->WorldToScreenPoint(button->GetTransform()->Position());
  return rt::Vector2{at.x, at.y};
}

bool QmFlowWindows::TouchGuestButton() {
  // One finger serves all touches, so a new press is refused until the last one is lifted.
  if (touchFrames_ > 0) return false;
  const std::optional<rt::Vector2> at = GuestButtonScreenPoint();
  if (!at) return false;
  rt::InputDevice::TouchDown(kTouchFinger, *at);
  touchFrames_ = kTouchHoldFrames;
  return true;
}

void QmFlowWindows::Update() {
  // With a hold of 2 the first update leaves 1 and the second reaches 0 and lifts the finger. The
  // count then stays at 0, so the release happens once.
  if (touchFrames_ > 0 && --touchFrames_ == 0) rt::InputDevice::TouchUp(kTouchFinger);
  const eQmGameStatus status =
      QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->CurrentStatus() : eQmGameStatus::None;
  if (login_ && login_->IsShowWindow() && !InLogin(status)) QmUIWindow::CloseWindow(login_);
  const bool playing = status == eQmGameStatus::PlayingTutorial || status == eQmGameStatus::Playing;
  // menuShown_ makes this run on the change only: going from PlayingTutorial to Playing does not
  // show the menu again.
  if (playing && !menuShown_) {
    menuShown_ = true;
    if (QmUIGlobalWindowMgr* mgr = Manager()) mgr->ShowWindow(eQmWindowType::Room_Hud_Menu, true);
  } else if (!playing && menuShown_) {
    menuShown_ = false;
    // Hiding must not create a manager, so this asks for an existing one and does not go through
    // Manager().
    if (QmUIGlobalWindowMgr::IsInstancing())
      QmUIGlobalWindowMgr::Get()->ShowWindow(eQmWindowType::Room_Hud_Menu, false);
  }
}
