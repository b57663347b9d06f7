/*
 * Keeps two scratch looks beside the worn one: a working copy for editing and a try-on look for
 * previews. The working copy is filled by Init, changed through the slots and parts it inherits,
 * then compared with the worn look; that comparison drives the rollback and confirm buttons. The
 * try-on look is rebuilt for each accepted item: a body is chosen, dressed or given default parts,
 * and the item is put on last. Nothing here refreshes the copy's flags after an edit, so the code
 * that edits it must call UpdateEquipState.
 */
#include "context/character/cd_dress_room.h"

#include "context/context_singleton.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "network/qm_key_generator.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDEditModeCharacterEquip, CDChar, QM_BIND_FIELD(IsEnabledRollback), QM_BIND_FIELD(IsEnabledConfirm),
          QM_BIND_FIELD(IsEquipDress), QM_BIND_FIELD(IsEquipHair), QM_BIND_FIELD(IsEquipEye),
          QM_BIND_FIELD(IsEquipAcc1), QM_BIND_FIELD(IsEquipAcc2), QM_BIND_FIELD(IsEquipAcc3),
          QM_BIND_FIELD(IsEquipAcc4), QM_BIND_FIELD(IsIndicatorDress), QM_BIND_FIELD(IsIndicatorHair),
          QM_BIND_FIELD(IsIndicatorEye), QM_BIND_FIELD(IsIndicatorAcc1), QM_BIND_FIELD(IsIndicatorAcc2),
          QM_BIND_FIELD(IsIndicatorAcc3), QM_BIND_FIELD(IsIndicatorAcc4), QM_BIND_FIELD(IsBuffEmpty),
          QM_BIND_FIELD(IsSale), QM_BIND_FIELD(ChangeBuyPriceType), QM_BIND_FIELD(ChangeBuyPriceValue),
          QM_BIND_FIELD(ChangeSalePriceValue), QM_BIND_FIELD(ChangeSaleValue), QM_BIND_FIELD(ChangeGuide),
          QM_BIND_FIELD(ChangePriceIcon), QM_BIND_FIELD(IsTagCharEditBt), QM_BIND_FIELD(IsTagEditBody),
          QM_BIND_FIELD(IsTagEditSkin), QM_BIND_FIELD(IsTagEditFace))
RT_RECORD(CDPreviewChar, CDChar)

namespace {
// The slots both comparisons walk, and the order in which DiffWith reports them. A wearable slot
// missing here would never count as a change.
constexpr eEquip kWearSlots[] = {eEquip::Hair,       eEquip::Eye,        eEquip::Clothes,   eEquip::Accessory1,
                                 eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};

// The id is set before the row is looked up, so the body changes even when its default parts
// cannot be found.
void DefaultParts(CDChar& look, int32_t charId) {
  look.SetChar_ID(charId);
  const DBC_CharData* row = DBC_CharData::GetData(charId, false);
  if (!row) return;  // a body without a row keeps its parts
  look.SetEyeColorDataID(row->DefaultEyeColorPartId());
  look.SetHairSkinDataID(row->DefaultHairSkinPartId());
  look.SetHairColorDataID(row->DefaultHairColorPartId());
  look.SetClothSkinDataID(row->DefaultClothSkinPartId());
  look.SetBodyColorDataID(row->DefaultBodyColorPartId());
  look.SetFaceSkinDataID(row->DefaultFaceSkinPartId());
}

// Zero stands for an empty slot, as in SlotChange, so a worn item needs a nonzero key to be told
// apart from none.
int64_t Key(const std::shared_ptr<CDEquipItem>& item) { return item ? item->Item_UniqueKey : 0; }
}  // namespace

// ---- The working copy

void CDEditModeCharacterEquip::Init(const CDChar& worn) {
  SetDyeingDirtyAll();
  SetByChar(worn);
  SetHairAccColorDataID(worn.HairAccColorDataID());
  SetZAccessory1(worn.ZAccessory1());
  SetZAccessory2(worn.ZAccessory2());
  // Runs last because it reads the ids and slots copied above.
  UpdateEquipState(worn);
}

