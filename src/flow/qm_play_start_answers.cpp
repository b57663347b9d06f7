#include "flow/qm_play_start_answers.h"

#include <optional>

#include "flow/qm_flow_play_start.h"
#include "integration/qm_local_notification.h"
#include "integration/qm_tollo_friend_info.h"
#include "requests/qm_request_shop_stock.h"

namespace {

// The local notifications' options (made and set up on first use) and this session's NPC list.
class CommercePlayStartServices final : public IQmPlayStartServices {
 public:
  void SetPushAlarm() override {
    QmLocalNotificationMgr* mgr = QmLocalNotificationMgr::Get();
    if (!mgr->IsInitialized()) {
      mgr->Init();
    } else {
      mgr->SetPushAlarm();
    }
  }
  bool IsShopNpcGoodsListRequested() override { return QmRequestShopStock::IsRequest_GetShopNpc_GoodsList; }
};

// The messenger's friends at the character set-up: cleared, fetched, answered.
class PublisherFriends final : public IQmPublisherFriends {
 public:
  void ClearPublisherFriendInfo() override { QmToLloFriendInfo::Get().Clear(); }
  std::optional<rt::Routine> FetchPublisherFriendInfo() override {
    return QmToLloFriendInfo::SetToLloFriendInfosWhenStartProcess();
  }
  bool IsPublisherFriendInfoDone() override { return QmToLloFriendInfo::Get().IsResponseDone(); }
};

}  // namespace

std::shared_ptr<IQmPlayStartServices> MakeQmPlayStartServices() {
  return std::make_shared<CommercePlayStartServices>();
}

std::shared_ptr<IQmPublisherFriends> MakeQmPublisherFriends() { return std::make_shared<PublisherFriends>(); }
