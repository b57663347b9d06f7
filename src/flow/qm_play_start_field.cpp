/*
 * Supplies the play start with its pet, NPC and friend-visit steps as routines that it queues on
 * the main task group. The managers are looked up when a step is asked for, and one that does not
 * exist leads to no step or an empty routine, not to a failure. The object itself holds no state.
 */
#include "flow/qm_play_start_field.h"

#include <optional>

#include "field/objects/qm_friend_avatar_manager.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_manager.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_play_start.h"
#include "runtime/engine/routine.h"

namespace {

rt::Routine InitFriendVisits() {
  if (QmFriendAvatarManager* visits = QmFriendAvatarManager::GET()) visits->init();
  co_return;
}

// The start of play's field steps: the own home's pets, the NPC manager's set-up and the
// guest-book visitors.
class PlayStartField final : public IQmPlayStartField {
 public:
  std::optional<rt::Routine> InitMyPets() override {
    QmPetManager* pets = QmPetManager::Get();
    return pets ? std::optional<rt::Routine>(pets->initDovrel()) : std::nullopt;
  }
  bool HasNPCManager() override { return QmNPCManager::Get() != nullptr; }
  rt::Routine NPCManagerInit() override {
    // The login flag is read through the status manager at the moment of the call, so
    // SettingPlayerInfo must have set it by then.
    const bool fromLogin = QmGlobalGameStatusMgr::IsInstancing() && QmGlobalGameStatusMgr::Get()->PlayStart().IsStartFromLogin;
    QmNPCManager* manager = QmNPCManager::Get();
    return manager ? manager->Init(fromLogin) : Nothing();
  }
  std::optional<rt::Routine> SpawnFriendVisitManager() override { return InitFriendVisits(); }

 private:
  // Gives the caller a routine that ends at once, so it can be awaited even without a manager.
  static rt::Routine Nothing() { co_return; }
};

}  // namespace

std::shared_ptr<IQmPlayStartField> MakeQmPlayStartField() { return std::make_shared<PlayStartField>(); }
