#pragma once
// Cash promotions: the time-limited single-item offers the login, the tutorial save and a
// level-up bring. The manager keeps them in display order, picks which pop up, shows those one
// window at a time, feeds the list window and the menu button (count and the earliest end),
// keeps the skip-for-today choices and buys the promoted item through the goods purchase.
//
// A promotion is listed once: one delivered again under the same id replaces the old record.
// Skips last for the day they were made on: every login clears those of an earlier day. A
// purchase success is credited to the promotion that was bought (by its id), never to whichever
// was shown last. The windows hear the manager: the offer window is asked by type and loads
// its banner on the manager before it shows; the shown offer and list hear a bought count, the
// menu the end of the pop-ups. Without an offer window the waiting promotions stay waiting.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_window_ask.h"
#include "foundation/util/qm_singleton_instance.h"
#include "requests/qm_promotion_mgr_base.h"
#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

struct UserPopupPromotion;

#define QM_ENUM_eCashPromotionShowType(X) X(None, 0) X(Login, 1) X(LvUp, 2) X(UserType, 3)
RT_ENUM(eCashPromotionShowType, int32_t, QM_ENUM_eCashPromotionShowType);
#define QM_ENUM_eCashPromotionPurchaseType(X) \
  X(None, 0) X(Sale, 1) X(FirstBuy, 2) X(Period, 3) X(LinkUrl, 4) X(DisplayBanner, 5)
RT_ENUM(eCashPromotionPurchaseType, int32_t, QM_ENUM_eCashPromotionPurchaseType);

struct QmCashPromotionData {
  eCashPromotionShowType m_type = eCashPromotionShowType::None;
  eCashPromotionPurchaseType m_PurchaseType = eCashPromotionPurchaseType::None;
  int32_t m_PromotionId = 0;
  int32_t m_Itemid = 0;
  std::string m_ImageUrl;
  std::string m_BannerUrl;
  std::string m_LinkUrl;
  int32_t m_BuyCount = 0;
  int32_t m_BuyMaxCount = 0;
  bool m_UseBuyCount = false;
  int32_t m_SortNum = 0;
  rt::DateTime m_ExpireDate;
  bool m_UseExpireDate = false;

  static std::shared_ptr<QmCashPromotionData> FromServer(const UserPopupPromotion& record);
  bool IsEnded(rt::DateTime serverNow) const { return m_UseExpireDate && m_ExpireDate <= serverNow; }
  bool IsSoldOut() const { return m_UseBuyCount && m_BuyCount >= m_BuyMaxCount; }
  int32_t PromotionId() const { return m_PromotionId; }
  int32_t ItemId() const { return m_Itemid; }
  bool HasEndTime() const { return m_UseExpireDate; }
  rt::DateTime EndTime() const { return m_ExpireDate; }
  bool CountsBuys() const { return m_UseBuyCount; }
  void AddBuy() { ++m_BuyCount; }
  int32_t BuyCount() const { return m_BuyCount; }
  int32_t MaxBuyCount() const { return m_BuyMaxCount; }
  // A sale, first-buy or period offer: an item to buy.
  bool IsGoods() const {
    return m_PurchaseType == eCashPromotionPurchaseType::Sale || m_PurchaseType == eCashPromotionPurchaseType::FirstBuy ||
           m_PurchaseType == eCashPromotionPurchaseType::Period;
  }
  bool IsLink() const { return m_PurchaseType == eCashPromotionPurchaseType::LinkUrl; }
  const std::string& LinkUrl() const { return m_LinkUrl; }
};
using QmCashPromotionPtr = std::shared_ptr<QmCashPromotionData>;

// What the pop-up step asks of the offer window: one promotion, and whether it pops up at login
// (the skip-for-today button shows only then).
struct QmCashPromotionShow {
  QmCashPromotionPtr promotion;
  bool isLoginPopup = false;
};

class QmCashPromotionMgr : public QmPromotionMgrBase<QmCashPromotionData>,
    public QmSingletonInstance<QmCashPromotionMgr> {
 public:
  static constexpr int kMinListRows = 3;

  static QmCashPromotionMgr* Get();
  // Destroys the manager (the login's clearing of game components, and tests).

  void SetUpdatePromotionCallback(std::function<void(int)> callback);

  void SetLogin_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list);
  void SetPromotion_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list);
  void RefreshPromotionList();
  // One row a promotion, then empty rows (none) up to three.
  std::vector<QmCashPromotionPtr> GetLayoutScrollList() const;
  void ShowWindowCashPromotion(QmCashPromotionPtr promotion);
  rt::Routine _ShowCashPromotion();
  // The purchase of that promotion succeeded: its box (callback when closed), its count, the
  // refreshed list. False when no listed or remembered promotion has the id.
  bool OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback);
  void AddSkipCashPromotion(int32_t promotionId);

  bool IsLoginPopup = false;
  std::vector<QmCashPromotionPtr> m_ShowList;

  // The pop-up draw: a number from 0 to 99 (tests fix it).
  static inline std::function<int()> DrawPercent;

  // The offer window's turn: the ask makes the window by type and tells it at once; the window
  // starts the download of the promotion's banner on this manager and keeps its run here, then
  // shows itself once the banner is in (or leaves the promotion out). The pop-up step waits for
  // that run, then for the window to go.
  static QmWindowAsk<QmCashPromotionShow>& ShowAsk();
  rt::RoutineHandle m_ShowLoad;
  // The list window keeps this current: open from its show until its hide has ended.
  static inline bool IsListWindowOpen = false;
  // The pop-ups are over, or there is no offer window to show them: the menu's event tooltip.
  static rt::Sink<void()> OnPopUpsDone();

  void OnDestroy() override;

 private:
  // Heard while this manager lives: a promotion purchase to credit.
  rt::ScopedConnection m_PromotionBought;
  void SetByOrvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list, bool login);
  void TellCount();

  std::function<void(int)> m_OnUpdatePromotionCount;
};
