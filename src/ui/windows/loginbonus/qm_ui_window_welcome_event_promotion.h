#pragma once
// The welcome event of new and returning players (window type Quest_Event): one row per day's
// step with up to three rewards, claimed in order, with the event's remaining time; the HUD
// widget that advertises it with an arrow; and the HUD button that opens it.

#include <string>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/component.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowWelcomeEventPromotion : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowWelcomeEventPromotion);
  QmUIWindowWelcomeEventPromotion();

  rt::Ref<QmUILayoutScrollView> PromotionScrollView;
  rt::Ref<rt::ui::UIPanel> scrollRect;
  rt::Ref<rt::ui::UILabel> m_RemainTime;
  rt::DateTime ExpireTime;
  QmUILayoutScrollView::Records ItemDatas;
  QmUILayoutScrollView::Items layoutItems;

  static void OpenWelcomePromotion();
  // The event's end: the epoch plus the server constant's milliseconds.
  static rt::DateTime EventEnd();
  void Close();
  void Refresh();
  void UpdateWelcomePromotionList();
  void OnClickStepRewardComplete();
  void EventExecuteSlotStateChange(const std::string& condition);

 protected:
  // A step's reward taken (CDWelcomeEventPromotion::OnStepDone), heard from the making on.
  rt::ScopedConnection stepDone_;
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void UpdateLayoutScroll();
  void ClearList();
  QmUtil::RemainSecondsWatch remainWatch_;
};

// The HUD widget of the event (inside the right-top group).
class QmUIWindowWidgetEventQuest : public rt::Component {
 public:
  RT_DESCRIBED(QmUIWindowWidgetEventQuest);
  rt::Ref<rt::GameObject> m_EventQuest, m_arrow;
  rt::Ref<rt::ui::UILabel> m_RemainTime;
  rt::DateTime ExpireTime;
  bool m_first = false;

  void UpdatrEventQuest();
  void SetEventQuestArrow(bool show);

 protected:
  void Start() override { UpdatrEventQuest(); }
  void Update() override;

 private:
  QmUtil::RemainSecondsWatch remainWatch_;
};

// The HUD button that opens the event's window.
class QmWelcomeEventPromotionBtnCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmWelcomeEventPromotionBtnCtrl);
  QmWelcomeEventPromotionBtnCtrl();
  void OnClick_WelcomePromotion();
};
