/*
 * Keeps one line object in step with the footprint of a placed object. DrawFloorGrid makes the
 * line hidden and under this node; after that SetOutline moves it, SetActive shows or hides it and
 * SetSortingOrder places it among the other drawings. These calls do nothing while there is no
 * line. Two handles, to the line's node and to the line itself, are shared by all of them, and
 * RemoveOutline clears both before it destroys the controller's own object.
 */
#include "field/placement/qm_outline_ctrl.h"

#include <memory>
#include <vector>

#include "runtime/base/prefetch.h"
#include "field/field_reset_stage.h"
#include "field/grid/qm_field_area_info.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"
#include "runtime/lines/lines.h"

namespace {
// The outlines turn mesh lines on; the reset puts the line package back too.
void ResetOutlines() {
  OutlineCtrl::Debug_Count = 0;
  rt::lines::Lines::Reset();
}

// The four edges of the footprint as discrete segments: c0-c1, c1-c2, c2-c3, c3-c0.
std::vector<rt::Vector2> EdgePoints(const std::array<rt::Vector3, 4>& c) {
  // Discrete lines join points in pairs, so each corner appears twice, as the end of one edge and
  // the start of the next; the last pair closes the shape.
  return {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y},
          {c[2].x, c[2].y}, {c[3].x, c[3].y}, {c[3].x, c[3].y}, {c[0].x, c[0].y}};
}

const std::array<rt::Vector3, 4>& Corners(const QmFieldAreaInfo& area, QmFieldTileMgr& mgr) {
  return mgr.GetAreaWorldCorners(area.WallKind() != TileCoord::eWallKind::None, area.StartCoord, area.EndCoord, 1, false);
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageField, "OutlineCtrl", ResetOutlines)

rt::lines::Line* OutlineCtrl::line() const { return outline_.Get() ? line_.Get() : nullptr; }

rt::GameObject* OutlineCtrl::DrawFloorGrid(const QmFieldAreaInfo& area, const Quenmar::GameData::DBC_ItemData& item,
                                           QmFieldTileMgr& mgr) {
  const std::array<rt::Vector3, 4> c = Corners(area, mgr);
  ObjectManager* registry = ObjectManager::instance();
  // With no object manager the outline is black and gets no material of its own.
  outlineColor = registry ? registry->GetFlatTileOutLineColor(item) : rt::Color::Black();
  // The outline's points are the field's world x and y.
  rt::lines::Lines::SetUseMeshLines(true);
  rt::lines::Line* made = rt::lines::Line::Make(rt::Format("Outline_{0}", {item.ItemId()}), EdgePoints(c),
                                                registry ? registry->lineMat : nullptr, lineWidth,
                                                rt::lines::LineType::Discrete);
  made->SetDynamicVisibility(true);
  // One colour per segment: the eight points make four.
  made->SetColors(std::vector<rt::Color>(4, outlineColor));
  made->SetLayer(rt::LayerMask::NameToLayer("BuildObject"));
  made->SetSortingLayerName("Field");
  made->SetSortingOrder(1000);
  made->SetDrawDepth(1);
  made->Draw();
  rt::GameObject* node = made->GetGameObject();
  node->SetActive(false);
  // The points are already in world space, so the node keeps its world placement when it goes
  // under this one.
  node->GetTransform()->SetParent(GetTransform(), true);
  outline_ = node;
  line_ = made;
  // The new line starts at "Field" and 1000, so what was remembered for an earlier line no longer
  // holds; clearing the flag lets the next SetSortingOrder through.
  sortingSet_ = false;
  return node;
}

void OutlineCtrl::SetOutline(const QmFieldAreaInfo& area, QmFieldTileMgr& mgr) {
  rt::lines::Line* l = line();
  if (!l) return;
  const std::array<rt::Vector3, 4> c = Corners(area, mgr);
  // A flip in place keeps the first corner and moves the others: every corner is compared.
  const std::vector<rt::Vector2>& points = l->Points2();
  bool same = points.size() == 8;
  // Corner k starts segment k, so it stands at point 2k: corner 3 is compared with point 6. The
  // comparison is exact, and an unmoved footprint costs no redraw.
  for (size_t k = 0; same && k < 4; ++k) same = points[2 * k].x == c[k].x && points[2 * k].y == c[k].y;
  if (same) return;
  l->SetLineWidth(lineWidth);
  l->Points2() = EdgePoints(c);
  l->Draw();
}

void OutlineCtrl::SetActive(bool active) {
  if (rt::GameObject* node = outline_.Get()) node->SetActive(active);
}

void OutlineCtrl::SetSortingOrder(const std::string& layer, int32_t order) {
  // Every sort comes here for every outlined object: an unchanged order leaves before the line's
  // handles are followed.
  if (sortingSet_ && order == sortingOrder_ && layer == sortingLayer_) return;
  rt::lines::Line* l = line();
  // Leaves before anything is remembered, so the same order is still applied once a line exists.
  if (!l) return;
  l->SetSortingLayerName(layer);
  l->SetSortingOrder(order);
  sortingLayer_ = layer;
  sortingOrder_ = order;
  sortingSet_ = true;
}

void OutlineCtrl::PrefetchSortingOrder() const {
  rt::Prefetch(&sortingSet_);
  rt::Prefetch(&sortingLayer_);
}

void OutlineCtrl::RemoveOutline() {
  if (rt::lines::Line* l = line()) {
    l->SetDynamicVisibility(false);
    rt::lines::Line::Destroy(l);
  }
  outline_ = nullptr;
  line_ = nullptr;
  // Comes last because it destroys the object this controller sits on; no member may be used after
  // it. It runs even if no line was ever made.
  rt::Object::DestroyImmediate(GetGameObject());
}

rt::GameObject* MakeOutlineTemplate() {
  auto* go = rt::GameObject::Create("Outline");
  go->SetActive(false);
  go->AddComponent<OutlineCtrl>();
  return go;
}
