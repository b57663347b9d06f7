/*
 * Fills in an expansion offer. SetSinglePrice stores count, price and currency, lets
 * SetBuyPriceIconName look up the icons, and sets IsSetExtend last, so that whoever reacts to it
 * finds the rest in place.
 */
#include "context/inventory/cd_extend_offer.h"

#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDExtendOffer, rt::binding::Context, QM_BIND_FIELD(ExtendCount), QM_BIND_FIELD(ExtendPrice),
          QM_BIND_FIELD(LargeIconName), QM_BIND_FIELD(MediumIconName), QM_BIND_FIELD(SmallIconName),
          QM_BIND_FIELD(IsSetExtend), QM_BIND_FIELD(NoticeMessage))

void CDExtendOffer::SetBuyPriceIconName(Ref_PriceType priceType) {
  const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false);
  // A currency without a row keeps the icon names set before.
  if (!row) return;
  SetLargeIconName(row->LargeIcon());
  SetMediumIconName(row->MediumIcon());
  SetSmallIconName(row->SmallIcon());
}

void CDExtendOffer::SetSinglePrice(int32_t count, int32_t price, Ref_PriceType type) {
  SetExtendCount(count);
  SetExtendPrice(price);
  CurrPriceType = type;
  SetBuyPriceIconName(type);
  SetIsSetExtend(true);
}
