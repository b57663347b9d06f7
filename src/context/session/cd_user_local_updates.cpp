// The player's local twins of the home's server changes: the offline mode's command replies
// applied to the profile, the home, the inventory and the level in the order of the live forms.

#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "offline/qm_local_home_messages.h"

namespace {
// Takes the record by reference and passes its address, so the inventory gets a non-null change
// together with the post box.
void ApplyInventory(CDUser& user, const QmPacketInventoryModifiedInfo& info) {
  user.Inventory->SetByModifiedInfo(&info, user.PostBox.get());
}
}  // namespace

// Applies the reply without looking at a result code, as do the room operations at the end; the
// zone, farming and ampoule operations test it first.
void CDUser::UpdateByFieldEdit(const RES_FIELD_EDIT& res) {
  Profile->SetByDB(res.Profile.get());
  Home->UpdateByFieldEdit(res);
  ApplyInventory(*this, res.InventoryModifiedInfo);
  LateUpdateInfo();
}

void CDUser::UpdateByOpenZone(const RES_OPEN_ZONE& res) {
  // A nonzero Result leaves the player exactly as it was: no part is touched and no refresh runs.
  if (res.Result != 0) return;
  ApplyInventory(*this, res.InventoryModifiedInfo);
  Home->UpdateByOpenZone(res);
  Profile->SetByDB(res.Profile.get());
  LateUpdateInfo();
}

void CDUser::UpdateByFarmingHarvest(const RES_FARMING_HARVEST& res) {
  if (res.Result != 0) return;
  Home->UpdateByFarmingHarvest(res);
  ApplyInventory(*this, res.InventoryModifiedInfo);
  Profile->SetByDB(res.Profile.get());
  // Harvesting is the only operation here that also writes the level, and it does so before
  // LateUpdateInfo so that the refresh runs with the new level in place.
  LevelInfo->SetByDB(res.LevelInfo.get());
  LateUpdateInfo();
}

void CDUser::UpdateByFarmingSelect(const RES_FARMING_SELECT& res) {
  if (res.Result != 0) return;
  Home->UpdateByFarmingSelect(res);
  Profile->SetByDB(res.Profile.get());
  ApplyInventory(*this, res.InventoryModifiedInfo);
  LateUpdateInfo();
}

// Completing carries no inventory change; only the home and the profile move.
void CDUser::UpdateByFarmingComplete(const RES_FARMING_COMPLETE& res) {
  if (res.Result != 0) return;
  Home->UpdateByFarmingComplete(res);
  Profile->SetByDB(res.Profile.get());
  LateUpdateInfo();
}

void CDUser::UpdateUseAmpoule(const RES_USE_AMPOULE& res) {
  if (res.Result != 0) return;
  Home->UpdateUseAmpoule(res);
  ApplyInventory(*this, res.InventoryModifiedInfo);
  Profile->SetByDB(res.Profile.get());
  LateUpdateInfo();
}

void CDUser::UpdateRoomBuy(const RES_ROOM_ADD& res) {
  Profile->SetByDB(res.m_Profile.get());
  // The room record may be null. Then no room is added, but the profile is still applied and the
  // refresh still runs.
  if (res.m_dbRoomInfo) Home->AddRoomInfo(*res.m_dbRoomInfo);
  LateUpdateInfo();
}

void CDUser::UpdateRoomUpgrade(const RES_ROOM_UPGRADE& res) {
  Profile->SetByDB(res.Profile.get());
  ApplyInventory(*this, res.InventoryModifiedInfo);
  // The home is changed after the profile and the items; in the swap below it comes first, and no
  // items are involved.
  Home->UpdateByRoomUpgrade(res);
  LateUpdateInfo();
}

void CDUser::UpdateRoomSwap(const RES_ROOM_SWAP& res) {
  Home->UpdateByRoomSwap(res);
  Profile->SetByDB(res.Profile.get());
  LateUpdateInfo();
}
