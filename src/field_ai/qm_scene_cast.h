#pragma once
// The cast of the scripted field scenes: the player's own character, and NPCs and pets taken
// from the field's handler pools under the scene's node, driven through their character handlers
// (speech balloons, facing, animations, tiles, NPC walks); the field camera follows whom a scene
// says, and the move markers stay off while a scene plays.

#include <memory>

#include "field/objects/qm_character_player.h"

class IQmNPCHandlerPool;
class IQmPetHandlerPool;

class QmSceneCast final : public IQmSceneCast {
 public:
  // The pools handlers come from and go back to (the field's handler pools in the client).
  QmSceneCast(std::shared_ptr<IQmNPCHandlerPool> npcs, std::shared_ptr<IQmPetHandlerPool> pets);

  std::shared_ptr<IQmSceneActor> Spawn(eQmSceneDisplay kind, int32_t npcId, int32_t petId, int32_t petEvolutionLv,
                                       rt::Transform* parent) override;
  void Despawn(eQmSceneDisplay kind, const std::shared_ptr<IQmSceneActor>& actor) override;
  void FollowCamera(rt::Transform* target, rt::Vector2 offset, float zoomMax) override;
  void StopFollowCamera() override;
  void SetMoveIndicatorActive(bool active) override;

 private:
  std::shared_ptr<IQmNPCHandlerPool> npcs_;
  std::shared_ptr<IQmPetHandlerPool> pets_;
};
