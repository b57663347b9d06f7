#pragma once
// One of the own profile's texts at a time: the today message or one of the six greetings
// visitors see (three on receiving a heart, three when a friend eats the player's food).

#include <cstdint>
#include <string>

#include "runtime/ui/controls/ui_input.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
}  // namespace rt::ui

class QmUIWindowPopupEditMessage : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupEditMessage);
  QmUIWindowPopupEditMessage();

  using OnReturnKey = rt::ui::UIInput::OnReturnKey;
  // Greeting kinds of the friend-script table.
  static constexpr int32_t FSGETHEART = 1, FSEATFOOD = 2;
  static constexpr int32_t kGreetingLimit = 30;
  static constexpr int32_t kMsgCloseAsk = 7263;

  rt::Ref<rt::ui::UIInput> m_Input;
  rt::Ref<rt::ui::UILabel> m_MessageLengthLabel, m_Title;
  OnReturnKey m_ReturnKeyToday = OnReturnKey::Default;
  OnReturnKey m_ReturnKeyGreeting = OnReturnKey::Submit;
  int32_t m_MaxLineToday = 4;
  int32_t m_MaxLineGreeting = 1;
  int32_t m_type = FSGETHEART;
  bool m_isToday = false;
  int32_t m_param = 0;
  std::string m_prevEditMessage;

  // The window, made on first use; none without the window manager.
  static QmUIWindowPopupEditMessage* Get();

  void ShowPopupEditTodayMessage();
  // param: the greeting's index 0 to 2 within its kind.
  void ShowPopupEditGreetingMessage(int32_t type, int32_t param);
  // The server took the greeting: the context keeps it (nothing for the today message).
  void SetGreetingMessage();
  // The characters the text may have; the counter counts down from the same number.
  int32_t TextLimit() const;

  void OnChange_EditMessage();
  void OnButton_EditMessage();
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
};
