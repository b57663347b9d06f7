#include "network/messages/home_records.h"

#include "runtime/base/members.h"

RT_ROOT_RECORD(UserFarmData, RT_FIELD(seedTime), RT_FIELD(harvestTime), RT_FIELD(farmingDataId),
               RT_FIELD(buffedFarmExp), RT_FIELD(buffedFarmAmount), RT_FIELD(ampouleItemId),
               RT_FIELD(ampouleCount), RT_FIELD(ampouleEffectExp), RT_FIELD(gachaRareItemIdList),
               RT_FIELD(gachaRareItemAmountList), RT_FIELD(questItemIdList),
               RT_FIELD(questItemAmountList), RT_FIELD(regTime))
RT_RECORD(UserFieldObject, UserFarmData, RT_FIELD(id), RT_FIELD(parentId), RT_FIELD(zoneSeq),
          RT_FIELD(itemId), RT_FIELD(state), RT_FIELD(upgradeTime), RT_FIELD(isFlip),
          RT_FIELD(posX), RT_FIELD(posY), RT_FIELD(remainedCount), RT_FIELD(isSetPassword),
          RT_FIELD(passwordColor), RT_FIELD(password))

QM_MODIFIED_INFO(int64_t, UserFieldObject)
