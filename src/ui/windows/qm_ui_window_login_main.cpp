/*
 * Turns presses on the login buttons into a network kind and the next game flow status, or into a
 * call to the platform manager. It also holds back a requested sub-state until the window has
 * finished its show action. Buttons reach their handlers by name through the message list. Where a
 * handler sets QmNetwork::Kind, it does so before changing the status, so the next step starts
 * with the right kind.
 */
#include "ui/windows/qm_ui_window_login_main.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "gamedata/access/qm_string.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_util_tween.h"

RT_RECORD(QmUIWindowLoginMain, QmUIWindow, RT_FIELD(InputName), RT_FIELD(m_btnLocal), RT_FIELD(SubState),
          RT_FIELD(GuestLoginButtonGroup), RT_FIELD(facebookButtonObject), RT_FIELD(googleButtonObject),
          RT_FIELD(appleButtonObject), RT_FIELD(twitterButtonObject))
RT_COMPONENT(QmUIWindowLoginMain)

#define QM_UI_LOGIN_MAIN_METHODS(X) X(OnButton_LoginToServer) X(OnButton_LoginToLocal) \
  X(OnButton_LoginTollo) X(OnButton_LoginGuest) X(OnButton_LoginFacebook)              \
  X(OnButton_LoginGoogleSignIn) X(OnButton_LoginApple) X(OnButton_LoginTwitter)
RT_MESSAGE_NAMES(QmUILoginMainMessages, QM_UI_LOGIN_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LOGIN_MAIN_METHODS)

QmUIWindowLoginMain::QmUIWindowLoginMain() {
  RT_MESSAGE_METHODS(QmUILoginMainMessages, QM_UI_LOGIN_MAIN_METHODS);
}

// Hides these objects before the window is first shown. Each is optional, and an unassigned one is
// skipped.
void QmUIWindowLoginMain::OnAwakeUI() {
  if (GuestLoginButtonGroup) GuestLoginButtonGroup->SetActive(false);
  if (InputName) InputName->GetGameObject()->SetActive(false);
  if (m_btnLocal) m_btnLocal->GetGameObject()->SetActive(false);
  if (appleButtonObject) appleButtonObject->SetActive(false);
}

// Applies the state that SetTargetSubState kept while the window was not yet shown.
void QmUIWindowLoginMain::OnShowActionFinish() { SetSubState(TargetSubState); }

void QmUIWindowLoginMain::SetTargetSubState(eQmUISubState state) {
  // States are chosen by text, so the enum's names must match the state names set up in SubState.
  const std::string name = rt::EnumName(state);
  // Only a fully shown window switches at once. In any other state, a running show action
  // included, the name waits for OnShowActionFinish.
  if (CurUIState() == UIState::Show) {
    SetSubState(name);
    return;
  }
  TargetSubState = name;
}

void QmUIWindowLoginMain::SetSubState(const std::string& stateName) {
  if (SubState) SubState->SetState(stateName, false);
  // The guest group is the sub-states' business to show; every change hides it.
  QmUtil::SetActiveWithTweenPlayer(GuestLoginButtonGroup.Get(), false);
}

// The typed user name skips the sign-in: developer builds only.
void QmUIWindowLoginMain::OnButton_LoginToServer() {
#if QM_DEVELOPMENT_BUILD
  // Outside developer builds the body is empty, but the method must remain because the message
  // list binds it.
  if (!InputName) return;
  const std::string name = InputName->value();
  // An empty name stops here with a notice, so no login is attempted without one.
  if (name.empty()) {
    Quenmar::GameData::QmString::Notice("Input UserName");
    return;
  }
  if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->DoDeveloperLogin(name);
#endif
}

void QmUIWindowLoginMain::OnButton_LoginToLocal() {
#if QM_DEVELOPMENT_BUILD
  QmNetwork::Kind = eQmNetworkKind::Client;
  if (!InputName) return;
  // The user id is handed over before the status changes, so it is in place when VersionCheck
  // begins. Unlike the server login, an empty name is accepted.
  if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(InputName->value());
  GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::VersionCheck);
#endif
}

void QmUIWindowLoginMain::OnButton_LoginTollo() {
  // Set again on each press, since a local login may have left the kind at Client.
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::Login_Tollo);
}

// Changes neither the network kind nor the status itself; that is left to the platform manager,
// and without one the press has no effect.
void QmUIWindowLoginMain::LoginProvider(eLoginPlatform platform) {
  // Logs out of an earlier provider, shows Login_Tollo while the provider works, and on its
  // answer starts the platform session or returns to Login_Input.
  if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->SignInNew(platform);
}
