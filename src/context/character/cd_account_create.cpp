/*
 * Builds the look and star tree a new account starts from. Construction runs InitParts, which
 * takes the body from the new-user preset, the part ids from that body's row and then the preset
 * clothing. DefaultCharData supplies the row, and the setters inherited from CDChar mark the dye
 * entries along the way.
 */
#include "context/character/cd_account_create.h"

#include "context/context_singleton.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/preset_tables.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDAccountCreate, CDChar, QM_BIND_FIELD(StarTreeID), QM_BIND_FIELD(IsTreeSelectOk), QM_BIND_FIELD(NickName),
          QM_BIND_FIELD(ValidNickName))

CDAccountCreate::CDAccountCreate() { InitParts(); }

CDAccountCreate* CDAccountCreate::Get() { return QmContextSingleton<CDAccountCreate>::Get(); }

void CDAccountCreate::SetStarTreeID(int32_t value) {
  _privateStarTreeIDProperty.SetValue(value);
  // 3099 is positive, so the range test alone would accept it; 0, negatives and 3099 all give
  // false.
  SetIsTreeSelectOk(value > 0 && value != kNoStarTree);
}

const DBC_CharData* CDAccountCreate::DefaultCharData() {
  if (!mDefaultCharData) {
    const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset();
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (preset) mDefaultCharData = DBC_CharData::GetData(preset->CharId(), false);
  }
  return mDefaultCharData;
}

void CDAccountCreate::InitParts() {
  const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset();
  if (preset) SetChar_ID(preset->CharId());
  if (const DBC_CharData* body = DefaultCharData()) {
    SetEyeColorDataID(body->DefaultEyeColorPartId());
    SetHairSkinDataID(body->DefaultHairSkinPartId());
    SetHairColorDataID(body->DefaultHairColorPartId());
    SetClothSkinDataID(body->DefaultClothSkinPartId());
    SetBodyColorDataID(body->DefaultBodyColorPartId());
    SetFaceSkinDataID(body->DefaultFaceSkinPartId());
  }
  SetStarTreeID(kNoStarTree);
  // Comes after SetChar_ID because the preset rows are filtered by the current body.
  SettingPresetEquipItem();
}

void CDAccountCreate::SettingPresetEquipItem() {
  ClearEquip();
  const auto* rows = DBC_InvenPreset::GetAll();
  if (!rows) return;
  for (const DBC_InvenPreset* row : *rows) {
    if (row->CharId() != Char_ID() || !row->IsEquip()) continue;
    auto item = std::make_shared<CDEquipItem>();
    item->SetByItemId(row->ItemId(), 0, 0);
    const DBC_ItemData* data = item->ItemData();
    if (!data || data->ItemType != Ref_ItemType::CLOTHITEM) continue;
    AddEquip(GetItemEquipType(data), std::move(item));
  }
}
