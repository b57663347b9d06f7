#pragma once
// The settings window (window type Setting_main): nine switches over the local options record,
// the gift policy, and the account functions (notices, coupon, support, logout, withdrawal).
// The sound switches stop and start the sound manager's effects and the music; the effects on
// notifications, characters, the frame rate and the field reach their subsystems through
// QmUIGameOptionNeighbours until those land.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIToggle;
class UILabel;
}  // namespace rt::ui

// The platform services behind the options: the notice and coupon views, customer support and
// the push notifications.
class IQmGameOptionPlatform {
 public:
  virtual ~IQmGameOptionPlatform() = default;
  virtual void ShowNoticeView() = 0;
  virtual void ShowCouponPopup() = 0;
  virtual void ShowCSView() = 0;
  // The local notifications' copies of the push options.
  virtual void SetPushAlarm(bool push, bool night) = 0;
  virtual void SetSubscribeState(bool subscribed) = 0;
};
rt::Seam<IQmGameOptionPlatform>& GameOptionPlatformSeam();

// The field and the characters on it.
class IQmGameOptionField {
 public:
  virtual ~IQmGameOptionField() = default;
  virtual void SetActiveTitleAll(bool shown) = 0;
  // High spec: the frame rate, visiting avatars' wandering and the placed objects' lock.
  virtual void ApplySpec(bool high) = 0;
  virtual void RefreshFieldBalloons(bool iconsOn) = 0;
};
rt::Seam<IQmGameOptionField>& GameOptionFieldSeam();

// The player's profile requests.
class IQmGameOptionProfile {
 public:
  virtual ~IQmGameOptionProfile() = default;
  virtual void ReloadProfileImage() = 0;
  // The profile's present-allow type (-1 deny, 0 all, 1 friends) sent to the server.
  virtual void EditAllowGift(int32_t presentAllowType) = 0;
};
rt::Seam<IQmGameOptionProfile>& GameOptionProfileSeam();

// The patcher compares the patch list at the next check (the texture quality changed).
using QmSwitchHighTexture = std::function<void()>;
rt::Seam<QmSwitchHighTexture>& SwitchHighTextureSeam();

class QmUIWindowGameOption : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGameOption);
  QmUIWindowGameOption();

  rt::Ref<rt::ui::UIToggle> Toggle_Sound_FX, Toggle_Sound_BGM, Toggle_Push, Toggle_Push_Night, Toggle_ShowTitle,
      Toggle_Spec_High, Toggle_HighTexture, Toggle_DownloadProfileImg, Toggle_Field_Icon;
  rt::Ref<rt::ui::UILabel> Text_UserID, Text_CurrentVersion, Text_LatestVersion, Text_Tollo, Text_Google,
      Text_LogOut_Leave;
  rt::Ref<QmUISubState> SubState;
  std::vector<rt::Ref<rt::ui::UIToggle>> Toggle_AllowGift;

  // The switch setters (each toggle's change handler).
  void SetSoundFX();
  void SetSoundBGM();
  void SetPushAlarm();
  void SetNightPushAlarm();
  void SetShowTitle();
  void SetHighSpecMode();
  void SetHighTexture();
  void SetDownloadProfileImg();
  void SetFieldIcon();
  // The gift policy of the toggle named like `object`; an unknown name keeps the policy.
  void SetAllowGift(rt::GameObject* object);
  void _SetPushAlarm();
  void SubmitGameOption();

  void OnClickNotice();
  void OnClickCoupon();
  void OnClickCS();
  void OnClickLogOut();
  void OnClickSignOut();

  bool IsInitMode() const { return isInitMode; }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  void Init();
  void SettingLabel();
  rt::Routine _SetNightPushAlarm(bool enablePush);

  int32_t tempAllowType = 2;
  bool isInitMode = false;
};
