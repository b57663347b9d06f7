// Descriptions of the local pet, quest and tutorial records (the JSON forms name these fields).

#include "network/json/json_date_time.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_tutorial.h"
#include "runtime/base/members.h"

// Each record builds on QmDBVersion and lists only its own fields. The names are taken from the
// members as spelled, so isSucces, TammingPetInfo and StepTypeIDDcit are also the spellings in the
// JSON; correcting one in the struct would change the stored form, and data written under the old
// name would no longer match. A new member has to be listed here to be part of the description.
RT_RECORD(QmDBPet, QmDBVersion, RT_FIELD(PetUid), RT_FIELD(PetId), RT_FIELD(PetEvolutionStep), RT_FIELD(PetGFPoint),
          RT_FIELD(PetBuffId), RT_FIELD(PetName), RT_FIELD(FreeChangeNameTime), RT_FIELD(DefaultActExpireTime),
          RT_FIELD(FoodItemId), RT_FIELD(FoodExpireTime), RT_FIELD(EvolutionStepAtExplore),
          RT_FIELD(ExploreStartTime), RT_FIELD(ExploreTermSec), RT_FIELD(OriginStackCount),
          RT_FIELD(ExploreStackCount), RT_FIELD(GFPointCheckTime), RT_FIELD(IsEquip), RT_FIELD(IsTemp),
          RT_FIELD(PetExp), RT_FIELD(GFPointCheckRemainTime), RT_FIELD(IsLocked), RT_FIELD(ExploreStackItemDic))
RT_RECORD(QmDBTammingPet, QmDBVersion, RT_FIELD(PetId), RT_FIELD(PetGrade), RT_FIELD(PetBuffId), RT_FIELD(isSucces))
RT_RECORD(QmDBPetHouse, QmDBVersion, RT_FIELD(PetDic), RT_FIELD(TammingPetInfo), RT_FIELD(TempPetUid),
          RT_FIELD(EquipPetUid), RT_FIELD(EquipPetId), RT_FIELD(EquipPetEvolutionStep), RT_FIELD(PetHouseId))
RT_RECORD(QmDBQuest, QmDBVersion, RT_FIELD(QuestInfoCompleteDict), RT_FIELD(QuestInfoProgressDict),
          RT_FIELD(StepTypeIDDcit))
RT_RECORD(QmDBTutorial, QmDBVersion, RT_FIELD(isTutorialComplete_MainRoom), RT_FIELD(Saved_SavePointId),
          RT_FIELD(Complete_TutorialBaseList), RT_FIELD(RewardedDic), RT_FIELD(Complete_SavePointList))
