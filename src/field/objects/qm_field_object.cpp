/*
 * Keeps a field object's footprint, flip, put-on children, picture sorting and put-on surface in
 * step. A change of flip or parent runs through SetIsFlip, which mirrors the node, recomputes the
 * areas, adjusts the surface nodes and then repeats this for the children. Children hold tiles of
 * their parent's surface, not of the field, and Update places them there while the object is on
 * the field. Depth writes pass one running order through the object's pictures, its children and
 * its move marker. The surface nodes are found in Awake or built by InitPutonTrans, and the tile
 * and ray functions at the end work in their local space.
 */
#include "field/objects/qm_field_object.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "skeletal/skeleton/skeleton_renderer.h"
#include "field/depth/qm_depth_sort_notes.h"
#include "runtime/base/prefetch.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"
#include "runtime/sprites/base_sprite.h"

using P = eQmPlaceOption;

namespace {
constexpr int32_t Opt(std::initializer_list<P> bits) {
  int32_t v = 0;
  for (P b : bits) v |= static_cast<int32_t>(b);
  return v;
}
}  // namespace

const std::shared_ptr<CDFieldObject>& QmFieldObject::PlacedRecord() const {
  // A static empty pointer backs the returned reference; a temporary would dangle.
  static const std::shared_ptr<CDFieldObject> none;
  return none;
}

int32_t QmFieldObject::PlaceOption() const {
  switch (ObjectKind) {
    case eQmFieldObjectKind::Carpet: return Opt({P::IsFloor, P::IsGround, P::IsCanMove, P::IsCarpet});
    case eQmFieldObjectKind::Furniture_Wall: return Opt({P::IsWall, P::IsCanMove});
    case eQmFieldObjectKind::Furniture_Floor: return Opt({P::IsFloor, P::IsCanMove});
    case eQmFieldObjectKind::Produce_Static:
    case eQmFieldObjectKind::Produce_Dynamic: return Opt({P::IsGround, P::IsCanMove});
    case eQmFieldObjectKind::CollectFarm: return Opt({P::IsGround, P::IsBeach, P::IsForest});
    default: return 0;
  }
}

// Width and height trade axes with the flip. For w 3, h 2 at (4, 5), a floor area ends at (5, 7),
// or at (6, 6) when flipped. A wall adds the height to both axes, as its strip rises along the
// tile diagonal: it ends at (8, 6), or at (5, 9) when flipped.
void QmFieldObject::SettingAreaInfo(QmFieldAreaInfo& area, eQmFieldObjectKind kind, bool flip, TileCoord s, int32_t w,
                                    int32_t h) {
  if (kind == eQmFieldObjectKind::Furniture_Wall) {
    const TileCoord end = flip ? TileCoord{s.x + h - 1, s.y + w + h - 1} : TileCoord{s.x + w + h - 1, s.y + h - 1};
    area.Init(eQmFieldAreaKind::Wall, s, end);
  } else {
    const TileCoord end = flip ? TileCoord{s.x + w - 1, s.y + h - 1} : TileCoord{s.x + h - 1, s.y + w - 1};
    area.Init(eQmFieldAreaKind::Floor, s, end);
  }
}

// Two flips cancel: a flipped child on a flipped parent counts as unflipped. The parent's own flag
// is read, not its RealFlip, so one level of parent counts.
bool QmFieldObject::RealFlip() const {
  QmFieldObject* parent = PutonParent();
  return parent ? (mIsFlip != parent->mIsFlip) : mIsFlip;
}

// Works from the kind, flip, anchor tile and sizes as they stand, so it has to run again after one
// of them changes. SetIsFlip does this for the flip.
void QmFieldObject::CalculateAreaInfo() {
  SettingAreaInfo(AreaInfo, ObjectKind, RealFlip(), mMyCoord, PlaceWidth, PlaceHeight);
  MarkForTileStatus();
  // The footprint's tiles are part of a static object's place in the depth order.
  if (!IsDynamicObject()) QmDepthSortNoteKeyChange();
  if (PutonAreaKind == eQmPutonAreaKind::Floor || PutonAreaKind == eQmPutonAreaKind::Wall) {
    // The surface is measured by its own kind, not the object's: a floor object with a wall
    // surface gets a wall strip here.
    const eQmFieldObjectKind surfaceKind =
        PutonAreaKind == eQmPutonAreaKind::Wall ? eQmFieldObjectKind::Furniture_Wall : eQmFieldObjectKind::Furniture_Floor;
    SettingAreaInfo(PutonAreaInfo, surfaceKind, RealFlip(), PutonAreaStart, PutonAreaWidth, PutonAreaHeight);
  }
  // The footprint's centre from the anchor tile, for what stands on the object's middle.
  if (QmFieldTileMgr* mgr = MyTileMgr()) {
    const TileCoord l = AreaInfo.Mid0, r = AreaInfo.Mid1;
    // The averages are integer divisions, so the offset is a whole number of tiles: x values 4 and
    // 7 with the anchor at 4 give 11 / 2 - 4 = 1. It is turned as a direction, not a point, so the
    // field's own position does not enter it.
    const rt::Vector3 local{Constants::TILE_SIZE_X * static_cast<float>((l.x + r.x) / 2 - mMyCoord.x),
                            Constants::TILE_SIZE_Y * static_cast<float>((l.y + r.y) / 2 - mMyCoord.y), 0};
    CenterAddPos = mgr->Field_LocalToWorldMatrix().MultiplyVector(local);
  }
}

