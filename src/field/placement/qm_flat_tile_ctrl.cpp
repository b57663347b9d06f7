/*
 * Draws the coloured footprint under a placed object and keeps a matching collider for it.
 * SetFlatTile derives the four corners from the object's kind and size, shapes the collider and
 * calls Rebuild, which makes the mesh; SetColor rebuilds it when the tint changes. Area layouts
 * are shared by all footprints through one static map, while corners, colour and sorting orders
 * belong to each footprint.
 */
#include "field/placement/qm_flat_tile_ctrl.h"

#include <algorithm>

#include "context/home/cd_field_object.h"
#include "runtime/base/prefetch.h"
#include "field/field_reset_stage.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/objects/qm_trigger_relays.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Type_ItemFloorType;
using Quenmar::GameData::Type_ItemPlaceLocateType;

const FlatTileAreaInfoKey_EqualityComparer FlatTileAreaInfoKey_EqualityComparer::Instance{};

// The names follow the enum's numeric order, so the two must change together. Kind 0 at 2 by 3
// gives "Carpet-2-3"; a kind outside 0 to 5 uses its number, as in "6-2-3".
FlatTileAreaInfoKey::FlatTileAreaInfoKey(eQmFieldObjectKind kind, int32_t width, int32_t height)
    : ObjectKind(kind), PlaceWidth(width), PlaceHeight(height) {
  static const char* const names[] = {"Carpet",         "Furniture_Wall",  "Furniture_Floor",
                                      "Produce_Static", "Produce_Dynamic", "CollectFarm"};
  const auto n = static_cast<int32_t>(kind);
  const std::string name = n >= 0 && n < 6 ? names[n] : std::to_string(n);
  HashString = rt::Format("{0}-{1}-{2}", {name, width, height});
}

FlatTileCtrl::AreaMap& FlatTileCtrl::AreaInfoDic() {
  static AreaMap areas;
  return areas;
}

namespace {
// The map and counters are static and outlive any one footprint, so the field-stage reset empties
// them.
void ResetFlatTiles() {
  FlatTileCtrl::AreaInfoDic().clear();
  FlatTileCtrl::Debug_Count = 0;
  FlatTileCtrl::Make_Count = 0;
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageField, "FlatTileCtrl", ResetFlatTiles)

QmPlacementObject* FlatTileCtrl::furniture() const { return mWeakfurniture.Get(); }

void FlatTileCtrl::Setfurniture(QmPlacementObject* owner) {
  if (owner == mWeakfurniture.Get()) return;
  mWeakfurniture = owner ? rt::Ref<QmPlacementObject>(owner) : rt::Ref<QmPlacementObject>();
}

void FlatTileCtrl::Awake() {
  ++Debug_Count;
  QmFieldDepthChecker::Awake();
  SetCurrentRoomLayerKind(eLayerKind::FlatTile);
  if (rt::MeshRenderer* r = TileRenderer()) r->SetSortingLayerName("Carpet");
  if (rt::PolygonCollider2D* c = MyCollider()) c->SetIsTrigger(true);
  positionForArrow = {};
}

void FlatTileCtrl::OnDestroy() {
  QmFieldDepthChecker::OnDestroy();
  --Debug_Count;
}

rt::PolygonCollider2D* FlatTileCtrl::MyCollider() const { return GetComponent<rt::PolygonCollider2D>(); }
rt::MeshRenderer* FlatTileCtrl::TileRenderer() const {
  // Every sort writes the footprint's order: the renderer is looked up once, again only when gone.
  if (rt::MeshRenderer* r = renderer_.Get()) return r;
  rt::MeshRenderer* r = GetComponent<rt::MeshRenderer>();
  renderer_ = r;
  return r;
}

// Without a tile manager the old shape stays. The area is worked out once per kind, width and
// height, always at tile (0, 0), which is why objects standing on different tiles can share the
// entry.
void FlatTileCtrl::SetFlatTile(eQmFieldObjectKind kind, int32_t width, int32_t height) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  AreaMap& areas = AreaInfoDic();
  const FlatTileAreaInfoKey key(kind, width, height);
  auto it = areas.find(key);
  if (it == areas.end()) {
    QmFieldAreaInfo area;
    QmFieldObject::SettingAreaInfo(area, kind, false, {0, 0}, width, height);
    it = areas.emplace(key, std::move(area)).first;
  }
  const QmFieldAreaInfo& area = it->second;
  const bool wall = area.WallKind() != TileCoord::eWallKind::None;
  // The area stands at tile (0, 0); the node stands where the object's first tile does.
  const rt::Vector3 origin = mgr->GetAreaWorldCorners(wall, {0, 0}, {0, 0}, 0, false)[0];
  const std::array<rt::Vector3, 4> c = mgr->GetAreaWorldCorners(wall, area.StartCoord, area.EndCoord, 1, false);
  for (int i = 0; i < 4; ++i) {
    const rt::Vector3 local = c[i] - origin;
    rectPoints_[i] = {local.x, local.y, 0};
  }
  // The corners arrive in ring order A, B, C, D and are stored as A, B, D, C. Both the collider
  // and the mesh therefore read indexes 0, 1, 3, 2 to get the ring back; reading 0, 1, 2, 3 would
  // make the outline cross itself.
  std::swap(rectPoints_[2], rectPoints_[3]);
  if (rt::PolygonCollider2D* collider = MyCollider())
    collider->SetPoints({{rectPoints_[0].x, rectPoints_[0].y},
                         {rectPoints_[1].x, rectPoints_[1].y},
                         {rectPoints_[3].x, rectPoints_[3].y},
                         {rectPoints_[2].x, rectPoints_[2].y}});
  // Called directly because SetColor would skip the work when the colour is unchanged, leaving the
  // old shape on screen.
  Rebuild();
}

