/*
 * Places a tooltip window on a target, keeps it inside the camera's view and slides its arrows
 * along the board towards the target. SetFollowTrans records the options, pivot and target and
 * places the window once; while following, OnUpdateUI places it again on every update until hiding
 * drops the target. The text tooltip feeds its text through a shared context and has its board,
 * rather than the target's widgets, kept in view.
 */
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(QmUIWindowToolTip, QmUIWindow, RT_FIELD(AttachPivot))
RT_COMPONENT(QmUIWindowToolTip)
RT_RECORD(QmUIWindowTooltipString, QmUIWindowToolTip, RT_FIELD(m_Board), RT_FIELD(m_UpArrow), RT_FIELD(m_DownArrow),
          RT_FIELD(m_ArrowSize))
QM_UI_WINDOW_REGISTER(WindowTooltipString, ToolTip_String, QmUIWindowTooltipString)
RT_RECORD(CDTooltipString, rt::binding::Context, QM_BIND_FIELD(TooltipText), QM_BIND_FIELD(IsUpArrow),
          QM_BIND_FIELD(IsCustomColor))

namespace {
std::shared_ptr<CDTooltipString>& TooltipSlot() {
  static std::shared_ptr<CDTooltipString> instance;
  return instance;
}
}  // namespace

// Returns a reference to the slot itself, so a caller that must keep the context across Reset
// needs its own copy of the pointer. The first call after a Reset creates a new context.
const std::shared_ptr<CDTooltipString>& CDTooltipString::Shared() {
  if (!TooltipSlot()) TooltipSlot() = std::make_shared<CDTooltipString>();
  return TooltipSlot();
}
void CDTooltipString::Reset() { TooltipSlot().reset(); }
RT_GLOBAL_RESET(kQmResetStageUi, "CDTooltipString::Reset", &CDTooltipString::Reset)

// ---- touch hider ----

// ---- tooltip base ----

rt::Vector3 QmUIWindowToolTip::AnchorPoint(rt::Transform* targetTrans, rt::ui::UIWidget::Pivot pivot) const {
  // The transform's own position is the fallback when the pivot option is off or the target has no
  // valid widget bounds.
  rt::Vector3 p = targetTrans->Position();
  if (UsePivot()) {
    const rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(targetTrans);
    if (b.valid) {
      const rt::Vector2 o = rt::ui::UIWidget::GetPivotOffset(pivot);
      // The pivot offset is a fraction of the bounds: with x from 2 to 6 and an offset of 0.5, the
      // anchor lands at 4.
      p.x = b.min.x + (b.max.x - b.min.x) * o.x;
      p.y = b.min.y + (b.max.y - b.min.y) * o.y;
    }
  }
  return p;
}

bool QmUIWindowToolTip::BoardWorldBounds(rt::GameObject* board, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) {
  if (!board) return false;
  rt::Transform* bt = board->GetTransform();
  const rt::ui::UIBounds b = rt::ui::UIMath::CalculateRelativeWidgetBounds(bt, bt, false, true, ignoreRoot);
  if (!b.valid) return false;
  // The bounds are in the board's space; its matrix carries them to the world.
  const rt::Matrix4x4& m = bt->LocalToWorldMatrix();
  min = m.MultiplyPoint3x4(b.min);
  max = m.MultiplyPoint3x4(b.max);
  // A mirrored board swaps its corners on the way to world space, so x and y are put back in order
  // for callers that clamp against them. z is left as it comes.
  if (min.x > max.x) std::swap(min.x, max.x);
  if (min.y > max.y) std::swap(min.y, max.y);
  return true;
}

void QmUIWindowToolTip::PlaceArrows(rt::GameObject* board, float arrowSize, rt::GameObject* first, rt::GameObject* second) {
  rt::Transform* target = TargetTrans.Get();
  // SetFollowTrans keeps a target only under the follow option, so a tooltip placed once leaves
  // its arrows alone.
  if (!IsRestrictInCamera() || !target) return;
  float x = AnchorPoint(target, AttachPivot).x;
  rt::Vector3 min, max;
  if (BoardWorldBounds(board, true, min, max)) {
    float rootScale = 1;
    if (rt::ui::UIPanel* panel = basePanel())
      if (rt::ui::UIRoot* root = rt::ui::UIRoot::Find(panel->GetGameObject())) rootScale = root->GetTransform()->LossyScale().x;
    // The arrow size is in the UI root's units; the root's scale turns it into world units to
    // match the board's bounds.
    const float half = arrowSize * rootScale * 0.5f;
    // Keeps the whole arrow on the board: for a board from 0 to 10 and a half width of 1, an
    // anchor at 12 gives 9. On a board narrower than the arrow the right-hand limit wins, as it is
    // applied last.
    x = std::min(std::max(x, min.x + half), max.x - half);
  }
  for (rt::GameObject* arrow : {first, second}) {
    if (!arrow) continue;
    rt::Transform* t = arrow->GetTransform();
    const rt::Vector3 p = t->Position();
    t->SetPosition({x, p.y, p.z});
  }
}

