#pragma once
// The component that anchors a window's panel to the camera above it, and the refresh of the
// anchors that follow a window: below the window, which keeps them up to date.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
}
namespace rt::ui {
class UICamera;
class UIPanel;
}  // namespace rt::ui

// Updates every rect under root whose anchors follow its window.
void QmUpdateWindowModeAnchors(rt::GameObject* root);

class QmUIWindowAutoAnchorToCamera : public rt::Component {
 public:
  RT_DESCRIBED(QmUIWindowAutoAnchorToCamera);
  bool UseAutoAnchorToCamera = true;
  // Left, right, bottom, top offsets.
  rt::Vector4 Normal_Anchor_Absolute{0, 0, 0, 0};

  rt::ui::UIPanel* basePanel();
  rt::ui::UICamera* targetCamera();
  void UpdateAnchor();
  bool Update_PanelAnchorToParentCamera(float x, float y, float z, float w);

 protected:
  void Start() override { UpdateAnchor(); }

 private:
  rt::Ref<rt::ui::UIPanel> mBasePanel;
  rt::Ref<rt::ui::UICamera> mTargetCamera;
};
