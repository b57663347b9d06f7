// What the analytics reports read from the tables and the player: names, balances, item and pet
// levels, the slugs made of table texts, and the records built from a response before it is
// applied.

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/pets_shops/lucky_box_enums.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_lv_table.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/zone_list.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

namespace {

// Reformed items carry ids above this; their level and deco points come from the reform table.
constexpr int32_t kReformItemIdFloor = 100000000;
// The top level when the level table is empty.
constexpr int32_t kPetTopLevelWithoutTable = 30;
// The character id whose quest steps with a gender check count as the boy's.
constexpr int32_t kBoyCharId = 200;

// An id missing from the table gives an empty string through the null check in GetTPGameDataName.
std::string UIStringName(Ref_UIString id) {
  return ZozazPlayManager::GetTPGameDataName(DBC_UIString::GetData(id, false));
}

// The tab's enum number is used directly as the row id of the shop table, so the two numberings
// must stay in step. A missing row gives an empty slug.
std::string ShopTabName(Type_ShopTapType tab) {
  const DBC_ShopInfo* row = DBC_ShopInfo::GetData(static_cast<int32_t>(tab), false);
  return row ? row->TabName() : std::string();
}

CDUser* MyUser() { return ClientData::MyUser(); }

}  // namespace

RT_ROOT_RECORD(ZozazPlayManager::TPShopBuyInfo, RT_FIELD(shopTabId), RT_FIELD(totalPrice),
               RT_FIELD(setId), RT_FIELD(isSelectAll), RT_FIELD(setItemIndexList),
               RT_FIELD(goodsId), RT_FIELD(goodsCount))
RT_ROOT_RECORD(ZozazPlayManager::TPFieldEditInfo, RT_FIELD(sellItemID_CountDic),
               RT_FIELD(remove_ItemIdList), RT_FIELD(add_ItemIdList))
RT_ROOT_RECORD(ZozazPlayManager::TPCraftInfo, RT_FIELD(itemId), RT_FIELD(itemCount),
               RT_FIELD(craftObjItemId), RT_FIELD(materialItemID_CountDic))
RT_ROOT_RECORD(ZozazPlayManager::PartsIDPair, RT_FIELD(oldCharPartsId), RT_FIELD(newCharPartsId))
RT_ROOT_RECORD(ZozazPlayManager::TPCharPartsModifiedInfo, RT_FIELD(partsType_PartsIdDic))
RT_ROOT_RECORD(ZozazPlayManager::ItemIDPair, RT_FIELD(oldItemId), RT_FIELD(newItemId))
RT_ROOT_RECORD(ZozazPlayManager::TPEquipItemModifiedInfo, RT_FIELD(equipChangeItemIdList),
               RT_FIELD(sellItemIdList))
RT_ROOT_RECORD(ZozazPlayManager::ValuePair, RT_FIELD(beforeValue), RT_FIELD(afterValue))
RT_ROOT_RECORD(ZozazPlayManager::TPBuffModifiedInfo, RT_FIELD(buffDesc_ValuePairDic))

// ---- Names ----

std::string ZozazPlayManager::GetTPGameDataName(const DBC_ItemData* row) { return row ? row->Name() : ""; }
// Like its sisters, it turns a missing row into an empty string, so callers can pass the result of
// a lookup without checking it.
std::string ZozazPlayManager::GetTPGameDataName(const DBC_PriceType* row) { return row ? row->Name() : ""; }
std::string ZozazPlayManager::GetTPGameDataName(const DBC_UIString* row) { return row ? row->Name() : ""; }
std::string ZozazPlayManager::GetTPGameDataName(const DBC_CharPartData* row) { return row ? row->Name() : ""; }
std::string ZozazPlayManager::GetTPGameDataName(const DBC_ZoneList* row) { return row ? row->Name() : ""; }
std::string ZozazPlayManager::GetTPGameDataName(const DBC_FieldList* row) { return row ? row->Name() : ""; }
std::string ZozazPlayManager::GetTPGameDataName(const DBC_FarmData* row) { return row ? row->Name() : ""; }

