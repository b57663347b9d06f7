/*
 * Holds a character's look as part ids plus one worn item per slot, and answers what skin, colour
 * and material each part shows. The fills replace the ids and worn items from a profile, an avatar
 * or another character, going through setters that mark the affected dye entries dirty. For a
 * player, the look queries prefer a worn item and fall back to the part row; other kinds get
 * neutral answers. GetDyeingPartsInfos resolves the colours and materials into the shared dye_
 * array and clears the marks. Buff queries read the worn items alone.
 */
#include "context/character/cd_char.h"

#include <algorithm>
#include <charconv>

#include "context/character/cd_avatar.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;
using ApplyKind = QmCharColorApply::eApplyKind;

// Hair colour is registered through RT_FIELD_AS under an explicit name whose spelling differs from
// the property's own, so keep the string as it is when renaming the member.
RT_RECORD(CDEquipItem, CDInventoryUniqItem)
RT_RECORD(CDChar, rt::binding::Context, QM_BIND_FIELD(Char_ID), QM_BIND_FIELD(EyeColorDataID),
          QM_BIND_FIELD(HairSkinDataID), RT_FIELD_AS("HairColorDataIdProperty", _privateHairColorDataIDProperty),
          QM_BIND_FIELD(HairAccColorDataID), QM_BIND_FIELD(ClothSkinDataID), QM_BIND_FIELD(BodyColorDataID),
          QM_BIND_FIELD(FaceSkinDataID), QM_BIND_FIELD(ZAccessory1), QM_BIND_FIELD(ZAccessory2))

namespace {
// Max stands for no slot; SetEquipDirty ignores it, so its presence in this list has no effect.
constexpr eEquip kSlots[] = {eEquip::Hair,       eEquip::Eye,        eEquip::Clothes,    eEquip::Accessory1,
                             eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4, eEquip::Max};

const DBC_CharPartData* Part(int32_t id) { return DBC_CharPartData::GetData(id, false); }

// Accepts a null row, which lets callers pass a failed lookup straight in.
bool IsCloth(const DBC_ItemData* row) { return row && row->ItemType == Ref_ItemType::CLOTHITEM; }
}  // namespace

// ---- Worn items

void CDEquipItem::UpdateSkinName() {
  // The name is cached in the item because GetSkinName hands out a pointer to it. When the row is
  // missing, the previous name stays.
  if (const DBC_ItemData* row = ItemData()) SkinName = row->SkinName();
}

std::shared_ptr<CDInventoryItem> CDEquipItem::Clone() const {
  // The copy must be a CDEquipItem although the return type is the base: SetByChar casts the
  // result back down without a check.
  auto copy = std::make_shared<CDEquipItem>();
  CopyUniqTo(*copy);
  copy->SkinName = SkinName;
  copy->IsDirtySkinColorID = IsDirtySkinColorID;
  return copy;
}

void CDEquipItem::SetByDB(const UserDressroomItem& item) {
  CDInventoryUniqItem::SetByDB(item);
  UpdateSkinName();
}

void CDEquipItem::SetByItemId(int32_t itemId) {
  // This overload leaves the item's own colour ids as they were; the one below sets them too.
  SetItem_ID(itemId);
  UpdateSkinName();
}

void CDEquipItem::SetByItemId(int32_t itemId, int32_t colorA, int32_t colorB) {
  SetItem_ID(itemId);
  // A colour id of 0 means no colour of its own, and SlotColourId then uses the item row's colour.
  SetSkinColorIdA(colorA);
  SetSkinColorIdB(colorB);
  UpdateSkinName();
}

// ---- Ids and their dirty marks

#define QM_CHAR_SETTER_(Name, ...)                                                  \
  void CDChar::Set##Name(int32_t value) {                                           \
    _private##Name##Property.SetValue(value);                                       \
    for (eDyeingPartKind kind : std::initializer_list<eDyeingPartKind>{__VA_ARGS__}) \
      SetDyeingDirty(kind);                                                         \
  }
