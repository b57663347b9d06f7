/*
 * Fills the bindable price values of the nickname change from the game tables, working out the
 * reduced price when the row is on sale.
 */
#include "context/social/cd_nick_name_change.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDNickNameChange, rt::binding::Context, QM_BIND_FIELD(PriceIconName), QM_BIND_FIELD(PriceIconAtlas),
          QM_BIND_FIELD(PriceValue), QM_BIND_FIELD(PrevPriceValue), QM_BIND_FIELD(SaleValue), QM_BIND_FIELD(IsSale))

CDNickNameChange* CDNickNameChange::Get() { return QmContextSingleton<CDNickNameChange>::Get(); }

// A price of 999 at 15 % gives 85 * 999 / 100 = 849. The product is taken in 64 bits so a large
// price can't overflow, and a discount above 100 % ends at 0.
int32_t CDNickNameChange::SalePrice(int32_t price, int32_t salePercent) {
  // In whole numbers: no single-precision rounding can lift a price across an integer.
  const int64_t reduced = (100 - static_cast<int64_t>(salePercent)) * price / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(reduced, 0, INT32_MAX));
}

void CDNickNameChange::Fill() {
  const DBC_CharChangeData* row = DBC_CharChangeData::GetData(Ref_CharChangeData::CHANGENICKNAME, false);
  if (!row) return;
  if (const DBC_PriceType* price = DBC_PriceType::GetData(row->BuyPriceType, false)) {
    SetPriceIconName(price->SmallIcon());
    SetPriceIconAtlas(price->AtlasType());
  }
  SetIsSale(row->IsSale());
  if (row->IsSale()) {
    SetPriceValue(SalePrice(row->BuyPriceValue(), row->SaleValue()));
    SetPrevPriceValue(row->BuyPriceValue());
    SetSaleValue(row->SaleValue());
  } else {
    // Outside a sale the regular price and the discount keep their earlier values, so they mean
    // something only while IsSale is true.
    SetPriceValue(row->BuyPriceValue());
  }
}