void QmFieldObject::SetMyCoord(TileCoord coord) {
  QmFieldDepthTrigger::SetMyCoord(coord);
  WakeDrawnStateWatchers();
}

void QmFieldObject::OnChangeSpawnType(eQmSpawnType spawnType) {
  QmFieldDepthTrigger::OnChangeSpawnType(spawnType);
  WakeDrawnStateWatchers();
}

// Holds watchers by weak reference. Dead entries are dropped at each registration, which keeps the
// list from growing, and a watcher that registers twice is listed once.
void QmFieldObject::WatchDrawnState(rt::Component& watcher) {
  std::vector<rt::Ref<rt::Component>>& list = drawnWatchers_.list;
  std::erase_if(list, [](const rt::Ref<rt::Component>& r) { return !r.Get(); });
  if (std::none_of(list.begin(), list.end(), [&](const rt::Ref<rt::Component>& r) { return r.Get() == &watcher; }))
    list.emplace_back(&watcher);
}

// Clears the sleep flag of the watchers' late update. They stay listed, so one that goes back to
// sleep is woken by the next change too.
void QmFieldObject::WakeDrawnStateWatchers() {
  for (const rt::Ref<rt::Component>& r : drawnWatchers_.list)
    if (rt::Component* c = r.Get()) rt::SetLateUpdateAsleep(*c, false);
}

// Does not return early when the flag is unchanged: SetPutonParent and a flipping parent pass the
// same value on purpose, because RealFlip may have changed through the parent.
void QmFieldObject::SetIsFlip(bool flip) {
  const bool oldOwn = mIsFlip;
  mIsFlip = flip;
  WakeDrawnStateWatchers();
  const bool real = RealFlip();
  const bool wall = ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  if (rt::Transform* t = MyTransform()) {
    rt::Vector3 scale = t->LocalScale();
    // Sets the sign from the absolute value instead of negating, so repeated calls do not toggle
    // the mirror and the size is kept.
    scale.x = real ? -std::fabs(scale.x) : std::fabs(scale.x);
    t->SetLocalScale(scale);
  }
  if (real) mFrontSide = wall ? eQmFrontSide::LEFT : eQmFrontSide::RIGHT;
  else mFrontSide = wall ? eQmFrontSide::RIGHT : eQmFrontSide::LEFT;
  // Both calls depend on the steps above: the areas read the new flag, and InitPutonTrans reads
  // the sign of the scale just set.
  CalculateAreaInfo();
  InitPutonTrans();
  for (auto& ref : mPutonChilds) {
    QmFieldObject* child = ref.Get();
    if (!child) continue;
    // The surface is mirrored: a child's surface tile swaps its axes when this object flips.
    if (oldOwn != mIsFlip) {
      const TileCoord c = child->MyCoord();
      // Done only on a real change of this object's flag; a mere refresh would otherwise swap the
      // tiles back. (2, 0) becomes (0, 2). The field is written directly because the child's
      // SetIsFlip below recomputes its area and wakes its watchers.
      child->mMyCoord = {c.y, c.x};
    }
    // The child keeps its own flag; the call renews what follows from its RealFlip.
    child->SetIsFlip(child->mIsFlip);
  }
}

void QmFieldObject::SetPutonParent(QmFieldObject* parent) {
  QmFieldObject* old = PutonParent();
  if (old == parent) return;
  if (old) {
    auto& list = old->mPutonChilds;
    // Dead references go along with this object, so the old parent's list holds live children
    // afterwards.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return !r || r.Get() == this; }), list.end());
    old->childrenDirty_ = true;
  }
  mPutonParent = parent;
  if (parent) {
    parent->mPutonChilds.emplace_back(this);
    parent->childrenDirty_ = true;
    rt::SetUpdateAsleep(*parent, false);  // it places its children each frame
  }
  // The new parent must be stored by now, as RealFlip looks it up. The own flag stays the same,
  // but scale, front side and areas may differ under the new parent.
  SetIsFlip(mIsFlip);
}