void CDEditModeCharacterEquip::SetBodyType(int32_t charId) {
  // Choosing the current body again must not reset its parts or strip the outfit.
  if (charId == Char_ID()) return;
  DefaultParts(*this, charId);
  ClearEquip();
}

void CDEditModeCharacterEquip::IndicatorClose() {
  SetIsIndicatorDress(false);
  SetIsIndicatorHair(false);
  SetIsIndicatorEye(false);
  SetIsIndicatorAcc1(false);
  SetIsIndicatorAcc2(false);
  SetIsIndicatorAcc3(false);
  SetIsIndicatorAcc4(false);
}

// Compares pieces by key only. With hair 11 worn and 15 in the copy the result holds {Hair, 11,
// 15}; with the hair taken off it holds {Hair, 11, 0}. A slot empty on both sides compares 0 with
// 0 and adds nothing.
std::vector<CDEditModeCharacterEquip::SlotChange> CDEditModeCharacterEquip::DiffWith(const CDChar& worn) const {
  std::vector<SlotChange> changes;
  for (eEquip slot : kWearSlots) {
    const int64_t was = Key(worn.GetSkinEquipItem(slot));
    const int64_t now = Key(GetSkinEquipItem(slot));
    if (was != now) changes.push_back({slot, was, now});
  }
  return changes;
}

// Checks the body, six part ids, the worn pieces and last their colours, stopping at the first
// difference. True does not mean DiffWith has entries: a new body, part or dye colour alone is
// enough.
bool CDEditModeCharacterEquip::DiffersFrom(const CDChar& worn) const {
  if (Char_ID() != worn.Char_ID()) return true;
  for (auto type : {Type_CharPartType::EYECOLOR, Type_CharPartType::HAIRSKIN, Type_CharPartType::HAIRCOLOR,
                    Type_CharPartType::CLOTHESSKIN, Type_CharPartType::BODYCOLOR, Type_CharPartType::FACESKIN})
    if (GetCharPartID(type) != worn.GetCharPartID(type)) return true;
  if (!DiffWith(worn).empty()) return true;
  // Here the keys of all seven slots already match, so a and b are the same piece. This catches a
  // recolour: key 11 on both sides, but colour A 3 against 5.
  for (eEquip slot : kWearSlots) {
    auto a = GetSkinEquipItem(slot);
    auto b = worn.GetSkinEquipItem(slot);
    if (a && b && (a->SkinColorIdA() != b->SkinColorIdA() || a->SkinColorIdB() != b->SkinColorIdB())) return true;
  }
  return false;
}

void CDEditModeCharacterEquip::UpdateEquipState(const CDChar& worn) {
  SetIsEquipDress(GetSkinEquipItem(eEquip::Clothes) != nullptr);
  SetIsEquipHair(GetSkinEquipItem(eEquip::Hair) != nullptr);
  SetIsEquipEye(GetSkinEquipItem(eEquip::Eye) != nullptr);
  SetIsEquipAcc1(GetSkinEquipItem(eEquip::Accessory1) != nullptr);
  SetIsEquipAcc2(GetSkinEquipItem(eEquip::Accessory2) != nullptr);
  SetIsEquipAcc3(GetSkinEquipItem(eEquip::Accessory3) != nullptr);
  SetIsEquipAcc4(GetSkinEquipItem(eEquip::Accessory4) != nullptr);
  // Both buttons follow one result, so they are enabled and disabled together.
  const bool differs = DiffersFrom(worn);
  SetIsEnabledRollback(differs);
  SetIsEnabledConfirm(differs);
}

// ---- The try-on look

CDPreviewChar* CDPreviewChar::Get() { return QmContextSingleton<CDPreviewChar>::Get(); }

