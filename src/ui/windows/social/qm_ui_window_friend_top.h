#pragma once
// The header of a visited home: the host's main picture, a profile button and the host's today
// message, opened for a while on arrival and on each tap. It binds CDVisitInfo.

#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
}
class QmUITweenAnimPlayer;
class QmUIUrlImageLoader;

class QmUIWindowFriendTop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFriendTop);
  QmUIWindowFriendTop();

  float TodayMsgShowTime = 5;
  rt::Ref<QmUITweenAnimPlayer> OpenTodayMsg, CloseTodayMsg;
  rt::Ref<QmUIUrlImageLoader> PhotoImageLoader;
  // The host's today message and nickname, as typed (CDVisitInfo carries neither).
  rt::Ref<rt::ui::UILabel> TodayMessageLabel, NickNameLabel;

  // The window, made on first use; none without the window manager.
  static QmUIWindowFriendTop* Get();

  // Shows the message for TodayMsgShowTime seconds; a new tap starts the time again.
  void OnTodayMessage();
  void OnClickProfile();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  rt::Routine ShowTodayMessage();
};
