/*
 * Shows and hides objects through their tween players, starts position and scale tweens, and
 * carries field positions over to the UI camera. CalcWorldToNgui asks both cameras afresh for each
 * point, while FieldToUiMapping does the same mapping from kept camera views and renews them when
 * their inputs change. Both go through viewport coordinates and rely on the FieldCamera function
 * having been installed; until then they return zero.
 */
#include "ui_base/framework/util/qm_util_tween_players.h"

#include <atomic>

#include "foundation/debug/qm_layers.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "ui_base/framework/util/qm_field_to_ui_mapping.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/tweens/tweens.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace QmUtil {

void SetActiveWithTweenPlayerInChildren(rt::GameObject* obj, bool active, bool instant) {
  if (!obj) return;
  std::vector<QmUITweenAnimPlayer*> players = obj->GetComponentsInChildren<QmUITweenAnimPlayer>(true);
  if (players.empty()) {
    if (obj->ActiveSelf() != active) obj->SetActive(active);
    return;
  }
  for (QmUITweenAnimPlayer* p : players) p->SetActiveWithTween(active, instant, false);
}

rt::ui::TweenPosition* BeginTweenPosition(rt::GameObject* go, float duration, rt::Vector3 pos,
                                          rt::ui::UITweener::Method method, rt::ui::UITweener::Style style) {
  if (!go) return nullptr;
  rt::ui::TweenPosition* t = rt::ui::TweenPosition::Begin(go, duration, pos);
  // Begin takes only the duration and the target, so the curve and the repeat style are set on the
  // tween it returns.
  if (t) {
    t->method = method;
    t->style = style;
  }
  return t;
}

rt::ui::TweenScale* BeginTweenScale(rt::GameObject* go, float duration, rt::Vector3 scale,
                                    rt::ui::UITweener::Method method, rt::ui::UITweener::Style style) {
  if (!go) return nullptr;
  rt::ui::TweenScale* t = rt::ui::TweenScale::Begin(go, duration, scale);
  if (t) {
    t->method = method;
    t->style = style;
  }
  return t;
}

// The viewport is the common ground of the two cameras: a point at the middle of the field view,
// (0.5, 0.5), lands at the middle of the UI camera's view.
rt::Vector3 CalcWorldToNgui(rt::Vector3 pos) {
  rt::Camera* field = FieldCamera ? FieldCamera() : nullptr;
  const int uiLayer = QmGameLayer::UI();
  rt::Camera* ui = uiLayer >= 0 ? rt::Camera::FindCameraForLayer(uiLayer) : nullptr;
  if (!field || !ui) return rt::Vector3::Zero();
  const rt::Vector3 viewport = field->WorldToViewportPoint(pos);
  const rt::Vector3 world = ui->ViewportToWorldPoint(viewport);
  return {world.x, world.y, 0};
}

uint64_t FieldToUiMapping::NextViewsStamp() {
  // One count for every mapping: a stamp names one set of views, also for a mapping's copy.
  static std::atomic<uint64_t> stamps{0};
  // Adding 1 keeps 0 out of use, so 0 remains the stamp of a mapping that has mapped nothing yet.
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool FieldToUiMapping::KeptView::Follow(const rt::Camera& camera, bool afterMoves) {
  const uint64_t stamp = camera.GetTransform()->ChangeStamp();
  // The short cut needs the same camera and an unmoved transform, and holds only if the caller
  // vouches that no camera setting changed. Map passes false and so compares the view each time.
  if (afterMoves && of == &camera && stamp == placed) return false;
  const bool retake = !have || !view.Sees(camera);
  if (retake) {
    view = rt::CameraView::Of(camera);
    have = true;
  }
  of = &camera;
  placed = stamp;
  return retake;
}

rt::Vector3 FieldToUiMapping::Map(rt::Vector3 pos) { return MapPoint(pos, false); }

rt::Vector3 FieldToUiMapping::MapAfterMoves(rt::Vector3 pos) { return MapPoint(pos, true); }

rt::Vector3 FieldToUiMapping::MapPoint(rt::Vector3 pos, bool afterMoves) {
  rt::Camera* field = FieldCamera ? FieldCamera() : nullptr;
  const int uiLayer = QmGameLayer::UI();
  // The kept camera was found for one layer, so another layer number forces a new search.
  if (found_ && uiLayer != uiLayer_) found_ = false;
  rt::Camera* ui = found_ ? ui_.Get() : nullptr;
  // A kept camera that is gone is looked for again, as a fresh look would.
  if (!found_ || (!ui && foundOne_)) {
    ui = uiLayer >= 0 ? rt::Camera::FindCameraForLayer(uiLayer) : nullptr;
    ui_ = ui;
    uiLayer_ = uiLayer;
    found_ = true;
    foundOne_ = ui != nullptr;
  }
  if (!field || !ui) {
    // A new stamp for each failed point keeps its zero result from being taken for a mapping
    // through earlier views.
    viewsStamp_ = NextViewsStamp();
    missing_ = true;
    return rt::Vector3::Zero();
  }
  // Both views are followed before the stamp is decided; calling this one inside the || chain
  // could skip it and leave an old field view in use.
  const bool fieldRetaken = fieldView_.Follow(*field, afterMoves);
  if (uiView_.Follow(*ui, afterMoves) || fieldRetaken || missing_) viewsStamp_ = NextViewsStamp();
  missing_ = false;
  const rt::Vector3 viewport = fieldView_.view.WorldToViewportPoint(pos);
  const rt::Vector3 world = uiView_.view.ViewportToWorldPoint(viewport);
  return {world.x, world.y, 0};
}

rt::Vector3 CalcWorldToNgui(const rt::GameObject* gameObj) {
  if (!gameObj) return rt::Vector3::Zero();
  return CalcWorldToNgui(gameObj->GetTransform()->Position());
}

}  // namespace QmUtil
