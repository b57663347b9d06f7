/*
 * Turns a caller's flags into the visibility of a row's wake-up widgets, and routes the button
 * press to a refusal box or to the messenger hook. It keeps no state, so a row has to call Show
 * again whenever one of its flags changes.
 */
#include "ui/slots/social/qm_wake_up_controls.h"

#include "foundation/ui_services/qm_player_text.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/qm_server_constants.h"
#include "ui/slots/social/qm_messenger_wake_up.h"

namespace QmWakeUpControls {

bool IsPromotion() {
  const QmServerConstants* caps = QmServerConstants::Get();
  // Until the server constants exist, the promotion counts as off.
  return caps && caps->WAKEUP_PROMOTION();
}

void Show(const QmWakeUpWidgets& w, bool applies, bool canWakeUp, bool allowMsg) {
  if (!applies) {
    for (rt::GameObject* o : {w.icon, w.button, w.disabled}) QmUtil::SetActive(o, false);
    QmUtil::SetActive(w.todayMessage, true);
    return;
  }
  QmUtil::SetActive(w.visitLately, canWakeUp);
  QmUtil::SetActive(w.icon, !canWakeUp);
  // The button and its disabled form exclude each other: canWakeUp true with allowMsg false shows
  // disabled and visitLately, and hides the button, the icon and today's message.
  QmUtil::SetActive(w.button, canWakeUp && allowMsg);
  QmUtil::SetActive(w.disabled, canWakeUp && !allowMsg);
  QmUtil::SetActive(w.todayMessage, !canWakeUp);
}

void WakeUp(const std::string& playerId, const std::string& uuid, const std::string& nickname, bool allowMsg) {
  // Tested before allowMsg, so a friend without a messenger id gets no refusal box either.
  if (uuid.empty()) return;
  if (!allowMsg) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kFriend_Wakeup_Failed, {}, {QmPlayerText{nickname}});
    return;
  }
  QmMessengerWakeUpHook::Call(playerId, uuid, nickname);
}

}  // namespace QmWakeUpControls
