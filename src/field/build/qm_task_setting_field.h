#pragma once
// The task step that builds the shown field from its records, or brings it up to date: the
// registry is compared with the records when the step is made (keep, re-bind, add, remove),
// and the run applies that diff parents first, places collect farms, sets zone states,
// walkability and the depth order, and frees memory when asked.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "field/grid/tile_coord.h"
#include "foundation/task/qm_task_base.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/base/seam.h"

class CDField;
class CDFieldObject;
class QmPlacementObject;

enum class eQmSettingFieldOption : int32_t {
  None = 0,
  CharIsShow = 1,
  CharIsFirstSet = 2,
  CharSetStandAni = 4,
  UsePrevCoord = 8,
  IsEditMode = 16,
  FriendVisit = 32,
  DynamicIsFirstSet = 64,
  CallGC = 128,
  FriendAvatarInit = 256,
  SquareVisit = 512,
  DestroyAllCommonMesh = 1024,
  DestoryAllDespawned = 2048,
  DestroyAllDespawnedBalloon = 4096,
  IsNpcFriendVisit = 8192,
  GuildVisit = 16384,
};

// The server keys a change set names: added and updated records, removed objects.
struct QmFieldChangeSet {
  std::vector<int64_t> changed;
  std::vector<int64_t> removed;
};

// The room characters as a field build hides and places them (the user manager's rules).
class IQmRoomCharacterPlacement {
 public:
  virtual ~IQmRoomCharacterPlacement() = default;
  // The tile of the player's room character, when it has a body.
  virtual std::optional<TileCoord> RoomCharCoord() = 0;
  virtual void SettingRoomCharHide(int32_t options) = 0;
  virtual void SettingRoomCharPosition(int32_t options, TileCoord prevCoord) = 0;
};
rt::Seam<IQmRoomCharacterPlacement>& RoomCharacterPlacementSeam();

// The balloons a field build refreshes once its objects stand (the balloon panel's kinds).
class IQmFieldBuildBalloons {
 public:
  virtual ~IQmFieldBuildBalloons() = default;
  virtual void SettingFieldBalloons(const CDField& field, int32_t options, bool isEditField) = 0;
};
rt::Seam<IQmFieldBuildBalloons>& FieldBuildBalloonsSeam();

// Loads the template of a field when another one (or none) is shown (the game flow's loader).
using QmFieldTemplateLoad = std::function<rt::Routine(int32_t fieldId, int32_t options, std::shared_ptr<QmProgressPrint>)>;
rt::Seam<QmFieldTemplateLoad>& FieldTemplateLoadSeam();

class QmTask_SettingField : public QmTask_Base {
 public:
  QmTask_SettingField(std::shared_ptr<CDField> field, int32_t options, std::optional<QmFieldChangeSet> changes,
                      bool isEditField);

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_SettingRoom()"; }
  bool Has(eQmSettingFieldOption bit) const { return (SettingOption & static_cast<int32_t>(bit)) != 0; }

  QmPlacementObject* FindInUniqueKeyZeroList(const CDFieldObject& record) const;
  bool CollectFarmPosSetting(int32_t option);

  int32_t SettingOption = 0;
  std::vector<std::shared_ptr<CDFieldObject>> ResetNormalItems;
  std::vector<std::shared_ptr<CDFieldObject>> ResetPutOnItems;
  std::vector<std::shared_ptr<CDFieldObject>> AddNormalItems;
  std::vector<std::shared_ptr<CDFieldObject>> AddPutOnItems;
  std::vector<rt::Ref<QmPlacementObject>> UniqueKeyZeroFieldObjectList;
  std::map<int64_t, rt::Ref<QmPlacementObject>> RemoveFieldObjectDic;
  std::vector<std::shared_ptr<CDFieldObject>> ResetCollectFarms;
  std::vector<std::shared_ptr<CDFieldObject>> AddCollectFarms;
  std::map<int64_t, rt::Ref<QmPlacementObject>> RemoveCollectFarmDic;
  std::shared_ptr<CDField> CurrentField;
  bool isEditField = false;
  // The room character's tile when the step was made ((0, 0) without one).
  TileCoord PrevCharCoord{0, 0};
  // Frames the adds gave up, for the loading screen (tests read it).
  int32_t AddPauses = 0;

 private:
  static rt::Routine Run(std::shared_ptr<QmTask_SettingField> self, std::shared_ptr<QmProgressPrint> print);
  void Sort(const std::shared_ptr<CDFieldObject>& record);
  void Rebind(const std::shared_ptr<CDFieldObject>& record, bool keepWalkedPlace);
  void Park(const std::shared_ptr<CDFieldObject>& record);

  bool coordDirty_ = false;
};