std::string ZozazPlayManager::deco_currency_slug() { return UIStringName(Ref_UIString::Btn_RoomEdit_Deco); }
std::string ZozazPlayManager::inventory_category_slug() { return UIStringName(Ref_UIString::Title_Inventory); }
// Gives the same text as inventory_category_slug, so recipe and inventory entries fall under one
// category.
std::string ZozazPlayManager::recipe_category_slug() { return UIStringName(Ref_UIString::Title_Inventory); }
std::string ZozazPlayManager::craft_category_slug() { return ShopTabName(Type_ShopTapType::CRAFT); }
std::string ZozazPlayManager::farm_category_slug() { return ShopTabName(Type_ShopTapType::TREE); }
std::string ZozazPlayManager::char_edit_category_slug() { return UIStringName(Ref_UIString::Btn_Character_Edit); }
std::string ZozazPlayManager::equip_category_slug() { return UIStringName(Ref_UIString::Title_Category_Clothes); }
std::string ZozazPlayManager::buff_category_slug() { return UIStringName(Ref_UIString::Title_Buff); }
std::string ZozazPlayManager::buy_room_category_slug() { return UIStringName(Ref_UIString::Title_BuyRoom); }

// ---- Currencies ----

Ref_PriceType ZozazPlayManager::GetPriceType(Type_LBBuyPriceType priceType) {
  switch (static_cast<Ref_PriceType>(priceType)) {
    case Ref_PriceType::GOLD:
    case Ref_PriceType::CASH:
    case Ref_PriceType::HEART:
    case Ref_PriceType::MPOINT:
    case Ref_PriceType::DBADGE:
      return static_cast<Ref_PriceType>(priceType);
    default:
      return Ref_PriceType::GOLD;
  }
}

// The result separates two cases: a known currency without a loaded profile counts as 0, while a
// price type that has no balance here gives no value at all. The figure is the profile's balance
// at the moment of the call, so it matters whether a response has been applied yet.
std::optional<int64_t> ZozazPlayManager::GetTPCurrencyTotalQuantity(Ref_PriceType priceType) {
  CDUser* user = MyUser();
  const CDProfile* profile = user ? user->Profile.get() : nullptr;
  switch (priceType) {
    case Ref_PriceType::GOLD: return profile ? profile->Gold() : 0;
    case Ref_PriceType::CASH: return profile ? profile->Cash() : 0;
    case Ref_PriceType::HEART: return profile ? profile->Heart() : 0;
    case Ref_PriceType::MPOINT: return profile ? profile->MPoint() : 0;
    case Ref_PriceType::DBADGE: return profile ? profile->BadgePoint() : 0;
    default: return std::nullopt;
  }
}

// ---- Item and pet levels ----

int32_t ZozazPlayManager::GetTPItemLevel(const DBC_ItemData* itemData) {
  return itemData ? GetTPItemLevel(itemData->ItemId()) : 1;
}

int32_t ZozazPlayManager::GetTPItemLevel(int32_t itemId) {
  // The item table folds a reformed id to its original row; the reform table keys the full id.
  const DBC_ItemData* itemData = DBC_ItemData::GetData(itemId, false);
  if (!itemData) return 1;
  if (itemId > kReformItemIdFloor)
    if (const DBC_ReformItemData* reform = DBC_ReformItemData::GetData(itemId, false))
      return reform->ReformGrade();  // as it stands, also 0
  // Ordinary grades are raised to at least 1, unlike reform grades: grade 0 reports level 1 for a
  // plain item, but 0 for an item with a reform row. An id above the floor that has no reform row
  // also ends here, with the grade of the row found for it.
  return std::max(1, itemData->Grade());
}

// The reform row wins for ids above the floor, so two reforms of one item can differ in points.
// The comparison is strict: 100000000 itself is read from the item table, 100000001 tries the
// reform table first. An unknown item is worth 0.
int32_t ZozazPlayManager::GetTPDecoPoint(int32_t itemId) {
  if (itemId > kReformItemIdFloor)
    if (const DBC_ReformItemData* reform = DBC_ReformItemData::GetData(itemId, false))
      return reform->DecoPoint();
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  return item ? item->DecoPoint() : 0;
}

