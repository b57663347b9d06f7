#pragma once
// What the cash and the pop-up promotion managers share: the earliest end of their list, the
// skip-for-today choices (one day for both lists), and buying a promoted item through the goods
// purchase: the ended and sold-out boxes, the item and wallet checks, the premium-currency ask
// (box 7010) and the success box. Each manager keeps its own list, when it shows what and how a
// success is credited. Main thread only.
//
// Data is the manager's record; it answers PromotionId(), ItemId(), HasEndTime(), EndTime(),
// IsEnded(now), IsSoldOut(), CountsBuys() and AddBuy().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"

class QmMsgBox;
enum class QmMsgBoxAnswer : int32_t;

// A promotion's link: web addresses leave only through the link gate (https on the allowed
// hosts); anything else goes to the strict in-game link parser, which refuses what it does not
// know.
void QmOpenPromotionLink(const std::string& link);

class QmPromotionMgrCore : public rt::Component {
 public:
  static constexpr int32_t kCashPromotion_Finished = 7221;
  static constexpr int32_t kCashPromotion_Finished_Count = 7236;
  static constexpr int32_t kCashPromotion_Buy_Success = 7254;
  static constexpr int32_t kCash_Pay_Ask = 7010;

  // Clears the skips of an earlier day (the shared skip date moves to today).
  void InitSkipTodayPromtion();
  static void ShowPurchaseResultMsgBox(int32_t itemId, std::function<void()> callback);

  int m_MinExpireDateIndex = -1;
  bool m_isChangedSkipList = false;
  // The price box 7010 showed for the promotion being bought.
  int64_t m_PurhcaseConfirmedPrice = 0;

 protected:
  struct PromotedItem {
    int32_t promotionId = 0;
    int32_t itemId = 0;
  };
  static rt::DateTime ServerNow();
  // The purchase once the promotion is known: the ended or sold-out box, or the item row (none:
  // stop quietly), the wallet check (its not-enough box), then buy at once, or for the premium
  // currency ask first; its answer goes to onAnswer.
  void Purchase(PromotedItem item, bool ended, bool soldOut, std::function<void(QmMsgBox&, QmMsgBoxAnswer)> onAnswer);
  // The answer to box 7010: a yes buys at the price the box showed.
  void BuyConfirmed(PromotedItem item, QmMsgBoxAnswer result);
  void AddSkip(std::vector<int32_t>& skipped, int32_t promotionId);
  // After a promotion's window went: a skip chosen there is saved.
  void SaveSkipsIfChanged();
};

template <class Data>
class QmPromotionMgrBase : public QmPromotionMgrCore {
 public:
  using Ptr = std::shared_ptr<Data>;

  int promotionCount() const { return static_cast<int>(m_PromotionList.size()); }
  bool hasExpireDate() const {
    const Data* earliest = EarliestEnd();
    return earliest && ServerNow() < earliest->EndTime();
  }
  rt::DateTime minExpireDate() const {
    const Data* earliest = EarliestEnd();
    return earliest ? earliest->EndTime() : ServerNow();
  }
  void CalculateMinExpireDate() {
    m_MinExpireDateIndex = -1;
    for (size_t i = 0; i < m_PromotionList.size(); ++i) {
      const Data& p = *m_PromotionList[i];
      if (!p.HasEndTime()) continue;
      if (m_MinExpireDateIndex < 0 || p.EndTime() < m_PromotionList[static_cast<size_t>(m_MinExpireDateIndex)]->EndTime())
        m_MinExpireDateIndex = static_cast<int>(i);
    }
  }

  void PurchasePromotion(Ptr promotion) {
    m_PurhcaseData = promotion;
    if (!promotion) return;
    Purchase(Item(*promotion), promotion->IsEnded(ServerNow()), promotion->IsSoldOut(),
             [this](QmMsgBox& box, QmMsgBoxAnswer answer) { OnMsgbox_Purchase_Goods(box, answer); });
  }
  void OnMsgbox_Purchase_Goods(QmMsgBox&, QmMsgBoxAnswer result) {
    if (m_PurhcaseData) BuyConfirmed(Item(*m_PurhcaseData), result);
  }
  void SetPurhcaseCashPromotion(int32_t promotionId) {
    if (Ptr listed = FindListed(promotionId)) listed->AddBuy();
  }

  // A bought promotion's count went up. The signal is the class's, so it outlives the manager's
  // reset.
  static rt::Sink<void()> OnBuyCountChanged() { return m_BuyCountChanged.GetSink(); }

  std::vector<Ptr> m_PromotionList;
  // The promotion being bought, from the buy press to its success.
  Ptr m_PurhcaseData;

 protected:
  Ptr FindListed(int32_t promotionId) const {
    for (const Ptr& p : m_PromotionList)
      if (p->PromotionId() == promotionId) return p;
    return nullptr;
  }
  // One more bought, and the shown window told, where the promotion counts its buys.
  static void CountBuy(Data& bought) {
    if (!bought.CountsBuys()) return;
    bought.AddBuy();
    m_BuyCountChanged.Raise();
  }

 private:
  static PromotedItem Item(const Data& p) { return {p.PromotionId(), p.ItemId()}; }
  const Data* EarliestEnd() const {
    if (m_MinExpireDateIndex < 0 || m_MinExpireDateIndex >= promotionCount()) return nullptr;
    return m_PromotionList[static_cast<size_t>(m_MinExpireDateIndex)].get();
  }

  static inline rt::Signal<void()> m_BuyCountChanged;
};
