#include "requests/qm_popup_promotion_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/option/cd_game_option.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_request_commerce_frame.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

namespace {

rt::DateTime FromMs(int64_t ms) {
  return rt::DateTime::TryFromUnixTimeMilliseconds(ms).value_or(ms > 0 ? rt::DateTime::MaxValue
                                                                        : rt::DateTime::UnixEpoch);
}

bool IsEnded(const QmPopupPromotionData& p) { return p.m_endTime <= QmNetwork::CalculateServerUtcNow(); }

void ResetPopupPromotions() { QmPopupPromotionMgr::DestroyInstance(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageRequests, "QmPopupPromotionMgr", &ResetPopupPromotions)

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
  if (m_Instance) return m_Instance;
  rt::GameObject* go = rt::GameObject::Create("QmPopupPromotionMgr");
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  m_Instance = go->AddComponent<QmPopupPromotionMgr>();
  return m_Instance;
}

void QmPopupPromotionMgr::DestroyInstance() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
}

void QmPopupPromotionMgr::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

void QmPopupPromotionMgr::InitSkipTodayPromtion() {
  m_isChangedSkipList = false;
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  const rt::DateTime today = rt::DateTime::Today();
  if (option.CurrentSkipDate.Date() >= today) return;
  // The date is shared with the cash promotions: their list goes with it (see there).
  option.CurrentSkipDate = today;
  option.Skipped_PromotionIDList().clear();
  option.Skipped_CashPromotionIDList().clear();
  m_isChangedSkipList = true;
}

void QmPopupPromotionMgr::SetPromotion_Orvik(const std::vector<std::shared_ptr<GmPopUpPromotion>>* list) {
  m_MinExpireDateIndex = -1;
  m_PromotionList.clear();
  if (!list) return;
  const std::vector<int32_t>& skipped = QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList();
  for (const std::shared_ptr<GmPopUpPromotion>& record : *list) {
    if (!record) continue;
    QmPopupPromotionPtr promotion = QmPopupPromotionData::FromServer(*record);
    if (IsEnded(*promotion)) continue;
    if (std::find(skipped.begin(), skipped.end(), promotion->m_id) != skipped.end()) continue;
    if (promotion->IsGoods() && promotion->m_buyCount >= promotion->m_maxBuyCount) continue;
    m_PromotionList.push_back(std::move(promotion));
  }
  std::stable_sort(m_PromotionList.begin(), m_PromotionList.end(),
                   [](const QmPopupPromotionPtr& a, const QmPopupPromotionPtr& b) { return a->m_orderNum < b->m_orderNum; });
  CalculateMinExpireDate();
}

void QmPopupPromotionMgr::CalculateMinExpireDate() {
  m_MinExpireDateIndex = -1;
  for (size_t i = 0; i < m_PromotionList.size(); ++i)
    if (m_MinExpireDateIndex < 0 ||
        m_PromotionList[i]->m_endTime < m_PromotionList[static_cast<size_t>(m_MinExpireDateIndex)]->m_endTime)
      m_MinExpireDateIndex = static_cast<int>(i);
}

bool QmPopupPromotionMgr::hasExpireDate() const {
  if (m_MinExpireDateIndex < 0 || m_MinExpireDateIndex >= promotionCount()) return false;
  return QmNetwork::CalculateServerUtcNow() < m_PromotionList[static_cast<size_t>(m_MinExpireDateIndex)]->m_endTime;
}

rt::DateTime QmPopupPromotionMgr::minExpireDate() const {
  if (m_MinExpireDateIndex < 0 || m_MinExpireDateIndex >= promotionCount()) return QmNetwork::CalculateServerUtcNow();
  return m_PromotionList[static_cast<size_t>(m_MinExpireDateIndex)]->m_endTime;
}

rt::Routine QmPopupPromotionMgr::_ShowCashPromotion() {
  for (size_t i = 0; i < m_PromotionList.size(); ++i) {
    // The window is made by type; without one the run ends.
    if (!QmUiServices::Presenter().GetWindow(eQmWindowType::IngamePopupPromotion)) co_return;
    auto ask = std::make_shared<QmPopupBannerAsk>(QmPopupBannerAsk{m_PromotionList[i]});
    const std::weak_ptr<QmPopupBannerAsk> held = ask;
    m_ShowBanner.Raise(ask);
    ask.reset();
    rt::WaitWhile shown{[held] { return !held.expired(); }};
    co_await shown;
    if (m_isChangedSkipList) {
      QmLocalOptionStore::Get().SaveOption();
      m_isChangedSkipList = false;
    }
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmPopupPromotionMgr::PurchasePromotion(QmPopupPromotionPtr promotion) {
  m_PurhcaseData = promotion;
  if (!promotion) return;
  if (IsEnded(*promotion)) {
    CommerceBox(QmCashPromotionMgr::kCashPromotion_Finished);
    return;
  }
  if (promotion->m_buyCount >= promotion->m_maxBuyCount) {
    CommerceBox(QmCashPromotionMgr::kCashPromotion_Finished_Count);
    return;
  }
  std::vector<std::string> inserts;
  m_PurhcaseConfirmedPrice = 0;
  int64_t price = 0;
  switch (QmCheckPromotedItem(promotion->m_productItemId, &price, &inserts)) {
    case QmPromotionBuy::Stop: return;
    case QmPromotionBuy::BuyNow: QmBuyPromotedItem(this, promotion->m_productItemId, promotion->m_id, price); return;
    case QmPromotionBuy::AskCash:
      m_PurhcaseConfirmedPrice = price;
      CommerceBox(QmCashPromotionMgr::kCash_Pay_Ask, std::move(inserts),
                  [this](QmMsgBox& box, QmMsgBoxAnswer answer) { OnMsgbox_Purchase_Goods(box, answer); });
      return;
  }
}

void QmPopupPromotionMgr::OnMsgbox_Purchase_Goods(QmMsgBox&, QmMsgBoxAnswer result) {
  if (result != QmMsgBoxAnswer::OkYes || !m_PurhcaseData) return;
  QmBuyPromotedItem(this, m_PurhcaseData->m_productItemId, m_PurhcaseData->m_id, m_PurhcaseConfirmedPrice);
}

void QmPopupPromotionMgr::AddSkipPromotion(int32_t promotionId) {
  std::vector<int32_t>& skipped = QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList();
  if (std::find(skipped.begin(), skipped.end(), promotionId) == skipped.end()) skipped.push_back(promotionId);
  m_isChangedSkipList = true;
}

void QmPopupPromotionMgr::SetPurhcaseCashPromotion(int32_t promotionId) {
  for (const QmPopupPromotionPtr& p : m_PromotionList)
    if (p->m_id == promotionId) {
      ++p->m_buyCount;
      return;
    }
}

bool QmPopupPromotionMgr::OnPurhcaseSuccess(int32_t promotionId, std::function<void()> callback) {
  QmPopupPromotionPtr bought;
  for (const QmPopupPromotionPtr& p : m_PromotionList)
    if (p->m_id == promotionId) {
      bought = p;
      break;
    }
  if (!bought) return false;
  ++bought->m_buyCount;
  m_BuyCountChanged.Raise();
  QmCashPromotionMgr::ShowPurchaseResultMsgBox(bought->m_productItemId, std::move(callback));
  return true;
}