int32_t ZozazPlayManager::GetPetExpByLvTable(const DBC_PetLvTable* dbcPetLvTable, int32_t petGrade,
                                             int32_t petEvolutionStep) {
  // Outside the table's columns the answer is 0, without the pet rules' log line.
  if (petGrade < 1 || petGrade > 5 || petEvolutionStep < 1 || petEvolutionStep > 4) return 0;
  return CDPet::GetPetExpByLvTable(dbcPetLvTable, petGrade, petEvolutionStep);
}

// Finds the highest level whose required experience the pet has reached. It relies on the table
// being sorted by level, both for the top level taken from the last row and for stopping at the
// first unmet row. An unknown pet is 0, checked before the evolution step, and a fully evolved pet
// has the top level whatever its experience.
int32_t ZozazPlayManager::GetPetLevel(const UserPetInfo& petInfo) {
  const DBC_PetLvTable::List* rows = DBC_PetLvTable::GetAll();
  const int32_t topLevel = rows && !rows->empty() ? rows->back()->PetLv() : kPetTopLevelWithoutTable;
  const DBC_PetData* pet = DBC_PetData::GetData(petInfo.petId, false);
  if (!pet) return 0;
  if (petInfo.evolutionStep == CDPet::PET_EVOLUTION_STEP_MAX) return topLevel;
  int32_t level = 1;
  if (!rows) return level;
  for (const DBC_PetLvTable* row : *rows) {
    // Reaching a threshold exactly is enough. With thresholds 0, 100 and 250 for levels 1 to 3,
    // 120 points pass the first two rows and stop at the third, giving level 2; 250 points give
    // level 3.
    if (petInfo.petExp < GetPetExpByLvTable(row, pet->PetGrade(), petInfo.evolutionStep)) break;
    level = row->PetLv();
  }
  return level;
}

// False needs everything at once: a step with a gender check, a loaded character and the boy's id.
// A missing step, user or character answers true.
bool ZozazPlayManager::IsGenderGirl(const DBC_QuestStepTable* dbcQuestStepTable) {
  if (!dbcQuestStepTable || !dbcQuestStepTable->IsGenderCheck()) return true;
  CDUser* user = MyUser();
  return !(user && user->Char && user->Char->Char_ID() == kBoyCharId);
}

std::string ZozazPlayManager::GetQuestSlug(const std::string& nickname, const std::string& itemName,
                                           int32_t itemCount) {
  // The Korean wording is part of the reported value, so editing or translating it gives the same
  // request a different slug. Nickname "A", item "B" and count 3 give "A B 3개 의뢰".
  return rt::Format("{0} {1} {2}개 의뢰", {nickname, itemName, std::to_string(itemCount)});
}

// ---- Record builders ----

void ZozazPlayManager::TPCharPartsModifiedInfo::SetByDB(const CharChangePartRes& res) {
  // The dictionary is created even when nothing changed, so a reader finds it empty and not
  // absent.
  if (!partsType_PartsIdDic) partsType_PartsIdDic.emplace();
  if (!res.charPartChangeInfos) return;
  CDUser* user = MyUser();
  for (const auto& [partType, newPartId] : *res.charPartChangeInfos) {
    const int32_t current =
        user && user->Char ? user->Char->GetCharPartID(static_cast<Type_CharPartType>(partType)) : 0;
    // The comparison needs the character as it was before the response. Once the response is
    // applied, the current and new parts are equal and each change would be dropped here. Without
    // a loaded character the old part counts as 0.
    if (current == newPartId) continue;
    auto pair = std::make_shared<PartsIDPair>();
    pair->oldCharPartsId = current;
    pair->newCharPartsId = newPartId;
    (*partsType_PartsIdDic)[partType] = std::move(pair);
  }
}

