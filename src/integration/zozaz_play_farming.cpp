// The farming reporters: the start (its one money change), finishing at once for money, and the
// harvest's products, unequipped and dismissed objects. Called after a successful response and
// before it is applied.

#include <set>

#include "context/client_data.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

namespace {

// Reads the player's live home, so the harvest reporters see objects as they are before the
// response is applied. No user, no home or an unknown key gives null.
std::shared_ptr<CDFieldObject> HomeObject(int64_t key) {
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home->GetFieldObjectByFieldObjectUniqueKey(key) : nullptr;
}

}  // namespace

void ZozazPlayManager::TPStashFruit_FarmStart(const std::vector<std::shared_ptr<UserFieldObject>>& updatedUserFieldObjects,
                                              const UserMoney* adjustMoney) {
  // One response, one money change: the first kind that can name it reports it.
  for (const std::shared_ptr<UserFieldObject>& object : updatedUserFieldObjects) {
    if (!object) continue;
    // A false answer moves on to the next object, and the first true ends the walk, so the same
    // money is not counted twice. With adjustMoney null each try fails, and nothing is recorded or
    // uploaded.
    if (TPStashFruit_FarmStart_One(object->itemId, object->farmingDataId, adjustMoney)) return;
  }
}

// The spending is described by the farm's first product for the entity, the placed item for the
// category and the farm row for the slug. A farm with an empty product list records no spending,
// yet still uploads and returns true, which stops the caller.
bool ZozazPlayManager::TPStashFruit_FarmStart_One(int32_t itemId, int32_t farmDataId, const UserMoney* adjustMoney) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  const DBC_FarmData* farm = DBC_FarmData::GetData(farmDataId, false);
  if (!adjustMoney || !item || !farm) return false;
  if (!farm->GetItemIdArray.empty()) {
    const DBC_ItemData* product = DBC_ItemData::GetData(farm->GetItemIdArray.front(), false);
    TPStash_UseCurrency(adjustMoney, GetTPGetItemEntity(GetTPItemType(product)), GetTPGameDataName(item),
                        GetTPGameDataName(farm));
  }
  UploadData();
  return true;
}

// Unlike the start, the entity comes from the farm object's own item and not from a product.
void ZozazPlayManager::TPStashFruit_FarmCashComplete(const UserFieldObject& farmUserFieldObject,
                                                     const UserMoney* adjustMoney) {
  const DBC_ItemData* item = DBC_ItemData::GetData(farmUserFieldObject.itemId, false);
  const DBC_FarmData* farm = DBC_FarmData::GetData(farmUserFieldObject.farmingDataId, false);
  if (!adjustMoney || !item || !farm) return;
  TPStash_UseCurrency(adjustMoney, GetTPGetItemEntity(GetTPItemType(item)), GetTPGameDataName(item),
                      GetTPGameDataName(farm));
  UploadData();
}

void ZozazPlayManager::TPStashFruit_FarmHarvest(const std::vector<int64_t>& updatedKeys,
                                                const std::vector<int64_t>& removedKeys) {
  for (int64_t key : updatedKeys)
    if (std::shared_ptr<CDFieldObject> object = HomeObject(key)) TPStashFruit_FarmHarvest_One(*object);
  // A removed object is harvested first and then leaves the home: unequipped, dismissed once, and
  // its deco points taken back, so an object worth 15 points reports -15. It must still be present
  // in the home at this moment, or its key is skipped.
  for (int64_t key : removedKeys) {
    std::shared_ptr<CDFieldObject> object = HomeObject(key);
    if (!object) continue;
    TPStashFruit_FarmHarvest_One(*object);
    const DBC_ItemData* item = object->ItemData();
    TPStash_EquipItem(object->Item_ID, "Unequip");
    TPStash_DismissItem(object->Item_ID, 1);
    TPStash_DecoModify(-GetTPDecoPoint(object->Item_ID), GetTPDismissItemEntity(GetTPItemType(item)),
                       farm_category_slug(), item ? GetTPGameDataName(item) : std::string());
  }
  UploadData();
}

// Base and rare products are reported alike, with the farm object's name as category and the
// product's own name as slug. Holding the farm in a local pointer keeps both dictionaries alive
// during the walk. An object without a farm records nothing.
void ZozazPlayManager::TPStashFruit_FarmHarvest_One(CDFieldObject& farmCDFieldObject) {
  const DBC_ItemData* item = farmCDFieldObject.ItemData();
  std::shared_ptr<CDFarm> farm = farmCDFieldObject.HeldFarm();
  if (!item || !farm) return;
  for (const rt::OrderedMap<int32_t, int32_t>* products : {&farm->BaseItemDic, &farm->RareItemDic})
    for (const auto& [productId, count] : *products) {
      const DBC_ItemData* product = DBC_ItemData::GetData(productId, false);
      if (!product) continue;
      TPStash_GetItem(productId, count, GetTPGetItemEntity(GetTPItemType(product)), GetTPGameDataName(item),
                      GetTPGameDataName(product));
    }
}
