/*
 * Finds the group of the given item, then looks for any item of that group, first among the
 * player's dress-room pieces and then on the current home field, stopping at the first match. The
 * item itself need not be owned.
 */
#include "context/home/qm_util_group_item.h"

#include <memory>

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"

using namespace Quenmar::GameData;

namespace QmUtil {

bool IsHaveGroupItem(int32_t ItemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(ItemId);
  if (item == nullptr) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr) return false;
  const int32_t group = item->ItemGroupId();
  // Inventory and home are tested separately, so a missing one is skipped and the other still gets
  // its turn.
  if (user->Inventory != nullptr) {
    for (const auto& unique : user->Inventory->UniqueItemList) {
      const DBC_ItemData* row = unique != nullptr ? unique->ItemData() : nullptr;
      if (row != nullptr && row->ItemGroupId() == group) return true;
    }
  }
  if (user->Home != nullptr) {
    std::shared_ptr<CDField> field = user->Home->CurrentField();
    if (field != nullptr && !field->GetFieldObjectsByItemGroupId(group).empty()) return true;
  }
  return false;
}

}  // namespace QmUtil
