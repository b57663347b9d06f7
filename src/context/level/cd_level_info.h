#pragma once
// A player's level and total experience, and what the experience bar shows. Each new
// experience value is told to whoever follows it (the HUD's experience counter).

#include <cstdint>
#include <memory>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserGameData;

struct QmDBLevelInfo;

class CDLevelInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLevelInfo);

  QM_BINDABLE(PropertySafeInt, int32_t, UserLevel)
  QM_BINDABLE_CUSTOM(PropertySafeInt64, int64_t, UserExp)
  QM_BINDABLE(PropertySafeInt64, int64_t, UserMaxExp)
  QM_BINDABLE(PropertyInt64, int64_t, UserExp_DisplayCur)
  QM_BINDABLE(PropertyInt64, int64_t, UserExp_DisplayMax)
  QM_BINDABLE(PropertyInt64, int64_t, UserRemainExp)
  QM_BINDABLE(PropertyBool, bool, IsMaxLevel)

  // The linked HUD display, which follows OnUserExpSet while it is the linked one.
  std::shared_ptr<rt::binding::Context> HudDisplay() const { return mWeakHudDisplay.lock(); }
  void SetHudDisplay(const std::shared_ptr<rt::binding::Context>& display) { mWeakHudDisplay = display; }
  rt::Sink<void(int64_t)> OnUserExpSet() { return m_UserExpSet.GetSink(); }

  // From the game data of the login and modified-info records; always tells the platform.
  void SetByDB(const UserGameData* userGameData);
  // From a result's level and experience; tells the platform only when the level changes.
  void SetByDB(int32_t level, int64_t exp);
  // The local user record's level (none: unchanged); the platform is not told.
  void SetByDB(const QmDBLevelInfo* levelInfo);
  // Re-derives the bar from the level table; never changes UserLevel.
  void SettingInfo();
  // Adds experience (clamped at the last level's); false at the last level.
  bool AddUserExp(int32_t addExp);
  // Tells what follows the level (the shop's goods) that the level-up is shown: raises
  // OnLevelInfoLateUpdate.
  void LateUpdateLevelInfo();

 private:
  std::weak_ptr<rt::binding::Context> mWeakHudDisplay;
  rt::Signal<void(int64_t)> m_UserExpSet;
};

// Raised by CDLevelInfo::LateUpdateLevelInfo; the shop refreshes its goods for the new level.
rt::Sink<void()> OnLevelInfoLateUpdate();
