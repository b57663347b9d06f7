#pragma once
// A friend's (or a plaza player's) request on the board: the requester, the waiting or the
// request info, and the denied mark once someone else filled it.

#include <memory>
#include <vector>

#include "ui/slots/activity/qm_ui_layout_request_base_slot.h"

class QmUIUrlImageLoader;
enum class eOtherRequestState : int32_t;

class QmUILayoutRequestFriendSlot : public QmUILayoutRequestBaseSlot {
 public:
  RT_DESCRIBED(QmUILayoutRequestFriendSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RequestFriendSlotData : public RequestSlotData {
   public:
    explicit RequestFriendSlotData(std::shared_ptr<CDRequestItem> request) : RequestSlotData(std::move(request)) {}
  };

  int32_t otherState = 0;
  rt::Ref<rt::GameObject> m_WaitWidget;
  rt::Ref<rt::GameObject> m_RequestInfoWidget;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;
  rt::Ref<rt::GameObject> m_DeniedSprite;
  rt::Ref<rt::ui::UILabel> m_NickNameLabel;
  std::vector<rt::Ref<rt::GameObject>> m_SquareBgWidgets;

  void SetRequestSlot(RequestSlotData& data) override;
  void OnClickRequestSlot(RequestSlotData& data) override;
};