// The look passed in must not be this preview itself, because Clear empties the preview before the
// look's items are read.
bool CDPreviewChar::SetPreveiwItem(const CDChar& look, int32_t itemId, int32_t colorA, int32_t colorB) {
  const DBC_CharData* body = DBC_CharData::GetData(look.Char_ID(), false);
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  // Checked before Clear, so a refused item leaves the current preview as it was. The test for an
  // empty array also guards the front() call below.
  if (!body || !row || !row->ReqBodyTypeArray || row->ReqBodyTypeArray->empty()) return false;
  Clear();
  bool wearable = false;
  for (auto id : *row->ReqBodyTypeArray)
    if (static_cast<int32_t>(id) == look.Char_ID()) wearable = true;
  // For an item made for bodies 2 and 5, a look with body 5 is copied with its outfit, while a
  // look with body 7 gives body 2 with default parts and no other items.
  if (wearable) {
    SetChar_ID(look.Char_ID());
    for (auto type : {Type_CharPartType::EYECOLOR, Type_CharPartType::HAIRSKIN, Type_CharPartType::HAIRCOLOR,
                      Type_CharPartType::CLOTHESSKIN, Type_CharPartType::BODYCOLOR, Type_CharPartType::FACESKIN})
      SetCharPartID(type, look.GetCharPartID(type));
    for (const auto& [slot, item] : look.EquipItems) ItemEquip(item.get(), slot);
  } else {
    DefaultParts(*this, static_cast<int32_t>(row->ReqBodyTypeArray->front()));
  }
  // Put on after the outfit, because the slot of an accessory depends on what is already worn.
  PreivewItemEquip(itemId, colorA, colorB);
  return true;
}

std::shared_ptr<CDEquipItem> CDPreviewChar::PreivewItemEquip(int32_t itemId, int32_t colorA, int32_t colorB) {
  const DBC_ItemData* row = itemId > 0 ? DBC_ItemData::GetData(itemId, false) : nullptr;
  if (!row) return nullptr;
  // Skin types without a case below go to the clothes slot.
  eEquip slot = eEquip::Clothes;
  switch (row->SkinType) {
    case Type_ItemCharSkinType::EYE: slot = eEquip::Eye; break;
    case Type_ItemCharSkinType::HAIR: slot = eEquip::Hair; break;
    case Type_ItemCharSkinType::ZACC: {
      constexpr eEquip acc[] = {eEquip::Accessory1, eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};
      // An accessory of the same part type is replaced first, even when an earlier slot is free:
      // with slot 1 empty and a match in slot 2, the new one goes to slot 2. Otherwise it takes
      // the first empty slot, and with four other types worn it takes Accessory1.
      std::optional<eEquip> same, empty;
      for (eEquip a : acc) {
        auto worn = GetSkinEquipItem(a);
        if (!worn) {
          if (!empty) empty = a;
        } else if (!same && worn->ItemData() && worn->ItemData()->AccPartType == row->AccPartType) {
          same = a;
        }
      }
      slot = same ? *same : empty ? *empty : eEquip::Accessory1;
      break;
    }
    default: break;
  }
  auto item = std::make_shared<CDEquipItem>();
  auto* keys = Quenmar::Network::QmKeyGenerator::Instance();
  // The try-on piece is built from an item id and not from an owned item, so it has no keys to
  // copy and takes new ones from the generator.
  item->Item_UniqueKey = keys->NewKey("PreivewEquip", "PreviewEquip.UniqueKey");
  item->Item_ClientKey = keys->NewKey("PreivewEquip", "PreviewEquip.ClientKey");
  item->SetItem_ID(itemId);
  item->SetItem_Count(1);
  // A colour is applied only to a part the row marks as coloured; otherwise the id passed in is
  // ignored.
  if (row->IsSkinColorA()) item->SetSkinColorIdA(colorA);
  if (row->IsSkinColorB()) item->SetSkinColorIdB(colorB);
  AddEquip(slot, item);
  return item;
}
