#include "field_ai/qm_field_ai_answers.h"

#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/placement/object_manager.h"

void QmFieldAIAnswers::SpwanQuestNPC(int32_t npcId, int32_t questId) {
  if (QmNPCManager* manager = QmNPCManager::Get()) manager->SpwanQuestNPC(npcId, questId);
}

void QmFieldAIAnswers::StartAutoSpawn() {
  // The visit timer asks only while the own home shows; the object registry must be there too.
  if (!ObjectManager::instance()) return;
  if (QmNPCManager* manager = QmNPCManager::Get()) manager->StartAutoSpwan();
}

bool QmFieldAIAnswers::HasMyPetAICtrl() const { return QmPetManager::MyPetAICtrl() != nullptr; }

void QmFieldAIAnswers::SetMyPetAngry(bool angry) {
  if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl()) pet->SetIsPetAngry(angry);
}
