/*
 * Turns a tap on a placed object into character actions and passes summoned-NPC requests to the
 * NPC manager. WalkToObject finds a tile beside the object, collects the usable spots and gives
 * the player first pick. What is left goes to the friend in a friend's home, otherwise to the
 * summoned NPCs. The shared spot list shrinks with each pick, so its emptiness decides the next
 * step.
 */
#include "field_ai/qm_placed_object_characters.h"

#include <algorithm>
#include <vector>

#include "characters/actions/qm_spot_link.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_manager.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/routine.h"

namespace {

// NPCs summoned through SpawnSummonNpc enter at this tile, wherever their object stands.
constexpr TileCoord kSummonSpawnTile{4, 4};
// The ring bounds of the friend's tile search; with no walkable tile within them FollowTile gives
// false and the friend is not sent.
constexpr int32_t kFollowMinRing = 5, kFollowMaxRing = 30;
constexpr float kFollowWaitSeconds = 0.5f;

using SpotList = std::vector<QmFieldActionCtrl*>;

// A spot taken from the list at random.
QmFieldActionCtrl* TakeRandomSpot(SpotList& spots) {
  // The pick is erased from the caller's own list, so the next character cannot be given the same
  // spot.
  QmFieldActionCtrl* spot = QmFieldObject::GetRandomUsableActionCtrl(spots);
  spots.erase(std::remove(spots.begin(), spots.end(), spot), spots.end());
  return spot;
}

// The walkable tile nearest to target, searched out from the follower's own tile.
bool FollowTile(QmObjectChar& follower, TileCoord target, TileCoord& tile) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  return mgr && mgr->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, target, follower.MyCoord(), kFollowMinRing,
                                              kFollowMaxRing, tile, 0);
}

// The parameters are taken by value because the coroutine outlives the caller's locals. The tile
// is chosen before the wait, and the friend is checked after it, as the handler may be gone by
// then.
rt::Routine FollowAfterWait(rt::Ref<QmObjectHandler> friendHandler, TileCoord tile) {
  rt::WaitForSeconds wait{kFollowWaitSeconds};
  co_await wait;
  if (friendHandler) friendHandler->Movement().Move(tile, nullptr, 0);
}

class PlacedObjectCharacters final : public IQmPlacedObjectCharacters {
 public:
  bool WalkToObject(QmPlacementObject* object) override {
    QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
    QmObjectChar* body = me ? me->CharObj() : nullptr;
    if (!object || !body) return false;
    // Starts as the player's own tile, so target holds a valid coordinate before the search.
    TileCoord target = body->MyCoord();
    bool found = false;
    object->FindNearSurroundCoord(body->MyWalkableKind(), body->MyCoord(), target, found);
    object->InitActionCtrls();
    SpotList spots = object->GetUsableActionCtrls();
    ObjectManager* registry = ObjectManager::instance();
    QmObjectHandler* friendHandler = registry && registry->isFriendHome() ? QmObjectHandler::UniqueRoomFriendHandler() : nullptr;
    // friendBody decides the branches below: it is null outside a friend's home, and also when the
    // friend has no handler or body.
    QmObjectChar* friendBody = friendHandler ? friendHandler->CharObj() : nullptr;

    if (spots.empty()) {
      // With neither a spot nor a tile beside the object the player stays put and plays the
      // don't-move state. The tap still counts as handled; false is returned just for a missing
      // object or player body.
      if (!found) {
        me->SettingStartAnimInfo(QmCharacterMovement::kDontMoveState, {},
                                 static_cast<int32_t>(IQmSpotCharacter::ePlayType::AutoSetting), true, {});
        return true;
      }
      me->Movement().Move(target, nullptr, 0);
      if (TileCoord tile; friendBody && FollowTile(*friendBody, target, tile)) friendHandler->Movement().Move(tile, nullptr, 0);
      return true;
    }
    // The player picks first. With two usable spots in a friend's home the player takes one and
    // the friend the other; with one, the friend just walks close.
    TakeRandomSpot(spots)->DoActionStart(me->SpotCharacter(), target, found, nullptr);
    if (!friendBody) {
      // The own summoned NPCs take the seats left.
      if (QmNPCManager* npcs = QmNPCManager::Get(); npcs && !spots.empty())
        npcs->SetSummonNPCActionWithActionCtrl(Quenmar::GameData::Type_SummonNpcActionType::SIT2, object, spots);
      return true;
    }
    if (spots.empty()) {
      // No seat left for the friend: it comes close a moment later.
      if (TileCoord tile; FollowTile(*friendBody, target, tile))
        friendHandler->StartRoutine(FollowAfterWait(rt::Ref<QmObjectHandler>(friendHandler), tile));
      return true;
    }
    // The friend gets a separate approach tile, searched from its own position and with its own
    // walkable kind, since the player's tile may not suit it.
    TileCoord friendTarget = friendBody->MyCoord();
    bool friendFound = false;
    object->FindNearSurroundCoord(friendBody->MyWalkableKind(), friendBody->MyCoord(), friendTarget, friendFound);
    TakeRandomSpot(spots)->DoActionStart(friendHandler->SpotCharacter(), friendTarget, friendFound, nullptr);
    return true;
  }

  int32_t SummonedNpcCount() const override {
    QmNPCManager* npcs = QmNPCManager::Get();
    return npcs ? static_cast<int32_t>(npcs->SpawnedSummonNPCList.size()) : 0;
  }
  bool IsNpcOut(int32_t npcId) const override {
    QmNPCManager* npcs = QmNPCManager::Get();
    // An NPC counts as out whether it was summoned or spawned in the ordinary way.
    return npcs && (npcs->CheckSummonNPCSpawned({npcId}) || npcs->CheckNPCSpawned(npcId));
  }
  void SpawnSummonNpc(int32_t npcId, int64_t ownerClientKey) override {
    if (QmNPCManager* npcs = QmNPCManager::Get()) npcs->SpawnSummonNPC(npcId, kSummonSpawnTile, ownerClientKey, false);
  }
  void DespawnSummonNpc(int32_t npcId) override {
    if (QmNPCManager* npcs = QmNPCManager::Get()) npcs->DespawnSummonNPC(npcId, false);
  }
};

}  // namespace

std::shared_ptr<IQmPlacedObjectCharacters> QmMakePlacedObjectCharacters() {
  return std::make_shared<PlacedObjectCharacters>();
}
