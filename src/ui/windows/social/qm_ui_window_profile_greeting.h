#pragma once
// The own today message and the six greetings visitors see, each with its edit button; the
// greeting requests show it once the texts are known. Its labels read the player's model.

#include <cstdint>

#include "ui_base/framework/qm_ui_window.h"

class QmUIWindowProfileGreeting : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowProfileGreeting);
  QmUIWindowProfileGreeting();

  // The window, made on first use; none without the window manager.
  static QmUIWindowProfileGreeting* Get();

  void OnButton_Today();
  void OnButton_Heart01() { EditGreeting(kHeart, 0); }
  void OnButton_Heart02() { EditGreeting(kHeart, 1); }
  void OnButton_Heart03() { EditGreeting(kHeart, 2); }
  void OnButton_Food01() { EditGreeting(kFood, 0); }
  void OnButton_Food02() { EditGreeting(kFood, 1); }
  void OnButton_Food03() { EditGreeting(kFood, 2); }
  void OnClick_Close() { CloseWindow(); }

 private:
  static constexpr int32_t kHeart = 1, kFood = 2;
  static void EditGreeting(int32_t type, int32_t index);
};