namespace {
// Turns an inventory key into an item id. Key 0, a missing inventory and a key no longer held all
// give 0, so items being sold must be looked up before the response removes them.
int32_t DressRoomItemId(int64_t key) {
  CDUser* user = MyUser();
  if (!user || !user->Inventory || key == 0) return 0;
  CDInventoryUniqItemPtr item = user->Inventory->GetUniqItemByUniqueKey(key);
  return item ? item->Item_ID() : 0;
}
}  // namespace

// Despite their names, oldItemId and newItemId in the response hold inventory keys, which are
// translated into item ids here. A pair is kept even if one side becomes 0, because the other side
// still tells what changed, whereas a sold key that cannot be resolved is dropped from the sell
// list.
void ZozazPlayManager::TPEquipItemModifiedInfo::SetByDB(const CharChangeEquipRes& res) {
  if (!equipChangeItemIdList) equipChangeItemIdList.emplace();
  if (!sellItemIdList) sellItemIdList.emplace();
  if (res.chagedEquipments) {
    for (const auto& change : *res.chagedEquipments) {
      if (!change) continue;
      auto pair = std::make_shared<ItemIDPair>();
      pair->oldItemId = DressRoomItemId(change->oldItemId);
      pair->newItemId = DressRoomItemId(change->newItemId);
      equipChangeItemIdList->push_back(std::move(pair));
    }
  }
  if (res.sellDressroomItemIds)
    for (int64_t key : *res.sellDressroomItemIds)
      if (const int32_t itemId = DressRoomItemId(key)) sellItemIdList->push_back(itemId);
}

void ZozazPlayManager::TPEquipItemModifiedInfo::SetByDB(const UnequipAllAvatarEquipedItemRes& res) {
  if (!equipChangeItemIdList) equipChangeItemIdList.emplace();
  if (!sellItemIdList) sellItemIdList.emplace();
  if (!res.modifiedUserDressroomItemInfo || !res.modifiedUserDressroomItemInfo->updated) return;
  for (const auto& [key, item] : *res.modifiedUserDressroomItemInfo->updated) {
    if (!item) continue;
    auto pair = std::make_shared<ItemIDPair>();
    // These records carry the item id themselves, so no inventory lookup is needed. Only the old
    // side is filled, as everything listed is being taken off.
    pair->oldItemId = item->itemId;
    equipChangeItemIdList->push_back(std::move(pair));
  }
}

// Merges two buff lists into pairs keyed by description text. Both walks share one dictionary, so
// a buff found in both lists under the same text ends up as one pair with both values, and one
// found in a single list fills only its own side. Entries without a description or format row are
// skipped.
void ZozazPlayManager::TPBuffModifiedInfo::SetModifiedInfo(
    const std::vector<BuffValueInfo>& beforeBuffValueInfoList,
    const std::vector<BuffValueInfo>& afterBuffValueInfoList) {
  if (!buffDesc_ValuePairDic) buffDesc_ValuePairDic.emplace();
  auto walk = [this](const std::vector<BuffValueInfo>& list, bool before) {
    for (const BuffValueInfo& entry : list) {
      const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(entry.BuffDesc, false);
      if (!desc) continue;
      const DBC_ValueFormatType* format = DBC_ValueFormatType::GetData(desc->ValueFormat, false);
      if (!format) continue;
      const int32_t value = entry.GetValue();
      // When the value is written into the text it becomes part of the key. A buff going from 5 to
      // 10 then has two differing texts and so two entries, the first with only beforeValue set
      // and the second with only afterValue. Without the value in the text both meet in one pair.
      const std::string key =
          desc->ValueInDesc() ? rt::Format(desc->Desc(), {QmUtil::GetBuffValueFormat(format, value)})
                              : desc->Desc();
      // Indexing inserts an empty pointer for a new key, which the next line fills. If one list
      // yields the same text twice, the later value replaces the earlier one.
      proto::Obj<ValuePair>& pair = (*buffDesc_ValuePairDic)[key];
      if (!pair) pair = std::make_shared<ValuePair>();
      (before ? pair->beforeValue : pair->afterValue) = value;
    }
  };
  walk(beforeBuffValueInfoList, true);
  walk(afterBuffValueInfoList, false);
}