// Builds a whole new mesh from the current corners and colour; without a mesh filter there is
// nothing to draw into.
void FlatTileCtrl::Rebuild() {
  auto* filter = GetComponent<rt::MeshFilter>();
  if (!filter) return;
  auto mesh = std::make_shared<rt::Mesh>("FlatTile");
  // Points 0, 1, 3, 2 go round the footprint.
  mesh->SetVertices({rectPoints_[0], rectPoints_[1], rectPoints_[3], rectPoints_[2]});
  const rt::Color32 c = color_.ToColor32();
  mesh->SetColors32({c, c, c, c});
  // These indexes count the mesh's own vertices, not rectPoints_: vertex 2 is rectPoints_[3]. The
  // two triangles share the diagonal from vertex 0 to vertex 2.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  filter->SetSharedMesh(std::move(mesh));
  // A material is made only when the renderer has none, so later rebuilds keep it. Its main colour
  // is white because the tint is carried by the vertex colours.
  if (rt::MeshRenderer* r = TileRenderer(); r && !r->SharedMaterial()) {
    auto m = std::make_shared<rt::Material>(nullptr);
    m->SetRenderQueue(rt::RenderQueue::Transparent);
    m->SetMainColor(rt::Color::White());
    m->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
    r->SetSharedMaterial(std::move(m));
  }
}

rt::Color FlatTileCtrl::GetFloorItemFlatColor(const DBC_ItemData& item) {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->GetFlatTileColor(item) : rt::Color::Black();
}

// Null data leaves the colour alone, and an unknown item turns black. A floor carpet keeps its
// red, green and blue but gets alpha 0, so its footprint is invisible.
void FlatTileCtrl::SetTileColor(const CDFieldObject* data) {
  if (!data) return;
  const DBC_ItemData* item = data->ItemData();
  originColor = item ? GetFloorItemFlatColor(*item) : rt::Color::Black();
  if (item && item->PlaceLocate == Type_ItemPlaceLocateType::FLOORTYPE && item->FloorType == Type_ItemFloorType::CARPET)
    originColor.a = 0;
  SetColor(originColor);
  // Any fully transparent colour switches flat mode off, not just a carpet's; nothing here
  // switches it back on.
  if (originColor.a == 0) ableFlatMode = false;
}

// Only the shown colour changes; originColor keeps the item's own tint. SetDisableColor works the
// same way.
void FlatTileCtrl::SetEditModeColor() {
  ObjectManager* registry = ObjectManager::instance();
  SetColor(registry ? registry->SystemColor_Possible : rt::Color::Black());
}

