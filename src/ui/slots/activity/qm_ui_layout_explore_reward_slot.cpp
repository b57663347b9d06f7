/*
 * Routes the receive button's message for the plain reward row and its voyage twin, and passes
 * other names on to the base row.
 */
#include "ui/slots/activity/qm_ui_layout_explore_reward_slot.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"

// The twin has no fields of its own and inherits the message handling as well.
RT_RECORD(QmUILayoutExploreRewardSlot, QmUILayoutDrawItem, RT_FIELD(m_countLabel), RT_FIELD(m_itemName),
          RT_FIELD(m_btnReceive))
RT_COMPONENT(QmUILayoutExploreRewardSlot)
RT_RECORD(QmUILayoutVoyExploreRewardSlot, QmUILayoutExploreRewardSlot)
RT_COMPONENT(QmUILayoutVoyExploreRewardSlot)

#define QM_EXPLORE_REWARD_MESSAGES(X) X(OnButton_Receive)
RT_MESSAGE_NAMES(QmExploreRewardMessages, QM_EXPLORE_REWARD_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXPLORE_REWARD_MESSAGES)

bool QmUILayoutExploreRewardSlot::OnMessage(std::string_view name, const std::any& arg) {
  // The message counts as handled although the handler's body is empty, so the base row does not
  // see it.
  if (name == QmExploreRewardMessages::OnButton_Receive) {
    OnButton_Receive();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names that OnMessage answers.
bool QmUILayoutExploreRewardSlot::HandlesMessage(std::string_view name) const {
  return name == QmExploreRewardMessages::OnButton_Receive || QmUILayoutDrawItem::HandlesMessage(name);
}
