// The analytics reporters of crafting and upgrades: crafting at home (a recipe reports under the
// inventory), at the plaza shop's work table and at the item collector, and the three steps of
// an upgrade. Materials are used when their kind is usable and dismissed otherwise. A reporter
// whose first lookup finds nothing records nothing and does not upload.

#include <string>

#include "gamedata/items/item_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"

using namespace Quenmar::GameData;

// Shared by the crafting, collector and upgrade-start reporters. It records entries but does not
// upload, so the caller must follow with UploadData. The entity, category and slug say what a
// material was spent on and go only with used materials, since a dismissed one is recorded by id
// and count alone. A craft without a material dictionary records nothing here.
void ZozazPlayManager::TPStashMaterials(const TPCraftInfo& craftInfo, const std::string& entity,
                                        const std::string& category, const std::string& slug) {
  if (!craftInfo.materialItemID_CountDic) return;
  for (const auto& [itemId, count] : *craftInfo.materialItemID_CountDic) {
    if (GetTPIsUsableItemType(GetTPItemType(DBC_ItemData::GetData(itemId, false))))
      TPStash_UseItem(itemId, count, entity, category, slug);
    else
      TPStash_DismissItem(itemId, count);
  }
}

// Money, materials and product are reported in that order under the product's entity and name,
// with the crafting object's name as category. Both table rows must exist before anything is
// recorded, because the object's UseAloneType also decides which path is taken.
void ZozazPlayManager::TPStashWork_Crafting(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney) {
  if (!craftInfo || !adjustMoney) return;
  const DBC_ItemData* made = DBC_ItemData::GetData(craftInfo->itemId, false);
  const DBC_ItemData* object = DBC_ItemData::GetData(craftInfo->craftObjItemId, false);
  if (!made || !object) return;
  if (object->UseAloneType == Type_ItemUseAloneType::RECIPE) {
    TPStashWarehouse_RecipeCrafting(craftInfo, adjustMoney);
  } else {
    const std::string entity = GetTPGetItemEntity(GetTPItemType(made));
    const std::string category = GetTPGameDataName(object);
    const std::string slug = GetTPGameDataName(made);
    TPStash_UseCurrency(adjustMoney, entity, category, slug);
    TPStashMaterials(*craftInfo, entity, category, slug);
    TPStash_GetItem(craftInfo->itemId, craftInfo->itemCount, entity, category, slug);
  }
  UploadData();
}

// Money and materials carry the made item's name as slug, but the product entry names its source
// instead: "UseConsumable" with the recipe's name. For a recipe "Cake Note" that makes "Cake", the
// spending entries say "Cake" and the gain says "Cake Note".
void ZozazPlayManager::TPStashWarehouse_RecipeCrafting(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney) {
  if (!craftInfo || !adjustMoney) return;
  const DBC_ItemData* made = DBC_ItemData::GetData(craftInfo->itemId, false);
  const DBC_ItemData* recipe = DBC_ItemData::GetData(craftInfo->craftObjItemId, false);
  if (!made || !recipe) return;
  const std::string entity = GetTPGetItemEntity(GetTPItemType(made));
  const std::string category = inventory_category_slug();
  const std::string slug = GetTPGameDataName(made);
  TPStash_UseCurrency(adjustMoney, entity, category, slug);
  TPStashMaterials(*craftInfo, entity, category, slug);
  TPStash_GetItem(craftInfo->itemId, craftInfo->itemCount, "UseConsumable", category, GetTPGameDataName(recipe));
  UploadData();
}

// Only the product is looked up. The category is a fixed constant, so craftObjItemId is not read
// and may be unset without stopping the report.
void ZozazPlayManager::TPStashSquare_ItemMake(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney) {
  if (!craftInfo || !adjustMoney) return;
  const DBC_ItemData* made = DBC_ItemData::GetData(craftInfo->itemId, false);
  if (!made) return;
  const std::string entity = GetTPGetItemEntity(GetTPItemType(made));
  const std::string slug = GetTPGameDataName(made);
  TPStash_UseCurrency(adjustMoney, entity, where_to_category_slug_robin, slug);
  TPStashMaterials(*craftInfo, entity, where_to_category_slug_robin, slug);
  TPStash_GetItem(craftInfo->itemId, craftInfo->itemCount, entity, where_to_category_slug_robin, slug);
  UploadData();
}

