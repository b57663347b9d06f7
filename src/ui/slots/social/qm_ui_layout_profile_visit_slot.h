#pragma once
// A recent visitor in a profile popup: a tap opens the visitor's profile (never the own).

#include <memory>
#include <string>

#include "context/chat/qm_chat_records.h"
#include "context/social/cd_friend.h"
#include "network/messages/social_messages.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

#include "src/ui/slots/social/qm_ui_layout_friend_visit_slot.h"

class QmUILayoutProfileVisitSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutProfileVisitSlot);

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit FriendSlotData(std::shared_ptr<UserVisitHistoryEx> visit) : UserVisit(std::move(visit)) {}
    std::shared_ptr<UserVisitHistoryEx> UserVisit;
  };

  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_ToLloFriendWidget;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
};