void FlatTileCtrl::SetDisableColor() {
  ObjectManager* registry = ObjectManager::instance();
  SetColor(registry ? registry->SystemColor_Impossible : rt::Color::Black());
}

void FlatTileCtrl::SetColor(rt::Color color) {
  // An equal colour is skipped only when a mesh already exists, since the first call must build
  // one even if it passes the colour color_ already holds.
  if (color == color_ && GetComponent<rt::MeshFilter>() && GetComponent<rt::MeshFilter>()->SharedMesh()) return;
  color_ = color;
  Rebuild();
}

void FlatTileCtrl::SetAngle(rt::Vector3 euler) { GetTransform()->SetLocalEulerAngles(euler); }

// The footprint takes up two orders: a depth of 40 records 40 as the start and 41 as the last. The
// caller's depth is not advanced, and the range is recorded even without a renderer. Tutorial
// arrows stay out of sorting.
void FlatTileCtrl::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  if (IsForTutorialArrow) return;
  DepthWriteChases = true;
  if (rt::MeshRenderer* r = TileRenderer()) {
    // Most sorts hand the footprint the layer it has: naming it again would only look it up.
    if (r->SortingLayerName() != sortinglayerName) r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
  }
  MyStartSortingOrder = depth;
  MyLastSortingOrder = depth + 1;
}

// The stages are meant to run in order with other work in between, since each reads what an
// earlier one requested: stage 0 the members, stage 1 the renderer reference, stage 2 the renderer
// behind it. Other stage numbers do nothing, and no state changes.
void FlatTileCtrl::PrefetchDepthWrite(int stage) const {
  if (stage == 0) {
    rt::Prefetch(this);  // the table pointer the owner's write calls through
    rt::Prefetch(&IsForTutorialArrow);
    rt::Prefetch(&renderer_);
    rt::Prefetch(&MyStartSortingOrder);
  } else if (stage == 1) {
    renderer_.PrefetchLife();
  } else if (stage == 2) {
    if (const rt::MeshRenderer* r = renderer_.Get()) rt::Prefetch(&r->SortingLayerName());
  }
}

// Unlike SetSpriteDepth this leaves the recorded start and last orders as they were, and the
// position argument is not touched.
void FlatTileCtrl::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3&) {
  if (IsForTutorialArrow) return;
  if (rt::MeshRenderer* r = TileRenderer()) {
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
  }
}

// Returns the upright box around the collider as lower left, lower right, upper right, upper left.
// Points (1,2), (3,1), (5,2), (3,3) give a box from (1,1) to (5,3). The reference is to a member
// that the next successful call overwrites, so copy it to keep it.
const std::array<rt::Vector3, 4>& FlatTileCtrl::GetColliderBounds() {
  rt::PolygonCollider2D* collider = MyCollider();
  // With no polygon the previous box is returned, or the value set in Awake if there was none. The
  // check also has to come before front(), which needs at least one point.
  if (!collider || collider->WorldPolygon().empty()) return positionForArrow;
  const std::vector<rt::Vector2> polygon = collider->WorldPolygon();
  rt::Vector2 lo = polygon.front(), hi = polygon.front();
  for (const rt::Vector2& p : polygon) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const float z = GetTransform()->Position().z;
  positionForArrow = {rt::Vector3{lo.x, lo.y, z}, rt::Vector3{hi.x, lo.y, z}, rt::Vector3{hi.x, hi.y, z},
                      rt::Vector3{lo.x, hi.y, z}};
  return positionForArrow;
}

// FlatTileCtrl looks up the filter, renderer and collider on its own object, so the template must
// carry all three. Without the filter no mesh is built, and without the collider GetColliderBounds
// has nothing to measure.
rt::GameObject* MakeFlatTileTemplate() {
  auto* go = rt::GameObject::Create("FlatTile");
  go->SetActive(false);
  go->SetTag("FLAT_TILE");
  go->AddComponent<rt::MeshFilter>();
  go->AddComponent<rt::MeshRenderer>();
  go->AddComponent<rt::PolygonCollider2D>();
  go->AddComponent<FlatTileCtrl>();
  // The footprint's overlaps count for the footprint itself (the nearest drawable).
  go->AddComponent<FlatTileColliderCtrl>();
  return go;
}