// One item kind is given away for rewards. The dismissal, the money and each reward belong
// together through the given item's name, which is the slug of both the money entry and the reward
// entries.
void ZozazPlayManager::TPStashSquare_ItemExchange(const ExchangeItemReq& req, const ExchangeItemRes& res,
                                                  const UserMoney* adjustMoney) {
  const DBC_ItemData* given = DBC_ItemData::GetData(req.itemId, false);
  if (!given) return;
  const std::string slug = GetTPGameDataName(given);
  TPStash_DismissItem(req.itemId, req.count);
  TPStash_UseCurrency(adjustMoney, "DismissMaterial", where_to_category_slug_exchange, slug);
  // Either reward group may be absent, and the null check skips it. The raw pointers stay owned by
  // res, which outlives the loop. An item present in both groups gets two entries, one for each
  // count.
  for (const ItemEntry* entries : {res.rewardItems.get(), res.rareRewardItems.get()}) {
    if (!entries || !entries->itemEntryMap) continue;
    for (const auto& [itemId, count] : *entries->itemEntryMap)
      TPStash_GetItem(itemId, count, "DismissMaterial", where_to_category_slug_exchange, slug);
  }
  UploadData();
}

void ZozazPlayManager::TPStashWork_UpgradeStart(const TPCraftInfo* upgradeCraftInfo, int64_t priceValue,
                                                Ref_PriceType priceType) {
  if (!upgradeCraftInfo) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(upgradeCraftInfo->itemId, false);
  if (!item) return;
  const std::string entity = GetTPItemLevelUpEntity(item);
  const std::string category = craft_category_slug();
  const std::string slug = GetTPGameDataName(item);
  // The argument order here is category, slug, entity, while TPStash_UseCurrency and
  // TPStashMaterials take the entity first. All three are strings, so a swap would compile and
  // record values under the wrong names.
  TPStashShop_ShopBuy_UseCurrency(priceValue, priceType, category, slug, entity);
  TPStashMaterials(*upgradeCraftInfo, entity, category, slug);
  UploadData();
}

// This step reports only the price, with the same category, slug and entity that the start step
// uses for the item. It has no materials to list.
void ZozazPlayManager::TPStashWork_UpgradePass(int32_t itemId, int64_t priceValue, Ref_PriceType priceType) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  TPStashShop_ShopBuy_UseCurrency(priceValue, priceType, craft_category_slug(), GetTPGameDataName(item),
                                  GetTPItemLevelUpEntity(item));
}

void ZozazPlayManager::TPStashWork_UpgradeComplete(int32_t itemId, int32_t upgradedItemId) {
  const DBC_ItemData* old = DBC_ItemData::GetData(itemId, false);
  const DBC_ItemData* upgraded = DBC_ItemData::GetData(upgradedItemId, false);
  if (!old || !upgraded) return;
  const char* kind = nullptr;
  // The old item's type picks the event name, for example Equipment gives "LevelUpEquipment". A
  // type outside these five returns before anything is recorded, so the equip and deco entries
  // below are skipped too.
  switch (GetTPItemType(old)) {
    case ItemType::Equipment: kind = "LevelUpEquipment"; break;
    case ItemType::Consumable: kind = "LevelUpConsumable"; break;
    case ItemType::Cosmetic: kind = "LevelUpCosmetic"; break;
    case ItemType::Material: kind = "LevelUpMaterial"; break;
    case ItemType::Infrastructure: kind = "LevelUpInfrastructure"; break;
    default: return;
  }
  const std::string oldName = GetTPGameDataName(old);
  Record(kind, {{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"item_slug", oldName},
                {"item_level_to", std::to_string(GetTPItemLevel(upgraded))},
                {"item_level_from", std::to_string(GetTPItemLevel(old))}});
  // The upgrade is told as a swap: the old item goes off with its deco points negated, then the
  // new one goes on with its own. With 10 points before and 14 after, the entries are -10 and 14,
  // a net gain of 4. Both deco entries keep the old item's name as slug, which ties them to the
  // level-up event.
  TPStash_EquipItem(itemId, "Unequip");
  TPStash_DecoModify(-GetTPDecoPoint(itemId), GetTPEquipEntity(old), craft_category_slug(), oldName);
  TPStash_EquipItem(upgradedItemId, "Equip");
  TPStash_DecoModify(GetTPDecoPoint(upgradedItemId), GetTPItemLevelUpEntity(upgraded), craft_category_slug(), oldName);
  UploadData();
}
