#include "ui_base/framework/util/qm_util_tween_players.h"

#include "foundation/debug/qm_layers.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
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

rt::Vector3 CalcWorldToNgui(rt::Vector3 pos) {
  rt::Camera* field = FieldCamera ? FieldCamera() : nullptr;
  const int uiLayer = QmGameLayer::UI();
  rt::Camera* ui = uiLayer >= 0 ? rt::Camera::FindCameraForLayer(uiLayer) : nullptr;
  if (!field || !ui) return rt::Vector3::Zero();
  const rt::Vector3 viewport = field->WorldToViewportPoint(pos);
  const rt::Vector3 world = ui->ViewportToWorldPoint(viewport);
  return {world.x, world.y, 0};
}

rt::Vector3 CalcWorldToNgui(const rt::GameObject* gameObj) {
  if (!gameObj) return rt::Vector3::Zero();
  return CalcWorldToNgui(gameObj->GetTransform()->Position());
}

}  // namespace QmUtil
