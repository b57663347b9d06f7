#include "context/character/cd_dress_room_extend.h"

#include "context/context_singleton.h"
#include "foundation/neighbour_services.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDDressRoomInventoryExtend, rt::binding::Context, QM_BIND_FIELD(TitleName), QM_BIND_FIELD(ExtendCount),
          QM_BIND_FIELD(ExtendPrice), QM_BIND_FIELD(LargeIconName), QM_BIND_FIELD(MediumIconName),
          QM_BIND_FIELD(SmallIconName), QM_BIND_FIELD(IsSetExtend), QM_BIND_FIELD(NoticeMessage))

namespace {
constexpr int kExpandDressroomAsk = 1046;
}

CDDressRoomInventoryExtend* CDDressRoomInventoryExtend::Get() {
  return QmContextSingleton<CDDressRoomInventoryExtend>::Get();
}

bool CDDressRoomInventoryExtend::SetDressRoomExtendContext(int32_t expandId, const std::optional<std::string>& notice) {
  const DBC_DressroomExpandData* row = DBC_DressroomExpandData::GetData(expandId, false);
  if (!row) return false;  // no further step: nothing to sell
  SetNoticeMessage(notice ? *notice : QmNeighbourServices::GameString(kExpandDressroomAsk));
  SetExtendCount(row->AddCnt());
  SetExtendPrice(row->BuyPriceValue());
  CurrPriceType = row->BuyPriceType;
  SetBuyPriceIconName(row->BuyPriceType);
  SetIsSetExtend(true);
  return true;
}

void CDDressRoomInventoryExtend::SetBuyPriceIconName(Ref_PriceType priceType) {
  const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false);
  if (!row) return;
  SetLargeIconName(row->LargeIcon());
  SetMediumIconName(row->MediumIcon());
  SetSmallIconName(row->SmallIcon());
}
