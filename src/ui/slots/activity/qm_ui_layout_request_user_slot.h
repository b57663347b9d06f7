#pragma once
// The player's own request on the board, or an empty sign-up row that opens the item picker.

#include <memory>

#include "runtime/base/signal.h"
#include "ui/slots/activity/qm_ui_layout_request_base_slot.h"

class QmUIUrlImageLoader;

enum class eUserRequestState : int32_t { None = 0, SignUp = 1, Normal = 2, Max = 3 };

class QmUILayoutRequestUserSlot : public QmUILayoutRequestBaseSlot {
 public:
  RT_DESCRIBED(QmUILayoutRequestUserSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RequestUserSlotData : public RequestSlotData {
   public:
    // An empty own-request row.
    RequestUserSlotData() : RequestSlotData(nullptr), userState(eUserRequestState::SignUp) {}
    explicit RequestUserSlotData(std::shared_ptr<CDRequestItem> request)
        : RequestSlotData(std::move(request)), userState(eUserRequestState::Normal) {}
    eUserRequestState userState;
  };

  rt::Ref<rt::GameObject> m_SignUpWidget;
  rt::Ref<rt::GameObject> m_RequestInfoWidget;
  rt::Ref<rt::GameObject> m_ProgressWidget;
  rt::Ref<rt::GameObject> m_AcceptDoneWidget;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;

  void SetRequestSlot(RequestSlotData& data) override;
  void SetRequestCountInfo(RequestSlotData& data) override;
  void OnClickRequestSlot(RequestSlotData& data) override;
  // Told to the board that lists the row while it shows: the own request's tap, and a tap on
  // the free place that signs a new request up.
  static rt::Sink<void(const std::shared_ptr<CDRequestItem>& request)> OnOpenOwnRequest();
  static rt::Sink<void()> OnSignUp();

 protected:
  bool IsSignUpRecord(RequestSlotData& data) override;
};
