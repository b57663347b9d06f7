/*
 * Works out what a shop goods costs, checks that the player can pay, and leads a player who can't
 * to the cash shop window. CheckShopItemPrice takes the amount and currency from
 * GetShopItemPayPrice, then runs the caller's continuation at once, after a yes to the cash
 * question, or not at all. When the payment check fails, ShowNotEnoughValueMsgBox stores a tab in
 * the shared MoveTabType, which _MoveStore reads once the box is answered.
 */
#include "context/shop/qm_util_shop_pay.h"

#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/farm_data.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

constexpr int32_t kShopCashMode = 42;  // the UI mode Shop_Cash
constexpr int32_t kUseWindowTask = 2;

void ShowBox(Ref_MessageBox key, std::vector<std::string> inserts = {},
             std::function<void(Type_MessageBoxResult)> answer = nullptr) {
  QmMsgBoxCallback callback;
  if (answer) {
    // The answer is cast by number, so QmMsgBoxAnswer and Type_MessageBoxResult must keep matching
    // values.
    callback = [answer = std::move(answer)](QmMsgBox&, QmMsgBoxAnswer result) {
      answer(static_cast<Type_MessageBoxResult>(result));
    };
  }
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(key), std::move(callback),
                       std::move(inserts));
}

}  // namespace

// Gives nullopt when the goods, its item row or a needed farm row is missing; priceType is then
// left untouched.
std::optional<int64_t> GetShopItemPayPrice(const DBC_ShopGoods* goods, int32_t Count,
                                           Ref_PriceType* priceType) {
  if (goods == nullptr) return std::nullopt;
  const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId());
  if (item == nullptr) return std::nullopt;
  Ref_PriceType kind = item->BuyPriceType;
  int64_t unit = item->BuyPriceValue();
  const Type_FarmType farmType = item->FarmType;
  // Outside these three farm types, both currency and unit price come from the farm row, replacing
  // the item's own.
  if (farmType != Type_FarmType::NOFARMTYPE && farmType != Type_FarmType::ONETOMULTITYPE &&
      farmType != Type_FarmType::USEITEMTYPE) {
    const DBC_FarmData* farm = DBC_FarmData::GetData(item->FarmId());
    if (farm == nullptr) return std::nullopt;
    kind = farm->BuyPriceType;
    unit = farm->BuyPriceValue();
  }
  if (priceType != nullptr) *priceType = kind;
  // Count is widened first so that the whole product is computed in 64 bits: 3 bought of a goods
  // with ItemValue 10 at unit price 50 gives 1500 before the discount.
  const int64_t total = static_cast<int64_t>(Count) * goods->ItemValue() * unit;
  const int32_t discount = CDShop::Get() != nullptr ? CDShop::Get()->GetDisCountByItemId(item->ItemId()) : 0;
  return GetPriceValue64(total, discount);
}

// True means the purchase went ahead or the cash question was shown, not that onFinish has run;
// declining the question calls nothing.
bool CheckShopItemPrice(const DBC_ShopGoods* dbcShopGoodsData, int32_t Count, bool IsAskUseCash,
                        std::function<void()> onFinish) {
  Ref_PriceType kind = Ref_PriceType::GOLD;
  const std::optional<int64_t> pay = GetShopItemPayPrice(dbcShopGoodsData, Count, &kind);
  if (!pay) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Profile == nullptr) return false;
  if (!user->Profile->PaymentPrice(kind, *pay, true)) {
    ShowNotEnoughValueMsgBox(kind);
    return false;
  }
  if (kind == Ref_PriceType::CASH && IsAskUseCash) {
    const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH);
    if (cash == nullptr) return false;
    // The confirmation names the price that will be charged, the discount taken off.
    ShowBox(Ref_MessageBox::Cash_Pay_Ask, {std::to_string(*pay), cash->Name()},
            [onFinish](Type_MessageBoxResult result) {
              if (result == Type_MessageBoxResult::OkYes && onFinish) onFinish();
            });
    return true;
  }
  if (onFinish) onFinish();
  return true;
}

void ShowNotEnoughValueMsgBox(Ref_PriceType priceType) {
  struct NotEnough {
    Ref_PriceType kind;
    Type_ShopTapType tab;
    Ref_MessageBox box;
  };
  static constexpr NotEnough kBoxes[] = {
      {Ref_PriceType::GOLD, Type_ShopTapType::GOLD, Ref_MessageBox::NotEnough_Gold},
      {Ref_PriceType::CASH, Type_ShopTapType::CASH, Ref_MessageBox::NotEnough_Cash},
      {Ref_PriceType::HEART, Type_ShopTapType::HEART, Ref_MessageBox::NotEnough_Heart},
      {Ref_PriceType::ACTIONPOINT, Type_ShopTapType::CASH, Ref_MessageBox::NotEnough_Energy},
  };
  for (const NotEnough& entry : kBoxes) {
    // A currency without a row here shows no box and leaves MoveTabType as it was.
    if (entry.kind != priceType) continue;
    // Set before the box opens, since the answer handler captures nothing and finds its tab only
    // here.
    MoveTabType = entry.tab;
    ShowBox(entry.box, {}, [](Type_MessageBoxResult result) { _MoveStore(result); });
    return;
  }
}

void _MoveStore(Type_MessageBoxResult result) {
  if (result != Type_MessageBoxResult::OkYes) return;
  const bool shown = QmUiServices::IsWindowShown(eQmWindowType::Shop_Cash);
  // The tab is chosen before the window opens; if the window is already shown, this call alone
  // does the move and no UI mode is begun.
  CDShop::Get()->SetCashShopTab(MoveTabType, shown);
  if (!shown) QmUiServices::Presenter().UIModeBegin(static_cast<eQmUIMode>(kShopCashMode), kUseWindowTask);
}

}  // namespace QmUtil
