/*
 * Builds a callback that looks the nickname window up when the reply arrives, and ignores the
 * reply without one.
 */
#include "ui/windows/social/qm_nick_name_change_answers.h"

#include "network/messages/account_messages.h"
#include "ui/windows/social/qm_ui_window_nick_name_change.h"

std::function<void(const ChangeNicknameRes&)> MakeQmNicknameChanged() {
  return [](const ChangeNicknameRes& res) {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) w->OnResChangeNickname_Orvik(res);
  };
}