// Accepts a child if its kind matches the surface (floor furniture on a floor, wall furniture on a
// wall), its tiles lie inside the surface and no sibling covers them. `area` must be in this
// object's surface tiles, like the siblings' areas. It changes nothing.
bool QmFieldObject::CheckAddPutonChild(const QmFieldObject* child, const QmFieldAreaInfo& area) const {
  if (!child) return false;
  const bool floorPair = PutonAreaKind == eQmPutonAreaKind::Floor && child->ObjectKind == eQmFieldObjectKind::Furniture_Floor;
  const bool wallPair = PutonAreaKind == eQmPutonAreaKind::Wall && child->ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  if (!floorPair && !wallPair) return false;
  for (const TileCoord& c : area.MyTileCoords) {
    if (!PutonAreaInfo.CheckInArea(c, false)) return false;
    for (const auto& ref : mPutonChilds) {
      const QmFieldObject* other = ref.Get();
      // The child itself is skipped, so one that already stands here can move to tiles overlapping
      // its present ones.
      if (!other || other == child) continue;
      if (other->AreaInfo.CheckInArea(c, false)) return false;
    }
  }
  return true;
}

bool QmFieldObject::CheckAddPutonChild2(const QmFieldObject* child, TileCoord putonTile) const {
  if (!child) return false;
  // One scratch area is shared by all calls and overwritten by each, so calls must not run in
  // parallel.
  static QmFieldAreaInfo scratch;
  // The child may not have this object as its parent yet, so the flip it would get is worked out
  // here by the rule of RealFlip.
  SettingAreaInfo(scratch, child->ObjectKind, mIsFlip != child->mIsFlip, putonTile, child->PlaceWidth, child->PlaceHeight);
  return CheckAddPutonChild(child, scratch);
}

QmFieldDepthChecker::eLayerKind QmFieldObject::GetRoomLayerKind() const {
  if (SpawnType() != eQmSpawnType::Field) return eLayerKind::NoSetting;
  // Tested before the kind: a wall piece on another object's surface belongs to the put-on layer,
  // not to the wall layer.
  if (PutonParent()) return eLayerKind::Furniture_Puton;
  switch (ObjectKind) {
    case eQmFieldObjectKind::Carpet: return eLayerKind::Furniture_Carpets;
    case eQmFieldObjectKind::Furniture_Wall: return eLayerKind::Furniture_Wall;
    case eQmFieldObjectKind::Furniture_Floor:
    case eQmFieldObjectKind::Produce_Static:
    case eQmFieldObjectKind::Produce_Dynamic:
    case eQmFieldObjectKind::CollectFarm: return eLayerKind::Furniture_Floor;
    default: return eLayerKind::NoSetting;
  }
}

void QmFieldObject::Start() {
  if (rt::GameObject* effect = UpgradeEffectObject.Get(); effect && effect->ActiveSelf()) effect->SetActive(false);
}

void QmFieldObject::Awake() {
  QmFieldDepthTrigger::Awake();
  // The sides of an unflipped object, the same pair SetIsFlip picks when RealFlip is false.
  mFrontSide = ObjectKind == eQmFieldObjectKind::Furniture_Wall ? eQmFrontSide::RIGHT : eQmFrontSide::LEFT;
  FindAuthoredPutonNodes();
  mActionCtrls.clear();
  // The children wake after this object, so "active" is their own flags up to this object.
  for (QmFieldActionCtrl* spot : GetComponentsInChildren<QmFieldActionCtrl>(true)) {
    bool active = true;
    for (rt::Transform* t = spot->GetTransform(); t && t != GetTransform(); t = t->Parent())
      active = active && t->GetGameObject()->ActiveSelf();
    // A put-on child's spots are the child's.
    if (active && spot->GetComponentInParent<QmFieldObject>(true) == this) mActionCtrls.emplace_back(spot);
  }
  isMultiChair = mActionCtrls.size() > 1;
  InitSortingOrderInfos();
  CalculateAreaInfo();
  SetCurrentDrawKind(eQmFieldObjectDrawKind::Normal);
}

