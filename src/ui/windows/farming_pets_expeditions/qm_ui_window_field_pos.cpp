/*
 * Pins a window to a point of the field. Two setters store the point and its kind, and
 * UpdateTransform carries it through QmCamera into the window's x and y. The setters, OnShowBefore
 * and OnUpdateUI end in that same call, so a moving camera needs no notice of its own. Hiding
 * drops the anchor, so a setter has to run again before the window follows anything.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"

RT_ENUM_NAMES(QmUIWindowFieldPos::eSetKind, QM_UI_WINDOW_FIELD_POS_SET_KIND_MEMBERS)
RT_RECORD(QmUIWindowFieldPos, QmUIWindow, RT_FIELD(SetKind), RT_FIELD(TargetPos), RT_FIELD(FieldWorldPos))
RT_COMPONENT(QmUIWindowFieldPos)

namespace {
bool IsZero(const rt::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }
}  // namespace

void QmUIWindowFieldPos::SetPosByFieldTrans(rt::Vector3 targetPos, rt::Vector3 addPos) {
  FieldWorldPos = addPos;
  TargetPos = targetPos;
  // The test is exact: only a target of 0, 0, 0 counts as none.
  SetKind = IsZero(targetPos) ? eSetKind::WorldPos : eSetKind::Trans;
  UpdateTransform();
}

void QmUIWindowFieldPos::SetPosByFieldPos(rt::Vector3 fieldWorldPos) {
  SetKind = eSetKind::WorldPos;
  FieldWorldPos = fieldWorldPos;
  TargetPos = {};
  UpdateTransform();
}

rt::Vector3 QmUIWindowFieldPos::AnchorPoint() {
  switch (SetKind) {
    case eSetKind::Trans: return TargetPos + FieldWorldPos;
    case eSetKind::WorldPos: return FieldWorldPos;
    default: return MyTransform() ? MyTransform()->Position() : rt::Vector3{};
  }
}

void QmUIWindowFieldPos::UpdateTransform() {
  rt::Transform* t = MyTransform();
  if (!t) return;
  // With nothing anchored the window stays where it is (its own position is no field point).
  if (SetKind == eSetKind::None) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(AnchorPoint(), true);
  const rt::Vector3 now = t->Position();
  t->SetPosition({ui.x, ui.y, now.z});
}

void QmUIWindowFieldPos::OnShowBefore() { UpdateTransform(); }

void QmUIWindowFieldPos::OnUpdateUI() { UpdateTransform(); }

void QmUIWindowFieldPos::OnHideAfter() {
  // FieldWorldPos keeps its old value; the kind None is what stops it from being read.
  SetKind = eSetKind::None;
  TargetPos = {};
}
