/*
 * Turns the server's promotion records into two lists, the offers on display and the queue of
 * those still to pop up, and runs that queue one window at a time. A login starts both lists
 * afresh and filters what may pop up; a later delivery merges into them and queues each offer
 * neither ended nor sold out. The pop-up routine takes an offer off the queue, raises the ask,
 * waits for the load and then for the window to go. Purchases arrive through a signal connected in
 * Get, so the manager hears none before Get has made it.
 */
#include "requests/qm_cash_promotion_mgr.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "assets/qm_reset_stage.h"
#include "context/option/cd_game_option.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/shared_records.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "requests/qm_request_shop.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

RT_ENUM_NAMES(eCashPromotionShowType, QM_ENUM_eCashPromotionShowType)
RT_ENUM_NAMES(eCashPromotionPurchaseType, QM_ENUM_eCashPromotionPurchaseType)

namespace {

constexpr eQmWindowType kOfferWindow = eQmWindowType::Popup_Event_sale;
constexpr eQmWindowType kListWindow = eQmWindowType::Shop_EventSale_Main;

rt::Signal<void()>& PopUpsDone() {
  static rt::Signal<void()> signal;
  return signal;
}

// Hidden once its hide has ended, or when it is not there at all.
bool IsListHidden() {
  return !QmCashPromotionMgr::IsListWindowOpen || !QmUiServices::Presenter().IsHaveWindow(kListWindow);
}

int Draw() {
  if (QmCashPromotionMgr::DrawPercent) return QmCashPromotionMgr::DrawPercent();
  return Quenmar::Network::QmNetRandom::CreateRandomNumber(0, 100);
}

void SortBySortNum(std::vector<QmCashPromotionPtr>& list) {
  // The sort is stable, so offers with the same sort number keep the order they were delivered in.
  std::stable_sort(list.begin(), list.end(),
                   [](const QmCashPromotionPtr& a, const QmCashPromotionPtr& b) { return a->m_SortNum < b->m_SortNum; });
}

// A list with its places by promotion id: a promotion is put in the place of one with its id.
struct ListById {
  std::vector<QmCashPromotionPtr>& list;
  // Holds positions, not pointers, so growth of the list does no harm; reordering or erasing while
  // this is in use would make Put overwrite the wrong promotion.
  std::unordered_map<int32_t, size_t> at;
  // incoming: how many records may be put, so a long list is indexed without rehashing.
  ListById(std::vector<QmCashPromotionPtr>& l, size_t incoming) : list(l) {
    at.reserve(list.size() + incoming);
    list.reserve(list.size() + incoming);
    for (size_t i = 0; i < list.size(); ++i) at.emplace(list[i]->m_PromotionId, i);
  }
  void Put(const QmCashPromotionPtr& promotion) {
    // The size before the push is the new element's position. When the id is already known,
    // emplace changes nothing and gives back the old position, so a repeated record replaces the
    // earlier one in place.
    auto [it, added] = at.emplace(promotion->m_PromotionId, list.size());
    if (added) {
      list.push_back(promotion);
    } else {
      list[it->second] = promotion;
    }
  }
};

}  // namespace

QmWindowAsk<QmCashPromotionShow>& QmCashPromotionMgr::ShowAsk() {
  static QmWindowAsk<QmCashPromotionShow> ask(kOfferWindow);
  return ask;
}
rt::Sink<void()> QmCashPromotionMgr::OnPopUpsDone() { return PopUpsDone().GetSink(); }

std::shared_ptr<QmCashPromotionData> QmCashPromotionData::FromServer(const UserPopupPromotion& record) {
  auto data = std::make_shared<QmCashPromotionData>();
  data->m_type = static_cast<eCashPromotionShowType>(record.viewPoint);
  data->m_PurchaseType = static_cast<eCashPromotionPurchaseType>(record.purchaseType);
  data->m_PromotionId = record.id;
  data->m_SortNum = record.orderNum;
  data->m_Itemid = record.productItemId;
  data->m_ImageUrl = record.imageUrl.value_or(std::string());
  data->m_BannerUrl = record.bannerUrl.value_or(std::string());
  data->m_LinkUrl = record.linkUrl.value_or(std::string());
  data->m_BuyCount = record.buyCount;
  data->m_BuyMaxCount = record.maxBuyCount;
  // A maximum of 0 means no limit: IsSoldOut then stays false whatever the count.
  data->m_UseBuyCount = record.maxBuyCount > 0;
  data->m_UseExpireDate = record.endTime > 0;
  // An end time of 0 or less means the offer has no end. One too large for a DateTime becomes
  // MaxValue, so it counts as far off instead of failing the record.
  if (data->m_UseExpireDate)
    data->m_ExpireDate = rt::DateTime::TryFromUnixTimeMilliseconds(record.endTime).value_or(rt::DateTime::MaxValue);
  return data;
}

