#pragma once
// The voyage's small windows: the avatar tooltip beside a crew row (Voyage_Tooltip, with a way
// into the dress room's presets), the buff tooltip listing an avatar's buff items
// (Voyage_TooltipBuff) and the badge list of the season ranking's grades (Voyage_Badge). Both
// tooltips close when a click or a drag lands outside them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_outside_touch.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDAvatar;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt
namespace rt::ui {
class UILabel;
}

class QmUIWindowVoyageTooltip : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowVoyageTooltip);
  QmUIWindowVoyageTooltip();
  ~QmUIWindowVoyageTooltip() override;

  rt::Ref<QmUIChildWidgetAlign> m_align;

  const std::shared_ptr<CDAvatar>& avatar() const { return mPet; }
  void ShowTooltipInfo(const std::shared_ptr<CDAvatar>& avatar, rt::Transform* follow, int32_t option,
                       rt::ui::UIWidget::Pivot pivot);
  void OnButton_Info();
  void CloseTooltoip();

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnEnable() override { outside_.Listen(this, QmUIOutsideTouch::Touches::ClicksAndDrags); }
  void OnDisable() override { outside_.Stop(); }

 private:
  std::shared_ptr<CDAvatar> mPet;
  QmUIOutsideTouch outside_;
};

class QmUIWindowVoyageTooltipBuff : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowVoyageTooltipBuff);
  QmUIWindowVoyageTooltipBuff();
  ~QmUIWindowVoyageTooltipBuff() override;

  rt::Ref<QmUIChildWidgetAlign> m_align;
  rt::Ref<rt::GameObject> noBuff;
  std::vector<rt::Ref<rt::GameObject>> buffItems;
  std::vector<rt::Ref<rt::ui::UILabel>> buffLabels;

  // Names beyond the number of rows are dropped.
  void ShowTooltipInfo(rt::Transform* follow, int32_t option, rt::ui::UIWidget::Pivot pivot,
                       const std::vector<std::string>& buffNames);
  void OnButton_1() { CloseTooltoip(); }
  void OnButton_2() { CloseTooltoip(); }
  void OnButton_3() { CloseTooltoip(); }
  void OnButton_4() { CloseTooltoip(); }
  void OnButton_5() { CloseTooltoip(); }
  void OnButton_6() { CloseTooltoip(); }
  void OnButton_7() { CloseTooltoip(); }
  void OnButtonDetail(int32_t /*num*/ = 0) { CloseTooltoip(); }
  void CloseTooltoip();

 protected:
  void OnShowAfter() override;
  void OnEnable() override { outside_.Listen(this, QmUIOutsideTouch::Touches::ClicksAndDrags); }
  void OnDisable() override { outside_.Stop(); }

 private:
  QmUIOutsideTouch outside_;
};

class QmUIWindowVoyBadgeListPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowVoyBadgeListPopup);
  QmUIWindowVoyBadgeListPopup();
  ~QmUIWindowVoyBadgeListPopup() override;

  rt::Ref<QmUILayoutScrollView> m_scrollView;

  void OnShowWindow();
  // One row per grade, by ascending grade id, from a copy of the table's rows (the table keeps
  // its own order for every other reader).
  void UpdateScrollView();
  void OnButton_Confirm();
  // The grade ids of the rows last laid out, in order.
  const std::vector<int32_t>& shownGrades() const { return m_shownGrades; }

 private:
  std::vector<int32_t> m_shownGrades;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
};