// Finds the walkable tile beside the footprint that is nearest to `start`. When there is none,
// nearTile and found are left untouched, so the caller has to set found to false first.
void QmFieldObject::FindNearSurroundCoord(eQmWalkableKind kind, TileCoord start, TileCoord& nearTile, bool& found) {
  // A put-on child's tiles are surface tiles, so its parent's footprint stands in for it on the
  // field.
  QmFieldObject* object = PutonParent() ? PutonParent() : this;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  const std::vector<TileCoord>& floor = object->AreaInfo.GetTileCoords(false);
  if (floor.empty()) return;
  // The ring one tile wide around the footprint, row by row.
  TileCoord lo = floor.front(), hi = floor.front();
  // The bounds come from all tiles, so their order does not matter. A footprint from (4, 5) to (5,
  // 7) is searched over x 3 to 6 and y 4 to 8, corners included.
  for (const TileCoord& t : floor) lo = {std::min(lo.x, t.x), std::min(lo.y, t.y)}, hi = {std::max(hi.x, t.x), std::max(hi.y, t.y)};
  IQmFieldPathFinder& paths = mgr->PathFinder();
  bool any = false;
  int32_t best = 0;
  TileCoord bestTile;
  for (int32_t y = lo.y - 1; y <= hi.y + 1; ++y)
    for (int32_t x = lo.x - 1; x <= hi.x + 1; ++x) {
      const TileCoord t{x, y};
      if (std::find(floor.begin(), floor.end(), t) != floor.end() || !paths.IsWalkable(kind, t)) continue;
      const int32_t d = t.SqrMagnitude(start);
      // The strict comparison keeps the first of equally near tiles, the one with the smaller y,
      // then the smaller x.
      if (!any || d < best) any = true, best = d, bestTile = t;
    }
  if (!any) return;
  nearTile = bestTile;
  found = true;
}

// A spot is usable while it lives, is enabled and has no handler attached. The result holds plain
// pointers, so use it at once and do not store it.
std::vector<QmFieldActionCtrl*> QmFieldObject::GetUsableActionCtrls() const {
  std::vector<QmFieldActionCtrl*> usable;
  for (const auto& spot : mActionCtrls)
    if (spot && spot->Enabled() && !spot->AttachedHandler()) usable.push_back(spot.Get());
  return usable;
}

QmFieldActionCtrl* QmFieldObject::GetRandomUsableActionCtrl(const std::vector<QmFieldActionCtrl*>& list) {
  if (list.empty()) return nullptr;
  // A single choice returns before the field's random generator is asked, so it draws no number
  // from it.
  if (list.size() == 1) return list.front();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const int32_t at = mgr ? mgr->FieldRandom().Next(0, static_cast<int32_t>(list.size())) : 0;
  return list[static_cast<size_t>(at)];
}

void QmFieldObject::InitActionCtrls() {
  for (const auto& spot : mActionCtrls)
    if (spot) spot->SetAttachedHandler(nullptr);
}

// Drops children that died or moved to another parent, then puts the rest back on their surface
// tiles, so they follow this object as it moves. Off the field nothing is placed.
void QmFieldObject::Update() {
  if (mPutonChilds.empty() || SpawnType() != eQmSpawnType::Field) return;
  const auto stale = [this](const rt::Ref<QmFieldObject>& r) { return !r || r->PutonParent() != this; };
  if (std::any_of(mPutonChilds.begin(), mPutonChilds.end(), stale)) {
    mPutonChilds.erase(std::remove_if(mPutonChilds.begin(), mPutonChilds.end(), stale), mPutonChilds.end());
    childrenDirty_ = true;
  }
  // Without surface nodes there is no surface tile to stand on.
  if (!HasSurfacePlane()) return;
  // The references are used without a null test, which relies on the pruning above.
  for (auto& child : mPutonChilds) child->SetPosition(GetPutonPosByTileCoord(child->MyCoord()));
}

void QmFieldObject::OnDestroy() {
  WakeDrawnStateWatchers();  // a watcher left below looks for its owner again
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->UnRegistFieldObject(this, false);
  QmFieldDepthTrigger::OnDestroy();
}

// ---- Pictures and their sorting

void QmFieldObject::InitSortingOrderInfos() {
  // The lists are built once, on first need, so several entry points call this and it need not
  // wait for Awake. Nodes assigned later are not picked up. The order of entries counts, since
  // depth is written to them in this order.
  if (sortingInfosBuilt_) return;
  sortingInfosBuilt_ = true;
  using K = eQmFieldObjectDrawKind;
  for (const auto& node : underDrawObjects)
    if (node) underDrawSortingOrderInfos.emplace_back(node.Get(), K::AlwaysDraw);
  if (MyDrawObject) myDrawSortingOrderInfos.emplace_back(MyDrawObject.Get(), K::Normal);
  if (MyFoodEmptyObject) myDrawSortingOrderInfos.emplace_back(MyFoodEmptyObject.Get(), K::FoodEmpty);
  for (const auto& skeleton : {SkelFront, SkelBack})
    if (skeleton) myDrawSortingOrderInfos.emplace_back(skeleton->GetGameObject(), K::AlwaysDraw);
  for (const auto& node : overDrawObjects)
    if (node) overDrawSortingOrderInfos.emplace_back(node.Get(), K::AlwaysDraw);
}

void QmFieldObject::SetSpriteActive(bool active) {
  // Remembered so that SetCurrentDrawKind can apply the same visibility again under another draw
  // kind.
  mIsSpriteActive = active;
  InitSortingOrderInfos();
  for (auto* list : {&underDrawSortingOrderInfos, &myDrawSortingOrderInfos, &overDrawSortingOrderInfos})
    for (QmSortingOrderSettingInfo& info : *list) info.SetSpriteActive(active, mCurrentDrawKind);
}

