#pragma once
// The flow's system windows, made through the window manager on its HUD camera: the login
// window while signing in (its sub-states follow the platform manager's sign-in steps) and the
// home menu in play. The loading window is the common UI's own ("LoadingMain").

#include <optional>
#include <string>

#include "flow/qm_game_status.h"
#include "foundation/util/qm_singleton_instance.h"
#include "integration/qm_game_flow_port.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"

class QmUIGlobalWindowMgr;
class QmUIWindowLoginMain;
class QmUIWindowMainMenu;

class QmFlowWindows : public rt::Component, public QmSingletonInstance<QmFlowWindows> {
 public:
  // Made once, kept across scenes; none without an engine.
  static QmFlowWindows* Make();
  static QmFlowWindows* Get() { return m_Instance.Get(); }
  static void ResetForTests();

  // The window manager, made on first use with the common UI before it. A headless run keeps
  // its box presenter (nobody could answer a real box there).
  static QmUIGlobalWindowMgr* Manager();

  // The login scene's sub-state: shows the login window in it; None closes the window.
  void SetLoginSubState(eQmLoginSubState state);
  // The login window, made on first use; none when its template is missing.
  QmUIWindowLoginMain* LoginWindow();
  QmUIWindowMainMenu* MainMenu() const;

  // Developer runs: begins the UI mode of that name, or else shows the window of that window
  // type (eQmUIMode / eQmWindowType names, case ignored) through the window manager. False,
  // with why, for an unknown name or a window the manager cannot make.
  static bool OpenWindowByName(const std::string& name, std::string* error);

  // Headless runs only: a touch pressed on the login window's guest button, released two frames
  // later, as a player's finger would. False while the button is not on screen.
  bool TouchGuestButton();
  // Where the login window's guest button is on the screen (pixels from the bottom left), while
  // the window shows it.
  std::optional<rt::Vector2> GuestButtonScreenPoint() const;
  bool IsTouching() const { return touchFrames_ > 0; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  QmUIWindowLoginMain* login_ = nullptr;
  bool loginTried_ = false;
  bool menuShown_ = false;
  int touchFrames_ = 0;
};
