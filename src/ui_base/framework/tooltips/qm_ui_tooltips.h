#pragma once
// Tooltips: small windows that open at a widget the player pressed, optionally follow it every
// frame, close on the next press, and stay on screen. QmUIWindowTooltipString is the text
// tooltip (a board with a text and an arrow pointing at the target); CDTooltipString carries its
// text to the window's widgets. Feature tooltips derive from QmUIWindowToolTip.

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"
#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"
#include "runtime/engine/component.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/qm_ui_touch_hider.h"

enum class eQmUITooltipOption : int32_t { None = 0, Follow = 1, TouchHider = 2, Pivot = 4, RestrictInCamera = 8 };
inline eQmUITooltipOption operator|(eQmUITooltipOption a, eQmUITooltipOption b) {
  return static_cast<eQmUITooltipOption>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasOption(eQmUITooltipOption set, eQmUITooltipOption bit) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0;
}


class QmUIWindowToolTip : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowToolTip);
  rt::Ref<rt::Transform> TargetTrans;
  rt::ui::UIWidget::Pivot AttachPivot = rt::ui::UIWidget::Pivot::Center;
  eQmUITooltipOption CurrentOption = eQmUITooltipOption::None;

  bool IsFollow() const { return HasOption(CurrentOption, eQmUITooltipOption::Follow); }
  bool IsTouchHider() const { return HasOption(CurrentOption, eQmUITooltipOption::TouchHider); }
  bool UsePivot() const { return HasOption(CurrentOption, eQmUITooltipOption::Pivot); }
  bool IsRestrictInCamera() const { return HasOption(CurrentOption, eQmUITooltipOption::RestrictInCamera); }

  void SetFollowTrans(rt::Transform* targetTrans, eQmUITooltipOption option, rt::ui::UIWidget::Pivot pivot);
  void UpdateTransform(rt::Transform* targetTrans, rt::ui::UIWidget::Pivot pivot);

  void OnUpdateUI() override;
  void OnHideBefore() override;

 protected:
  // The anchor point: the target's origin, or the pivot's point of its widget bounds.
  rt::Vector3 AnchorPoint(rt::Transform* targetTrans, rt::ui::UIWidget::Pivot pivot) const;
  // The world corners of the board's widgets; false without a board or widgets.
  static bool BoardWorldBounds(rt::GameObject* board, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max);
  // A tooltip kept in the camera points its arrows at the target, each arrowSize / 2 (in root
  // scale) inside the board.
  void PlaceArrows(rt::GameObject* board, float arrowSize, rt::GameObject* first, rt::GameObject* second);
};

class CDTooltipString : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTooltipString);
  static CDTooltipString* Get() { return Shared().get(); }
  // Made on first use and kept for the run (Reset: tests).
  static const std::shared_ptr<CDTooltipString>& Shared();
  static void Reset();

  QM_BINDABLE(PropertyString, std::optional<std::string>, TooltipText)
  QM_BINDABLE(PropertyBool, bool, IsUpArrow)
  QM_BINDABLE(PropertyBool, bool, IsCustomColor)

  void InitString(const std::string& str) { SetTooltipText(str); }
};

class QmUIWindowTooltipString : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowTooltipString);
  // Re-lays the board after the text changed (the widget kit's child aligner).
  std::function<void()> WidgetAlign;
  rt::Ref<rt::GameObject> m_Board;
  rt::Ref<rt::GameObject> m_UpArrow;
  rt::Ref<rt::GameObject> m_DownArrow;
  float m_ArrowSize = 42;

  // `pos` has no effect: the tooltip sits at its target.
  void ShowTooltip(const std::string& str, rt::Vector3 pos, rt::Transform* TooltipTrans, rt::ui::UIWidget::Pivot pivot,
                   bool enableTouchHider, bool IsUpArrow);
  void UpdateArrowTransPosition();

  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnUpdateUI() override;

 protected:
  // Only the board counts, not the arrows.
  bool RestrictRect(rt::Transform* targetTrans, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) override;

 private:
  // The board's left and right world edges; false without a board or widgets on it.
  bool BoardWorldRect(bool ignoreRoot, rt::Vector3& min, rt::Vector3& max);
};