void QmFieldObject::SetCurrentDrawKind(eQmFieldObjectDrawKind kind) {
  if (kind == mCurrentDrawKind) return;
  mCurrentDrawKind = kind;
  SetSpriteActive(mIsSpriteActive);
}

// With both a normal and an empty-food picture the active one is used; with just one of them it
// counts even when inactive. The skeletons, front before back, are asked when this gives no
// renderer.
rt::Renderer* QmFieldObject::MyRenderer() const {
  auto rendererOf = [](const rt::GameObject* node) { return node ? node->GetComponent<rt::Renderer>() : nullptr; };
  rt::Renderer* found = nullptr;
  if (MyDrawObject && MyFoodEmptyObject) {
    if (MyDrawObject->ActiveSelf()) found = rendererOf(MyDrawObject.Get());
    else if (MyFoodEmptyObject->ActiveSelf()) found = rendererOf(MyFoodEmptyObject.Get());
  } else if (MyDrawObject || MyFoodEmptyObject) {
    found = rendererOf(MyDrawObject ? MyDrawObject.Get() : MyFoodEmptyObject.Get());
  }
  for (const auto& skeleton : {SkelFront, SkelBack})
    if (!found && skeleton) found = rendererOf(skeleton->GetGameObject());
  return found;
}

bool QmFieldObject::IsCheckMyRenderer(const rt::GameObject* node) const {
  if (!node) return false;
  auto listed = [&](const std::vector<rt::Ref<rt::GameObject>>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) { return n.Get() == node; });
  };
  if (listed(underDrawObjects) || listed(overDrawObjects)) return true;
  if (MyDrawObject.Get() == node || MyFoodEmptyObject.Get() == node) return true;
  for (const auto& skeleton : {SkelFront, SkelBack})
    if (skeleton && skeleton->GetGameObject() == node) return true;
  return false;
}

// The pointer leads into the picture list, which is filled once, and holds as long as this object
// lives. Null means that no entry has a sprite.
const QmSortingOrderSettingInfo* QmFieldObject::ToolkitSpriteObject() {
  InitSortingOrderInfos();
  for (const QmSortingOrderSettingInfo& info : myDrawSortingOrderInfos)
    if (info.sprite) return &info;
  return nullptr;
}

void QmFieldObject::WriteSortingInfos(std::vector<QmSortingOrderSettingInfo>& infos, const std::string& layer,
                                      int32_t& depth, bool isPutonChild) {
  // `depth` is a reference, so the order reached by one picture is where the next one starts.
  for (QmSortingOrderSettingInfo& info : infos) info.SetSpriteDepth(layer, depth, isPutonChild);
}

void QmFieldObject::WriteSortingInfosZPos(std::vector<QmSortingOrderSettingInfo>& infos, const std::string& layer,
                                          int32_t depth, rt::Vector3& zPos) {
  for (QmSortingOrderSettingInfo& info : infos) info.SetSpriteZPos(layer, depth, zPos);
}

void QmFieldObject::SortDirtyChildren() {
  if (!childrenDirty_) return;
  // Dead references must go before the sort, because SortFunc gets the plain pointers.
  mPutonChilds.erase(std::remove_if(mPutonChilds.begin(), mPutonChilds.end(), [](const auto& r) { return !r; }),
                     mPutonChilds.end());
  // A stable sort, so children that compare equal keep their order and do not change places from
  // one sort to the next.
  std::stable_sort(mPutonChilds.begin(), mPutonChilds.end(),
                   [](const auto& a, const auto& b) { return SortFunc(a.Get(), b.Get()) < 0; });
  childrenDirty_ = false;
}

// Writes this object's whole slice of the depth order and leaves `depth` at the next free value.
// If it is 10 after the base call and there are no pictures, children or marker, backOrder_ is 10,
// frontOrder_ is 11 and both MyLastSortingOrder and the caller's depth end at 12. Whatever is
// drawn falls between the back and front orders.
void QmFieldObject::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  if (IsIgnoreSetSpriteDepth) return;
  InitSortingOrderInfos();
  QmFieldDepthTrigger::SetSpriteDepth(sortinglayerName, depth);
  MyLastSortingLayerName = sortinglayerName;
  MyStartSortingOrder = depth;
  backOrder_ = depth;
  ++depth;
  static const std::string kFieldFlat = "FieldFlat";
  // A flat floor piece on the field draws its own pictures in a separate layer. Its children and
  // marker below still get the layer the caller passed.
  const bool flat = IsFlatFloor && SpawnType() == eQmSpawnType::Field && LastApplyRoomLayerKind == eLayerKind::Furniture_Floor;
  const std::string& layer = flat ? kFieldFlat : sortinglayerName;
  const bool isPutonChild = PutonParent() != nullptr;
  WriteSortingInfos(underDrawSortingOrderInfos, layer, depth, isPutonChild);
  WriteSortingInfos(myDrawSortingOrderInfos, layer, depth, isPutonChild);
  WriteSortingInfos(overDrawSortingOrderInfos, layer, depth, isPutonChild);
  DepthWriteChases = isPutonChild || !underDrawSortingOrderInfos.empty() || !myDrawSortingOrderInfos.empty() ||
                      !overDrawSortingOrderInfos.empty();
  if (!mPutonChilds.empty()) {
    SortDirtyChildren();
    for (auto& child : mPutonChilds)
      if (child) child->SetSpriteDepth(sortinglayerName, depth);
  }
  if (QmFieldDepthChecker* marker = mIndicatorCharMove.Get()) marker->SetSpriteDepth(sortinglayerName, depth);
  frontOrder_ = depth;
  ++depth;
  MyLastSortingOrder = depth;
}

