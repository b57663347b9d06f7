#pragma once
// The plaza's right-top buttons (window type Square_Hud_Group_RT): the timeline, the way home
// and the move to another space (home or the guild square). The plaza chat hides the group
// while its panel is at the largest size.

#include "ui_base/framework/qm_ui_window.h"

enum class QmMsgBoxAnswer : int32_t;

class QmUIWindowSquarehudGroupRT : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowSquarehudGroupRT);
  // The guild square opens from this level on.
  static constexpr int32_t kGuildLevel = 10;

  QmUIWindowSquarehudGroupRT();

  void OnButton_Timeline();
  void GoHome();
  void GoFieldSelect();
  // The answer to the move question (home, the guild square, or stay).
  static void OnFieldSelectAnswer(QmMsgBoxAnswer answer);

 protected:
  void OnAwakeUI() override;
  void OnShowActionFinish() override;
};
