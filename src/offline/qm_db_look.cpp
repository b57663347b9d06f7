// The new local user's starting look and first avatar preset.

#include "gamedata/items/char_tables.h"
#include "gamedata/items/expand_tables.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_user.h"

using namespace Quenmar::GameData;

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
        auto held = dbUser.Inventory->m_InventoryBuffItemDict.find(worn->Item_UniqueKey);
        if (held != dbUser.Inventory->m_InventoryBuffItemDict.end() && held->second) held->second->AvatarId = 1;
      }
    }
  }
  AvatarDic[1] = preset;
}
