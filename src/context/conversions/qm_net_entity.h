#pragma once
// The player's state written back into the records the game server describes a player with: the
// reverse of the contexts' fills. Only the fields the server reads back are written; every other
// field of a target keeps what it had.

#include <cstdint>

#include "network/messages/protocol_types.h"

class CDUser;
class CDProfile;
class CDLevelInfo;
class CDChar;
class CDInventory;
class CDInventoryItem;
class CDInventoryUniqItem;
class CDEquipItem;
class CDTutorial;
class CDHome;
class CDField;
class CDZone;
class CDFieldObject;
struct UserInfo;
struct UserProfile;
struct UserGameData;
struct UserStackItem;
struct UserDressroomItem;
struct UserFieldData;
struct UserField;
struct UserZone;
struct UserFieldObject;
struct UserMoney;

class CDInventoryStackItem;

class QmNetEntity {
 public:
  QmNetEntity() = delete;

  // The whole player except the home; makes the record (and its profile and game data) when
  // missing.
  static void FromCD(proto::Obj<UserInfo>& userInfo, const CDUser& cdUser);
  // The player's home; makes the record when missing.
  static void FromCD(proto::Obj<UserFieldData>& userFieldData, const CDUser& cdUser);
  static void FromCD(UserDressroomItem& userEquipItem, const CDEquipItem& cdEquipItem);
  static void FromCD(UserMoney& userMoney, const CDProfile& cdProfile);

  static void FromCD(UserProfile& userProfile, const CDProfile& cdProfile,
                     const CDLevelInfo& cdLevel, const CDChar& cdChar);
  static void FromCD(UserGameData& userGameData, const CDProfile& cdProfile,
                     const CDLevelInfo& cdLevel, const CDInventory& cdInventory,
                     const CDTutorial& cdTutorial);
  // Stacks of one item are summed into one record; an absent dictionary is left absent.
  static void FromCD(proto::Map<int32_t, proto::Obj<UserStackItem>>& inventoryItems,
                     const CDInventory& cdInventory);
  // One record per unique key, the later item of a key winning; an absent dictionary is left
  // absent.
  static void FromCD(proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroomItems,
                     const CDInventory& cdInventory);
  static void FromCD(UserStackItem& userStackItem, const CDInventoryStackItem& cdItem);
  static void FromCD(UserDressroomItem& userDressroomItem, const CDInventoryUniqItem& cdUniqItem);
  // Appends the fields, then all their zones and objects as flat lists grouped by field; an
  // absent list is skipped.
  static void FromCD(proto::List<proto::Obj<UserField>>& fieldVOList,
                     proto::List<proto::Obj<UserZone>>& zoneVOList,
                     proto::List<proto::Obj<UserFieldObject>>& fieldObjectVOList,
                     const CDHome& cdHome);
  static void FromCD(UserField& userField, const CDField& cdField);
  static void FromCD(UserZone& userZone, const CDZone& cdZone);
  static void FromCD(UserFieldObject& userFieldObject, const CDFieldObject& cdFieldObject);
};
