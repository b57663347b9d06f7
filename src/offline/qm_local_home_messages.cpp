// Descriptions of the home's local replies (the saved forms name these fields).

#include "offline/qm_local_home_messages.h"

#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

// The field change stands on its own and is described as a root record, while each reply names
// Res_Base as its base. It comes first because several replies below carry it as a field;
// RES_ROOM_SWAP carries it twice, once for each field. Since the saved forms go by these names,
// renaming a member in the header also changes the form, and a member added there needs an entry
// here. The spellings therefore stay as they are, with the m_ prefix in some room replies and not
// in others. RES_ROOM_DATASAVE lists nothing of its own but still needs its record.
RT_ROOT_RECORD(QmPacketFieldModifiedInfo, RT_FIELD(Field_UniqueKey), RT_FIELD(Field_ID), RT_FIELD(UpdateFieldObjectDic),
               RT_FIELD(RemoveFieldObjectList), RT_FIELD(UpdateCollectFarmDic), RT_FIELD(RemoveCollectFarmList),
               RT_FIELD(UpdateZoneSkinItemList), RT_FIELD(RemoveZoneSkinItemList))
RT_RECORD(RES_FIELD_EDIT, Res_Base, RT_FIELD(FieldModifiedInfo), RT_FIELD(InventoryModifiedInfo), RT_FIELD(Profile),
          RT_FIELD(Roominfo))
RT_RECORD(RES_OPEN_ZONE, Res_Base, RT_FIELD(Result), RT_FIELD(Field_ID), RT_FIELD(Zone_ID),
          RT_FIELD(UnLockedFieldObjects), RT_FIELD(InventoryModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_FARMING_HARVEST, Res_Base, RT_FIELD(Result), RT_FIELD(Field_ID), RT_FIELD(FieldModifiedInfo),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(Profile), RT_FIELD(LevelInfo))
RT_RECORD(RES_FARMING_SELECT, Res_Base, RT_FIELD(Result), RT_FIELD(Field_ID), RT_FIELD(FailedEntityDic),
          RT_FIELD(FieldModifiedInfo),
          RT_FIELD(Profile), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_FARMING_COMPLETE, Res_Base, RT_FIELD(Result), RT_FIELD(Field_ID), RT_FIELD(FieldObject_UniqueKey),
          RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_USE_AMPOULE, Res_Base, RT_FIELD(Result), RT_FIELD(Field_ID), RT_FIELD(FailedEntityDic),
          RT_FIELD(FieldModifiedInfo),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_ROOM_ADD, Res_Base, RT_FIELD(m_dbRoomInfo), RT_FIELD(m_Profile))
RT_RECORD(RES_ROOM_VISIT, Res_Base, RT_FIELD(m_dbField))
RT_RECORD(RES_ROOM_UPGRADE, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(Roominfo), RT_FIELD(Profile))
RT_RECORD(RES_ROOM_SWAP, Res_Base, RT_FIELD(dovrelDBZoneList), RT_FIELD(roomDBZoneList),
          RT_FIELD(dovrelFieldModifiedInfo), RT_FIELD(roomFieldModifiedInfo), RT_FIELD(Profile), RT_FIELD(Roominfo))
RT_RECORD(RES_ROOM_SETNAME, Res_Base, RT_FIELD(Roominfo))
RT_RECORD(RES_ROOM_DATASAVE, Res_Base)
