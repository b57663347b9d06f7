#pragma once
// The expedition reward-list popups (air balloon and voyage): a list view and an OK button that
// does nothing. Their templates carry them; no window type names them and nothing shows them.

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUILayoutScrollView;

class QmUIWindowExploreRewardPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExploreRewardPopup);
  QmUIWindowExploreRewardPopup();

  rt::Ref<QmUILayoutScrollView> m_scrollView;

  void OnButton_Confirm() {}
};

class QmUIWindowVoyExploreRewardPopup : public QmUIWindowExploreRewardPopup {
 public:
  RT_DESCRIBED(QmUIWindowVoyExploreRewardPopup);
};