// Each line defines one setter that writes the property and then marks the listed dye entries. The
// marks are set even when the value is unchanged. SetClothSkinDataID, for example, marks both CA
// and CB, since a cloth part supplies two colours.
QM_CHAR_SETTER_(EyeColorDataID, eDyeingPartKind::Eye)
QM_CHAR_SETTER_(HairSkinDataID, eDyeingPartKind::Hair)
QM_CHAR_SETTER_(HairColorDataID, eDyeingPartKind::Hair)
QM_CHAR_SETTER_(HairAccColorDataID, eDyeingPartKind::Hair_Acc)
QM_CHAR_SETTER_(ClothSkinDataID, eDyeingPartKind::CA, eDyeingPartKind::CB)
QM_CHAR_SETTER_(BodyColorDataID, eDyeingPartKind::Body)
QM_CHAR_SETTER_(ZAccessory1, eDyeingPartKind::Acc1_Zacca, eDyeingPartKind::Acc1_Zaccb)
QM_CHAR_SETTER_(ZAccessory2, eDyeingPartKind::Acc2_Zacca, eDyeingPartKind::Acc2_Zaccb)
#undef QM_CHAR_SETTER_

void CDChar::SetChar_ID(int32_t value) {
  _privateChar_IDProperty.SetValue(value);
  // A change of body marks all the dye entries, not just those of one part.
  SetDyeingDirtyAll();
}

void CDChar::SetIds(const UserProfile& profile) {
  // The kind decides how the look is read: with any kind but Player, GetSkinName and
  // GetDyeingColor ignore the part ids and worn items.
  Char_Kind = eQmCharKind::Player;
  SetChar_ID(profile.characterId);
  SetEyeColorDataID(profile.eyeColorId);
  SetHairSkinDataID(profile.hairSkinId);
  SetHairColorDataID(profile.hairColorId);
  SetClothSkinDataID(profile.clothSkinId);
  SetBodyColorDataID(profile.bodyColorId);
  SetFaceSkinDataID(profile.faceSkinId);
}

// ---- Fills

void CDChar::WearFromServer(const std::vector<proto::Obj<UserDressroomItem>>& items) {
  // Also marks the dye entries of the slots, which is why the items below can be put into the map
  // directly instead of through AddEquip.
  ClearEquip();
  for (const auto& record : items) {
    if (!record) continue;
    auto item = std::make_shared<CDEquipItem>();
    item->SetByDB(*record);
    const DBC_ItemData* row = item->ItemData();
    if (!IsCloth(row)) continue;
    // Takes the record's accessory slot into account, unlike GetItemEquipType, which puts every
    // ZACC item into Accessory1. A result of Max means the item has no slot, and it is skipped.
    const eEquip slot = QmUtil::ConvertEquipPart(row->SkinType, static_cast<int32_t>(item->AccessorySlot));
    if (slot == eEquip::Max) continue;
    // The order of the records matters here: a second item for a taken slot is logged and dropped,
    // whereas ItemEquip would replace the first.
    if (auto held = EquipItems.find(slot); held != EquipItems.end()) {
      // The first item of a slot stays.
      const DBC_ItemData* old = held->second->ItemData();
      QmUtil::Fabric_Log(rt::Format("[ oldItemID = {0}, oldItemName = {1}, newItemID = {2}, newItemName = {3} ]",
                                 {held->second->Item_ID(), old ? old->Name() : std::string(), item->Item_ID(),
                                  row->Name()}));
      QmUtil::Fabric_Exception(rt::Format("CDChar.EquipItem ContainsKey = {0}", {rt::EnumToString(slot)}));
      continue;
    }
    EquipItems[slot] = item;
  }
}

