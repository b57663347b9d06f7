/*
 * Passes the promotions in a login or tutorial-save reply to the cash promotion manager, and the
 * login's lucky boxes to the lucky-box manager.
 */
#include "requests/qm_login_promotions.h"

#include "foundation/task/qm_task_group.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_request.h"
#include "requests/qm_request_lucky_box.h"

namespace {

// The login's cash promotions, and its boxes on sale with the player's free draws for the
// lucky-box manager.
class CommerceLoginPromotions final : public IQmLoginPromotions {
 public:
  void PopupPromotions(const Login2Res& res) override {
    // A reply without promotions still reaches the manager, as a null pointer.
    if (QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get())
      mgr->SetLogin_Orvik(res.userPopupPromotions ? &*res.userPopupPromotions : nullptr);
  }
  void LuckyBoxes(const Login2Res& res) override {
    // The boxes are repacked as the reply type SetByOrvik takes. Without userInfo,
    // userLuckyBoxInfos keeps its initial state.
    GetLuckyBoxRes boxes;
    boxes.luckyBoxes = res.luckyBoxes;
    if (res.userInfo) boxes.userLuckyBoxInfos = res.userInfo->userLuckyBoxInfos;
    LuckyBoxManagerSeam().Get().SetByOrvik(boxes);
  }
};

}  // namespace

std::shared_ptr<IQmLoginPromotions> MakeQmLoginPromotions() { return std::make_shared<CommerceLoginPromotions>(); }

// The manager is looked up at each call rather than captured, so the returned function does not
// depend on one manager's lifetime.
QmTutorialPromotion MakeQmTutorialPromotion() {
  return [](const SaveTutorialRes& res) {
    if (QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get())
      mgr->SetPromotion_Orvik(res.userPopupPromotions ? &*res.userPopupPromotions : nullptr);
  };
}
