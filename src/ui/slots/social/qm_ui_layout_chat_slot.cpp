/*
 * Shows one prepared chat line in a list row and opens the sender's profile on a tap. Both spawn
 * and tap fetch the line through Info, so a row without a chat record does nothing. Two free
 * functions serve callers that hold a list item or a chat line instead of a row.
 */
#include "ui/slots/social/qm_ui_layout_chat_slot.h"

#include <charconv>

#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutChatSlot, QmUILayoutDrawItem, RT_FIELD(labelChat))
RT_COMPONENT(QmUILayoutChatSlot)

std::shared_ptr<ChatInfo> QmUILayoutChatSlot::Info() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(ChatSlotData)) return nullptr;
  return std::static_pointer_cast<ChatSlotData>(data)->mChatinfo;
}

eQmLayoutSpawnResult QmUILayoutChatSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto info = Info()) SetSlotInfo(*info);
  return result;
}

void QmUILayoutChatSlot::SetSlotInfo(const ChatInfo& info) { QmUtil::SetLabelText(labelChat.Get(), info.message); }

void QmUILayoutChatSlot::OnClick() {
  auto info = Info();
  // Notices open no profile, even when they carry a sender id.
  if (!info || info->MsgType == SendMessageType::Notice) return;
  if (info->senderId.empty() || QmSlotPhoto::IsOwnPlayer(info->senderId)) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(info->senderId, info->NickName));
}

std::shared_ptr<ChatInfo> QmChatInfoOf(const QmUILayoutItem& item) {
  // Unlike Info, the dynamic cast also accepts records derived from ChatSlotData.
  auto* row = dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(item.mDrawData().get());
  return row ? row->mChatinfo : nullptr;
}

int64_t QmChatMessageNumber(const ChatInfo& info) {
  int64_t id = 0;
  // Reads leading digits, so "42" gives 42. Text that starts with no number, or one too large for
  // 64 bits, leaves id at 0.
  std::from_chars(info.messageId.data(), info.messageId.data() + info.messageId.size(), id);
  return id;
}
