#pragma once
// What the contexts ask of the field's AI (the own pet's controller, the NPCs it spawns) before
// it is built on top of them. The field AI installs itself into FieldAISeam; until then there
// is no controller and nothing is spawned.

#include <cstdint>

#include "runtime/base/seam.h"

class IQmFieldAI {
 public:
  virtual ~IQmFieldAI() = default;
  // The own pet's AI controller exists; its angry flag.
  virtual bool HasMyPetAICtrl() const = 0;
  virtual void SetMyPetAngry(bool angry) = 0;
  // The NPC manager spawns the quest's NPC.
  virtual void SpwanQuestNPC(int32_t npcId, int32_t questId) = 0;
  // Starts the automatic NPC visits.
  virtual void StartAutoSpawn() = 0;
};

class QmNoFieldAI : public IQmFieldAI, public rt::SeamFallback {
 public:
  bool HasMyPetAICtrl() const override { return false; }
  void SetMyPetAngry(bool) override {}
  void SpwanQuestNPC(int32_t, int32_t) override {}
  void StartAutoSpawn() override {}
};

rt::Seam<IQmFieldAI>& FieldAISeam();
