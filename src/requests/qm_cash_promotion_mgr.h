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
#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

struct UserPopupPromotion;
class QmMsgBox;
enum class QmMsgBoxAnswer : int32_t;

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
};
using QmCashPromotionPtr = std::shared_ptr<QmCashPromotionData>;

// What the pop-up step asks of the offer window: one promotion, and whether it pops up at login
// (the skip-for-today button shows only then).
struct QmCashPromotionShow {
  QmCashPromotionPtr promotion;
  bool isLoginPopup = false;
};

// The purchase steps both promotion managers share once the ended and sold-out checks passed:
// the item row (none: stop quietly), the wallet check (its not-enough box), then buy at once, or
// for the premium currency ask first (the price and the currency's name for box 7010).
// price: what one item costs at the shop's rates now; it is the price shown in box 7010 and the
// only price the purchase may send.
enum class QmPromotionBuy { Stop, BuyNow, AskCash };
QmPromotionBuy QmCheckPromotedItem(int32_t itemId, int64_t* price, std::vector<std::string>* cashInserts);
// The goods purchase of one promoted item, on the manager's object. The shop's price must still
// be the confirmed one when the request goes out; otherwise nothing is bought and the rates are
// fetched again.
void QmBuyPromotedItem(rt::Component* host, int32_t itemId, int32_t promotionId, int64_t confirmedPrice);

class QmCashPromotionMgr : public rt::Component {
 public:
  static constexpr int32_t kCashPromotion_Finished = 7221;
  static constexpr int32_t kCashPromotion_Finished_Count = 7236;
  static constexpr int32_t kCashPromotion_Buy_Success = 7254;
  static constexpr int32_t kCash_Pay_Ask = 7010;
  static constexpr int kMinListRows = 3;

  static QmCashPromotionMgr* Get();
  static bool IsInstancing() { return m_Instance != nullptr; }
  // Destroys the manager (the login's clearing of game components, and tests).
  static void DestroyInstance();

  void SetUpdatePromotionCallback(std::function<void(int)> callback);
  int promotionCount() const { return static_cast<int>(m_PromotionList.size()); }
  bool hasExpireDate() const;
  rt::DateTime minExpireDate() const;

  void SetLogin_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list);
  void SetPromotion_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list);
  void RefreshPromotionList();
  void CalculateMinExpireDate();
  // One row a promotion, then empty rows (none) up to three.
  std::vector<QmCashPromotionPtr> GetLayoutScrollList() const;
  void ShowWindowCashPromotion(QmCashPromotionPtr promotion);
  rt::Routine _ShowCashPromotion();
  void PurchasePromotion(QmCashPromotionPtr promotion);
  void OnMsgbox_Purchase_Goods(QmMsgBox& box, QmMsgBoxAnswer result);
  // The purchase of that promotion succeeded: its box (callback when closed), its count, the
  // refreshed list. False when no listed or remembered promotion has the id.
  bool OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback);
  static void ShowPurchaseResultMsgBox(int32_t itemId, std::function<void()> callback);
  void SetPurhcaseCashPromotion(int32_t promotionId);
  void AddSkipCashPromotion(int32_t promotionId);
  // Clears the skips of an earlier day (the shared skip date moves to today).
  void InitSkipTodayPromtion();

  bool IsLoginPopup = false;
  std::vector<QmCashPromotionPtr> m_ShowList;
  std::vector<QmCashPromotionPtr> m_PromotionList;
  int m_MinExpireDateIndex = -1;
  bool m_isChangedSkipList = false;
  QmCashPromotionPtr m_PurhcaseData;
  // The price box 7010 showed for m_PurhcaseData.
  int64_t m_PurhcaseConfirmedPrice = 0;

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
  // A bought promotion's count went up: the shown offer and the shown list draw it again.
  static rt::Sink<void()> OnBuyCountChanged();
  // The pop-ups are over, or there is no offer window to show them: the menu's event tooltip.
  static rt::Sink<void()> OnPopUpsDone();

  void OnDestroy() override;

 private:
  void SetByOrvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list, bool login);
  void TellCount();

  static inline QmCashPromotionMgr* m_Instance = nullptr;
  std::function<void(int)> m_OnUpdatePromotionCount;
};
