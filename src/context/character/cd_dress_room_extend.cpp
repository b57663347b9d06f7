/*
 * Fills the shared context of the expansion pop-up from one table row, so the slots added, price
 * and currency come from game data and not from the caller.
 */
#include "context/character/cd_dress_room_extend.h"

#include "context/context_singleton.h"
#include "foundation/neighbour_services.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDDressRoomInventoryExtend, CDExtendOffer, QM_BIND_FIELD(TitleName))

namespace {
constexpr int kExpandDressroomAsk = 1046;
}

CDDressRoomInventoryExtend* CDDressRoomInventoryExtend::Get() {
  return QmContextSingleton<CDDressRoomInventoryExtend>::Get();
}

bool CDDressRoomInventoryExtend::SetDressRoomExtendContext(int32_t expandId, const std::optional<std::string>& notice) {
  const DBC_DressroomExpandData* row = DBC_DressroomExpandData::GetData(expandId, false);
  // Returns before any setter, so the values of the previous offer stay.
  if (!row) return false;  // no further step: nothing to sell
  // Any given notice wins, even an empty one; only nullopt falls back to the game string.
  SetNoticeMessage(notice ? *notice : QmNeighbourServices::GameString(kExpandDressroomAsk));
  SetSinglePrice(row->AddCnt(), row->BuyPriceValue(), row->BuyPriceType);
  return true;
}
