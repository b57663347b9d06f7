/*
 * Answers the lower layers' questions about the own pet by asking the pet manager at the moment of
 * each call. None of the classes keeps a pointer to the pet, so they stay usable while it is
 * despawned and spawned again. Without a pet or a manager the calls do nothing or give an empty
 * result.
 */
#include "field_ai/qm_my_pet_answers.h"

#include <optional>

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_move_services.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "gamedata/items/animation_rules.h"
#include "requests/qm_pet_field.h"
#include "requests/qm_request_pet_feeding.h"

namespace {

// The request layer's own pet: the pet manager's, and its reactions.
class MyPetFollower final : public IQmPetFollower {
 public:
  bool Exists() const override {
    const QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    // The controller alone is not enough: a pet whose handler has gone counts as absent.
    return pet && pet->PetHandler;
  }
  void PlayAnimation(int32_t animation) override {
    // The request layer knows animations by number, the pet by name, so the number is turned into
    // its name first.
    if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl())
      pet->PlayPetAnimation(
          Quenmar::GameData::QmAnimationRules::NameOf(static_cast<Quenmar::GameData::Ref_AnimationLists>(animation)),
          false);
  }
  void LevelUpAnimation() override {
    if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl()) pet->LevelUpAnimation();
  }
};

class PetSquareMoves final : public IQmMyPetSquareMoves {
 public:
  std::optional<QmSegmentMap> MoveOnSquare(TileCoord target) override {
    QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    // An empty result also stands for having no pet, so the caller needs no check of its own.
    return pet ? pet->MoveOnSquare(target) : std::nullopt;
  }
};

}  // namespace

QmObjectHandler* QmMyPetHandler() {
  QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
  return pet ? pet->PetHandler.Get() : nullptr;
}

std::shared_ptr<IQmPetFollower> MakeQmMyPetFollower() { return std::make_shared<MyPetFollower>(); }
std::shared_ptr<IQmMyPetSquareMoves> MakeQmMyPetSquareMoves() { return std::make_shared<PetSquareMoves>(); }

namespace {

class PetField final : public IQmPetField {
 public:
  void DespawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->DespawnMyPet();
  }
  void SpawnMyPet() override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->SpawnMyPet();
  }
  // Goes through the balloon seam and not the pet manager, so it works when the pet itself has
  // already gone.
  void RemovePetBuffBalloons() override { PetBalloonsSeam().Get().RemoveExploreBalloons(); }
};

}  // namespace

std::shared_ptr<IQmPetField> MakeQmPetField() { return std::make_shared<PetField>(); }