void QmUIWindowToolTip::SetFollowTrans(rt::Transform* targetTrans, eQmUITooltipOption option,
                                       rt::ui::UIWidget::Pivot pivot) {
  CurrentOption = option;
  if (auto* hider = GetComponent<QmUITouchHider>()) hider->SetEnabled(IsTouchHider());
  AttachPivot = pivot;
  // Without the follow option the target is used for this one placement and not kept.
  TargetTrans = IsFollow() ? targetTrans : nullptr;
  UpdateTransform(targetTrans, pivot);
}

void QmUIWindowToolTip::UpdateTransform(rt::Transform* targetTrans, rt::ui::UIWidget::Pivot pivot) {
  if (!targetTrans) return;
  const rt::Vector3 anchor = AnchorPoint(targetTrans, pivot);
  rt::Transform* me = MyTransform();
  // The window keeps its own z, so its depth does not depend on the target.
  me->SetPosition({anchor.x, anchor.y, me->Position().z});
  // Each placement starts again from the anchor, so the shift into view is worked out afresh and
  // does not add up over updates.
  if (IsRestrictInCamera()) SetRestrictInCamera();
}

void QmUIWindowToolTip::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  if (IsFollow() && TargetTrans) UpdateTransform(TargetTrans.Get(), AttachPivot);
}

void QmUIWindowToolTip::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // With no target, later updates leave the window where it is.
  TargetTrans = nullptr;
}

// ---- text tooltip ----

void QmUIWindowTooltipString::ShowTooltip(const std::string& str, rt::Vector3, rt::Transform* TooltipTrans,
                                          rt::ui::UIWidget::Pivot pivot, bool enableTouchHider, bool IsUpArrow) {
  eQmUITooltipOption options =
      eQmUITooltipOption::Follow | eQmUITooltipOption::Pivot | eQmUITooltipOption::RestrictInCamera;
  if (enableTouchHider) options = options | eQmUITooltipOption::TouchHider;
  SetFollowTrans(TooltipTrans, options, pivot);
  // Must follow the placement above, since the arrows are clamped to the board's world bounds,
  // which move with the window.
  UpdateArrowTransPosition();
  CDTooltipString* ctx = CDTooltipString::Get();
  // The text and arrow direction are set before the show request, ahead of the binding in
  // OnShowAfter.
  ctx->InitString(str);
  ctx->SetIsUpArrow(IsUpArrow);
  QmUIWindow::ShowWindow(this);
  if (WidgetAlign) WidgetAlign();
  EventExecuteUpdateInfo();
}

bool QmUIWindowTooltipString::BoardWorldRect(bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) {
  return BoardWorldBounds(m_Board.Get(), ignoreRoot, min, max);
}

void QmUIWindowTooltipString::UpdateArrowTransPosition() {
  PlaceArrows(m_Board.Get(), m_ArrowSize, m_UpArrow.Get(), m_DownArrow.Get());
}

void QmUIWindowTooltipString::OnShowAfter() {
  QmUIWindowToolTip::OnShowAfter();
  SetContext(CDTooltipString::Shared());
  // Runs after the context is set, so the board is measured with its context already bound.
  SetRestrictInCamera();
}

void QmUIWindowTooltipString::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  TargetTrans = nullptr;
}

void QmUIWindowTooltipString::OnUpdateUI() {
  // The base moves the window first; arrows placed before that would be clamped to the board's
  // previous position.
  QmUIWindowToolTip::OnUpdateUI();
  if (IsFollow()) UpdateArrowTransPosition();
}

bool QmUIWindowTooltipString::RestrictRect(rt::Transform* /*targetTrans*/, bool ignoreRoot, rt::Vector3& min,
                                           rt::Vector3& max) {
  // The target is ignored. With no board, or one without valid bounds, this returns false and
  // there is nothing to keep in view.
  return BoardWorldRect(ignoreRoot, min, max);
}