// The object's own lines first: the sort asks only for its orders and layer name, and the write
// reads some ten lines of this large object spread over its members. Then the handles' chains.
void QmFieldObject::PrefetchDepthWrite(int stage) const {
  const std::vector<QmSortingOrderSettingInfo>* const lists[] = {&underDrawSortingOrderInfos, &myDrawSortingOrderInfos,
                                                                 &overDrawSortingOrderInfos};
  // Each stage follows pointers that the one before has asked for, so the stages are meant to run
  // in order from 0 to 3. They load memory ahead and change no state.
  switch (stage) {
    case 0:
      PrefetchSpawnType();
      rt::Prefetch(&SortingLayerName);
      rt::Prefetch(&SortingOrder);
      rt::Prefetch(&IsIgnoreSetSpriteDepth);
      for (const auto* list : lists) rt::Prefetch(list);
      rt::Prefetch(&mPutonParent);
      rt::Prefetch(&mPutonChilds);
      rt::Prefetch(&mIndicatorCharMove);
      rt::Prefetch(&sortingInfosBuilt_);
      rt::Prefetch(&backOrder_);
      break;
    case 1:
      mPutonParent.PrefetchLife();
      mIndicatorCharMove.PrefetchLife();
      for (const auto* list : lists)
        for (const QmSortingOrderSettingInfo& info : *list) info.PrefetchRecord();
      break;
    case 2:
      for (const auto* list : lists)
        for (const QmSortingOrderSettingInfo& info : *list) info.PrefetchLives();
      break;
    case 3:
      for (const auto* list : lists)
        for (const QmSortingOrderSettingInfo& info : *list) info.PrefetchParts();
      break;
    default:
      break;
  }
}

