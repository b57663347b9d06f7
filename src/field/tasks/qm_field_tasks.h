#pragma once
// The task steps beside the field build: the field environment (the template loaded, the zones'
// wall and floor skins applied and waited for), the zone state after a zone opens (states,
// unlocked objects, visibility, walkability, depth), and a friend's summoned NPCs.
//
// What they ask of neighbours not built yet comes through two small seams: the room objects'
// skins and collect farms (FieldTaskRoomObjectsSeam, waits for "room objects") and the NPC
// manager with the zone-open balloons (FieldTaskNpcsSeam, waits for "field AI").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "foundation/task/qm_task_base.h"
#include "runtime/base/seam.h"

class CDField;
class CDFieldObject;

class IQmFieldTaskRoomObjects {
 public:
  virtual ~IQmFieldTaskRoomObjects() = default;
  // The field's zones recompute their skin data, which loads the wall and floor pictures; in
  // the edit mode the skin slots are refreshed.
  virtual void SetRoomSkinItems(const std::shared_ptr<CDField>& field, bool isEditMode) = 0;
  virtual void SettingCollectFarmsVisible(const std::shared_ptr<CDField>& field) = 0;
};

// Nothing to apply (tests that need no registry).
class QmNoFieldTaskRoomObjects : public IQmFieldTaskRoomObjects, public rt::SeamFallback {
 public:
  void SetRoomSkinItems(const std::shared_ptr<CDField>&, bool) override {}
  void SettingCollectFarmsVisible(const std::shared_ptr<CDField>&) override {}
};

// The registry's answers: the zones' skins and the collect spots' locks and looks.
class QmRegistryRoomObjects final : public IQmFieldTaskRoomObjects {
 public:
  void SetRoomSkinItems(const std::shared_ptr<CDField>& field, bool isEditMode) override;
  void SettingCollectFarmsVisible(const std::shared_ptr<CDField>& field) override;
};

rt::Seam<IQmFieldTaskRoomObjects>& FieldTaskRoomObjectsSeam();

class IQmFieldTaskNpcs {
 public:
  virtual ~IQmFieldTaskNpcs() = default;
  // False while there is no NPC manager: nothing is despawned or spawned.
  virtual bool HasNpcManager() const = 0;
  virtual void DespawnSummonNPC_Friend_All() = 0;
  virtual void SpawnSummonNPC(int32_t npcId, TileCoord tile, int64_t objectKey, bool ownFriend) = 0;
  // The summoned NPCs shown or hidden (with their balloon refreshed), every quest NPC removed,
  // and a summoned NPC's random action of a kind after a delay.
  virtual void SetSummonNPCActive(bool active, bool refreshBalloon) = 0;
  virtual void DespawnEveryQuestNPC() = 0;
  virtual void SetRandomSummonNPCAction(int32_t actionType, float delaySeconds) = 0;
  // The zone-open balloons of the field in the owner's form.
  virtual void SettingZoneOpenBalloon(const std::shared_ptr<CDField>& field) = 0;
};

class QmNoFieldTaskNpcs : public IQmFieldTaskNpcs, public rt::SeamFallback {
 public:
  bool HasNpcManager() const override { return false; }
  void DespawnSummonNPC_Friend_All() override {}
  void SpawnSummonNPC(int32_t, TileCoord, int64_t, bool) override {}
  void SetSummonNPCActive(bool, bool) override {}
  void DespawnEveryQuestNPC() override {}
  void SetRandomSummonNPCAction(int32_t, float) override {}
  void SettingZoneOpenBalloon(const std::shared_ptr<CDField>&) override {}
};

rt::Seam<IQmFieldTaskNpcs>& FieldTaskNpcsSeam();

class QmTask_SettingFieldEnviroment : public QmTask_Base {
 public:
  static constexpr float kSkinWaitSeconds = 3.0f;  // the skin manager's material wait

  QmTask_SettingFieldEnviroment(std::shared_ptr<CDField> field, bool isEditMode, int32_t options);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_SettingRoomEnviroment()"; }

  int32_t SettingOption = 0;
  std::shared_ptr<CDField> CurrentField;
  bool isEditMode = false;
  // Frames spent waiting for the skins (tests read it).
  int32_t SkinWaitFrames = 0;

 private:
  static rt::Routine Run(std::shared_ptr<QmTask_SettingFieldEnviroment> self, std::shared_ptr<QmProgressPrint> print);
};

// Puts the registry's view mode back on a rebuilt field once it has been drawn (through the
// view-mode window, which also shows the mode).
class QmTask_SetLastViewmode : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_SetLastViewmode()"; }
};

class QmTask_SettingZoneState : public QmTask_Base {
 public:
  static constexpr int32_t kNpcShopZoneId = 11;

  // The field's records with those server keys (keys without a record are skipped).
  QmTask_SettingZoneState(std::shared_ptr<CDField> field, const std::vector<int64_t>& unlockedKeys);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_SettingZoneState()"; }

  std::shared_ptr<CDField> CurrentField;
  std::vector<std::shared_ptr<CDFieldObject>> UnLockedObjects;

 private:
  static rt::Routine Run(std::shared_ptr<QmTask_SettingZoneState> self);
};

class QmTask_SettingFriendSummonNPC : public QmTask_Base {
 public:
  static constexpr size_t kMaxNpcs = 10;

  explicit QmTask_SettingFriendSummonNPC(std::shared_ptr<CDField> field);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_SettingFriendSummonNPC()"; }

  // The NPC ids the friend's furniture summons, first found first, at most kMaxNpcs.
  static std::vector<int32_t> CollectSummonNpcIds(const CDField& field);

  std::shared_ptr<CDField> CurrentField;

 private:
  static rt::Routine Run(std::shared_ptr<QmTask_SettingFriendSummonNPC> self);
};
