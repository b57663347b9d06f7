// The characters and the field's subsystems around them, bound to each other: the NPCs and pets
// walk, wander and talk through the characters' own movement and titles; the player's taps walk
// the own avatar and show the field's real move markers; the summoned NPCs and the own pet follow
// the avatar through the field AI's managers.

#include <memory>
#include <string>
#include <utility>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_farming_link.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_character_tap_answers.h"
#include "characters/movement/qm_move_services.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "characters/titles/qm_context_characters.h"
#include "context/context_neighbours.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/objects/qm_field_object.h"  // the marker header reads its target
#include "field/objects/qm_indicator_char_move.h"
#include "field/placement/qm_placement_object.h"
#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_chat.h"
#include "runtime/base/signal.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

// A refused target shows the field's miss marker (none while its template cannot load).
class IndicatorFailureMarker final : public IQmMoveFailureMarker {
 public:
  void ShowFailure(rt::Vector3 worldPos) override {
    if (QmIndicatorCharMoveMgr* markers = QmIndicatorCharMoveMgr::Get()) markers->Show(worldPos, false);
  }
};

// The NPC's walk is the character's own NPC move; the script waits until it has ended.
rt::Routine WalkNPCCharacter(rt::Ref<QmObjectHandler> handler, TileCoord target) {
  if (!handler) co_return;
  rt::RoutineHandle walk = handler->Movement().MoveNPC(target, false);
  rt::WaitWhile walking{[walk] { return walk.IsRunning(); }};
  co_await walking;
}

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
    const std::string skin = food && food->AnimInfo ? food->AnimInfo->Char_EatFood_AttachedSkin : std::string();
    if (food && handler.Actions().FoodAction(QmCharacterFarmObjectOf(food), animName, true, skin, nullptr)) return;
    handler.SettingStartAnimInfo(animName, {}, 3, true, {});
  }
  void ShowDialog(QmObjectHandler& handler, const std::string& text, float seconds) override {
    handler.Titles().SetDialogText(QmCharacterTitles::eDialogKind::Normal, text, seconds, {});
  }
};

// The listener's three move events, held while the subscription lives.
struct MoveSubscription {
  rt::ScopedConnection start, complete, directly;
};

class CharacterPets final : public IQmPetCharacters {
 public:
  std::shared_ptr<void> SubscribeMoves(QmObjectHandler& handler, QmCharacterMoveListener listener) override {
    auto subscription = std::make_shared<MoveSubscription>();
    QmCharacterMovement& movement = handler.Movement();
    if (listener.onMoveStart)
      subscription->start = movement.OnMoveStart.Connect([f = listener.onMoveStart](QmObjectHandler*) { f(); });
    if (listener.onMoveComplete)
      subscription->complete =
          movement.OnMoveComplete.Connect([f = listener.onMoveComplete](QmObjectHandler*) { f(); });
    if (listener.onMoveDirectly) subscription->directly = movement.OnMoveDirectly.Connect(listener.onMoveDirectly);
    return subscription;
  }
  void Move(QmObjectHandler& pet, TileCoord tile) override { pet.Movement().MoveNPC(tile, false); }
  // The pets' buff effects are not drawn yet.
  void ShowPetBuffEffect(QmObjectHandler&, int32_t) override {}
  // A tap on the own pet: its touch animation, then (unless caring already) the camera goes
  // to it and the pet care begins.
  void OnMyPetClick(QmPetAICtrl& pet) override {
    pet.TouchAnimation();
    if (QmUIMode::Current() == eQmUIMode::Pet_Care) return;
    if (CameraCtrl* camera = CameraCtrl::instance(); camera && pet.PetHandler)
      camera->MoveTweenToTarget(pet.PetHandler->GetTransform(), 0.4f);
    if (QmUIWindowPetCare* care = QmUIMode::WindowPetCare()) care->BeginMode();
  }
};

class PetSquareMoves final : public IQmMyPetSquareMoves {
 public:
  std::optional<QmSegmentMap> MoveOnSquare(TileCoord target) override {
    QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    return pet ? pet->MoveOnSquare(target) : std::nullopt;
  }
};

// The titles' switch of the option window; the high-spec switch and the field balloons' icons
// are the field world's and stay as they were.
class TitleOptionField final : public IQmGameOptionField {
 public:
  void SetActiveTitleAll(bool shown) override { QmCharacterTitles::SetActiveTitleAll(shown); }
  void ApplySpec(bool) override {}
  void RefreshFieldBalloons(bool) override {}
};

}  // namespace

void QmWireCharacterLinks() {
  ContextCharactersSeam().Install(MakeContextCharacters());
  FieldTapAnswersSeam().Install(MakeCharacterTapAnswers());
  MoveFailureMarkerSeam().Install(std::make_shared<IndicatorFailureMarker>());
  NPCCharactersSeam().Install(std::make_shared<CharacterNPCs>());
  PetCharactersSeam().Install(std::make_shared<CharacterPets>());
  // A check-in the server says is already done: the own character stands (not forced).
  OwnCharacterStandSeam().Install(QmOwnCharacterStand([] {
    if (QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler()) own->SettingStartAnimInfo("stand01", {}, 3, false, {});
  }));
  // The room character farms and eats at placed objects (a visited friend beside it).
  FarmingCharactersSeam().Install(std::make_shared<QmRoomFarmingCharacters>());
  MyPetSquareMovesSeam().Install(std::make_shared<PetSquareMoves>());
  SummonNpcFollowSeam().Install(QmSummonNpcFollow([](TileCoord tile) {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->SetFollowSummonNPC(tile);
  }));
  // A fuller option field from the field world's section is kept.
  if (!GameOptionFieldSeam().Has()) GameOptionFieldSeam().Install(std::make_shared<TitleOptionField>());
}
