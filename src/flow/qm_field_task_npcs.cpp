/*
 * Gives the field's set-up steps their NPC and zone-balloon calls without tying them to the
 * manager or the panel. Each call looks its target up again and does nothing when it is absent, so
 * no pointer is held between steps.
 */
#include "flow/qm_field_task_npcs.h"

#include "field/tasks/qm_field_tasks.h"
#include "field_ai/qm_npc_manager.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"

namespace {

// The field's NPCs: the summoned and quest NPCs through the NPC manager, and the zone-open balloons of a field in the owner's form on the balloon panel.
class FieldTaskNpcs final : public IQmFieldTaskNpcs {
 public:
  // The orders below return nothing, so this is how a caller learns beforehand whether they will
  // reach a manager. It says nothing about the balloon panel.
  bool HasNpcManager() const override { return QmNPCManager::Instance() != nullptr; }
  void DespawnSummonNPC_Friend_All() override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->DespawnSummonNPC_Friend_All();
  }
  void SpawnSummonNPC(int32_t npcId, TileCoord tile, int64_t objectKey, bool ownFriend) override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->SpawnSummonNPC(npcId, tile, objectKey, ownFriend);
  }
  void SetSummonNPCActive(bool active, bool refreshBalloon) override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->SetSummonNPCActive(active, refreshBalloon);
  }
  void DespawnEveryQuestNPC() override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->DespawnEveryQuestNPC();
  }
  // The action number is cast to the game data enum without a range check, so callers must pass
  // one of its values.
  void SetRandomSummonNPCAction(int32_t actionType, float delaySeconds) override {
    if (QmNPCManager* npcs = QmNPCManager::Instance())
      npcs->SetRandomSummonNPCAction(static_cast<Quenmar::GameData::Type_SummonNpcActionType>(actionType), delaySeconds);
  }
  // Needs the panel, not the NPC manager. The field is passed on as a raw pointer, with the caller
  // keeping ownership.
  void SettingZoneOpenBalloon(const std::shared_ptr<CDField>& field) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingZoneOpenBalloon(field.get(), false);
  }
};

}  // namespace

std::shared_ptr<IQmFieldTaskNpcs> MakeQmFieldTaskNpcs() { return std::make_shared<FieldTaskNpcs>(); }
