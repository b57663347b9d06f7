/*
 * Seats a guest at a placed food item and ties its leaving back to the caller. Spawn needs both
 * the food and the NPC manager and otherwise returns false without keeping the callback. The
 * object given to the callback is the guest's body, which PlayResultAt later turns back into a
 * position.
 */
#include "field_ai/qm_invited_npc.h"

#include <memory>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "requests/qm_display_result_info.h"
#include "runtime/engine/transform.h"

bool QmInvitedNpc::Spawn(int32_t npcId, const std::string& animName, const std::string& line, int64_t foodClientKey,
                         std::function<void(rt::Object* at)> left) {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* food = registry ? registry->GetFurnitureByClientKey(foodClientKey) : nullptr;
  QmNPCManager* npcs = QmNPCManager::Instance();
  if (!food || !npcs) return false;
  // The leave callback is made before the NPC exists; it learns its handler once spawned.
  auto guest = std::make_shared<rt::Ref<QmObjectHandler>>();
  QmObjectHandler* handler = npcs->SpawnNPC(npcId, animName, line, food, [guest, left = std::move(left)] {
    QmObjectHandler* h = guest->Get();
    // The callback runs even when the handler has gone; it then gets null.
    if (left) left(h ? static_cast<rt::Object*>(h->CharObj()) : nullptr);
  });
  if (!handler) return false;
  *guest = rt::Ref<QmObjectHandler>(handler);
  return true;
}

void QmInvitedNpc::PlayResultAt(rt::Object* at, const QmDisplayResultInfo& info) {
  // Null, or an object that is not a character, plays nothing.
  auto* body = dynamic_cast<QmObjectChar*>(at);
  if (body) info.Play(true, body->GetPosition());
}
