#pragma once
// The home's right-top corner group (window type Room_Hud_RightTop): the welcome event widget,
// whose arrow follows the welcome event's (the last state asked when it shows, then each call
// while it shows).

#include "ui_base/framework/qm_ui_window.h"

class QmUIWindowWidgetEventQuest;

class QmUIWindowPanelhudGroupRT : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPanelhudGroupRT);
  rt::Ref<QmUIWindowWidgetEventQuest> eventQuest;

  // Without a widget the request is ignored.
  void SetEventQuestArrow(bool show);

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
};
