#pragma once
// One object placed on a field: furniture, a farm plot or mine, a food plate, a crafting spot.
// It carries its position and parent, upgrade state, eaters and food password, and the farm it
// runs with the farms reserved on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/home/cd_farm.h"
#include "context/util/qm_npc_id.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserFieldObject;
struct UserFieldObjectEx;
struct UserFoodTableEx;
struct UserFarmData;
struct QmDBFieldObject;
struct QmDBCollectFarm;
namespace Quenmar::GameData {
class DBC_ItemData;
}

// Options of a modified-info merge (bits).
enum eModifiedOption : int32_t {
  ModifiedOption_None = 0,
  IgnoreFoodRemainCount = 1,
  // A visited home: the record's food password digits are not kept (only the flag and colour).
  DropFoodPassword = 2,
};

enum class eFarmingKind : int32_t { None = 0, BaseFarming = 1, CollectFarming = 2, TamingFarming = 3 };

enum eFieldObjectState : int32_t {
  FieldObjectState_None = 0,
  UpgradeProgress = 1,
  UpgradeFinish = 2,
  UpgradeReady = 4,
  UpgradeMax = 8,
  UpgradeFlags = 15,
};

// Client status bits of a placed object.
enum eFieldObjectStatus : int32_t {
  CollectFarm_Need_PosSetting = 1,
  HarvestFarming_Direction = 2,
  WrongPosition = 4,
};

// One player or NPC who ate from a food object.
struct CDFoodEaterSlot {
  std::string PlayerID;
  std::string ProfileUrl;  // shown only through the image-address gate of the loaders
  std::string PlayerNickName;
  bool IsInvalidUser = false;
  bool IsNpc = false;
};

// A password list is never changed in place: setting or releasing a password assigns a new
// list, so copies that share one keep theirs.
using FoodPasswordList = std::shared_ptr<const std::vector<int32_t>>;

class CDFieldObject : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFieldObject);
  using _OnStatusChanged = std::function<void(int32_t prev, int32_t cur)>;
  CDFieldObject();
  // A copy made around an existing client key (the edit mode's re-created objects).
  explicit CDFieldObject(int64_t clientKey);
  // An object of a fill: its key and the fill's placement time (device UTC ticks).
  CDFieldObject(int64_t clientKey, int64_t placementClientTime);

  // First, side by side: what a save writes for every object and what the status passes read
  // (the item and its row), so that one or two lines of the record serve both.
  int32_t Item_ID = 0;
  int32_t Zone_UniqueKey = 0;
  int32_t startZone_GroupID = 0;
  int32_t endZone_GroupID = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;

 private:
  mutable const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;

 public:
  _OnStatusChanged OnStatusChanged;
  int64_t FieldObject_ClientKey = 0;
  int64_t Parent_ClientKey = 0;
  int64_t FieldObject_UniqueKey = 0;
  int64_t Parent_UniqueKey = 0;
  int64_t Item_UniqueKey = 0;
  int32_t LockedZone_ID = 0;
  int32_t RemainCount = 0;
  std::vector<CDFoodEaterSlot> EatingUserSlotList;
  std::vector<std::shared_ptr<CDFarm>> ReservedFarmDataList;
  int32_t FoodPasswordColor = 0;
  bool IsHavePassword = false;
  // Compared by identity: setting a password assigns a new list. Objects without a password
  // share the one empty list (a fill makes thousands of them).
  static const FoodPasswordList& NoFoodPassword();
  FoodPasswordList FoodPassword = NoFoodPassword();
  rt::DateTime UpgradeTime;
  int32_t FieldObjectState = 0;
  int64_t PlacementClientTime = 0;

  const Quenmar::GameData::DBC_ItemData* ItemData() const;
  // A fill that has just looked the row up hands it over (the cache still follows Item_ID).
  void PrimeItemData(const Quenmar::GameData::DBC_ItemData* row) const { m_ItemData = row; }
  eFarmingKind FarmingKind() const;
  // Makes the farm of an object that can farm on first use.
  std::shared_ptr<CDFarm> CurrentFarm();
  const std::shared_ptr<CDFarm>& HeldFarm() const { return m_CurrentFarm; }
  // The placement and tutorial steps that start a run of their own give it here.
  void SetCurrentFarm(std::shared_ptr<CDFarm> farm) { m_CurrentFarm = std::move(farm); }
  int32_t ClientStatus() const { return mStatus; }
  void SetClientStatus(int32_t value);
  bool IsWrongPosition() const { return (mStatus & WrongPosition) != 0; }
  void SetIsWrongPosition(bool value);
  int32_t UpgradeState() const { return FieldObjectState & UpgradeFlags; }
  void SetUpgradeState(int32_t value) { SetFieldObjectState((FieldObjectState & ~UpgradeFlags) | (value & UpgradeFlags)); }
  // Whole-state writes (a load, a copy) go through here too, so that a start is told.
  void SetFieldObjectState(int32_t value);
  // Raised when a record's upgrade starts (its state turns to UpgradeProgress): what checks an
  // upgrade may sleep until one starts.
  static rt::Sink<void(const CDFieldObject&)> UpgradeStarted();
  bool IsMove() const;
  bool IsSell() const;
  bool IsKeep() const;

  void SetByDB(const std::shared_ptr<UserFieldObject>& vo, bool initCollectFarmPos, int32_t option);
  void SetByDB(const UserFieldObject& vo, bool initCollectFarmPos, int32_t option);
  // The local records (offline mode): a placed object, and a collect spot of the field.
  void SetByDB(const QmDBFieldObject& d, int32_t option = 0);
  void SetByDB(const QmDBCollectFarm& d);
  void SettingFieldObjectState();
  void SetUpgradeEndTime(int32_t UpgradeTimeTotalSeconds);
  bool CheckFinishUpgrade();
  bool IsModifed(const CDFieldObject& other) const;
  virtual std::shared_ptr<CDFieldObject> Clone() const;
  virtual void CopyTo(CDFieldObject& dest) const;
  void SetByOther(const CDFieldObject& other);
  void ApplyToVO(UserFieldObjectEx& ex) const;
  void ApplyToVO(UserFieldObject& vo) const;
  void SetReservedFarmDataToCDFarm(const std::shared_ptr<UserFarmData>& data);
  void RemoveReservedFarmData(const std::shared_ptr<CDFarm>& farm);
  void RemoveReservedFarmByRegTime(int64_t regTime);
  std::vector<std::shared_ptr<CDFarm>> GetAllFarmingData();
  void ClearFoodInfo() { EatingUserSlotList.clear(); }
  bool SetFoodInfo(const UserFoodTableEx& row);
  void SetFoodInfo(const std::string& eaterId, const std::string& eaterNickName,
                   const std::string& eaterProfilUrl, int32_t remainCount);
  void SetFoodInfoRemainCount();

 private:
  // The member-wise copy of the public state; the farm and lists are handled by the callers.
  void CopyMembersTo(CDFieldObject& dest) const;

  std::shared_ptr<CDFarm> m_CurrentFarm;
  int32_t mStatus = 0;
};
