#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_rt.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"

RT_RECORD(QmUIWindowPanelhudGroupRT, QmUIWindow, RT_FIELD(eventQuest))
QM_UI_WINDOW_REGISTER(WindowPanelhudGroupRT, Room_Hud_RightTop, QmUIWindowPanelhudGroupRT)

void QmUIWindowPanelhudGroupRT::SetEventQuestArrow(bool show) {
  if (eventQuest) eventQuest->SetEventQuestArrow(show);
}

void QmUIWindowPanelhudGroupRT::OnShowAfter() {
  if (eventQuest) eventQuest->UpdatrEventQuest();
}
