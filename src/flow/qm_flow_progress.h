#pragma once
// What the flow's result hooks and play start hand to the progression contexts (quests,
// achievements, daily missions) and their windows: one named hook per call. The defaults call
// the player's contexts; the quest and achievement windows' refreshes and the map requests are
// installed by their features (empty until then). Tests install recorders.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "network/messages/protocol_types.h"

struct UserQuest;
struct UserAchievement;
struct UserDailyMissionInfo;
struct PeriodicEvent;

struct QmFlowProgressHooks {
  using QuestMap = proto::Map<int32_t, proto::Obj<UserQuest>>;
  using AchievementMap = proto::Map<int32_t, proto::Obj<UserAchievement>>;

  std::function<void(const QuestMap&)> SetQuestInfo;
  std::function<void(const AchievementMap&, bool needAlarm)> SetAchievementInfo;
  std::function<void(const proto::Obj<UserDailyMissionInfo>&, bool isLogin)> DailyMissionDataInit;
  std::function<void()> CheckMissionOpenLevel;
  std::function<void()> UpdateStepTypeGiveItem;
  // The login's periodic quests and achievement time limits.
  std::function<void(const proto::List<proto::Obj<PeriodicEvent>>&)> SetPeriodicQuests;
  std::function<void(const proto::List<proto::Obj<PeriodicEvent>>&)> SetAchievementLimitTimes;
  // Entries of the player's achievement map (none: 0).
  std::function<size_t()> AchievementCount;
  // The open quest windows (room quest list, quest main, retention quests) refreshed.
  std::function<void()> RefreshQuestWindows;
  // The achievement window's list rebuilt when it is shown with its list open.
  std::function<void()> RefreshAchievementList;
  // The play start's map request: the achievement map, or the collection book once the map has
  // 10 entries (the request routines of the progression requests).
  std::function<void()> RequestAchievementMap;
  std::function<void()> RequestCollectionBookItems;

  static QmFlowProgressHooks& Get();
  // Back to the defaults.
  static void Reset();
};
