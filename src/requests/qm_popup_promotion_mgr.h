#pragma once
// Pop-up promotions: the banners the in-game pop-up check hands out once a login. The manager
// keeps those still running and not skipped today, shows them one after another, keeps the
// skip-for-today choices and buys a promoted item like the cash promotions do. A purchase
// success of one of them is credited to it (its buy count and its success box). Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_window_ask.h"
#include "foundation/util/qm_singleton_instance.h"
#include "requests/qm_promotion_mgr_base.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

struct GmPopUpPromotion;

struct QmPopupPromotionData {
  enum class eViewPointType : int32_t { VIEWPOINT_LOGIN = 1, VIEWPOINT_LEVELUP = 2, VIEWPOINT_USER = 3 };
  enum class ePurchaseType : int32_t {
    PURCHASE_TYPE_PRICE_DISCOUNT = 1,
    PURCHASE_TYPE_ONCE_BUY = 2,
    PURCHASE_TYPE_FIXED_PRICE = 3,
    PURCHASE_TYPE_LINK_OPEN = 4,
    PURCHASE_TYPE_IMAGE_OPEN = 5,
  };
  enum class eUserType : int32_t { USER_TYPE_LEVEL = 1, USER_TYPE_CONNECT = 2 };
  enum class eConnectType : int32_t { CONNECT_NEW_USER = 1, CONNECT_SLEEP_USER = 2, CONNECT_LOYAL_USER = 3 };

  int32_t m_id = 0;
  std::string m_imageUrl;
  std::string m_linkUrl;
  eViewPointType m_viewPoint = eViewPointType::VIEWPOINT_LOGIN;
  ePurchaseType m_purchaseType = ePurchaseType::PURCHASE_TYPE_IMAGE_OPEN;
  int32_t m_productItemId = 0;
  int32_t m_maxBuyCount = 0;
  rt::DateTime m_startTime;
  rt::DateTime m_endTime;
  int32_t m_orderNum = 0;
  bool m_isShow = false;
  int32_t m_buyCount = 0;

  static std::shared_ptr<QmPopupPromotionData> FromServer(const GmPopUpPromotion& record);
  bool IsGoods() const {
    return m_purchaseType == ePurchaseType::PURCHASE_TYPE_PRICE_DISCOUNT ||
           m_purchaseType == ePurchaseType::PURCHASE_TYPE_ONCE_BUY ||
           m_purchaseType == ePurchaseType::PURCHASE_TYPE_FIXED_PRICE;
  }
  int32_t PromotionId() const { return m_id; }
  int32_t ItemId() const { return m_productItemId; }
  // Every banner ends.
  bool HasEndTime() const { return true; }
  rt::DateTime EndTime() const { return m_endTime; }
  bool IsEnded(rt::DateTime serverNow) const { return m_endTime <= serverNow; }
  bool IsSoldOut() const { return m_buyCount >= m_maxBuyCount; }
  bool CountsBuys() const { return true; }
  void AddBuy() { ++m_buyCount; }
  int32_t BuyCount() const { return m_buyCount; }
  int32_t MaxBuyCount() const { return m_maxBuyCount; }
  bool IsLink() const { return m_purchaseType == ePurchaseType::PURCHASE_TYPE_LINK_OPEN; }
  const std::string& LinkUrl() const { return m_linkUrl; }
};
using QmPopupPromotionPtr = std::shared_ptr<QmPopupPromotionData>;

// A banner the manager asks the pop-up promotion window to show. The window holds the ask for
// as long as the banner is up (after a link, until the player is back where it showed); the
// manager shows the next banner once nobody holds it.
struct QmPopupBannerAsk {
  QmPopupPromotionPtr promotion;
};

class QmPopupPromotionMgr : public QmPromotionMgrBase<QmPopupPromotionData>,
    public QmSingletonInstance<QmPopupPromotionMgr> {
 public:
  static QmPopupPromotionMgr* Get();

  void SetPromotion_Orvik(const std::vector<std::shared_ptr<GmPopUpPromotion>>* list);
  rt::Routine _ShowCashPromotion();
  void AddSkipPromotion(int32_t promotionId);
  void RefreshPromotionList() {}
  // The purchase of that listed promotion succeeded: its success box (callback when closed),
  // one more buy, the open window's count. False when none is listed under the id.
  bool OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback);

  void OnDestroy() override;

  // A banner to show: the ask makes the pop-up window by type and tells it at once (it hears the
  // bought count, OnBuyCountChanged, while it shows). The ask is the class's, so it outlives the
  // manager's reset.
  static QmWindowAsk<void(const std::shared_ptr<QmPopupBannerAsk>&)>& ShowAsk();

 private:
  // Heard while this manager lives: a promotion purchase to credit.
  rt::ScopedConnection m_PromotionBought;
};
