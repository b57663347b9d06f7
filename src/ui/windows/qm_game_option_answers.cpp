#include "ui/windows/qm_game_option_answers.h"

#include "foundation/task/qm_task_group.h"
#include "integration/pyrel_firebase.h"
#include "integration/qm_local_notification.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request.h"
#include "requests/qm_request_benefits.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

// The options window's platform side: the notice, coupon and support views, the local
// notifications taken again from the stored options, and the push topics.
class OptionPlatform final : public IQmGameOptionPlatform {
 public:
  void ShowNoticeView() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowNoticeView();
  }
  void ShowCouponPopup() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowCouponPopup();
  }
  void ShowCSView() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowCSView();
  }
  void SetPushAlarm(bool, bool) override {
    if (QmLocalNotificationMgr* notifications = QmLocalNotificationMgr::Get()) notifications->SetPushAlarm();
  }
  void SetSubscribeState(bool subscribed) override {
    if (PyrelFirebaseManager* pushes = PyrelFirebaseManager::Instance()) pushes->SetSubscribeState(subscribed);
  }
};

// The options window's profile side: the home top bar's picture loaded again, and the gift
// policy sent (the request reads the stored option; a refusal puts it back).
class OptionProfileRequests final : public IQmGameOptionProfile {
 public:
  void ReloadProfileImage() override {
    if (QmUIWindowRoomTop* top = QmUIMode::WindowRoomTop()) top->ReLoadUrlImageLoader();
  }
  void EditAllowGift(int32_t) override {
    QmRequest::Request("QmRequest.EditAllowGift", QmRequestBenefits::EditAllowGift());
  }
};

}  // namespace

std::shared_ptr<IQmGameOptionPlatform> MakeQmGameOptionPlatform() { return std::make_shared<OptionPlatform>(); }

std::shared_ptr<IQmGameOptionProfile> MakeQmGameOptionProfile() { return std::make_shared<OptionProfileRequests>(); }
