// What the local rules read of the current player: its level, NPC affinity and buffs, and the
// request count its board shows.

#include "context/session/cd_user_local_view.h"

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/trade/cd_request.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "offline/qm_local_player_view.h"

// Builds a set of callbacks rather than a snapshot. They capture nothing and look the player up on
// each call, so the view can be made before a player exists and follows later changes. With no
// current player, the affinity, buff and farm-time answers are 0.
QmLocalPlayerView MakeLocalPlayerView() {
  QmLocalPlayerView view;
  view.userLevel = [] { return ClientData::MyLevel(); };
  view.npcGFLevel = [](int32_t npcId) -> int32_t {
    CDUser* user = ClientData::MyUser();
    return user && user->GFInfo ? user->GFInfo->GetGFLevelByNPCId(npcId) : 0;
  };
  view.buffValue = [](int32_t buffDesc) -> int32_t {
    CDUser* user = ClientData::MyUser();
    return user ? user->GetBuffValue(static_cast<Quenmar::GameData::Ref_BuffDesc>(buffDesc)) : 0;
  };
  view.farmTimePercent = []() -> int32_t {
    CDUser* user = ClientData::MyUser();
    if (!user) return 0;
    int32_t percent = user->GetBuffValue(Quenmar::GameData::Ref_BuffDesc::BN_FARMTIME_PERCENTAGE);
    const std::shared_ptr<CDPet> pet = user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
    // The equipped pet adds its bonus only while it is not angry: with 10 from the player's buffs
    // and 5 from the pet the answer is 15, and with an angry pet or none it is 10.
    if (pet && !pet->IsAngry())
      percent += user->GetBuffValueByPet(static_cast<int32_t>(Quenmar::GameData::Type_PetBuffType::PET_FARMTIME_PERCENTAGE));
    return percent;
  };
  view.requestItemValue = [](int32_t value) { return QmUtil::CheckRequestItemValue(value); };
  return view;
}
