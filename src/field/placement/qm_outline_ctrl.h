#pragma once
// The outline around a placed object's footprint: one closed line of four segments, drawn while
// another object is edited so the player sees where everything stands.

#include <string>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"

class QmFieldAreaInfo;
class QmFieldTileMgr;
namespace rt {
class GameObject;
}
namespace rt::lines {
class Line;
}
namespace Quenmar::GameData {
class DBC_ItemData;
}

class OutlineCtrl : public rt::Component {
 public:
  // Live outlines (the global reset zeroes it).
  static inline int Debug_Count = 0;
  QmFieldDepthChecker::eLayerKind layerKind = QmFieldDepthChecker::eLayerKind::EditMode_EditArea;
  rt::Color outlineColor = rt::Color::Black();
  float lineWidth = 2.0f;

  // Makes the line around the area (hidden) and returns its node.
  rt::GameObject* DrawFloorGrid(const QmFieldAreaInfo& area, const Quenmar::GameData::DBC_ItemData& item,
                                QmFieldTileMgr& mgr);
  // Redraws the line when the area moved.
  void SetOutline(const QmFieldAreaInfo& area, QmFieldTileMgr& mgr);
  void SetActive(bool active);
  void SetSortingOrder(const std::string& layer, int32_t order);
  // Asks early for the lines SetSortingOrder reads first.
  void PrefetchSortingOrder() const;
  void SetSpriteZPos(const std::string& layer, int32_t order) { SetSortingOrder(layer, order); }
  void RemoveOutline();
  rt::lines::Line* line() const;
  rt::GameObject* outline() const { return outline_.Get(); }

 protected:
  void Awake() override { ++Debug_Count; }
  void OnDestroy() override { --Debug_Count; }

 private:
  rt::Ref<rt::GameObject> outline_;
  rt::Ref<rt::lines::Line> line_;
  // The sort writes every outline's order on each run; an unchanged one is left alone.
  std::string sortingLayer_;
  int32_t sortingOrder_ = 0;
  bool sortingSet_ = false;
};

// The outline template: the node carrying the controller.
rt::GameObject* MakeOutlineTemplate();