QmCashPromotionMgr* QmCashPromotionMgr::Get() {
  if (QmCashPromotionMgr* instance = m_Instance.Get()) return instance;
  m_Instance = MakeOnNewObject("QmCashPromotionMgr");
  if (QmCashPromotionMgr* mgr = m_Instance.Get()) {
    // The handler holds a bare pointer to the manager; OnDestroy drops the connection so that it
    // can't be called after the manager is gone.
    mgr->m_PromotionBought = QmRequestShop::OnCashPromotionBought().Connect(
        [mgr](int32_t promotionId, const std::function<void()>& onOk, bool& credited) {
          // The flag is shared by those who hear the signal: a purchase already credited elsewhere
          // is left alone, so it is not counted twice.
          if (!credited) credited = mgr->OnPurhcaseSuccess(promotionId, onOk);
        });
  }
  return m_Instance.Get();
}

namespace {
void ResetCashPromotions() {
  // The two statics outlive any instance, so destroying the manager would not reset them.
  QmCashPromotionMgr::DestroyInstance();
  QmCashPromotionMgr::DrawPercent = nullptr;
  QmCashPromotionMgr::IsListWindowOpen = false;
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmCashPromotionMgr", &ResetCashPromotions)

void QmCashPromotionMgr::OnDestroy() {
  m_PromotionBought = rt::ScopedConnection();
  ForgetIfInstance(this);
}

void QmCashPromotionMgr::SetUpdatePromotionCallback(std::function<void(int)> callback) {
  m_OnUpdatePromotionCount = std::move(callback);
  // A new listener gets the present count at once and need not wait for the next change.
  if (m_OnUpdatePromotionCount) m_OnUpdatePromotionCount(promotionCount());
}

void QmCashPromotionMgr::TellCount() {
  if (m_OnUpdatePromotionCount) m_OnUpdatePromotionCount(promotionCount());
}

void QmCashPromotionMgr::SetLogin_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list) {
  m_MinExpireDateIndex = -1;
  m_PromotionList.clear();
  m_ShowList.clear();
  // Skips are for the day they were made: a new login drops those of an earlier day first.
  InitSkipTodayPromtion();
  SetByOrvik(list, true);
}

// Merges without clearing: offers from earlier deliveries stay, and each live record is queued
// with no draw and no look at the skips.
void QmCashPromotionMgr::SetPromotion_Orvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list) {
  SetByOrvik(list, false);
}

void QmCashPromotionMgr::SetByOrvik(const std::vector<std::shared_ptr<UserPopupPromotion>>* list, bool login) {
  if (list) {
    // One server time is read for the whole delivery, so all its records are judged against the
    // same moment.
    const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
    const std::vector<int32_t>& skippedList = QmLocalOptionStore::Get().GameOption().Skipped_CashPromotionIDList();
    const std::unordered_set<int32_t> skipped(skippedList.begin(), skippedList.end());
    ListById promotions(m_PromotionList, list->size());
    ListById shows(m_ShowList, list->size());
    for (const std::shared_ptr<UserPopupPromotion>& record : *list) {
      if (!record) continue;
      QmCashPromotionPtr promotion = QmCashPromotionData::FromServer(*record);
      if (promotion->IsEnded(now) || promotion->IsSoldOut()) continue;
      promotions.Put(promotion);
      // Set only when a live record is met, so an empty or fully ended delivery leaves the earlier
      // value standing.
      IsLoginPopup = login;
      bool show = true;
      // At login an offer pops up only if it is not skipped, is no link, is of the Login type and
      // wins its draw. The draw comes last, so no number is used up on an offer already ruled out.
      // With draws from 0 to 99, a rate of 30 wins on 0 to 29, 100 wins every time and 0 never.
      if (login) {
        const bool isSkipped = skipped.count(promotion->m_PromotionId) != 0;
        show = !isSkipped && promotion->m_PurchaseType != eCashPromotionPurchaseType::LinkUrl &&
               promotion->m_type == eCashPromotionShowType::Login && Draw() < record->criteriaRate;
      }
      if (show) shows.Put(promotion);
    }
    // Sorting waits until the last Put, because the positions kept by both indexes are wrong once
    // the lists are reordered.
    SortBySortNum(m_PromotionList);
    SortBySortNum(m_ShowList);
    CalculateMinExpireDate();
  }
  // Told even when the list is null, so the callback hears a count after every delivery.
  TellCount();
}

