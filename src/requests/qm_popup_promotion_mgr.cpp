/*
 * Turns the server's pop-up promotions into a filtered, ordered list and shows them one at a time.
 * SetPromotion_Orvik replaces the list, and _ShowCashPromotion raises an ask for each banner and
 * waits until the window lets go of it. Purchase successes arrive through a signal connected when
 * the manager is made, and are credited only if the promotion is in the current list.
 */
#include "requests/qm_popup_promotion_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/option/cd_game_option.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request_shop.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

// A time too large to convert becomes the latest date, so such a promotion counts as still
// running; one too far below zero becomes the epoch, so it counts as ended.
rt::DateTime FromMs(int64_t ms) {
  return rt::DateTime::TryFromUnixTimeMilliseconds(ms).value_or(ms > 0 ? rt::DateTime::MaxValue
                                                                        : rt::DateTime::UnixEpoch);
}

void ResetPopupPromotions() { QmPopupPromotionMgr::DestroyInstance(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageRequests, "QmPopupPromotionMgr", &ResetPopupPromotions)

QmWindowAsk<void(const std::shared_ptr<QmPopupBannerAsk>&)>& QmPopupPromotionMgr::ShowAsk() {
  static QmWindowAsk<void(const std::shared_ptr<QmPopupBannerAsk>&)> ask(eQmWindowType::IngamePopupPromotion);
  return ask;
}

std::shared_ptr<QmPopupPromotionData> QmPopupPromotionData::FromServer(const GmPopUpPromotion& record) {
  auto data = std::make_shared<QmPopupPromotionData>();
  data->m_id = record.id;
  data->m_imageUrl = record.imageUrl.value_or(std::string());
  data->m_linkUrl = record.linkUrl.value_or(std::string());
  data->m_viewPoint = static_cast<eViewPointType>(record.viewPoint);
  data->m_purchaseType = static_cast<ePurchaseType>(record.purchaseType);
  data->m_productItemId = record.productItemId;
  data->m_maxBuyCount = record.maxBuyCount;
  data->m_startTime = FromMs(record.startTime);
  data->m_endTime = FromMs(record.endTime);
  data->m_orderNum = record.orderNum;
  data->m_isShow = record.isShow;
  return data;
}

QmPopupPromotionMgr* QmPopupPromotionMgr::Get() {
  if (QmPopupPromotionMgr* instance = m_Instance.Get()) return instance;
  m_Instance = MakeOnNewObject("QmPopupPromotionMgr");
  if (QmPopupPromotionMgr* mgr = m_Instance.Get()) {
    mgr->m_PromotionBought = QmRequestShop::OnPopupPromotionBought().Connect(
        [mgr](int32_t promotionId, const std::function<void()>& onOk, bool& credited) {
          // The flag is shared by the signal's listeners: a purchase already credited elsewhere is
          // left alone, so it is not counted twice.
          if (!credited) credited = mgr->OnPurhcaseSuccess(promotionId, onOk);
        });
  }
  return m_Instance.Get();
}

void QmPopupPromotionMgr::OnDestroy() {
  // The connected function holds a raw pointer to this manager, so the connection must go before
  // the object does.
  m_PromotionBought = rt::ScopedConnection();
  ForgetIfInstance(this);
}

void QmPopupPromotionMgr::SetPromotion_Orvik(const std::vector<std::shared_ptr<GmPopUpPromotion>>* list) {
  // Reset along with the list, so that a null list leaves nothing of the previous promotions
  // behind.
  m_MinExpireDateIndex = -1;
  m_PromotionList.clear();
  if (!list) return;
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  const std::vector<int32_t>& skipped = QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList();
  for (const std::shared_ptr<GmPopUpPromotion>& record : *list) {
    if (!record) continue;
    QmPopupPromotionPtr promotion = QmPopupPromotionData::FromServer(*record);
    if (promotion->IsEnded(now)) continue;
    if (std::find(skipped.begin(), skipped.end(), promotion->m_id) != skipped.end()) continue;
    // A fresh record has a buy count of 0, so this drops goods whose limit is 0 or less; links and
    // images have no such limit.
    if (promotion->IsGoods() && promotion->IsSoldOut()) continue;
    m_PromotionList.push_back(std::move(promotion));
  }
  // Stable, so banners with equal order numbers keep the server's order.
  std::stable_sort(m_PromotionList.begin(), m_PromotionList.end(),
                   [](const QmPopupPromotionPtr& a, const QmPopupPromotionPtr& b) { return a->m_orderNum < b->m_orderNum; });
  CalculateMinExpireDate();
}

rt::Routine QmPopupPromotionMgr::_ShowCashPromotion() {
  // The list can be replaced while the routine waits, so it goes by index and reads the size again
  // each round; an iterator could be left dangling.
  for (size_t i = 0; i < m_PromotionList.size(); ++i) {
    auto ask = std::make_shared<QmPopupBannerAsk>(QmPopupBannerAsk{m_PromotionList[i]});
    const std::weak_ptr<QmPopupBannerAsk> held = ask;
    // The window is made by type; without one the run ends.
    if (!ShowAsk().RaiseIfMade(ask)) co_return;
    // The routine must give up its own reference, or the weak pointer would never expire and the
    // wait would never end.
    ask.reset();
    rt::WaitWhile shown{[held] { return !held.expired(); }};
    co_await shown;
    // Saved after each banner, so a skip choice is kept even if the run ends before the last one.
    SaveSkipsIfChanged();
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmPopupPromotionMgr::AddSkipPromotion(int32_t promotionId) {
  AddSkip(QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList(), promotionId);
}

bool QmPopupPromotionMgr::OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback) {
  QmPopupPromotionPtr bought = FindListed(promotionId);
  // False leaves the purchase uncredited, so another listener can still claim it.
  if (!bought) return false;
  CountBuy(*bought);
  ShowPurchaseResultMsgBox(bought->m_productItemId, std::move(callback));
  return true;
}