void CDChar::SetByDB(const CDAvatar* avatar, const std::vector<std::shared_ptr<CDInventoryUniqItem>>& worn) {
  // Without an avatar nothing changes, and the items worn before stay on.
  if (!avatar) return;
  Char_Kind = eQmCharKind::Player;
  SetChar_ID(avatar->CharacterId());
  SetEyeColorDataID(avatar->EyeColorId());
  SetHairSkinDataID(avatar->HairSkinId());
  SetHairColorDataID(avatar->HairColorId());
  SetClothSkinDataID(avatar->ClothSkinId());
  SetBodyColorDataID(avatar->BodyColorId());
  SetFaceSkinDataID(avatar->FaceSkinId());
  ClearEquip();
  // ItemEquip wears copies, so the inventory's own objects are not shared with the look. It picks
  // the slot itself, and a later item replaces an earlier one in the same slot.
  for (const auto& item : worn)
    if (item) ItemEquip(item.get());
}

void CDChar::SetByDB(const UserProfile* profile, const std::vector<proto::Obj<UserDressroomItem>>& items) {
  // Returns before the items are touched, so a null profile leaves the whole look as it was.
  if (!profile) return;
  SetIds(*profile);
  WearFromServer(items);
}

void CDChar::SetByDB(const UserProfile* profile, const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& items) {
  std::vector<proto::Obj<UserDressroomItem>> list;
  if (items)
    for (const auto& [key, item] : *items) list.push_back(item);
  // A null map arrives as an empty list, which takes off everything worn.
  SetByDB(profile, list);
}

void CDChar::SetByDB(const UserProfile* profile, const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& items,
                     const UserAvatar* avatar) {
  std::vector<proto::Obj<UserDressroomItem>> list;
  // Keeps only the items saved for this avatar. Without an avatar the list stays empty, so the
  // character wears nothing, but the ids are still taken from the profile.
  if (avatar && items)
    for (const auto& [key, item] : *items)
      if (item && item->avatarId == avatar->avatarId) list.push_back(item);
  SetByDB(profile, list);
}

