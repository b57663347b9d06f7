#pragma once
// A touch area of the field template: a tap on it runs its action spot for the player's own
// character (not in edit mode, not while the hold timer shows, not for a cancelled touch). It
// sorts in the touch-trigger bucket. Also the touch handler component templates carry, which
// has no fields and does nothing.

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class QmFieldActionCtrl;

class QmFieldTouchTrigger : public QmFieldDepthChecker {
 public:
  RT_DESCRIBED(QmFieldTouchTrigger);
  // Set by the template; otherwise the first spot found under the object when it is made.
  rt::Ref<QmFieldActionCtrl> mActionCtrl;

  eLayerKind GetRoomLayerKind() const override { return eLayerKind::TouchTrigger; }
  bool OnReleaseObject(bool isCancel) override;

 protected:
  void Awake() override;
};

class QmFieldTouchHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmFieldTouchHandler);
};
