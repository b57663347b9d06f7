#pragma once
// The level-up result: the new level and its cash reward, the contents that open at that level,
// a character cheering. Gold, hearts and M-points are applied when it is prepared; the cash when
// it closes, then the cash flies to the HUD.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/condition/qm_util_open.h"
#include "network/messages/shared_records.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
struct ResLevelUpInfo;
}
class QmObjectHandler;
class QmUILayoutScrollView;

class QmUIWindowLevelUpResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLevelUpResult);
  static constexpr float kAnimationSeconds = 5.0f;
  static constexpr int32_t kGuildOpenLevel = 10;

  QmUIWindowLevelUpResult();

  rt::Ref<QmObjectHandler> m_ObjectHandler;
  rt::Ref<QmUILayoutScrollView> OpenContentsLayout;
  rt::Ref<rt::ui::UISprite> RewardIcon;
  std::vector<rt::Ref<rt::ui::UIWidget>> ContentsWidgets;
  rt::Ref<rt::ui::UILabel> m_txtLevel;
  rt::Ref<rt::ui::UILabel> m_txtReward;

  std::vector<ContentInfo> OpenContents;

  static QmUIWindowLevelUpResult* Get();
  // The record goes to the level-up context (CDLevelUpResult::TakeLevelUpInfo), which the window
  // shows.
  void SetLevelUpResultWindow(const LevelUpInfo& levelUpInfo);
  void SetLevelUpResultWindow(const Quenmar::GameData::ResLevelUpInfo& levelUpInfo);
  void ShowLevelUpResultWindow();
  rt::Routine Task_ShowLevelUpResultWindow();
  void SetOpenContents();
  void UpdateOpenContentsLayout();
  void SetAnimation();
  void OnButton_CloseLevelUpResultWindow();
  void OnButton_Share();
  void OnButton_ShareTolloFeed();

 protected:
  void OnShowAfter() override;
  void OnHideActionStart() override;
  void OnHideAfter() override;

 private:
  void ShowNumbers();
  // SetAnimation at once and every kAnimationSeconds, until the window hides or closes.
  void StartAnimation();
  rt::Routine RepeatAnimation();
  rt::RoutineHandle animation_;
  // The level-up context's records and shows, heard for the window's whole life (it is made
  // hidden before a record is taken).
  rt::ScopedConnection taken_, shown_;
};

