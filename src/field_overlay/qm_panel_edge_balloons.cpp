/*
 * Puts edge pointers for placement objects on the field's balloon panel. Spawn builds a pointer
 * widget from its prefab under the panel, gives it the target's game object to follow and returns
 * it wrapped in an adapter. The adapter turns the interface's calls into widget calls and tests
 * its reference before each one, so after Destroy the setters do nothing and the getters answer
 * false or 0.
 */
#include "field_overlay/qm_panel_edge_balloons.h"

#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

namespace {

// An expedition object's edge pointer on the balloon panel.
class PanelEdgeBalloon final : public IQmEdgeBalloon {
 public:
  explicit PanelEdgeBalloon(QmUIObjectOuterPosBalloon* widget) : widget_(widget) {}
  using Type = QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon;
  void SetBalloonType(int32_t type) override {
    // The interface carries the type as a plain number. The cast does not check it, so callers
    // must pass a value of the widget's own enum.
    if (widget_) widget_->SetBalloonType(static_cast<Type>(type));
  }
  void ChangeBalloonType(int32_t type) override {
    if (widget_) widget_->ChangeBalloonType(static_cast<Type>(type));
  }
  void ReturnBalloonType() override {
    if (widget_) widget_->ReturnBalloonType();
  }
  void ChangeState(bool on) override {
    if (widget_) widget_->ChangeState(on);
  }
  void SetDirection(OuterSide side) override {
    // Two enums meet here and are matched by number, so a side must have the same value in both.
    if (widget_) widget_->SetDirection(static_cast<::OuterSide>(side));
  }
  void SetActive(bool active) override {
    if (widget_) widget_->SetActive(active);
  }
  // This is the widget's own switch: it stays true while a parent is inactive.
  bool IsActive() const override { return widget_ && widget_->GetGameObject()->ActiveSelf(); }
  float WorldZ() const override { return widget_ ? widget_->GetTransform()->Position().z : 0.0f; }
  void SetWorldPosition(rt::Vector3 world) override {
    if (!widget_) return;
    rt::Transform* t = widget_->GetTransform();
    const rt::Vector3 ui = QmUtil::CalcWorldToNgui(world);
    // Only x and y come from the converted point. Keeping z leaves the pointer at its depth on the
    // panel, which WorldZ reports.
    t->SetPosition({ui.x, ui.y, t->Position().z});
  }
  void Destroy() override {
    if (widget_) rt::Object::DestroyImmediate(widget_->GetGameObject());
    widget_ = nullptr;
  }

 private:
  rt::Ref<QmUIObjectOuterPosBalloon> widget_;
};

class PanelEdgeBalloons final : public IQmEdgeBalloons {
 public:
  std::shared_ptr<IQmEdgeBalloon> Spawn(QmPlacementObject& target) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return nullptr;
    rt::GameObject* go = QmUtil::PrefabToGameObject("navigator_Airballoon", eBundleNameType::UI);
    if (!go) return nullptr;
    go->GetTransform()->SetParent(panel->GetTransform(), false);
    auto* widget = go->GetComponent<QmUIObjectOuterPosBalloon>();
    if (!widget) {
      // A prefab without the pointer component is destroyed again, so a failed spawn leaves no
      // stray object under the panel.
      rt::Object::DestroyImmediate(go);
      return nullptr;
    }
    widget->targetHandler = target.GetGameObject();
    return std::make_shared<PanelEdgeBalloon>(widget);
  }
};

}  // namespace

std::shared_ptr<IQmEdgeBalloons> MakeQmPanelEdgeBalloons() { return std::make_shared<PanelEdgeBalloons>(); }
