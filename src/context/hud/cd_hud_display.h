#pragma once
// The HUD counters: five numbers that follow the wallet, experience and inventory gauge at once,
// can be frozen while a reward is applied, and then count up to the model value in 0.5 s of
// scaled game time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/inventory/qm_enough_inventory.h"
#include "context/property_types.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

class CDProfile;
class CDLevelInfo;
class CDInventory;
struct Reward;
struct UserMoney;
namespace Quenmar::GameData {
enum class Ref_RewardType : int32_t;
}

#define QM_ENUM_eQmHudStatus(X) X(ForceUpdate, 0) X(WaitResultObj, 1) X(HaveResultObj, 2) X(ZeroResultObj, 3)
RT_ENUM(eQmHudStatus, int32_t, QM_ENUM_eQmHudStatus);

class CDHudValue : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDHudValue);
  using _GetOrigianlValue = std::function<int64_t()>;
  using _OnStatusChange = std::function<void()>;
  static constexpr float ChangeSeconds = 0.5f;

  _GetOrigianlValue GetOriginalValue;
  _OnStatusChange OnStatusChange;

  eQmHudStatus Status() const { return mStatus; }
  // Stores the status and tells OnStatusChange (also when it is the same).
  void SetStatus(eQmHudStatus status);

  QM_BINDABLE(PropertyInt64, int64_t, DisplayValue)
  float Target_ElapsedSeconds = 0;
  int64_t StartValue = 0;
  int64_t TargetValue = 0;

  virtual std::string ToString() const;
  // Takes the value at once, only while not frozen.
  virtual bool SetValue(int64_t value);
  // Starts a count-up to the value, only while frozen.
  virtual bool SetTargetValue(int64_t value);
  // One frame of the count-up; true while it is still running.
  virtual bool UpdateValue();
  virtual void SettingBegin();
  virtual void SettingEnd();
  void SetTargetByOriginal();
  void OnResultObjectIsZero();
  void Update();

 protected:
  virtual void SettingInfo() {}
  int64_t Original() const { return GetOriginalValue ? GetOriginalValue() : 0; }

 private:
  eQmHudStatus mStatus = eQmHudStatus::ForceUpdate;
};

class CDHudLevelInfo : public CDHudValue {
 public:
  RT_DESCRIBED_VIRTUAL(CDHudLevelInfo);
  QM_BINDABLE(PropertyInt64, int64_t, DisplayLevel)
  QM_BINDABLE(PropertyInt64, int64_t, DisplayCurExp)
  QM_BINDABLE(PropertyInt64, int64_t, DisplayMaxExp)
  QM_BINDABLE(PropertyBool, bool, IsMaxLevel)

  std::string ToString() const override;
  void SettingInfo() override;
};

class CDHudInventoryGageInfo : public CDHudValue {
 public:
  RT_DESCRIBED_VIRTUAL(CDHudInventoryGageInfo);
  QM_BINDABLE(PropertySafeInt, int32_t, CurrentInventorySlotCount)
  QM_BINDABLE(PropertySafeInt, int32_t, CurrentInventorySlotPercent)
  QM_BINDABLE(rt::binding::Property<Type_EnoughInventory>, Type_EnoughInventory,
              EnoughtInventoryType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, InventoryToolTipText)
  bool IsActionSubState = true;
  int32_t RemainInventorySlotCount = 0;

  std::string ToString() const override;
  void SettingBegin() override;
  void SettingInfo() override;
  // Sets the tooltip's text and tells the main menu whether its bag tooltip shows (the bag is
  // nearly full), once per action.
  void SetInventoryTooltipSubState();
  rt::Sink<void(bool)> OnInventoryTooltip() { return m_InventoryTooltip.GetSink(); }

 private:
  rt::Signal<void(bool)> m_InventoryTooltip;
};

class CDHudDisplay : public rt::binding::Context,
                     public std::enable_shared_from_this<CDHudDisplay> {
 public:
  RT_DESCRIBED_VIRTUAL(CDHudDisplay);
  CDHudDisplay();

  // Makes a display following the three model objects' counters, links each back to it and
  // makes it the current display. A record tells its counters to its last linked display only.
  static std::shared_ptr<CDHudDisplay> Make(const std::shared_ptr<CDProfile>& profile,
                                            const std::shared_ptr<CDLevelInfo>& lvInfo,
                                            const std::shared_ptr<CDInventory>& inventory);
  static std::shared_ptr<CDHudDisplay> Get() { return mWeakGet.lock(); }
  static void SetGet(const std::shared_ptr<CDHudDisplay>& display) { mWeakGet = display; }

  std::shared_ptr<CDHudValue> Gold = std::make_shared<CDHudValue>();
  std::shared_ptr<CDHudValue> Cash = std::make_shared<CDHudValue>();
  std::shared_ptr<CDHudValue> Heart = std::make_shared<CDHudValue>();
  std::shared_ptr<CDHudLevelInfo> LevelInfo = std::make_shared<CDHudLevelInfo>();
  std::shared_ptr<CDHudInventoryGageInfo> InventoryGageInfo =
      std::make_shared<CDHudInventoryGageInfo>();

  std::shared_ptr<CDProfile> OriginalProfile() const { return mWeakOriginalProfile.lock(); }
  std::shared_ptr<CDLevelInfo> OriginalLevelInfo() const { return mWeakOriginalLevelInfo.lock(); }
  std::shared_ptr<CDInventory> OriginalInventory() const { return mWeakOriginalInventory.lock(); }

  QM_BINDABLE(PropertyBool, bool, IsSquare)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChannelID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SquareFieldName)
  QM_BINDABLE(PropertyBool, bool, IsGuild)

  int64_t GetOriginalGold() const;
  int64_t GetOriginalCash() const;
  int64_t GetOriginalHeart() const;
  int64_t GetOriginalUserExp() const;
  int64_t GetOriginalCurrentInventorySlotCount() const;

  void Update();
  void UpdateForce();
  void SetTargetByOriginal();

  static void SettingBegin(const UserMoney& adjustMoney, bool item);
  static void SettingBegin(bool exp, const UserMoney& adjustMoney, bool item);
  static void SettingBegin(bool exp, bool gold, bool cash, bool heart, bool item);
  static void SettingBegin(const Reward* reward);
  static void SettingBegin(int32_t rewardType);
  static void SettingBegin(Quenmar::GameData::Ref_RewardType rewardType);
  static void SettingEnd();

  void OnStatusChangeHeart();

 private:
  static inline std::weak_ptr<CDHudDisplay> mWeakGet;
  std::weak_ptr<CDProfile> mWeakOriginalProfile;
  std::weak_ptr<CDLevelInfo> mWeakOriginalLevelInfo;
  std::weak_ptr<CDInventory> mWeakOriginalInventory;
  std::vector<rt::ScopedConnection> mFollowing;
};
