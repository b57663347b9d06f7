#pragma once
// What the player state model asks of the subsystems above it that the UI presenter
// (foundation/ui_services) does not cover, one seam per subsystem that answers: the game flow,
// the request routines, platform analytics, the achievement alarm, the field world and the
// characters. Windows are not among them: they listen to the contexts' signals
// (docs/architecture/model-and-windows.md). The client's wiring installs the answers; tests
// install their own to watch the calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/qm_open_url_gate.h"
#include "runtime/base/seam.h"

class CDField;
struct UserFieldObject;
template <class K, class V>
struct ModifiedInfo;

struct QmPacketFieldModifiedInfo;

// The game flow's state (answered by the game status manager and the patcher).
class IQmFlowState {
 public:
  virtual ~IQmFlowState() = default;
  // The status is past the version check (the game tables are readable).
  virtual bool IsPastVersionCheck() = 0;
  // The patch version of the content in use.
  virtual std::string PatchVersionNum() = 0;
  // The device's total memory in megabytes (0 when unknown).
  virtual int32_t DeviceMemoryMB() = 0;
};
// Fixed answers: the fallback (not past, no patch, unknown memory) and what tests install.
class QmFixedFlowState : public IQmFlowState {
 public:
  bool IsPastVersionCheck() override { return pastVersionCheck; }
  std::string PatchVersionNum() override { return patchVersion; }
  int32_t DeviceMemoryMB() override { return memoryMB; }
  bool pastVersionCheck = false;
  std::string patchVersion;
  int32_t memoryMB = 0;
};
rt::Seam<IQmFlowState>& FlowStateSeam();

// A request routine the contexts start (the daily reset's and the daily missions' refresh).
using QmContextRequest = std::function<void()>;
rt::Seam<QmContextRequest>& ResetDailyGameDataSeam();
rt::Seam<QmContextRequest>& RefreshDailyMissionSeam();

// Platform analytics: the player's level.
using QmPlayerLevelReport = std::function<void(int32_t level)>;
rt::Seam<QmPlayerLevelReport>& PlayerLevelReportSeam();

// The achievement alarm of achievements that became completable; false without the alarm.
class IQmAchievementAlarm {
 public:
  virtual ~IQmAchievementAlarm() = default;
  virtual bool ShowObtainAlarm(const std::vector<int32_t>& ids) = 0;
  // Collection achievements, which wait while a set purchase is being summed up.
  virtual bool ShowObtainAlarmByCollection(const std::vector<int32_t>& ids) = 0;
};
rt::Seam<IQmAchievementAlarm>& AchievementAlarmSeam();

// The field world's set-up steps for the current field: a field step (objects: the changed
// objects, or none), a zone-state step showing an opening, and the field step for a field changed
// by a local command reply (offline mode).
class IQmContextFieldWorld {
 public:
  virtual ~IQmContextFieldWorld() = default;
  virtual void QueueSettingField(CDField* field, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) = 0;
  virtual void QueueSettingZoneState(CDField* field, std::vector<int64_t> zones) = 0;
  virtual void QueueSettingFieldLocal(CDField* field, const QmPacketFieldModifiedInfo& info) = 0;
};
rt::Seam<IQmContextFieldWorld>& ContextFieldWorldSeam();

// The displayed characters.
class IQmContextCharacters {
 public:
  virtual ~IQmContextCharacters() = default;
  // The room character shows buff effects; false when it does not exist.
  virtual bool RoomCharUpdateEffectBuff(const std::vector<int32_t>& items, const std::vector<int32_t>& pets) = 0;
  // Every displayed character of the player's own kind rebuilds its body from its look.
  virtual void RebuildOwnCharacters() = 0;
  // The room character's name plate shows the profile's nickname and title again (the title
  // changed); a hidden one reads them when it shows.
  virtual void RoomCharShowTitle() = 0;
};
rt::Seam<IQmContextCharacters>& ContextCharactersSeam();

// The open-URL gate lives in foundation (the window framework owns its setting).
