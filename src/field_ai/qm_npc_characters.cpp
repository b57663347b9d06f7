/*
 * Carries out an NPC's walking, wandering, eating and speaking by handing each request to the
 * handler's own movement, actions or titles. The implementing class has no fields, so everything
 * it works on comes in through the handler argument, and callers see just the interface type that
 * the factory returns. Walking hands back a routine that can be awaited; the other requests return
 * nothing.
 */
#include "field_ai/qm_npc_characters.h"

#include <string>
#include <utility>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_farming_link.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "field/placement/qm_placement_object.h"
#include "field_ai/qm_npc_neighbours.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"

namespace {

// The NPC's walk is the character's own NPC move; the script waits until it has ended.
rt::Routine WalkNPCCharacter(rt::Ref<QmObjectHandler> handler, TileCoord target) {
  // An empty handler ends the walk at once, so a script awaiting it carries on instead of hanging.
  if (!handler) co_return;
  rt::RoutineHandle walk = handler->Movement().MoveNPC(target, false);
  rt::WaitWhile walking{[walk] { return walk.IsRunning(); }};
  co_await walking;
}

// Gives null when the handler has no body. With make set a missing component is added; without it
// the result may be null, so stopping an NPC that never wandered adds nothing to it.
QmSkelAnimWanderInfo* WanderOf(QmObjectHandler& handler, bool make) {
  QmObjectChar* body = handler.CharObj();
  if (!body) return nullptr;
  rt::GameObject* go = body->GetGameObject();
  return make ? go->GetOrAddComponent<QmSkelAnimWanderInfo>() : go->GetComponent<QmSkelAnimWanderInfo>();
}

class CharacterNPCs final : public IQmNPCCharacters {
 public:
  rt::Routine MoveNPC(rt::Ref<QmObjectHandler> handler, TileCoord target) override {
    return WalkNPCCharacter(std::move(handler), target);
  }
  void StopMoveNPC(QmObjectHandler& handler) override { handler.Movement().StopMoveNPC(); }
  void StartWandering(QmObjectHandler& handler) override {
    if (QmSkelAnimWanderInfo* wander = WanderOf(handler, true)) wander->StartWandering(true);
  }
  void StopWandering(QmObjectHandler& handler) override {
    if (QmSkelAnimWanderInfo* wander = WanderOf(handler, false)) wander->StopWandering();
  }
  // The NPC eats at the food object beside it, wearing the food's eating skin; without the
  // object, where it stands.
  void FoodAction(QmObjectHandler& handler, QmPlacementObject* food, const std::string& animName) override {
    const QmPlacementAnimInfo* names = food ? food->AnimNames() : nullptr;
    const std::string skin = names ? names->Char_EatFood_AttachedSkin : std::string();
    // The skin stays empty when the food has no animation names. If there is no food, or the
    // action returns false, the same animation is started on the handler directly by the line
    // below.
    if (food && handler.Actions().FoodAction(QmCharacterFarmObjectOf(food), animName, true, skin, nullptr)) return;
    handler.SettingStartAnimInfo(animName, {}, 3, true, {});
  }
  void ShowDialog(QmObjectHandler& handler, const std::string& text, float seconds) override {
    handler.Titles().SetDialogText(QmCharacterTitles::eDialogKind::Normal, text, seconds, {});
  }
};

}  // namespace

std::shared_ptr<IQmNPCCharacters> MakeQmCharacterNPCs() { return std::make_shared<CharacterNPCs>(); }
