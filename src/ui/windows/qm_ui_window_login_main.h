#pragma once
// The login scene's window: the title logo and the sign-in buttons. It decides nothing about
// accounts: every button hands the choice to the platform manager, the network core or the
// game status. The login scene's start script makes it from "UI/LoginMain" on the login camera
// and drives its sub-states (Login_Logo, Login_Tollo, Login_Input) through SetTargetSubState.

#include <string>

#include "integration/pyrel_sign_in.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIInput;
class UIButton;
}  // namespace rt::ui

class QmUIWindowLoginMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoginMain);
  static constexpr const char* kTemplate = "UI/LoginMain";

  QmUIWindowLoginMain();

  rt::Ref<rt::ui::UIInput> InputName;
  rt::Ref<rt::ui::UIButton> m_btnLocal;
  rt::Ref<QmUISubState> SubState;
  rt::Ref<rt::GameObject> GuestLoginButtonGroup;
  rt::Ref<rt::GameObject> facebookButtonObject;
  rt::Ref<rt::GameObject> googleButtonObject;
  rt::Ref<rt::GameObject> appleButtonObject;
  rt::Ref<rt::GameObject> twitterButtonObject;
  std::string TargetSubState;

  // Applied at once while shown, otherwise after the show action (a later request wins).
  void SetTargetSubState(eQmUISubState state);
  void SetSubState(const std::string& stateName);

  // Button handlers (bound on the template).
  void OnButton_LoginToServer();
  void OnButton_LoginToLocal();
  void OnButton_LoginTollo();
  void OnButton_LoginGuest() { LoginProvider(eLoginPlatform::guest); }
  void OnButton_LoginFacebook() { LoginProvider(eLoginPlatform::facebook); }
  void OnButton_LoginGoogleSignIn() { LoginProvider(eLoginPlatform::google); }
  void OnButton_LoginApple() { LoginProvider(eLoginPlatform::apple); }
  void OnButton_LoginTwitter() { LoginProvider(eLoginPlatform::twitter); }

 protected:
  void OnAwakeUI() override;
  void OnShowActionFinish() override;

 private:
  void LoginProvider(eLoginPlatform platform);
};
