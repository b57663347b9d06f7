#include "context/context_neighbours.h"

#include "runtime/engine/application.h"
#include "assets/qm_reset_stage.h"

std::function<bool()> QmContextNeighbours::IsPastVersionCheck;
std::function<std::string()> QmContextNeighbours::PatchVersionNum;
std::function<int32_t()> QmContextNeighbours::DeviceMemoryMB;
std::function<std::string(int32_t)> QmContextNeighbours::TitleName;
std::function<void()> QmContextNeighbours::RefreshProfilePopup;
std::function<bool()> QmContextNeighbours::IsShowFriendRoomTop;
std::function<void(bool)> QmContextNeighbours::MainMenuInventoryTooltip;
std::function<void(const ResLevelUpInfo&)> QmContextNeighbours::LevelUpWindowSetLocal;
std::function<void(const LevelUpInfo&)> QmContextNeighbours::LevelUpWindowSetServer;
std::function<void()> QmContextNeighbours::LevelUpWindowShow;
std::function<void()> QmContextNeighbours::Do_ResetDailyGameData;
std::function<void()> QmContextNeighbours::Do_RefreshDailyMission;
std::function<void(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>)>
    QmContextNeighbours::QueueSettingField;
std::function<void(CDField*, std::vector<int64_t>)> QmContextNeighbours::QueueSettingZoneState;
std::function<void(CDField*, const QmPacketFieldModifiedInfo&)> QmContextNeighbours::QueueSettingFieldLocal;
std::function<bool(const std::vector<int32_t>&, const std::vector<int32_t>&)>
    QmContextNeighbours::RoomCharUpdateEffectBuff;
std::function<void(int32_t, int32_t)> QmContextNeighbours::AddGFExp;
std::function<bool(const std::vector<int32_t>&)> QmContextNeighbours::AchievementAlarm;
std::function<bool(const std::vector<int32_t>&)> QmContextNeighbours::CollectionAchievementAlarm;
std::function<void()> QmContextNeighbours::RebuildOwnCharacters;
std::function<void(int32_t)> QmContextNeighbours::SetPlayerLevel;

void QmContextNeighbours::Reset() {
  IsPastVersionCheck = nullptr;
  PatchVersionNum = nullptr;
  DeviceMemoryMB = nullptr;
  TitleName = nullptr;
  RefreshProfilePopup = nullptr;
  IsShowFriendRoomTop = nullptr;
  MainMenuInventoryTooltip = nullptr;
  LevelUpWindowSetLocal = nullptr;
  LevelUpWindowSetServer = nullptr;
  LevelUpWindowShow = nullptr;
  Do_ResetDailyGameData = nullptr;
  Do_RefreshDailyMission = nullptr;
  QueueSettingField = nullptr;
  QueueSettingZoneState = nullptr;
  QueueSettingFieldLocal = nullptr;
  RoomCharUpdateEffectBuff = nullptr;
  AddGFExp = nullptr;
  AchievementAlarm = nullptr;
  CollectionAchievementAlarm = nullptr;
  RebuildOwnCharacters = nullptr;
  SetPlayerLevel = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmContextNeighbours::Reset", &QmContextNeighbours::Reset)

