#pragma once
// The contexts' FieldAISeam answered by the field AI: quest NPCs and automatic visits go to the
// NPC manager (made on first need), the own pet's anger to the pet manager's own pet.

#include "context/field/qm_field_ai.h"

class QmFieldAIAnswers final : public IQmFieldAI {
 public:
  bool HasMyPetAICtrl() const override;
  void SetMyPetAngry(bool angry) override;
  void SpwanQuestNPC(int32_t npcId, int32_t questId) override;
  void StartAutoSpawn() override;
};
