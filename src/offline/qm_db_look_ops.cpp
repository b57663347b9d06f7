// The local character's parts and equipment slots, and the avatar presets: names, buying a
// preset slot, switching presets.

#include <algorithm>
#include <array>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_names.h"

using namespace Quenmar::GameData;

namespace {
// The member a part type selects, in the order eye colour, hair, hair colour, clothes, body
// colour, face, body type; none for other values.
int32_t* PartOf(int32_t partType, const std::array<int32_t*, 7>& members) {
  // Max bounds the index while the arrays hold seven members. A new part type needs an entry in
  // both Parts lists and a larger array, or the index would run past the end.
  if (partType < 0 || partType >= static_cast<int32_t>(Type_CharPartType::Max)) return nullptr;
  return members[static_cast<size_t>(partType)];
}
// Gives pointers into the object itself, so writing through them changes it, and they last no
// longer than it does. The order must match the list for QmDBAvatar below, as one part type
// indexes both.
std::array<int32_t*, 7> Parts(QmDBChar& c) {
  return {&c.EyeColorDataID, &c.HairSkinDataID, &c.HairColorDataID, &c.ClothSkinDataID,
          &c.BodyColorDataID, &c.FaceSkinDataID, &c.Char_ID};
}
std::array<int32_t*, 7> Parts(QmDBAvatar& a) {
  return {&a.EyeColorId, &a.HairSkinId, &a.HairColorId, &a.ClothSkinId, &a.BodyColorId, &a.FaceSkinId,
          &a.CharacterId};
}
}  // namespace

int32_t QmDBChar::GetCharPartID(int32_t partType) const {
  // The const_cast lets the getter share Parts with the setter; the member is only read here. An
  // unknown part type gives 0.
  const int32_t* part = PartOf(partType, Parts(const_cast<QmDBChar&>(*this)));
  return part ? *part : 0;
}
void QmDBChar::SetCharPartID(int32_t partType, int32_t id) {
  if (int32_t* part = PartOf(partType, Parts(*this))) *part = id;
}

// The result is true on every path, even when nothing is put on: without a row, or with a skin
// type that has no slot, the equipment stays as it was. A piece already in the slot is replaced.
bool QmDBChar::AddEquipItem(const QmDBUniqItem& item) {
  const auto* row = DBC_ItemData::GetData(item.Item_ID, false);
  if (!row) return true;
  eEquip slot;
  switch (row->SkinType) {
    case Type_ItemCharSkinType::EYE: slot = eEquip::Eye; break;
    case Type_ItemCharSkinType::HAIR: slot = eEquip::Hair; break;
    case Type_ItemCharSkinType::CLOTHES: slot = eEquip::Clothes; break;
    case Type_ItemCharSkinType::ZACC: slot = eEquip::Accessory1; break;
    default: return true;
  }
  auto worn = std::make_shared<QmDBEquipItem>();
  // Assigning through the base reference copies the unique item's members into the equipment type.
  // Later changes to the held piece do not reach this copy; Item_UniqueKey links the two.
  static_cast<QmDBUniqItem&>(*worn) = item;
  EquipItemDic[slot] = worn;
  return true;
}

bool QmDBChar::IsEquipItem(int64_t uniqueKey) const {
  return std::any_of(EquipItemDic.begin(), EquipItemDic.end(),
                     [&](const auto& entry) { return entry.second && entry.second->Item_UniqueKey == uniqueKey; });
}

int32_t QmDBAvatar::GetPartId(int32_t partType) const {
  const int32_t* part = PartOf(partType, Parts(const_cast<QmDBAvatar&>(*this)));
  return part ? *part : 0;
}
void QmDBAvatar::SetPartId(int32_t partType, int32_t id) {
  if (int32_t* part = PartOf(partType, Parts(*this))) *part = id;
}
void QmDBAvatar::UnequipAll() {
  // CharacterId is left alone, so the preset keeps its body type.
  EyeColorId = HairSkinId = HairColorId = ClothSkinId = BodyColorId = FaceSkinId = 0;
}

std::vector<std::shared_ptr<QmDBAvatar>> QmDBAvatarStorage::GetListSortById() const {
  std::vector<std::shared_ptr<QmDBAvatar>> list;
  for (const auto& [id, avatar] : AvatarDic)
    if (avatar) list.push_back(avatar);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->AvatarId < b->AvatarId; });
  return list;
}

int32_t QmDBAvatarStorage::AvatarNameChange(int32_t avatarId, const std::string& name) {
  auto avatar = GetAvatar(avatarId);
  if (!avatar) return NotFoundAvatar;
  std::string stored;
  // The name is made in a local string first, so a refused name leaves the old one in place.
  if (!QmLocalMakeName(name, stored)) return NotAllowedName;
  avatar->AvatarName = stored;
  return Success;
}

int32_t QmDBAvatarStorage::AvatarSlotExpand(const std::shared_ptr<QmDBAvatar>& avatar, QmDBUser& dbUser) {
  if (!avatar) return UnDefinedError;
  const int32_t held = static_cast<int32_t>(AvatarDic.size());
  // Ids run on from the number of presets: with 2 held, the new one is 3.
  const int32_t newId = held + 1;
  if (AvatarDic.contains(newId)) return Success;
  // The caller's name obeys the same rule as a renamed preset.
  std::string name;
  if (!QmLocalMakeName(avatar->AvatarName, name)) return NotAllowedName;
  // Finds the expansion row whose MaxCnt equals the presets held; the row after it sets the price.
  // If the row for 2 presets has id 2, row 3 is paid for. Without a match the step stays 1.
  int32_t step = 1;
  if (const auto* rows = DBC_AvatarInventoryExpandData::GetAll())
    for (const auto* row : *rows)
      if (row && row->MaxCnt() == held) {
        if (row->AvatarId() > 1) step = row->AvatarId();
        break;
      }
  const QmNetGameData* data = QmNetGameData::Get();
  const auto* next = DBC_AvatarInventoryExpandData::GetData(step + 1, false);
  if (!data || !data->IsNextAvatarExpandData(step) || !next) return NotFoundExpandData;
  // The last of the checks. Payment comes after all of them, so a refusal costs nothing and leaves
  // the caller's avatar unchanged.
  if (!dbUser.Profile || !dbUser.Profile->IsCanPayment(next->BuyPriceType, next->BuyPriceValue()))
    return NotEnoughPayment;
  dbUser.Profile->PaymentPrice(next->BuyPriceType, next->BuyPriceValue());
  // The caller's own object is filled in and stored, so the caller sees the new id and name
  // through its pointer.
  avatar->AvatarId = newId;
  avatar->IsUse = false;
  avatar->AvatarName = name;
  AvatarDic[newId] = avatar;
  return Success;
}

int32_t QmDBAvatarStorage::CharChange(int32_t avatarId, std::vector<std::shared_ptr<QmDBAvatar>>& changed) {
  auto current = GetAvatar(CurAvatarId);
  auto next = GetAvatar(avatarId);
  if (!current || !next) return NotFoundAvatar;
  // The old preset is switched off before the new one is switched on. If both are the same object
  // it ends up in use, and changed lists it twice; the other order would leave it off.
  current->IsUse = false;
  changed.push_back(current);
  next->IsUse = true;
  changed.push_back(next);
  CurAvatarId = avatarId;
  return Success;
}
