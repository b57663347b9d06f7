#pragma once
// The event-sale offers: the list window (one row per open offer in the manager's order, then
// empty rows up to three) and the HUD button that shows how many offers are open, how long the
// first one still runs, and opens the list. The list keeps the manager told whether it is open
// and, while shown, draws its rows again when a bought count changes.

#include <memory>
#include <vector>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class QmCashPromotionMgr;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUITweenAnimPlayer;
namespace rt::ui {
class UILabel;
}

class QmUIWindowCashPromotionList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCashPromotionList);
  QmUIWindowCashPromotionList();

  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
  // Keep the scroll position on the next fill (cleared by the close button).
  bool m_bScrollPosSave = false;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowCashPromotionList* Existing();
  void UpdateLayoutScroll();
  // Every row on screen draws its offer again.
  void RefreshLayouts();
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
};

class QmCashPromotionBtnCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmCashPromotionBtnCtrl);
  QmCashPromotionBtnCtrl();

  // The button itself: active exactly while offers are open, shown and hidden by its tweens.
  rt::Ref<QmUITweenAnimPlayer> m_tween;
  rt::Ref<rt::ui::UILabel> m_RemainTimeLabel;
  rt::Ref<rt::ui::UILabel> m_PromotionCountLabel;
  bool m_isActivated = false;

  void SetPromotionCount(int count);
  void SetActiveButton();
  void OnClick_FirstBuyPromotion();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Register(QmCashPromotionMgr* manager);
  void FollowNewManager();

  int m_count = 0;
  rt::Ref<QmCashPromotionMgr> m_manager;
  QmUtil::RemainSecondsWatch remainWatch_;
};