void QmCashPromotionMgr::RefreshPromotionList() {
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // Only the displayed list is thinned; offers already queued to pop up stay. Erasing keeps the
  // order, so no new sort is needed.
  std::erase_if(m_PromotionList, [&](const QmCashPromotionPtr& p) { return p->IsEnded(now) || p->IsSoldOut(); });
  CalculateMinExpireDate();
  TellCount();
}

std::vector<QmCashPromotionPtr> QmCashPromotionMgr::GetLayoutScrollList() const {
  // Padding is done on a copy, so the null rows never enter the manager's own list; users of the
  // rows must expect null.
  std::vector<QmCashPromotionPtr> rows = m_PromotionList;
  while (rows.size() < static_cast<size_t>(kMinListRows)) rows.push_back(nullptr);
  return rows;
}

void QmCashPromotionMgr::ShowWindowCashPromotion(QmCashPromotionPtr promotion) {
  if (!promotion) return;
  // Whatever was still queued is dropped, so the chosen offer is the only one this run shows.
  m_ShowList.clear();
  m_ShowList.push_back(std::move(promotion));
  IsLoginPopup = false;
  StartRoutine(_ShowCashPromotion());
}

rt::Routine QmCashPromotionMgr::_ShowCashPromotion() {
  bool reopenList = false;
  // The offer's turn: the list closes keeping its scroll, and comes back after.
  if (QmUiServices::IsWindowShown(kListWindow)) {
    QmUiServices::CloseWindow(kListWindow);
    while (!IsListHidden()) {
      rt::NextFrame next;
      co_await next;
    }
    reopenList = true;
  }
  // Checked before anything is taken off the queue, which is why the waiting offers are still
  // there for a later run.
  if (!QmUiServices::Presenter().GetWindow(kOfferWindow)) {
    PopUpsDone().Raise();
    co_return;
  }
  // One promotion at a time: the next waits until the window of the last has gone.
  while (!m_ShowList.empty()) {
    // The pointer is copied before the erase, so the offer stays alive while its window is up.
    QmCashPromotionPtr promotion = m_ShowList.front();
    m_ShowList.erase(m_ShowList.begin());
    ShowAsk().Raise({promotion, IsLoginPopup});
    // The handle is taken out and an empty one left behind, so the next offer can't wait on this
    // one's load.
    rt::RoutineHandle load = std::exchange(m_ShowLoad, rt::RoutineHandle());
    co_await load;
    while (QmUiServices::IsWindowShown(kOfferWindow)) {
      rt::NextFrame next;
      co_await next;
    }
    SaveSkipsIfChanged();
  }
  // When the list was open it simply returns, and the end of the pop-ups is not announced on this
  // path.
  if (reopenList) {
    QmUiServices::ShowWindow(kListWindow);
    co_return;
  }
  PopUpsDone().Raise();
  rt::WaitForEndOfFrame end;
  co_await end;
}

bool QmCashPromotionMgr::OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback) {
  QmCashPromotionPtr bought = FindListed(promotionId);
  // The offer may have left the list since the purchase began, for instance because it ended, so
  // the remembered one is tried too, but only if its id matches.
  if (!bought && m_PurhcaseData && m_PurhcaseData->m_PromotionId == promotionId) bought = m_PurhcaseData;
  if (!bought) return false;
  ShowPurchaseResultMsgBox(bought->m_Itemid, std::move(callback));
  // Counting comes before the refresh, so an offer that has just reached its maximum, say 3 of 3,
  // is dropped at once. The local pointer keeps the record alive through that.
  CountBuy(*bought);
  RefreshPromotionList();
  return true;
}

void QmCashPromotionMgr::AddSkipCashPromotion(int32_t promotionId) {
  AddSkip(QmLocalOptionStore::Get().GameOption().Skipped_CashPromotionIDList(), promotionId);
}
