/*
 * Joins the pets to the characters' movement, titles and camera through the IQmPetCharacters
 * interface. Move signals travel from a character to the pet's listener, while walks, buff effects
 * and taps travel from the pet to the characters. The class keeps no state of its own; the signal
 * connections live in the subscription its caller holds.
 */
#include "field_ai/qm_pet_characters.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"
#include "characters/movement/qm_character_movement.h"
#include "field/camera/camera_ctrl.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_neighbours.h"
#include "runtime/base/signal.h"
#include "context/pet/cd_pet_care.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {

// The listener's three move events, held while the subscription lives.
struct MoveSubscription {
  rt::ScopedConnection start, complete, directly;
};

class CharacterPets final : public IQmPetCharacters {
 public:
  // The shared_ptr<void> still destroys a MoveSubscription, so dropping its last copy ends the
  // connections, and a caller that ignores the result hears no moves.
  std::shared_ptr<void> SubscribeMoves(QmObjectHandler& handler, QmCharacterMoveListener listener) override {
    auto subscription = std::make_shared<MoveSubscription>();
    QmCharacterMovement& movement = handler.Movement();
    // An empty callback gets no connection, since calling an empty std::function throws. The
    // lambdas drop the handler the signal passes and keep their own copy of the callback.
    if (listener.onMoveStart)
      subscription->start = movement.OnMoveStart.Connect([f = listener.onMoveStart](QmObjectHandler*) { f(); });
    if (listener.onMoveComplete)
      subscription->complete =
          movement.OnMoveComplete.Connect([f = listener.onMoveComplete](QmObjectHandler*) { f(); });
    if (listener.onMoveDirectly) subscription->directly = movement.OnMoveDirectly.Connect(listener.onMoveDirectly);
    return subscription;
  }
  void Move(QmObjectHandler& pet, TileCoord tile) override { pet.Movement().MoveNPC(tile, false); }
  void ShowPetBuffEffect(QmObjectHandler& owner, int32_t petId) override { owner.Titles().UpdateEffectBuff({}, {petId}); }
  // A tap on the own pet: its touch animation, then (unless caring already) the camera goes
  // to it and the pet care begins.
  void OnMyPetClick(QmPetAICtrl& pet) override {
    pet.TouchAnimation();
    if (QmUIMode::Current() == eQmUIMode::Pet_Care) return;
    // Without a camera or a pet handler just the camera move is skipped; the care is still asked
    // for.
    if (CameraCtrl* camera = CameraCtrl::instance(); camera && pet.PetHandler)
      camera->MoveTweenToTarget(pet.PetHandler->GetTransform(), 0.4f);
    CDPetCare::CareAsked();
  }
};

}  // namespace

std::shared_ptr<IQmPetCharacters> MakeQmCharacterPets() { return std::make_shared<CharacterPets>(); }
