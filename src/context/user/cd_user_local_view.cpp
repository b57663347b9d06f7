// What the local rules read of the current player: its level, NPC affinity and buffs.

#include "context/user/cd_user_local_view.h"

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "gamedata/items/ref_item_kinds.h"
#include "offline/qm_local_player_view.h"

// The three functions capture nothing and ask ClientData for the player on each call, so a view
// made before login, or kept while the player changes, still answers for the current one. Without
// a player, or without the part asked for, the answer is 0.
QmLocalPlayerView MakeLocalPlayerView() {
  QmLocalPlayerView view;
  view.userLevel = []() -> int32_t {
    CDUser* user = ClientData::MyUser();
    return user && user->LevelInfo ? user->LevelInfo->UserLevel() : 0;
  };
  view.npcGFLevel = [](int32_t npcId) -> int32_t {
    CDUser* user = ClientData::MyUser();
    return user && user->GFInfo ? user->GFInfo->GetGFLevelByNPCId(npcId) : 0;
  };
  view.buffValue = [](int32_t buffDesc) -> int32_t {
    CDUser* user = ClientData::MyUser();
    return user ? user->GetBuffValue(static_cast<Quenmar::GameData::Ref_BuffDesc>(buffDesc)) : 0;
  };
  return view;
}
