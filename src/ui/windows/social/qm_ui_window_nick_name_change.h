#pragma once
// The paid nickname change offered after a character edit: the new name is checked here for
// its length and character classes (a courtesy; the server judges the name and charges the
// price), confirmed twice, and sent; the server's answer carries the new wallet.

#include <cstdint>
#include <string>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIButton;
class UIInput;
}  // namespace rt::ui
struct ChangeNicknameRes;

class QmUIWindowNickNameChange : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowNickNameChange);
  QmUIWindowNickNameChange();

  static constexpr int32_t kMinLength = 2, kMaxLength = 10;  // UTF-16 units, as the server counts
  static constexpr int32_t kMsgLetter = 7244, kMsgBlank = 7245, kMsgConfirm = 7249, kMsgFinalCheck = 7250,
                           kMsgDone = 7251, kMsgBadLetter = 7096, kMsgOccupied = 7098, kMsgEqual = 7099,
                           kMsgIncluded = 7100, kMsgOtherError = 7102;

  rt::Ref<rt::ui::UIInput> NickNameInput;
  rt::Ref<rt::ui::UIButton> btnChange;
  // eUnicodeValidOption bits: the character classes a nickname may use.
  int32_t m_unicodeValidOption = 0;
  // The name being confirmed, kept until the server answers.
  std::string NickName;

  // The window, made on first use; none without the window manager.
  static QmUIWindowNickNameChange* Get();

  void OnChange_Input();
  void OnButton_NickNameChange();
  void OnClick_Close() { CloseWindow(); }
  // The server's answer to the change (its request succeeded).
  void OnResChangeNickname_Orvik(const ChangeNicknameRes& res);
  // What a change does here once the server took it.
  void ChangeNickName();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;

 private:
  void ConfirmPrice();
};
