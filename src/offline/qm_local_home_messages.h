/*
 * Holds what a home command hands back: the outcome, the changed parts of a field and the
 * inventory, and the user's records after the change. In the farming commands the field fills a
 * fresh QmPacketFieldModifiedInfo while it works, and the handler then copies that log into the
 * reply. Change logs are held by value, whereas profiles, rooms and level info are shared pointers
 * to the user's own records. Replies with a Result field report their own codes through it; for
 * the others the command returns a general result code, and a failure sends none of the fields
 * below.
 */
#pragma once
// The older command replies of the home that the local command path answers with (field edit,
// zone opening, farming, ampoules, rooms), with the fields the home and the player read, and
// the field change they carry.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"

// What one local command changed on one field.
struct QmPacketFieldModifiedInfo {
  RT_DESCRIBED(QmPacketFieldModifiedInfo);
  // The field record's own key; Field_ID beside it is the table id, by which the farming commands
  // look the field up.
  int32_t Field_UniqueKey = 0;
  int32_t Field_ID = 0;
  // Keyed by object, so one that changes several times in a command is listed once.
  std::map<int64_t, std::shared_ptr<QmDBFieldObject>> UpdateFieldObjectDic;  // added or changed
  // Keys are enough here, while the skin items below are listed whole for removal as well.
  std::vector<int64_t> RemoveFieldObjectList;
  std::map<int64_t, std::shared_ptr<QmDBCollectFarm>> UpdateCollectFarmDic;
  std::vector<int64_t> RemoveCollectFarmList;
  std::vector<std::shared_ptr<QmDBSkinItem>> UpdateZoneSkinItemList;
  std::vector<std::shared_ptr<QmDBSkinItem>> RemoveZoneSkinItemList;
};

// Has no Result field, so a failed edit answers with a bare result code and without the change
// logs.
struct RES_FIELD_EDIT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FIELD_EDIT);
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBRoomInfo> Roominfo;
};

struct RES_OPEN_ZONE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_OPEN_ZONE);
  // A scoped enum, unlike those of the farming replies: its values need a cast before they go into
  // Result.
  enum class eResult : int32_t {
    Success = 0, Unknown_Field = 1, Unknown_Zone = 2, Already_Zone_Opened = 3, Building_Zone = 4,
    OpenConditionNotComplete = 5, NotEnoughRequireItem = 6, MissmatchPriceType = 7, NotEnoughPayment = 8,
  };
  int32_t Result = 0;  // eResult
  int32_t Field_ID = 0;
  int32_t Zone_ID = 0;
  std::vector<std::shared_ptr<QmDBFieldObject>> UnLockedFieldObjects;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
};

// Result 0 is success in every farming reply; the other codes are each reply's own.
struct RES_FARMING_HARVEST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FARMING_HARVEST);
  // The numbers belong to this reply alone: NotFarmingObject is 4 here and in RES_FARMING_COMPLETE
  // but 3 in RES_FARMING_SELECT and RES_USE_AMPOULE. Compare a Result only with the enum of its
  // own reply.
  enum eResult : int32_t {
    Success = 0, Unknown_Field = 1, Unknown_FieldObject = 2, Unknown_CollectFarm = 3, NotFarmingObject = 4,
    NotFarmingComplete = 5, MissmathPassPrice = 6, NotEnoughPassPrice = 7, UnDefinedError = 8,
  };
  // The command frame looks for a member of this name and stores the user only when it is 0.
  int32_t Result = 0;
  int32_t Field_ID = 0;
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
  // Carried because a harvest can change the user's level record; the other farming replies leave
  // it out.
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
};

struct RES_FARMING_SELECT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FARMING_SELECT);
  // The numbering has gaps, so a new code needs an explicit value and the existing ones must keep
  // theirs.
  enum eResult : int32_t {
    Success = 0, Unknown_Field = 1, Unknown_FieldObject = 2, NotFarmingObject = 3, NotFarmingSelect = 5,
    MissmathFarmingObject = 6, NotEnoughUseItem = 7, NotEnoughPrice = 8, OpenConditionFailed = 9, WrongSelectTime = 12,
  };
  int32_t Result = 0;
  int32_t Field_ID = 0;
  // Can hold entries although Result is 0: if two of three picks fail, the command succeeds and
  // both failures are listed here. Only when all of them fail does Result take the first failure's
  // code.
  std::map<int64_t, int32_t> FailedEntityDic;  // object key -> eResult
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_FARMING_COMPLETE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FARMING_COMPLETE);
  enum eResult : int32_t {
    Success = 0, Unknown_Field = 1, Unknown_FieldObject = 2, NotFarmingObject = 4, AlreadyFarmingComplete = 5,
    MissmathPassPrice = 6, NotEnoughPassPrice = 7, UnDefinedError = 8,
  };
  int32_t Result = 0;
  int32_t Field_ID = 0;
  // Repeats the key from the request, and is filled in before the field is looked up, so it is set
  // on a failure too.
  int64_t FieldObject_UniqueKey = 0;
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_USE_AMPOULE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_USE_AMPOULE);
  enum eResult : int32_t {
    Success = 0, Unknown_Field = 1, Unknown_FieldObject = 2, NotFarmingObject = 3, NotFarmingAmpoule = 4,
    NotAmpouleItem = 5, NotEnoughItemCount = 6, WrongSelectTime = 8,
  };
  int32_t Result = 0;
  int32_t Field_ID = 0;
  // Filled in the same way as for picks: one ampoule that works makes Result 0, and the objects
  // that failed are still listed.
  std::map<int64_t, int32_t> FailedEntityDic;  // object key -> eResult
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_ROOM_ADD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ROOM_ADD);
  std::shared_ptr<QmDBRoomInfo> m_dbRoomInfo;
  std::shared_ptr<QmDBProfile> m_Profile;
};

// Entering a room: its field record.
struct RES_ROOM_VISIT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ROOM_VISIT);
  std::shared_ptr<QmDBField> m_dbField;
};

struct RES_ROOM_UPGRADE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ROOM_UPGRADE);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBRoomInfo> Roominfo;
  std::shared_ptr<QmDBProfile> Profile;
};

// The home field ("dovrel") swapped with a room: both fields' zones and changes after the swap.
struct RES_ROOM_SWAP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ROOM_SWAP);
  std::vector<std::shared_ptr<QmDBZone>> dovrelDBZoneList;
  std::vector<std::shared_ptr<QmDBZone>> roomDBZoneList;
  // One change log describes a single field, so a swap, which touches two, needs one for each
  // side.
  QmPacketFieldModifiedInfo dovrelFieldModifiedInfo;
  QmPacketFieldModifiedInfo roomFieldModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBRoomInfo> Roominfo;
};

struct RES_ROOM_SETNAME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ROOM_SETNAME);
  std::shared_ptr<QmDBRoomInfo> Roominfo;
};

// Carries the base fields only.
struct RES_ROOM_DATASAVE : Res_Base {
  // With neither a Result nor data, the outcome of this command is told by its result code alone.
  RT_DESCRIBED_VIRTUAL(RES_ROOM_DATASAVE);
};
