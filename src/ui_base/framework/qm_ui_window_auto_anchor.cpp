/*
 * Pins a window's panel to the UI camera above it, with one whole-number offset per edge, then
 * refreshes the rects below that follow the window. Start goes through UpdateAnchor, which obeys
 * the serialized flag and offsets; a direct call to Update_PanelAnchorToParentCamera takes its own
 * offsets and ignores the flag.
 */
#include "ui_base/framework/qm_ui_window_auto_anchor.h"

#include <cmath>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/panels/ui_panel.h"

RT_ROOT_RECORD(QmUIWindowAutoAnchorToCamera, RT_FIELD(UseAutoAnchorToCamera), RT_FIELD(Normal_Anchor_Absolute))
RT_COMPONENT(QmUIWindowAutoAnchorToCamera)

void QmUpdateWindowModeAnchors(rt::GameObject* root) {
  if (!root) return;
  for (rt::ui::UIRect* rect : root->GetComponentsInChildren<rt::ui::UIRect>(false))
    if (rect->updateAnchors == rt::ui::UIRect::AnchorUpdate::OnQmUIWindow_Awake) rect->UpdateAnchors();
}

rt::ui::UIPanel* QmUIWindowAutoAnchorToCamera::basePanel() {
  if (!mBasePanel) mBasePanel = GetComponent<rt::ui::UIPanel>();
  return mBasePanel.Get();
}

rt::ui::UICamera* QmUIWindowAutoAnchorToCamera::targetCamera() {
  // Found again each time: attaching the window to another camera moves it under that one.
  mTargetCamera = GetComponentInParent<rt::ui::UICamera>(true);
  return mTargetCamera.Get();
}

void QmUIWindowAutoAnchorToCamera::UpdateAnchor() {
  if (UseAutoAnchorToCamera)
    Update_PanelAnchorToParentCamera(Normal_Anchor_Absolute.x, Normal_Anchor_Absolute.y, Normal_Anchor_Absolute.z,
                                     Normal_Anchor_Absolute.w);
}

bool QmUIWindowAutoAnchorToCamera::Update_PanelAnchorToParentCamera(float x, float y, float z, float w) {
  rt::ui::UIPanel* panel = basePanel();
  // This runs before the camera test, so an unclipped panel keeps the new clipping mode even when
  // the method returns false.
  if (panel && panel->clipping() == rt::ui::UIPanel::Clipping::None)
    panel->SetClipping(rt::ui::UIPanel::Clipping::ConstrainButDontClip);
  rt::ui::UICamera* camera = targetCamera();
  if (!camera || !panel) return false;
  rt::Transform* t = camera->GetTransform();
  // Only the target and the absolute offset change; the relative part set on the panel is kept.
  // Floor rounds towards negative infinity, so -2.5 becomes -3 where a bare cast would give -2.
  panel->leftAnchor.Set(t, panel->leftAnchor.relative, static_cast<int>(std::floor(x)));
  panel->rightAnchor.Set(t, panel->rightAnchor.relative, static_cast<int>(std::floor(y)));
  panel->bottomAnchor.Set(t, panel->bottomAnchor.relative, static_cast<int>(std::floor(z)));
  panel->topAnchor.Set(t, panel->topAnchor.relative, static_cast<int>(std::floor(w)));
  panel->UpdateAnchors();
  // Comes after the panel's own update, so rects that depend on its edges are computed from the
  // new ones.
  QmUpdateWindowModeAnchors(GetGameObject());
  return true;
}
