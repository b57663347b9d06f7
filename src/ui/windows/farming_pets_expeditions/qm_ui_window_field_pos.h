#pragma once
// A window kept over a point of the field: each frame the point is carried from the field camera
// to the UI camera and the window's x and y follow it (its depth stays), so the window tracks the
// point while the camera pans and zooms. The point is a base (a field object's position) plus an
// offset, or one world point.

#include <cstdint>

#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"

#define QM_UI_WINDOW_FIELD_POS_SET_KIND_MEMBERS(X) X(None, 0) X(WorldPos, 1) X(Trans, 2)

class QmUIWindowFieldPos : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFieldPos);
  RT_NESTED_ENUM(eSetKind, int32_t, QM_UI_WINDOW_FIELD_POS_SET_KIND_MEMBERS);

  eSetKind SetKind = eSetKind::None;
  rt::Vector3 TargetPos{};
  rt::Vector3 FieldWorldPos{};

  // A zero target anchors at the offset alone (kind WorldPos).
  void SetPosByFieldTrans(rt::Vector3 targetPos, rt::Vector3 addPos);
  void SetPosByFieldPos(rt::Vector3 fieldWorldPos);
  void UpdateTransform();
  // The field point the window follows; the window's own position while nothing is anchored.
  rt::Vector3 AnchorPoint();

 protected:
  void OnShowBefore() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
};