// Unlike SetSpriteDepth, this gives the same depth to the pictures, the children and the marker;
// what is handed on from one to the next is zPos.
void QmFieldObject::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) {
  if (IsIgnoreSetSpriteDepth) return;
  InitSortingOrderInfos();
  MyLastSortingLayerName = sortinglayerName;
  MyLastSortingOrder = depth;
  WriteSortingInfosZPos(underDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  WriteSortingInfosZPos(myDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  WriteSortingInfosZPos(overDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  if (!mPutonChilds.empty()) {
    SortDirtyChildren();
    for (auto& child : mPutonChilds)
      if (child) child->SetSpriteZPos(sortinglayerName, depth, zPos);
  }
  if (QmFieldDepthChecker* marker = mIndicatorCharMove.Get()) marker->SetSpriteZPos(sortinglayerName, depth, zPos);
}

rt::Color QmFieldObject::GetSpriteVisibleColor(eVisibleColor kind) const {
  if (kind == eVisibleColor::InGame) return InGameVisibleColor;
  if (kind == eVisibleColor::Field) return FieldVisibleColor;
  // White leaves a colour unchanged when multiplied, so it suits the kinds without a stored
  // colour.
  return rt::Color::White();
}

void QmFieldObject::SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) {
  if (kind == eVisibleColor::InGame) InGameVisibleColor = color;
  else if (kind == eVisibleColor::Field) FieldVisibleColor = color;
  InitSortingOrderInfos();
  WakeDrawnStateWatchers();
  // The two colours multiply, so fades add up: half alpha from the field and half from the game
  // give a quarter. Setting one kind to white leaves the other's tint in place.
  const rt::Color tint = FieldVisibleColor * InGameVisibleColor;
  for (auto* list : {&underDrawSortingOrderInfos, &myDrawSortingOrderInfos, &overDrawSortingOrderInfos})
    for (QmSortingOrderSettingInfo& info : *list) info.SetSpriteVisibleColor(tint);
}

QmFieldDepthChecker* QmFieldObject::RayCastOver(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  InitSortingOrderInfos();
  // Goes from back to front of the list: the last picture is the last to get its depth, so it is
  // tried first.
  for (auto it = overDrawSortingOrderInfos.rbegin(); it != overDrawSortingOrderInfos.rend(); ++it)
    if (QmFieldDepthChecker* hit = it->RayCastOver(kind, ray, hitInfo)) return hit;
  return nullptr;
}

// Matches "light" anywhere in the node's name, whatever the case, so "LampLight01" and "Highlight"
// both count.
bool QmFieldObject::IsHideRendererByUI(const rt::GameObject* node) const {
  if (!node) return false;
  std::string lower = node->Name();
  // The unsigned char matters: tolower is undefined for negative char values, which non-ASCII
  // names can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("light") != std::string::npos;
}

bool QmFieldObject::RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  // An object with a lock zone id above 0 cannot be picked.
  if (CurrentLockZoneID > 0) return false;
  return QmFieldDepthTrigger::RayCast(kind, ray, hitInfo);
}

// ---- Put-on surface

bool QmFieldObject::HasSurfacePlane() const {
  // The kind alone is not enough, as the node may not exist yet or may have been removed.
  return (PutonAreaKind == eQmPutonAreaKind::Floor || PutonAreaKind == eQmPutonAreaKind::Wall) && PutonTrans();
}

void QmFieldObject::FindAuthoredPutonNodes() {
  for (QmFieldObjectPutOn* marker : GetComponentsInChildren<QmFieldObjectPutOn>(true)) {
    // A marker under a put-on child is that child's surface.
    if (marker->GetComponentInParent<QmFieldObject>(true) != this) continue;
    rt::Transform* node = marker->GetTransform();
    // The authored position is taken as the unflipped one, and its mirror image is kept for the
    // flipped state: (0.5, 1, 0) gives (-0.5, 1, 0). InitPutonTrans switches between the two.
    InitPutonTransLocalPos = node->LocalPosition();
    InversePutonTransLocalPos = {-InitPutonTransLocalPos.x, InitPutonTransLocalPos.y, InitPutonTransLocalPos.z};
    mPutonTrans = node;
    // A marker directly under the object has no root of its own, so mPutonRoot is left unset.
    if (rt::Transform* parent = node->Parent(); parent && parent != MyTransform()) mPutonRoot = parent;
    return;
  }
}

// Finds or builds the root and position nodes of a floor surface, then matches them to the
// object's mirroring. Existing nodes are looked up by name before new ones are made, so repeated
// calls do not pile them up. Other surface kinds are left alone.
void QmFieldObject::InitPutonTrans() {
  if (PutonAreaKind != eQmPutonAreaKind::Floor) return;
  rt::Transform* self = MyTransform();
  if (!self) return;
  if (!mPutonRoot) {
    rt::Transform* root = self->Find("PutonRoot");
    if (!root) {
      auto* go = rt::GameObject::Create("PutonRoot");
      root = go->GetTransform();
      root->SetParent(self, false);
      root->SetLocalPosition({});
      root->SetLocalRotation(rt::Quaternion::Identity());
      root->SetLocalScale({1, 1, 1});
    }
    root->GetGameObject()->SetActive(true);
    root->GetGameObject()->SetLayer(GetGameObject()->Layer());
    mPutonRoot = root;
  }
  rt::Transform* root = mPutonRoot.Get();
  if (!mPutonTrans) {
    rt::Transform* pos = root->Find("PutonPos");
    if (!pos) {
      auto* go = rt::GameObject::Create("PutonPos");
      pos = go->GetTransform();
      pos->SetParent(root, false);
      pos->SetLocalPosition(InitPutonTransLocalPos);
    }
    if (!pos->GetGameObject()->GetComponent<QmFieldObjectPutOn>()) pos->GetGameObject()->AddComponent<QmFieldObjectPutOn>();
    if (QmFieldTileMgr* mgr = MyTileMgr()) pos->SetLocalEulerAngles(mgr->FieldRotation);
    mPutonTrans = pos;
  }
  // Acts when the x scales of object and root differ in sign. The root's scale and the node's
  // offset have to change together, or the surface would sit on the wrong side of the object. Once
  // the signs agree, further calls change nothing.
  const float rootX = root->LocalScale().x;
  const float selfX = self->LocalScale().x;
  if (rootX > 0 && selfX < 0) {
    root->SetLocalScale(PutonTransScaleMinus);
    mPutonTrans->SetLocalPosition(InversePutonTransLocalPos);
  } else if (rootX < 0 && selfX > 0) {
    root->SetLocalScale(PutonTransScalePlus);
    mPutonTrans->SetLocalPosition(InitPutonTransLocalPos);
  }
}

bool QmFieldObject::RemovePutonTrans() {
  // The references are cleared even when no root is found and false is returned, so the surface is
  // gone for HasSurfacePlane either way.
  mPutonTrans = nullptr;
  mPutonRoot = nullptr;
  rt::Transform* self = MyTransform();
  rt::Transform* root = self ? self->Find("PutonRoot") : nullptr;
  if (!root) return false;
  rt::Object::Destroy(root->GetGameObject());
  return true;
}

void QmFieldObject::SettingPutonAreaRotation(rt::Vector3 eulerAngles) {
  if (PutonAreaKind != eQmPutonAreaKind::Floor && PutonAreaKind != eQmPutonAreaKind::Wall) return;
  if (rt::Transform* t = PutonTrans()) t->SetLocalEulerAngles(eulerAngles);
}

rt::Vector3 QmFieldObject::PutonPosition() const {
  rt::Transform* t = PutonTrans();
  return t ? t->Position() : rt::Vector3{};
}

// The corners span 10 by 10 tiles whatever the area's real size is: they fix the plane, while the
// bounds are PutonAreaInfo's to check. They run from the origin along y, across and back along x,
// and this order decides which way the plane's normal points.
const std::array<rt::Vector3, 4>& QmFieldObject::PutonAreaWorldCorners() {
  const float w = 10 * Constants::TILE_SIZE_X;
  const float h = 10 * Constants::TILE_SIZE_Y;
  mPutonAreaWorldCorners = {Field_LocalToWorld(0, 0, 0), Field_LocalToWorld(0, h, 0), Field_LocalToWorld(w, h, 0),
                            Field_LocalToWorld(w, 0, 0)};
  return mPutonAreaWorldCorners;
}

rt::Plane QmFieldObject::Field_Plane() {
  // Worked out anew at each call, because the object and its surface may have moved.
  const auto& c = PutonAreaWorldCorners();
  PutonFieldPlane = rt::Plane(c[0], c[1], c[2]);
  return PutonFieldPlane;
}

// Without a surface the result is a zero vector, which is also a valid point, so a caller that
// needs to tell the two apart asks HasSurfacePlane.
rt::Vector3 QmFieldObject::Field_LocalToWorld(rt::Vector3 local) {
  return HasSurfacePlane() ? PutonTrans()->TransformPoint(local) : rt::Vector3{};
}

rt::Vector3 QmFieldObject::Field_WorldToLocal(rt::Vector3 world) {
  return HasSurfacePlane() ? PutonTrans()->InverseTransformPoint(world) : rt::Vector3{};
}

rt::Vector3 QmFieldObject::Field_PlaneWorldPos() { return HasSurfacePlane() ? PutonPosition() : rt::Vector3{}; }

rt::Vector3 QmFieldObject::GetPutonPosByTileCoord(TileCoord tile) {
  // This is the tile's corner nearest the surface origin, not its centre.
  rt::Vector3 pos = Field_LocalToWorld(Constants::TILE_SIZE_X * static_cast<float>(tile.x),
                                       Constants::TILE_SIZE_Y * static_cast<float>(tile.y), 0);
  rt::Transform* self = MyTransform();
  // z comes from the object and not from the surface point, so a child has its parent's z wherever
  // it stands.
  pos.z = self ? self->Position().z : 0;
  return pos;
}

namespace {
TileCoord SurfaceTile(rt::Vector3 local) {
  // Rounds down, not towards zero: 0.2 tiles left of the origin gives -1, outside the surface,
  // where a plain cast would give tile 0.
  return {static_cast<int32_t>(std::floor(local.x / Constants::TILE_SIZE_X)),
          static_cast<int32_t>(std::floor(local.y / Constants::TILE_SIZE_Y))};
}
}  // namespace

// With shotRayCast the point is first moved along the main camera's line of sight onto the surface
// plane, giving the tile seen behind or in front of it. Without a camera or a hit, the point
// itself is converted.
TileCoord QmFieldObject::GetPutonTileCoordByWorldPos(rt::Vector3 worldPos, bool shotRayCast) {
  if (shotRayCast) {
    if (rt::Camera* camera = rt::Camera::Main()) {
      const rt::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPos));
      float enter = 0;
      if (Field_Plane().Raycast(ray, enter)) worldPos = ray.GetPoint(enter);
    }
  }
  return SurfaceTile(Field_WorldToLocal(worldPos));
}

bool QmFieldObject::RayCastPutonArea(const rt::Ray& ray, bool wallMousePick, TileCoord& result) {
  if (!HasSurfacePlane()) return false;
  float enter = 0;
  if (!Field_Plane().Raycast(ray, enter)) return false;
  // Set before the area test, so on false `result` may still hold a tile outside the surface. It
  // is unchanged only if there is no surface or the ray misses the plane.
  result = SurfaceTile(Field_WorldToLocal(ray.GetPoint(enter)));
  return PutonAreaInfo.CheckInArea(result, wallMousePick);
}
