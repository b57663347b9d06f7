/*
 * Works out from the player's home and the field and zone tables what the next copy of a room
 * costs and whether a field's zones are open.
 */
#include "ui/slots/economy/qm_slot_room_rules.h"

#include <memory>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"

using namespace Quenmar::GameData;

namespace QmSlotRoomRules {

Offer NextCopy(const DBC_FieldList& field) {
  Offer offer;
  const CDUser* user = ClientData::MyUser();
  offer.owned = user && user->Home ? user->Home->GetFieldHavCount(field.FieldId()) : 0;
  // The count owned is the index of the next copy: with 2 owned, entry 2 holds the third copy's
  // price. A negative count becomes 0, as the cast would turn it into a huge index.
  const size_t n = static_cast<size_t>(offer.owned < 0 ? 0 : offer.owned);
  // At the limit, or past the end of either price list, only the owned count is filled in.
  if (offer.owned >= field.LimitCnt() || n >= field.BuyPriceTypeListArray.size() ||
      n >= field.BuyPriceValueListArray.size())
    return offer;
  offer.buyable = true;
  offer.priceType = field.BuyPriceTypeListArray[n];
  offer.price = field.BuyPriceValueListArray[n];
  return offer;
}

bool IsOpenRoomFieldZone(int32_t fieldId) {
  const CDUser* user = ClientData::MyUser();
  const std::shared_ptr<CDField> home = user && user->Home ? user->Home->GetFieldByFieldID(CDHome::DovrelFieldID) : nullptr;
  if (!home) return false;
  if (const auto* zones = DBC_ZoneList::GetAll()) {
    for (const auto& zone : *zones) {
      if (!zone || zone->FieldId() != fieldId) continue;
      // The zone groups are looked up in the home field, and one that is absent or closed decides
      // the answer. A field with no zone rows counts as open.
      const std::shared_ptr<CDZone> own = home->GetZoneByGroupID(zone->ZoneGroupId());
      if (!own || !own->IsOpened()) return false;
    }
  }
  return true;
}

}  // namespace QmSlotRoomRules
