/*
 * Passes the welcome event's arrow state and the moment of showing on to the event widget.
 * OnShowBefore applies the stored arrow state and listens for later ones; OnShowAfter then has the
 * widget decide whether it is visible.
 */
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_rt.h"

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/user/cd_user.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"

RT_RECORD(QmUIWindowPanelhudGroupRT, QmUIWindow, RT_FIELD(eventQuest))
QM_UI_WINDOW_REGISTER(WindowPanelhudGroupRT, Room_Hud_RightTop, QmUIWindowPanelhudGroupRT)

void QmUIWindowPanelhudGroupRT::SetEventQuestArrow(bool show) {
  if (eventQuest) eventQuest->SetEventQuestArrow(show);
}

void QmUIWindowPanelhudGroupRT::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDUser* user = ClientData::MyUser();
  CDWelcomeEventPromotion* event = user ? user->WelComeEventPromotion.get() : nullptr;
  if (!event) return;
  // An empty optional means no state was asked yet, so the widget keeps its own m_first. Setting
  // it here matters because UpdatrEventQuest reads m_first in OnShowAfter.
  if (std::optional<bool> arrow = event->EventQuestArrow()) SetEventQuestArrow(*arrow);
  ListenWhileShown(event->OnEventQuestArrow().Connect([this](bool show) { SetEventQuestArrow(show); }));
}

void QmUIWindowPanelhudGroupRT::OnShowAfter() {
  if (eventQuest) eventQuest->UpdatrEventQuest();
}
