#pragma once
// A recent visitor in a profile popup: a tap opens the visitor's profile (never the own).

#include <functional>

#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"

class QmUILayoutProfileVisitSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutProfileVisitSlot);

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit FriendSlotData(std::shared_ptr<UserVisitHistoryEx> visit) : UserVisit(std::move(visit)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit FriendSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    std::shared_ptr<UserVisitHistoryEx> UserVisit;
    // Given by the list that fills the row: what it does before a tap asks for the profile.
    std::function<void()> beforeOpen;
  };

  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_ToLloFriendWidget;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
};
