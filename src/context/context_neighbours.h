#pragma once
// What the player state model calls of the subsystems above it that the UI presenter
// (foundation/ui_services) does not cover: the main menu's and the level-up window's own calls,
// requests, field set-up steps, the room character, platform analytics. Each entry is a hook or a value with the documented default; the owning
// subsystem installs its own when it is built, and tests install theirs to watch the calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/qm_open_url_gate.h"

class CDField;
struct LevelUpInfo;
struct UserFieldObject;
template <class K, class V>
struct ModifiedInfo;

namespace Quenmar::GameData {
struct ResLevelUpInfo;  // the local-mode level-up record
}
using Quenmar::GameData::ResLevelUpInfo;

struct QmPacketFieldModifiedInfo;

class QmContextNeighbours {
 public:
  // Game flow: the status is past the version check (the game tables are readable).
  static std::function<bool()> IsPastVersionCheck;
  // The patch version of the content in use ("" by default).
  static std::function<std::string()> PatchVersionNum;
  // The device's total memory in megabytes (0 when unknown).
  static std::function<int32_t()> DeviceMemoryMB;
  // The title name of a title id ("" when unknown).
  static std::function<std::string(int32_t)> TitleName;
  // The profile pop-up shows the player's profile again (after a local-record fill).
  static std::function<void()> RefreshProfilePopup;

  // The friend-home top window is shown.
  static std::function<bool()> IsShowFriendRoomTop;
  // The main menu's inventory tooltip sub-state (true: show).
  static std::function<void(bool)> MainMenuInventoryTooltip;
  // The level-up result window takes a record (a server one applies it to the player first)
  // and is shown.
  static std::function<void(const ResLevelUpInfo&)> LevelUpWindowSetLocal;
  static std::function<void(const LevelUpInfo&)> LevelUpWindowSetServer;
  static std::function<void()> LevelUpWindowShow;

  // Requests.
  static std::function<void()> Do_ResetDailyGameData;
  static std::function<void()> Do_RefreshDailyMission;
  // Field world: queue a field set-up step for the current field (objects: the changed
  // objects, or none) and a zone-state step showing an opening.
  static std::function<void(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>)>
      QueueSettingField;
  static std::function<void(CDField*, std::vector<int64_t>)> QueueSettingZoneState;
  // The same set-up step for a field changed by a local command reply (offline mode).
  static std::function<void(CDField*, const QmPacketFieldModifiedInfo&)> QueueSettingFieldLocal;
  // The room character shows buff effects; false when it does not exist.
  static std::function<bool(const std::vector<int32_t>&, const std::vector<int32_t>&)>
      RoomCharUpdateEffectBuff;
  // NPC affinity experience.
  static std::function<void(int32_t, int32_t)> AddGFExp;
  // The achievement alarm of achievements that became completable; false without the alarm.
  static std::function<bool(const std::vector<int32_t>&)> AchievementAlarm;
  // The same for collection achievements, which wait while a set purchase is being summed up;
  // unset, they go through AchievementAlarm.
  static std::function<bool(const std::vector<int32_t>&)> CollectionAchievementAlarm;
  // Every displayed character of the player's own kind rebuilds its body from its look.
  static std::function<void()> RebuildOwnCharacters;
  // Platform analytics: the player's level.
  static std::function<void(int32_t)> SetPlayerLevel;

  // Every value and hook back to its default.
  static void Reset();
};

// The open-URL gate lives in foundation (the window framework owns its setting).
