// Describes the local trade, upgrade, purchase and developer command replies.

#include "offline/qm_local_item_messages.h"

#include "network/json/json_date_time.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "runtime/base/members.h"

RT_RECORD(RES_REQUEST_ACCEPT, Res_Base, RT_FIELD(Profile), RT_FIELD(LevelInfo), RT_FIELD(InventoryModifiedInfo),
          RT_FIELD(NpcId), RT_FIELD(CurrentNpcGFExp), RT_FIELD(IsAlreadyDone))
RT_RECORD(RES_MARKET_SIGNUP, Res_Base, RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_MARKET_CANCEL, Res_Base, RT_FIELD(Profile), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_MARKET_PURCHASE, Res_Base, RT_FIELD(Profile), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_ITEM_UPGRADE, Res_Base, RT_FIELD(FieldObject_Uniquekey), RT_FIELD(Field_ID), RT_FIELD(Profile),
          RT_FIELD(GrowthTime), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_ITEM_UPGRADE_RESULT, Res_Base, RT_FIELD(Field_UniqueKey), RT_FIELD(IsPass), RT_FIELD(PriceType),
          RT_FIELD(PriceValue), RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_GOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict), RT_FIELD(Field_ID),
          RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_CONTINUORUS_GOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict),
          RT_FIELD(Field_ID), RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_SETGOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict))
RT_RECORD(RES_SEASONGOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict))
#if QM_DEVELOPMENT_BUILD
RT_RECORD(RES_CHEAT_COMMAND, Res_Base, RT_FIELD(cheatCommand), RT_FIELD(dbUser), RT_FIELD(zoneOpenDic))
#endif
