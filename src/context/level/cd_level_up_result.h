#pragma once
// The single context of the level-up result window, and the last minigame record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "offline/qm_db_level.h"
#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct LevelUpInfo;
struct Reward;
namespace Quenmar::GameData {
struct ResLevelUpInfo;
}
using Quenmar::GameData::ResLevelUpInfo;

class CDLevelUpResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLevelUpResult);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;

  static CDLevelUpResult* Get();
  static void ResetForTests();

  QM_BINDABLE(PropertySafeInt, int32_t, LevelValue)
  QM_BINDABLE(PropertySafeInt, int32_t, RewardValue)
  int64_t TotalValue = 0;
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  QM_BINDABLE(PropertyBool, bool, IsShowTolloShare)
  QM_BINDABLE(PropertyInt, int32_t, FeedTolloShareRewardAmount)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, FeedTolloShareIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FeedTolloShareIconId)

  void InitLevelUpResult() {}
  void ShowLevelUpInfo(const ResLevelUpInfo* record);
  void ShowLevelUpInfo(const std::vector<std::shared_ptr<LevelUpInfo>>* levelUpInfos);
  void ShowWindowByRequestAccept_Client(const ResLevelUpInfo& record);
  void ShowWindowByRequestAccept_Orvik(const std::vector<std::shared_ptr<LevelUpInfo>>* levelUpInfos);
  void ShowWindowByCraftingResult_Client(const ResLevelUpInfo& record);
  void ShowWindowByCraftingResult_Orvik(const std::vector<std::shared_ptr<LevelUpInfo>>* levelUpInfos);
  void SetLevelUpResultRewardValue(int32_t rewardValue) { SetRewardValue(rewardValue); }
  void SetLevelUpResultRewardValue(const Reward* reward);
  void SetCurrentLevel();
  void SetTolloShareRewardInfo(int32_t ItemId, int32_t ItemAmount);

  // A level-up record taken for the window (the last one of a reply). A server record: what
  // stands above the player model takes its part first (OnTakeLevelUpInfo: the level-up window
  // sets the cash promotions it carries and the crafting result keeps the level before it), then
  // the player's level and wallet are set from it and it is kept until the window closes. A
  // local record sets the figures alone.
  void TakeLevelUpInfo(const LevelUpInfo& record);
  void TakeLevelUpInfo(const ResLevelUpInfo& record);
  rt::Sink<void(const LevelUpInfo&)> OnTakeLevelUpInfo() { return m_TakeLevelUpInfo.OnAsked(); }
  // The window shows the taken record: it is made through the presenter when needed, and it
  // prepares itself from this context (again, when it shows already).
  void ShowLevelUpResult() { m_ShowLevelUpResult.Raise(); }
  rt::Sink<void()> OnShowLevelUpResult() { return m_ShowLevelUpResult.OnAsked(); }
  // The server record taken last; the window pays its cash when it closes and drops it.
  std::shared_ptr<LevelUpInfo> mLevelUpInfo;

 private:
  QmWindowAsk<void(const LevelUpInfo&)> m_TakeLevelUpInfo{eQmWindowType::CHR_LevelUP_Result};
  QmWindowAsk<void()> m_ShowLevelUpResult{eQmWindowType::CHR_LevelUP_Result};
};


class CDLastGame : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLastGame);
  CDLastGame();

  int32_t World_ID = 0;
  int64_t MinigameStartUniqueKey = 0;
  int32_t Minigame_ID = 0;
  QM_BINDABLE(PropertySafeInt, int32_t, EnergyCost)
  rt::DateTime MinigameStartTime;

  void SetByDB(const QmDBLastGame& record);
};
