// The look to and from the compact payload that feed articles, guest books and the plaza's
// players carry.

#include "context/character/cd_char.h"
#include "context/character/game_feed_avatar.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(GameFeed_Equip, RT_FIELD(ID), RT_FIELD(CA), RT_FIELD(CB))
RT_ROOT_RECORD(GameFeed_Avatar, RT_FIELD(CI), RT_FIELD(EC), RT_FIELD(HS), RT_FIELD(HC), RT_FIELD(CS),
               RT_FIELD(BC), RT_FIELD(FS), RT_FIELD(Equips))

void CDChar::SetByDB(const GameFeed_Avatar* avatar) {
  // The payload carries the body, six part ids and the equips; HairAccColorDataID and the two
  // ZAccessory ids have no field in it, so this fill does not set them.
  if (!avatar) return;
  Char_Kind = eQmCharKind::Player;
  SetChar_ID(avatar->CI);
  SetEyeColorDataID(avatar->EC);
  SetHairSkinDataID(avatar->HS);
  SetHairColorDataID(avatar->HC);
  SetClothSkinDataID(avatar->CS);
  SetBodyColorDataID(avatar->BC);
  SetFaceSkinDataID(avatar->FS);
  // Emptied before the Equips check, so a payload without an equip map gives a look wearing
  // nothing instead of keeping the old outfit.
  ClearEquip();
  if (!avatar->Equips) return;
  for (const auto& [slot, equip] : *avatar->Equips) {
    if (!equip) continue;
    auto item = std::make_shared<CDEquipItem>();
    item->SetByItemId(equip->ID, equip->CA, equip->CB);
    // The map key is the slot's eEquip number, the same cast GetGameFeedAvatar makes in reverse;
    // renumbering eEquip would move pieces in payloads already stored.
    AddEquip(static_cast<eEquip>(slot), std::move(item));
  }
}

std::shared_ptr<GameFeed_Avatar> CDChar::GetGameFeedAvatar() const {
  auto avatar = std::make_shared<GameFeed_Avatar>();
  avatar->CI = Char_ID();
  avatar->EC = GetCharPartID(Type_CharPartType::EYECOLOR);
  avatar->HS = GetCharPartID(Type_CharPartType::HAIRSKIN);
  avatar->HC = GetCharPartID(Type_CharPartType::HAIRCOLOR);
  avatar->CS = GetCharPartID(Type_CharPartType::CLOTHESSKIN);
  avatar->BC = GetCharPartID(Type_CharPartType::BODYCOLOR);
  avatar->FS = GetCharPartID(Type_CharPartType::FACESKIN);
  // Empty slots are left out, not written as null. The loop writes through Equips without creating
  // it, so a new GameFeed_Avatar has to come with that map.
  for (const auto& [slot, item] : EquipItems) {
    if (!item) continue;
    auto equip = std::make_shared<GameFeed_Equip>();
    equip->ID = item->Item_ID();
    equip->CA = item->SkinColorIdA();
    equip->CB = item->SkinColorIdB();
    (*avatar->Equips)[static_cast<int32_t>(slot)] = std::move(equip);
  }
  return avatar;
}
