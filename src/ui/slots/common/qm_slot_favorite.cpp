#include "ui/slots/common/qm_slot_favorite.h"

#include <string>

#include "network/qm_network_etc_data.h"

namespace QmSlotFavorite {
namespace {

bool Has(eEtcDataType type, int32_t id) {
  // Nothing was loaded before the extra data exists; asking must not make it.
  return QmNetworkEtcData::IsInstancing() && QmNetworkEtcData::Get()->HasLoadedValue(type, std::to_string(id));
}

}  // namespace

bool IsFavoriteItem(int32_t itemId) { return Has(eEtcDataType::FavoriteItem, itemId); }
bool IsFavoriteCraft(int32_t craftId) { return Has(eEtcDataType::FavoriteCraft, craftId); }

}  // namespace QmSlotFavorite
