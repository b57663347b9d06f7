#pragma once
// The progress window of every timed server action (UI mode Craft_Loading): crafting and
// reform, zone opening, dyeing and room upgrade. The bar fills over the game data's animation
// time, taps hurry a crafting bar, and the bar holds at 100 % (with the loading wait key
// raised) until the caller says its answer is in. A failed answer ends the wait too, so no
// failure leaves the bar, the wait key or the mode behind.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_CraftingAnimData;
class DBC_FieldList;
class DBC_ItemData;
class DBC_ZoneList;
}  // namespace Quenmar::GameData
class QmUISubState;
class QmUIEffectHandler;
class CDChar;
enum class eQmUISubState : int32_t;

class QmUIWindowCraftingLoading : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCraftingLoading);
  static constexpr float DEFAULT_TOUCH_BONUS = 0.005f;
  static constexpr float DEFAULT_TOUCH_MAX_BONUS = 5.0f;

  // The tap state shown for a while after each tap, then the normal state.
  class CraftingLoadingTouchStateCtrl {
   public:
    float PopTime = 0;
    float Duration = 0;
    rt::Ref<QmUISubState> SubState;
    std::vector<eQmUISubState> SubStateList;
    void Init(float duration, QmUISubState* subState);
    void Reset();
    void UpdateCtrl(bool touched);
    void SetState(eQmUISubState state);
    void Pop();
    void UpdatePop();
  };

  QmUIWindowCraftingLoading();
  ~QmUIWindowCraftingLoading() override;

  // Template.
  rt::Ref<rt::Component> CharacterHandler;
  rt::Ref<rt::Component> SummonNPCHandler;
  rt::Ref<QmUISubState> TouchSubState;
  rt::Ref<QmUIEffectHandler> TouchEffectHandler;
  float TouchSubStateDuration = 0.5f;
  std::string DyeAnimName;
  std::string DyeAnimAttachedSkin;
  int32_t DyeAnimTime = 5;
  std::string SummonNPCAnimName;

  // State.
  float AnimTime = 0;
  float TouchBonusPercent = 0;
  float TouchBonus = DEFAULT_TOUCH_BONUS;
  float TouchMaxBonus = DEFAULT_TOUCH_MAX_BONUS;
  float CurrentTouchBonus = 0;
  float PercentValue = 0;
  bool IsComplete = false;
  bool IsProcessEnd = false;
  // The answer was a failure: the wait ends at once and the caller applies nothing.
  bool IsProcessFailed = false;
  bool IsTouchAnim = false;
  bool EnableTouchBuff = false;
  const Quenmar::GameData::DBC_CraftingData* CurrentCraftingData = nullptr;
  const Quenmar::GameData::DBC_CraftingAnimData* CurrentCraftingAnimData = nullptr;
  CraftingLoadingTouchStateCtrl TouchStateCtrl;

  void ShowCraftingLoadingWindow(const Quenmar::GameData::DBC_CraftingData* row);
  void ShowZoneOpenLoadingWindow(const Quenmar::GameData::DBC_ZoneList* row);
  void ShowDyeItemLoadingWindow(const Quenmar::GameData::DBC_ItemData* row);
  void ShowRoomUpgradeLoadingWindow(const Quenmar::GameData::DBC_FieldList* row);
  // The caller's answer failed: the bar ends, the wait key goes and the loading mode ends.
  void SetProcessFailed();
  void AddPercentValue(float amount);
  void TouchAnimEvent();
  bool IsWaitKeyRaised() const { return m_waitHold.IsHeld(); }
  // The animation asked of the character model last (tests read it).
  const std::string& LastAnimName() const { return m_lastAnim; }

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;

 private:
  void SetTouchBonus();
  void Begin(float animTime);
  void PlayAnim(const std::string& name, const std::string& skin);
  // The avatar who works through the wait, in the given outfit or, without one, as she is.
  void ShowAvatar(const CDChar* outfit);
  void Finish();

  QmPacketWaitHold m_waitHold;
  std::string m_lastAnim;
  // The requests' bars (CDCraftingLoading), heard from when the window is made.
  rt::ScopedConnection m_zoneOpenStarted, m_roomUpgradeStarted, m_answerIn;
};
