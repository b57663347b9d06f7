#include "requests/qm_promotion_mgr_base.h"

#include <algorithm>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_open_url_gate.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/qm_network.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_commerce_frame.h"
#include "requests/qm_request_shop.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::Ref_PriceType;

namespace {

enum class PromotionBuy { Stop, BuyNow, AskCash };

// The item row, the wallet and, for the premium currency, the price and the currency's name for
// box 7010. price: what one item costs at the shop's rates now; it is the price shown in box
// 7010 and the only price the purchase may send.
PromotionBuy CheckPromotedItem(int32_t itemId, int64_t* price, std::vector<std::string>* cashInserts) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return PromotionBuy::Stop;
  CDUser* user = ClientData::MyUser();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  if (!profile || !profile->PaymentPrice(item->BuyPriceType, item->BuyPriceValue(), true)) {
    QmUtil::ShowNotEnoughValueMsgBox(item->BuyPriceType);
    return PromotionBuy::Stop;
  }
  const int64_t total = QmRequestShop::GetTotalPriceByItemBuy(0, itemId, 1, nullptr);
  *price = total;
  if (item->BuyPriceType != Ref_PriceType::CASH) return PromotionBuy::BuyNow;
  const DBC_PriceType* cash = DBC_PriceType::GetData(static_cast<int32_t>(Ref_PriceType::CASH), false);
  if (!cash) return PromotionBuy::Stop;
  *cashInserts = {std::to_string(total), cash->Name()};
  return PromotionBuy::AskCash;
}

// The goods purchase of one promoted item, on the manager's object. The shop's price must still
// be the confirmed one when the request goes out; otherwise nothing is bought and the rates are
// fetched again.
void BuyPromotedItem(rt::Component* host, int32_t itemId, int32_t promotionId, int64_t confirmedPrice) {
  host->StartRoutine(
      QmRequestShop::_Item_Buying(Goods_BuyPlaceType::CashPromotion, 0, itemId, 1, 0, promotionId, confirmedPrice));
}

}  // namespace

void QmOpenPromotionLink(const std::string& link) {
  if (link.rfind("http", 0) == 0)
    QmOpenUrlGate::Open(link);
  else
    QmDeepLinkUrl::DovrelDeppLinkUrl(link);
}

rt::DateTime QmPromotionMgrCore::ServerNow() { return QmNetwork::CalculateServerUtcNow(); }

void QmPromotionMgrCore::Purchase(PromotedItem item, bool ended, bool soldOut,
                                  std::function<void(QmMsgBox&, QmMsgBoxAnswer)> onAnswer) {
  if (ended) {
    CommerceBox(kCashPromotion_Finished);
    return;
  }
  if (soldOut) {
    CommerceBox(kCashPromotion_Finished_Count);
    return;
  }
  std::vector<std::string> inserts;
  m_PurhcaseConfirmedPrice = 0;
  int64_t price = 0;
  switch (CheckPromotedItem(item.itemId, &price, &inserts)) {
    case PromotionBuy::Stop: return;
    case PromotionBuy::BuyNow: BuyPromotedItem(this, item.itemId, item.promotionId, price); return;
    case PromotionBuy::AskCash:
      m_PurhcaseConfirmedPrice = price;
      CommerceBox(kCash_Pay_Ask, std::move(inserts), std::move(onAnswer));
      return;
  }
}

void QmPromotionMgrCore::BuyConfirmed(PromotedItem item, QmMsgBoxAnswer result) {
  if (result != QmMsgBoxAnswer::OkYes) return;
  BuyPromotedItem(this, item.itemId, item.promotionId, m_PurhcaseConfirmedPrice);
}

void QmPromotionMgrCore::ShowPurchaseResultMsgBox(int32_t itemId, std::function<void()> callback) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  CommerceBox(kCashPromotion_Buy_Success, {row->Name()}, [callback = std::move(callback)](QmMsgBox&, QmMsgBoxAnswer) {
    if (callback) callback();
  });
}

void QmPromotionMgrCore::AddSkip(std::vector<int32_t>& skipped, int32_t promotionId) {
  if (std::find(skipped.begin(), skipped.end(), promotionId) == skipped.end()) skipped.push_back(promotionId);
  m_isChangedSkipList = true;
}

void QmPromotionMgrCore::SaveSkipsIfChanged() {
  if (!m_isChangedSkipList) return;
  QmLocalOptionStore::Get().SaveOption();
  m_isChangedSkipList = false;
}

void QmPromotionMgrCore::InitSkipTodayPromtion() {
  m_isChangedSkipList = false;
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  const rt::DateTime today = rt::DateTime::Today();
  if (option.CurrentSkipDate.Date() >= today) return;
  // The skip date is shared by the cash and the pop-up promotions: both lists go with it, so
  // neither keeps an earlier day's skips because the other moved the date first.
  option.CurrentSkipDate = today;
  option.Skipped_CashPromotionIDList().clear();
  option.Skipped_PromotionIDList().clear();
  m_isChangedSkipList = true;
}
