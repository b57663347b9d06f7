// The new local user's starting look and first avatar preset, and the buffs of worn items and
// running perfumes.

#include <algorithm>
#include <climits>

#include "gamedata/items/char_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/qm_item_buff_values.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_user.h"

using namespace Quenmar::GameData;

// Sets up a new user's look from the character table, copies it into avatar preset 1, and adds up
// the buffs of worn items and running perfumes. The steps depend on order: the preset reads the
// character's parts and equipment, so the character and inventory must be filled before it. Buff
// values are gathered as lists from the item rows, then summed per source and finally for the
// user.
void QmDBChar::InitByServer(const std::string&) {
  Char_ID = 100;
  const DBC_CharData* row = DBC_CharData::GetData(Ref_CharData::GIRL01, false);
  if (!row) return;
  EyeColorDataID = row->DefaultEyeColorPartId();
  HairSkinDataID = row->DefaultHairSkinPartId();
  HairColorDataID = row->DefaultHairColorPartId();
  ClothSkinDataID = row->DefaultClothSkinPartId();
  BodyColorDataID = row->DefaultBodyColorPartId();
  FaceSkinDataID = row->DefaultFaceSkinPartId();
}

void QmDBAvatarStorage::InitByServer(const std::string&, QmDBUser& dbUser) {
  CurAvatarId = 1;
  auto preset = std::make_shared<QmDBAvatar>();
  preset->AvatarId = 1;
  preset->IsUse = true;
  const DBC_AvatarInventoryExpandData* slot = DBC_AvatarInventoryExpandData::GetData(1, false);
  preset->AvatarName = slot ? slot->SlotDefaultName() : "DefaultName";
  if (const QmDBChar* look = dbUser.Char.get()) {
    preset->CharacterId = look->Char_ID;
    preset->EyeColorId = look->EyeColorDataID;
    preset->HairSkinId = look->HairSkinDataID;
    preset->HairColorId = look->HairColorDataID;
    preset->ClothSkinId = look->ClothSkinDataID;
    preset->BodyColorId = look->BodyColorDataID;
    preset->FaceSkinId = look->FaceSkinDataID;
    if (dbUser.Inventory) {
      for (const auto& [slotKind, worn] : look->EquipItemDic) {
        if (!worn) continue;
        // The worn entry is a copy, so the piece in the inventory is found by key and marked as
        // belonging to preset 1.
        auto held = dbUser.Inventory->m_InventoryBuffItemDict.find(worn->Item_UniqueKey);
        if (held != dbUser.Inventory->m_InventoryBuffItemDict.end() && held->second) held->second->AvatarId = 1;
      }
    }
  }
  AvatarDic[1] = preset;
}

namespace {
// The values an item's row gives for a buff kind, appended to values.
void AppendBuffValues(int32_t itemId, int32_t buffDesc, std::vector<int32_t>& values) {
  const auto buffs = QmUtil::GetItemBuffValues(DBC_ItemData::GetData(itemId, false));
  auto it = buffs.find(static_cast<Ref_BuffDesc>(buffDesc));
  if (it != buffs.end()) values.insert(values.end(), it->second.begin(), it->second.end());
}
int32_t Sum(const std::vector<int32_t>& values) {
  // Summed in 64 bits and clamped at the end, so large values cannot wrap around.
  int64_t sum = 0;
  for (int32_t v : values) sum += v;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

std::vector<int32_t> QmDBChar::GetBuffValues(int32_t buffDesc) const {
  std::vector<int32_t> values;
  for (const auto& [slot, worn] : EquipItemDic)
    if (worn) AppendBuffValues(worn->Item_ID, buffDesc, values);
  return values;
}
int32_t QmDBChar::GetBuffValue(int32_t buffDesc) const { return Sum(GetBuffValues(buffDesc)); }

std::vector<int32_t> QmDBPerfume::GetBuffValues(int32_t buffDesc) const {
  std::vector<int32_t> values;
  for (const auto& [group, slot] : Slots) {
    // IsUnlimited is asked first because an unlimited slot has no end time: its RemainSeconds is 0
    // and it would otherwise be dropped.
    if (!slot || slot->IsExpired || (!slot->IsUnlimited() && slot->RemainSeconds() <= 0)) continue;
    AppendBuffValues(slot->ItemId, buffDesc, values);
  }
  return values;
}
int32_t QmDBPerfume::GetBuffValue(int32_t buffDesc) const { return Sum(GetBuffValues(buffDesc)); }

int32_t QmDBUser::GetBuffValue(int32_t buffDesc) const {
  // Both parts fit in 32 bits but their sum may not: 2000000000 + 500000000 is held at 2147483647.
  const int64_t total = int64_t{Char ? Char->GetBuffValue(buffDesc) : 0} + (Perfume ? Perfume->GetBuffValue(buffDesc) : 0);
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
