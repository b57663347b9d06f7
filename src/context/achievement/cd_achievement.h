#pragma once
// The player's achievements as the server reports them: one info per achievement with its
// state, progress and target, the main menu's badge count of rewards waiting, the obtain alarm
// for newly completed ones and a countdown to the nearest end of a limited-time achievement.
// CDAchieveResult is the completion popup's window context.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserAchievement;
struct UserAchievementInfo;
struct GetAchievementRes;
struct PeriodicEvent;
struct QmDBAchievement;
struct QmDBAchievementInfo;
namespace Quenmar::GameData {
class DBC_AchieveInfoTable;
}

class CDAchievementStepInfo {
 public:
  int32_t StepId = 0;
  float ProgressValue = 0;
  bool IsComplete = false;
};

class CDAchievementInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAchievementInfo);
  using DBC_AchieveInfoTable = Quenmar::GameData::DBC_AchieveInfoTable;

  int32_t m_AchievementId = 0;
  bool IsEnableComplete = false;
  bool RewardComplete = false;
  bool alreadyShowObtainUI = false;
  float ProgressValue = 0;
  float CompleteValue = 0;
  bool IsUseTimeLimit = false;
  int64_t mStartLimitTime = 0;
  int64_t mEndLimitTime = 0;
  CDAchievementStepInfo StepInfo;

  // The table row, kept once found.
  const DBC_AchieveInfoTable* AchievementData();
  void SetByDB(const UserAchievement& achievement);
  // Local mode: the record's same-named members and step, with the table's target.
  void SetByDB(const QmDBAchievementInfo& record);
  // Progress over target; 0 while the target is 0.
  float GetProgressValue() const { return CompleteValue == 0 ? 0.0f : ProgressValue / CompleteValue; }
  std::string ToString();

 private:
  const DBC_AchieveInfoTable* m_AchievementInfoData = nullptr;
};

class CDAchievement : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDAchievement);
  using InfoMap = std::map<int32_t, std::shared_ptr<CDAchievementInfo>>;
  using LocalInfoMap = std::map<int32_t, std::shared_ptr<QmDBAchievementInfo>>;

  static CDAchievement* Get();

  const InfoMap& AchievementInfoDict() const { return m_AchievementInfoDict; }
  std::vector<std::shared_ptr<PeriodicEvent>> periodicAchievementsTemp;

  void SetByOrvik(const GetAchievementRes& res);
  void SetByOrvik(const UserAchievementInfo* info);
  void SetAchievementInfo(const proto::Map<int32_t, proto::Obj<UserAchievement>>& achievements,
                          bool needAlarm);
  // Local mode: the achievements on offer and those claimed replace the map (no alarm); none
  // leaves it as it is.
  void SetByDB(const QmDBAchievement* record);
  // Local mode: the changed local records, applied as the server's are (local network only).
  void SetAchievementInfo(const LocalInfoMap& achievements, bool needAlarm);
  void SetLimitTimes_Orvik(const proto::List<proto::Obj<PeriodicEvent>>& events);
  void UpdateLimiTimes_Orvik();
  // The badge count (always written to the main menu) and the countdown to the nearest end.
  void UpdateAchievementState();
  // The collection achievements of the book take its progress; returns those that became
  // completable.
  std::vector<int32_t> UpdateCollectionProgressAchievement(int32_t bookId, int32_t progressValue);
  std::shared_ptr<CDAchievementInfo> GetAchievementInfo(int32_t id) const;
  bool IsHasTitle() const;
  static void ShowObtainAlarm(const std::vector<int32_t>& ids);
  // A reply changed achievements: the book, while it shows, rebuilds its list.
  rt::Sink<void()> OnAchieveListChanged() { return m_AchieveListChanged.GetSink(); }
  void RefreshAchieveList() const { m_AchieveListChanged.Raise(); }
  // A claim's reply applied its reward: the book, while it shows, marks its claim and shows the
  // complete popup.
  rt::Sink<void(int32_t)> OnAchieveCompleted() { return m_AchieveCompleted.GetSink(); }
  void AchieveCompleted(int32_t achieveId) const { m_AchieveCompleted.Raise(achieveId); }
  // The worn title changed (the profile holds it): the book's title buttons, while it shows.
  rt::Sink<void()> OnTitleChanged() { return m_TitleChanged.GetSink(); }
  void TitleChanged() const { m_TitleChanged.Raise(); }

 private:
  InfoMap m_AchievementInfoDict;
  rt::Signal<void()> m_AchieveListChanged;
  rt::Signal<void(int32_t)> m_AchieveCompleted;
  rt::Signal<void()> m_TitleChanged;
};

// The banner that announces a newly obtained achievement, as the alarm drives it: the id it is
// asked to show (the banner window hears the asks for its life, so they outlive the reset) and
// how long one announcement stays (the banner writes its template's value when it hears an ask;
// 0.5 s before any banner).
class CDAchievementBanner {
 public:
  static CDAchievementBanner* Get();
  static QmWindowAsk<int32_t>& ShowAsk();
  float ObtainDelay = 0.5f;
};

class CDAchieveResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAchieveResult);
  using DBC_AchieveInfoTable = Quenmar::GameData::DBC_AchieveInfoTable;
  static CDAchieveResult* Get();

  int32_t AchieveID = 0;
  QM_BINDABLE(PropertyString, std::optional<std::string>, AchieveTitle)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GradeIconName)
  QM_BINDABLE(PropertyInt, int32_t, RewGold)
  QM_BINDABLE(PropertyInt, int32_t, RewCash)
  QM_BINDABLE(PropertyInt, int32_t, RewExp)
  QM_BINDABLE(PropertyInt, int32_t, RewHeart)
  QM_BINDABLE(PropertyInt, int32_t, RewItemId)
  QM_BINDABLE(PropertyInt, int32_t, RewItemCnt)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RewItemIcon)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RewItemIconA)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RewItemIconB)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)

  const DBC_AchieveInfoTable* AchieveInfoTable();
  void init();

 private:
  const DBC_AchieveInfoTable* row_ = nullptr;
};

void ResetAchievementSingletons();
