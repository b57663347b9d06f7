#pragma once
// The gather tool (window type Farming_GatherTool): the tool of a ripe crop's kind shown above
// it; dragging the tool across the field harvests every ripe crop of the same tool group it
// passes (or whose result balloon it passes over), and all of one drag go out as one batch when
// the drag ends or has hit nothing new for a while. A crop whose row names no tool is harvested
// by the tap alone.

#include <any>
#include <cstdint>
#include <functional>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"

class QmFieldObject;
class QmPlacementObject;
namespace rt::ui {
class UISprite;
}

class QmUIWindowMenuGatherTool : public QmUIWindow, public QmUIGatherToolWindow {
 public:
  RT_DESCRIBED(QmUIWindowMenuGatherTool);
  QmUIWindowMenuGatherTool();
  ~QmUIWindowMenuGatherTool() override;

  rt::Ref<rt::GameObject> ToolTweenGroup;
  rt::Ref<rt::ui::UISprite> ToolIcon;
  float PacketSendWaitSeconds = 5.0f;
  int32_t CurrentGatherUIGroup = 0;
  rt::Vector3 TargetObjectWorldPos{};
  float HarvestElapsedSeconds = 0;

  // The drag item while dragging; none once it is gone.
  QmUIFarmGatherDragDropItem* DragDropItem() const { return mWeakDragDropItem.Get(); }
  void SetDragDropItem(QmUIFarmGatherDragDropItem* item) {
    if (item != mWeakDragDropItem.Get()) mWeakDragDropItem = item;
  }

  void ShowFarmGatherTool(QmPlacementObject* placementObject);
  void OnHarvest(QmFieldObject* depthChecker);

  void OnMenuIconDragStart(QmUIFarmGatherDragDropItem* dragDropItem) override;
  void OnMenuIconDragMove(rt::Vector2 delta) override;
  void OnMenuIconDragEnd() override;

 protected:
  void OnUpdateUI() override;
  void OnHideBefore() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInputEvent(int32_t inputEvent, const std::any& obj);
  bool HarvestBalloonsUnderPointer();
  void FollowTarget();
  rt::Ref<QmUIFarmGatherDragDropItem> mWeakDragDropItem;
  rt::Connection input_;
  rt::ScopedConnection tapAsked_;
};

// The field camera's edge-follow mode while the tool is dragged; the client's field wiring
// installs the field camera's.
rt::Seam<std::function<void(bool)>>& GatherToolCameraDragModeSeam();
