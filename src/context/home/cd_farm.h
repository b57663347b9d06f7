#pragma once
// One production run on a placed object: the farm row it grows, when it was seeded and ripens,
// what the harvest yields, what a skip costs, and the display status the field binds to. The
// server decides growth; the farm counts down to the time it sent and prices the skip.

#include <cstdint>
#include <functional>
#include <memory>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"

struct UserFarmData;
struct QmDBFarm;
struct UserFieldObject;
namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}

enum class eQmFarmState : int32_t { None = 0, Producing = 1, Complete = 2 };

class CDFarm : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDFarm);
  enum class eStatus : int32_t {
    Ready = 0,
    StartByClient = 1,
    Produce1 = 2,
    Produce2 = 3,
    Complete = 4,
    HarvestByClientStart = 5,
    HarvestByClientEnd = 6,
  };
  using _OnStatusChanged = std::function<void(eStatus prev, eStatus cur)>;

  CDFarm();

  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, Farm_ID)
  QM_BINDABLE(PropertyFloat, float, GrowthTotalSeconds)
  QM_BINDABLE(PropertyFloat, float, GrowthDivideSeconds)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FarmName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FarmIconName)
  QM_BINDABLE(PropertyInt, int32_t, RewardUserExp)
  QM_BINDABLE(PropertyBool, bool, IsPass)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PassIconName)
  QM_BINDABLE(PropertyBool, bool, IsAmpouleItem)
  QM_BINDABLE(PropertyInt, int32_t, AmpouleItem_ID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AmpouleItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AmpouleItemDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AmpouleItemValue)
  QM_BINDABLE(PropertyBool, bool, IsAmpouleItemValue)
  QM_BINDABLE(PropertyBool, bool, StatusIsReady)
  QM_BINDABLE(PropertyBool, bool, StatusIsProduce1)
  QM_BINDABLE(PropertyBool, bool, StatusIsProduce2)
  QM_BINDABLE(PropertyBool, bool, StatusIsComplete)

  // Reading the skip price computes it first (once a frame).
  const std::optional<std::string>& PassValueText();
  void SetPassValueText(std::optional<std::string> v) { _privatePassValueTextProperty.SetValue(std::move(v)); }
  int32_t CurrentPassValue();
  void SetCurrentPassValue(int32_t v) { _privateCurrentPassValueProperty.SetValue(v); }

  eStatus CurrentStatus() const { return m_CurrentStatus; }
  void SetCurrentStatus(eStatus value);
  void SetOnStatusChanged(_OnStatusChanged callback);
  bool HasOnStatusChanged() const { return static_cast<bool>(m_OnStatusChanged); }
  // Raised after the single handler above, for listeners beside the placed object (the mine
  // slot window); each keeps its own connection and drops it when it lets the farm go.
  rt::Sink<void(eStatus prev, eStatus cur)> StatusChanged() { return statusChanged_.GetSink(); }

  eQmFarmState FarmState = eQmFarmState::None;
  rt::DateTime StartTime;
  rt::DateTime CompleteTime;
  rt::OrderedMap<int32_t, int32_t> BaseItemDic;
  rt::OrderedMap<int32_t, int32_t> RareItemDic;
  rt::OrderedMap<int32_t, int32_t> QuestItemDic;
  bool IsPayFree = false;
  bool IsAmpouleReady = false;

  const std::shared_ptr<UserFarmData>& userFarmData() const { return m_userFarmData; }
  const Quenmar::GameData::DBC_FarmData* FarmData() const;
  const Quenmar::GameData::DBC_ItemData* dbcAmpouleItemData() const;
  bool IsTimerRunning() const { return m_IsTimerRunning; }

  // The record is kept (shared with the response that delivered it).
  void SetByDB(std::shared_ptr<UserFarmData> r);
  // The local record (offline mode); the applied server record stays as it was.
  void SetByDB(const QmDBFarm& d);
  void SetByOther(const CDFarm& other);
  void ResetFarmData();
  void ApplyToVO(UserFieldObject& vo) const;
  void Clear();
  std::shared_ptr<CDFarm> Clone() const;
  void CopyTo(CDFarm& dest) const;
  bool InitFarmingByTutorial(const Quenmar::GameData::DBC_FarmData* row, bool isPause, bool isPayFree);
  void UpdateInfo();
  void UpdatePassValue(bool force);
  void UpdateStatus();
  // A growing farm filled while the field's timers did not run (the login's, before the home
  // is built) starts counting to its complete time once a placed object shows it; one already
  // counting, or not growing, is left alone.
  void StartTimerIfIdle(rt::DateTime serverNow);
  void UpdateTimer() override;
  void OnCompleteTimer() override;

 private:
  void CopyStateTo(CDFarm& dest) const;
  void FillBaseItems(int32_t bonusEach);
  float StageLimit() const;

  // The skip price properties have no plain getters: reading computes the price first.
 public:
  PropertyString& PassValueTextProperty() { return _privatePassValueTextProperty; }
  PropertyInt& CurrentPassValueProperty() { return _privateCurrentPassValueProperty; }

 private:
  PropertyString _privatePassValueTextProperty;
  PropertyInt _privateCurrentPassValueProperty;
  eStatus m_CurrentStatus = eStatus::Ready;
  _OnStatusChanged m_OnStatusChanged;
  rt::Signal<void(eStatus, eStatus)> statusChanged_;
  std::shared_ptr<UserFarmData> m_userFarmData;
  bool m_IsTimerRunning = false;
  int m_LastPassFrame = -1;
  mutable const Quenmar::GameData::DBC_FarmData* m_FarmData = nullptr;
  mutable const Quenmar::GameData::DBC_ItemData* m_AmpouleData = nullptr;
};
