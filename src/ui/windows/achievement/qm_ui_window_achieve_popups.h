#pragma once
// The two popups of the achievement book: the complete popup after a claim (name, medal,
// reward, share; the reward flies to the HUD as it closes) and the short banner announcing an
// achievement whose goal was just met (a tap opens the book).

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
enum class Ref_RewardType : int32_t;
}
class CDAchievementInfo;
class QmUIItemIcon;

class QmUIWindowAchieveCompletePopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAchieveCompletePopup);
  QmUIWindowAchieveCompletePopup();

  rt::Ref<rt::ui::UIPanel> ItemRect;
  rt::Ref<QmUIItemIcon> ItemIcon;
  rt::Ref<rt::ui::UISprite> Sprite_Reward_Item, Sprite_Reward_Gold, Sprite_Reward_Cash, SPrite_Reward_Heart;
  int32_t mAchieveID = 0;

  void SetResultPopup(int32_t achieveId) { mAchieveID = achieveId; }
  void SetResultPopupData(int32_t achieveId);
  void SetRewItem(int32_t ItemId, int32_t ItemCnt);
  static bool IsRewTypeStatusValue(Quenmar::GameData::Ref_RewardType RewardType, int32_t StatusValue);
  void OnClickShare();
  void Close();

 protected:
  void OnShowAfter() override;
  void OnHideActionStart() override;
};

class QmUIWindowAchieveObtainPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAchieveObtainPopup);
  QmUIWindowAchieveObtainPopup();

  float ObtainDelay = 2.5f;
  rt::Ref<rt::ui::UISprite> Sprite_Medal;
  rt::Ref<rt::ui::UILabel> Label_name, Label_des;
  std::vector<int64_t> AlarmedList;

  void SetData(CDAchievementInfo& info);
  void OnClick();

 protected:
  void OnAwakeUI() override;

 private:
  // An achievement the alarm announces: shown with it when the player's book holds it.
  void Announce(int32_t achievementId);
  rt::ScopedConnection m_ShowAsk;
};