void CDChar::SetByNpcPlayerID(const std::string& playerId) {
  std::vector<std::string_view> pieces;
  std::string_view rest(playerId);
  // Splits at the dots and drops empty pieces, so "npc.12" and "npc..12" both give "npc" and "12".
  // The pieces are views into playerId and are used only within this call.
  while (!rest.empty()) {
    const size_t dot = rest.find('.');
    // When no dot is left, dot is npos and substr takes the whole rest; the loop then ends at the
    // break.
    std::string_view piece = rest.substr(0, dot);
    if (!piece.empty()) pieces.push_back(piece);
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  int32_t npcId = 0;
  bool parsed = false;
  if (pieces.size() >= 2 && pieces[0] == "npc") {
    const auto r = std::from_chars(pieces[1].data(), pieces[1].data() + pieces[1].size(), npcId);
    // The whole piece must be a number: "12" is accepted, while "12a" stops early and a value too
    // large for int32_t sets ec. Pieces after the second are ignored.
    parsed = r.ec == std::errc() && r.ptr == pieces[1].data() + pieces[1].size();
  }
  // An id that cannot be read falls back to the first NPC row, or to 0 when the table is missing
  // or empty. This also overwrites the partial value that "12a" leaves in npcId.
  if (!parsed) {
    const auto* rows = DBC_NpcData::GetAll();
    npcId = rows && !rows->empty() ? rows->front()->NpcId() : 0;
  }
  Char_Kind = eQmCharKind::Npc;
  // For an NPC, Char_ID holds the NPC id instead of a player body.
  SetChar_ID(npcId);
}

void CDChar::SetByChar(const CDChar& other) {
  Char_Kind = other.Char_Kind;
  SetChar_ID(other.Char_ID());
  SetEyeColorDataID(other.EyeColorDataID());
  SetHairSkinDataID(other.HairSkinDataID());
  SetHairColorDataID(other.HairColorDataID());
  SetClothSkinDataID(other.ClothSkinDataID());
  SetBodyColorDataID(other.BodyColorDataID());
  SetFaceSkinDataID(other.FaceSkinDataID());
  // Other must be a different object, because this empties the worn items before the loop reads
  // other's.
  ClearEquip();
  // Items are cloned, so dyeing or changing one character's item leaves the other's alone.
  for (const auto& [slot, item] : other.EquipItems)
    if (item) EquipItems[slot] = std::static_pointer_cast<CDEquipItem>(item->Clone());
}

// ---- Equipment

void CDChar::AddEquip(eEquip slot, std::shared_ptr<CDEquipItem> item) {
  // A null item is ignored and does not empty the slot; RemoveEquip does that.
  if (!item) return;
  // Refreshes the cached name first, since the caller may have changed the item id without
  // updating it.
  item->UpdateSkinName();
  EquipItems[slot] = std::move(item);
  SetEquipDirty(slot);
}

eEquip CDChar::GetItemEquipType(const DBC_ItemData* row) {
  // Max tells the caller that no slot could be derived. With a row there is always a slot, as skin
  // types other than eye, hair and ZACC count as clothes.
  if (!row) return eEquip::Max;
  switch (row->SkinType) {
    case Type_ItemCharSkinType::EYE: return eEquip::Eye;
    case Type_ItemCharSkinType::HAIR: return eEquip::Hair;
    case Type_ItemCharSkinType::ZACC: return eEquip::Accessory1;
    default: return eEquip::Clothes;
  }
}

std::shared_ptr<CDEquipItem> CDChar::ItemEquip(const CDInventoryUniqItem* item, eEquip slot) {
  if (!item) return nullptr;
  // Max asks for the slot to be derived from the item's row, which must then exist. With an
  // explicit slot the row is not checked, and that is the way to reach Accessory2 to Accessory4
  // from here.
  if (slot == eEquip::Max) {
    if (!item->ItemData()) return nullptr;
    slot = GetItemEquipType(item->ItemData());
  }
  RemoveEquip(slot);
  auto worn = std::make_shared<CDEquipItem>();
  item->CopyTo(*worn);
  AddEquip(slot, worn);
  // Returns the worn copy, so a caller can go on to change what is worn without altering the
  // source item.
  return worn;
}

void CDChar::RemoveEquip(eEquip slot) {
  // Erasing an empty slot does nothing, but its dye entries are still marked.
  EquipItems.erase(slot);
  SetEquipDirty(slot);
}

void CDChar::RemoveEquipByUniqueKey(int64_t uniqueKey) {
  // The slot is only noted in the loop and removed afterwards, because erasing would invalidate
  // the iterator in use. If several items share the key, the last one visited is removed.
  std::optional<eEquip> last;
  for (const auto& [slot, item] : EquipItems)
    if (item && item->Item_UniqueKey == uniqueKey) last = slot;
  if (last) RemoveEquip(*last);
}

void CDChar::ClearEquip() {
  EquipItems.clear();
  SetEquipDirtyAll();
}

std::shared_ptr<CDEquipItem> CDChar::GetEquipItem(const CDInventoryUniqItem& item) const {
  // Matches on the unique key, so another copy of the same item id is not taken for this one.
  for (const auto& [slot, worn] : EquipItems)
    if (worn && worn->Item_UniqueKey == item.Item_UniqueKey) return worn;
  return nullptr;
}

bool CDChar::IsEquipItemId(int32_t itemId) const {
  return std::any_of(EquipItems.begin(), EquipItems.end(),
                     [itemId](const auto& e) { return e.second && e.second->Item_ID() == itemId; });
}

std::shared_ptr<CDEquipItem> CDChar::GetEquipItemType(const CDInventoryUniqItem& item) const {
  // Finds what is worn in the slot this item would take, which may be a different item. For a hair
  // item it returns whatever hair is worn, or null.
  return GetSkinEquipItem(GetItemEquipType(item.ItemData()));
}

std::shared_ptr<CDEquipItem> CDChar::GetSkinEquipItem(eEquip slot) const {
  const auto found = EquipItems.find(slot);
  return found == EquipItems.end() ? nullptr : found->second;
}

bool CDChar::IsReqBodyType(const CDInventoryUniqItem& item) const {
  const DBC_ItemData* row = item.ItemData();
  // An item without a row or without a list of bodies counts as not matching, and so does an empty
  // list.
  if (!row || !row->ReqBodyTypeArray) return false;
  // The listed body types are compared by number with Char_ID, so the answer is meaningful for a
  // player's body id.
  for (auto body : *row->ReqBodyTypeArray)
    if (static_cast<int32_t>(body) == Char_ID()) return true;
  return false;
}

// ---- Parts

int32_t CDChar::GetCharPartID(Type_CharPartType type) const {
  switch (type) {
    case Type_CharPartType::EYECOLOR: return EyeColorDataID();
    case Type_CharPartType::HAIRSKIN: return HairSkinDataID();
    case Type_CharPartType::HAIRCOLOR: return HairColorDataID();
    case Type_CharPartType::CLOTHESSKIN: return ClothSkinDataID();
    case Type_CharPartType::BODYCOLOR: return BodyColorDataID();
    case Type_CharPartType::FACESKIN: return FaceSkinDataID();
    case Type_CharPartType::BODYTYPE: return Char_ID();
    // 0 is the answer for a part type that has no id here.
    default: return 0;
  }
}

void CDChar::SetCharPartID(Type_CharPartType type, int32_t value) {
  switch (type) {
    case Type_CharPartType::EYECOLOR: SetEyeColorDataID(value); break;
    case Type_CharPartType::HAIRSKIN: SetHairSkinDataID(value); break;
    case Type_CharPartType::HAIRCOLOR: SetHairColorDataID(value); break;
    case Type_CharPartType::CLOTHESSKIN: SetClothSkinDataID(value); break;
    case Type_CharPartType::BODYCOLOR: SetBodyColorDataID(value); break;
    case Type_CharPartType::FACESKIN: SetFaceSkinDataID(value); break;
    case Type_CharPartType::BODYTYPE: SetChar_ID(value); break;
    default: break;
  }
}

// ---- Look interface

const std::string* CDChar::GetSkinName(eSkinPart part) const {
  // Static because its address is returned and has to outlive the call.
  static const std::string kEmpty;
  const bool player = Char_Kind == eQmCharKind::Player;
  auto slotSkin = [&](eEquip slot, const std::string* fallback) -> const std::string* {
    // The local shared pointer ends with the lambda, but EquipItems still holds the item, so the
    // returned address stays valid until that item is taken off or its name changes.
    if (auto item = GetSkinEquipItem(slot)) return &item->SkinName;
    return fallback ? fallback : &kEmpty;
  };
  auto partText = [&](const DBC_CharPartData* row,
                      const std::string& (DBC_CharPartData::*field)() const) -> const std::string* {
    return row ? &(row->*field)() : &kEmpty;
  };
  switch (part) {
    case eSkinPart::hair:
      if (!player) return &kEmpty;
      if (auto item = GetSkinEquipItem(eEquip::Hair)) return &item->SkinName;
      return partText(Part(HairSkinDataID()), &DBC_CharPartData::DefaultHairSkin);
    case eSkinPart::face:
      if (!player) return &kEmpty;
      // A face has no equip slot, so its skin comes from the part row alone.
      return partText(Part(FaceSkinDataID()), &DBC_CharPartData::DefaultFaceSkin);
    case eSkinPart::clothes:
      if (!player) return &kEmpty;
      if (auto item = GetSkinEquipItem(eEquip::Clothes)) return &item->SkinName;
      return partText(Part(ClothSkinDataID()), &DBC_CharPartData::DefaultClothSkin);
    case eSkinPart::accessory1: return player ? slotSkin(eEquip::Accessory1, nullptr) : &kEmpty;
    case eSkinPart::accessory2: return player ? slotSkin(eEquip::Accessory2, nullptr) : &kEmpty;
    case eSkinPart::accessory3: return player ? slotSkin(eEquip::Accessory3, nullptr) : &kEmpty;
    case eSkinPart::accessory4: return player ? slotSkin(eEquip::Accessory4, nullptr) : &kEmpty;
    // Null marks a part this look does not handle, as opposed to the empty string for a part with
    // no skin.
    default: return nullptr;
  }
}

int32_t CDChar::GetSkinItemID(eSkinPart part) const {
  auto id = [&](eEquip slot) {
    auto item = GetSkinEquipItem(slot);
    // 0 means nothing is worn in the slot; a default part skin does not count as an item.
    // Char_Kind is not consulted here.
    return item ? item->Item_ID() : 0;
  };
  switch (part) {
    case eSkinPart::hair: return id(eEquip::Hair);
    case eSkinPart::clothes: return id(eEquip::Clothes);
    case eSkinPart::accessory1: return id(eEquip::Accessory1);
    case eSkinPart::accessory2: return id(eEquip::Accessory2);
    case eSkinPart::accessory3: return id(eEquip::Accessory3);
    case eSkinPart::accessory4: return id(eEquip::Accessory4);
    default: return 0;
  }
}

int32_t CDChar::SlotColourId(eEquip slot, bool colourA) const {
  auto item = GetSkinEquipItem(slot);
  // -1 means no colour could be found, either because the slot is empty or because the item has no
  // row.
  if (!item) return -1;
  const int32_t own = colourA ? item->SkinColorIdA() : item->SkinColorIdB();
  // The item's own colour wins over its row. With an own id of 17 the result is 17; with 0 and a
  // row colour of 205 it is 205.
  if (own != 0) return own;
  const DBC_ItemData* row = item->ItemData();
  return row ? (colourA ? row->SkinColorAId() : row->SkinColorBId()) : -1;
}

void CDChar::GetDyeingColor(eDyeingPartKind kind, rt::Color& color, ApplyKind& applyKind, int32_t& customIndex) const {
  // The outputs are set before any return, so a character that is not a player, or a hair
  // accessory without worn hair, ends up white with the default apply kind.
  color = rt::Color(1, 1, 1, 1);
  applyKind = ApplyKind::Default;
  customIndex = 0;
  if (Char_Kind != eQmCharKind::Player) return;
  // Stays -1 for a kind no case handles, and is passed on to GetColorListData like that.
  int32_t id = -1;
  auto worn = [&](eEquip slot) { return GetSkinEquipItem(slot) != nullptr; };
  auto partId = [](const DBC_CharPartData* row, int32_t (DBC_CharPartData::*field)() const) {
    return row ? (row->*field)() : -1;
  };
  switch (kind) {
    case eDyeingPartKind::Eye:
      // A worn item decides the colour even when SlotColourId finds none: the result is then -1,
      // not the part's default.
      id = worn(eEquip::Eye) ? SlotColourId(eEquip::Eye, true)
                             : partId(Part(EyeColorDataID()), &DBC_CharPartData::DefaultEyeColorId);
      break;
    case eDyeingPartKind::Hair:
      id = worn(eEquip::Hair) ? SlotColourId(eEquip::Hair, true)
                              : partId(Part(HairColorDataID()), &DBC_CharPartData::DefaultHairColorId);
      break;
    case eDyeingPartKind::Body: id = partId(Part(BodyColorDataID()), &DBC_CharPartData::DefaultBodyColorId); break;
    case eDyeingPartKind::CA:
      id = worn(eEquip::Clothes) ? SlotColourId(eEquip::Clothes, true)
                                 : partId(Part(ClothSkinDataID()), &DBC_CharPartData::DefaultClothSkinColorAId);
      break;
    case eDyeingPartKind::CB:
      id = worn(eEquip::Clothes) ? SlotColourId(eEquip::Clothes, false)
                                 : partId(Part(ClothSkinDataID()), &DBC_CharPartData::DefaultClothSkinColorBId);
      break;
    case eDyeingPartKind::Hair_Acc:
      if (!worn(eEquip::Hair)) return;  // white
      id = SlotColourId(eEquip::Hair, false);
      break;
    default: {
      const int32_t k = static_cast<int32_t>(kind);
      if (k >= static_cast<int32_t>(eDyeingPartKind::Acc1_Zacca) && k <= static_cast<int32_t>(eDyeingPartKind::Acc4_Zaccb)) {
        // Accessory kinds come in consecutive pairs, colour A then colour B, starting at
        // Acc1_Zacca. For n = 3, n / 2 = 1 selects Accessory2 and the odd remainder selects colour
        // B. Both enums must keep this order.
        const int32_t n = k - static_cast<int32_t>(eDyeingPartKind::Acc1_Zacca);
        id = SlotColourId(static_cast<eEquip>(static_cast<int32_t>(eEquip::Accessory1) + n / 2), n % 2 == 0);
      }
    }
  }
  QmUtil::GetColorListData(id, color, applyKind, customIndex);
}

Type_ColorKindType CDChar::GetColorKindType(eDyeingPartKind kind) const {
  if (Char_Kind != eQmCharKind::Player) return Type_ColorKindType::LEATHER;
  auto material = [&](eEquip slot, bool a) -> std::optional<Type_ColorKindType> {
    auto item = GetSkinEquipItem(slot);
    // An empty optional covers both an empty slot and a missing row, so either one leads to the
    // default material of the part.
    if (!item) return std::nullopt;
    const DBC_ItemData* row = item->ItemData();
    if (!row) return std::nullopt;
    return a ? row->SkinColorAMeterialType : row->SkinColorBMeterialType;
  };
  auto hairDefault = [&] {
    const DBC_CharPartData* row = Part(HairSkinDataID());
    return row ? row->DefaultClothSkinColorAMeterialType : Type_ColorKindType::HAIR;
  };
  auto clothDefault = [&](bool a) {
    const DBC_CharPartData* row = Part(ClothSkinDataID());
    if (!row) return Type_ColorKindType::CLOTH;
    return a ? row->DefaultClothSkinColorAMeterialType : row->DefaultClothSkinColorBMeterialType;
  };
  switch (kind) {
    case eDyeingPartKind::Eye: return material(eEquip::Eye, true).value_or(Type_ColorKindType::EYE);
    // value_or evaluates its argument first, so the default part row is looked up even when the
    // worn item supplies the material.
    case eDyeingPartKind::Hair: return material(eEquip::Hair, true).value_or(hairDefault());
    case eDyeingPartKind::Body: return Type_ColorKindType::BODY;
    case eDyeingPartKind::CA: return material(eEquip::Clothes, true).value_or(clothDefault(true));
    case eDyeingPartKind::CB: return material(eEquip::Clothes, false).value_or(clothDefault(false));
    case eDyeingPartKind::Hair_Acc: return material(eEquip::Hair, false).value_or(hairDefault());
    default: {
      const int32_t k = static_cast<int32_t>(kind);
      if (k >= static_cast<int32_t>(eDyeingPartKind::Acc1_Zacca) && k <= static_cast<int32_t>(eDyeingPartKind::Acc4_Zaccb)) {
        // Uses the same pairing as GetDyeingColor: n = 4 gives Accessory3 with material A.
        const int32_t n = k - static_cast<int32_t>(eDyeingPartKind::Acc1_Zacca);
        return material(static_cast<eEquip>(static_cast<int32_t>(eEquip::Accessory1) + n / 2), n % 2 == 0)
            .value_or(Type_ColorKindType::CLOTH);
      }
      return Type_ColorKindType::LEATHER;
    }
  }
}

// Recomputes all 14 entries whether marked or not, and clears the marks, so IsDyeingDirty has to
// be asked before this call. The returned reference is to the member array, which the next call
// overwrites. The index of an entry is the numeric value of its eDyeingPartKind.
const std::array<QmDyeingPartsInfo, 14>& CDChar::GetDyeingPartsInfos() {
  for (int32_t i = 0; i < 14; ++i) {
    auto& info = dye_[static_cast<size_t>(i)];
    const auto kind = static_cast<eDyeingPartKind>(i);
    info.colorKind = GetColorKindType(kind);
    GetDyeingColor(kind, info.compareColor, info.applyKind, info.customIndex);
    info.isDirty = false;
  }
  return dye_;
}

void CDChar::SetDyeingDirty(eDyeingPartKind kind) {
  const int32_t i = static_cast<int32_t>(kind);
  // Kinds outside 0 to 13 are ignored, so callers need no range check of their own.
  if (i >= 0 && i < 14) dye_[static_cast<size_t>(i)].isDirty = true;
}

bool CDChar::IsDyeingDirty(eDyeingPartKind kind) const {
  const int32_t i = static_cast<int32_t>(kind);
  return i >= 0 && i < 14 && dye_[static_cast<size_t>(i)].isDirty;
}

void CDChar::SetDyeingDirtyAll() {
  for (int32_t i = 0; i <= 14; ++i) SetDyeingDirty(static_cast<eDyeingPartKind>(i));
}

void CDChar::SetEquipDirty(eEquip slot) {
  switch (slot) {
    case eEquip::Hair: SetDyeingDirty(eDyeingPartKind::Hair); break;
    case eEquip::Eye: SetDyeingDirty(eDyeingPartKind::Eye); break;
    case eEquip::Clothes:
      // Clothes carry two colours, and both may change with the item.
      SetDyeingDirty(eDyeingPartKind::CA);
      SetDyeingDirty(eDyeingPartKind::CB);
      break;
    case eEquip::Accessory1:
    case eEquip::Accessory2:
    case eEquip::Accessory3:
    case eEquip::Accessory4: {
      // The reverse of the pairing in GetDyeingColor: Accessory3 gives n = 2, so the entries 4
      // past Acc1_Zacca and Acc1_Zaccb are marked.
      const int32_t n = static_cast<int32_t>(slot) - static_cast<int32_t>(eEquip::Accessory1);
      SetDyeingDirty(static_cast<eDyeingPartKind>(static_cast<int32_t>(eDyeingPartKind::Acc1_Zacca) + 2 * n));
      SetDyeingDirty(static_cast<eDyeingPartKind>(static_cast<int32_t>(eDyeingPartKind::Acc1_Zaccb) + 2 * n));
      break;
    }
    default: break;
  }
}

void CDChar::SetEquipDirtyAll() {
  for (eEquip slot : kSlots) SetEquipDirty(slot);
}

// ---- Buffs

std::vector<int32_t> CDChar::GetBuffValues(Ref_BuffDesc buffDesc) const {
  std::vector<int32_t> values;
  for (const auto& [slot, item] : EquipItems) {
    if (!item) continue;
    const auto buffs = QmUtil::GetItemBuffValues(item->ItemData());
    // Values of all the worn items are appended one after another without merging, so two items
    // with the same buff both contribute.
    if (auto it = buffs.find(buffDesc); it != buffs.end()) values.insert(values.end(), it->second.begin(), it->second.end());
  }
  return values;
}

int32_t CDChar::GetBuffValue(Ref_BuffDesc buffDesc) const {
  // With no matching buff the sum stays 0; worn items giving 5 and 3 add up to 8.
  int32_t sum = 0;
  for (int32_t v : GetBuffValues(buffDesc)) sum += v;
  return sum;
}

void CDChar::GetEffectBuffItemIDList(std::vector<int32_t>& list) const {
  // Appends without clearing the list, and an item id worn in two slots is added twice.
  for (const auto& [slot, item] : EquipItems)
    if (item && QmUtil::IsEffectBuffItem(item->ItemData())) list.push_back(item->Item_ID());
}

namespace QmUtil {

std::shared_ptr<CDChar> GetSavedAvatar(const GameFeed_Avatar* GFAvt) {
  // A new look is made for each call, so the caller can change it without affecting another, and
  // the result is never null.
  auto look = std::make_shared<CDChar>();
  look->SetByDB(GFAvt);
  return look;
}

}  // namespace QmUtil
