#include "field/objects/qm_field_object.h"

#include <algorithm>
#include <cmath>

#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

using P = eQmPlaceOption;

namespace {
constexpr int32_t Opt(std::initializer_list<P> bits) {
  int32_t v = 0;
  for (P b : bits) v |= static_cast<int32_t>(b);
  return v;
}
}  // namespace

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

bool QmFieldObject::RealFlip() const {
  QmFieldObject* parent = PutonParent();
  return parent ? (mIsFlip != parent->mIsFlip) : mIsFlip;
}

void QmFieldObject::CalculateAreaInfo() {
  SettingAreaInfo(AreaInfo, ObjectKind, RealFlip(), mMyCoord, PlaceWidth, PlaceHeight);
  if (PutonAreaKind == eQmPutonAreaKind::Floor || PutonAreaKind == eQmPutonAreaKind::Wall) {
    const eQmFieldObjectKind surfaceKind =
        PutonAreaKind == eQmPutonAreaKind::Wall ? eQmFieldObjectKind::Furniture_Wall : eQmFieldObjectKind::Furniture_Floor;
    SettingAreaInfo(PutonAreaInfo, surfaceKind, RealFlip(), PutonAreaStart, PutonAreaWidth, PutonAreaHeight);
  }
  // The footprint's centre from the anchor tile, for what stands on the object's middle.
  if (QmFieldTileMgr* mgr = MyTileMgr()) {
    const TileCoord l = AreaInfo.Mid0, r = AreaInfo.Mid1;
    const rt::Vector3 local{Constants::TILE_SIZE_X * static_cast<float>((l.x + r.x) / 2 - mMyCoord.x),
                            Constants::TILE_SIZE_Y * static_cast<float>((l.y + r.y) / 2 - mMyCoord.y), 0};
    CenterAddPos = mgr->Field_LocalToWorldMatrix().MultiplyVector(local);
  }
}

void QmFieldObject::SetIsFlip(bool flip) {
  const bool oldOwn = mIsFlip;
  mIsFlip = flip;
  const bool real = RealFlip();
  const bool wall = ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  if (rt::Transform* t = MyTransform()) {
    rt::Vector3 scale = t->LocalScale();
    scale.x = real ? -std::fabs(scale.x) : std::fabs(scale.x);
    t->SetLocalScale(scale);
  }
  if (real) mFrontSide = wall ? eQmFrontSide::LEFT : eQmFrontSide::RIGHT;
  else mFrontSide = wall ? eQmFrontSide::RIGHT : eQmFrontSide::LEFT;
  CalculateAreaInfo();
  for (auto& ref : mPutonChilds) {
    QmFieldObject* child = ref.Get();
    if (!child) continue;
    // The surface is mirrored: a child's surface tile swaps its axes when this object flips.
    if (oldOwn != mIsFlip) {
      const TileCoord c = child->MyCoord();
      child->mMyCoord = {c.y, c.x};
    }
    child->SetIsFlip(child->mIsFlip);
  }
}

void QmFieldObject::SetPutonParent(QmFieldObject* parent) {
  QmFieldObject* old = PutonParent();
  if (old == parent) return;
  if (old) {
    auto& list = old->mPutonChilds;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return !r || r.Get() == this; }), list.end());
    old->childrenDirty_ = true;
  }
  mPutonParent = parent;
  if (parent) {
    parent->mPutonChilds.emplace_back(this);
    parent->childrenDirty_ = true;
  }
  SetIsFlip(mIsFlip);
}

bool QmFieldObject::CheckAddPutonChild(const QmFieldObject* child, const QmFieldAreaInfo& area) const {
  if (!child) return false;
  const bool floorPair = PutonAreaKind == eQmPutonAreaKind::Floor && child->ObjectKind == eQmFieldObjectKind::Furniture_Floor;
  const bool wallPair = PutonAreaKind == eQmPutonAreaKind::Wall && child->ObjectKind == eQmFieldObjectKind::Furniture_Wall;
  if (!floorPair && !wallPair) return false;
  for (const TileCoord& c : area.MyTileCoords) {
    if (!PutonAreaInfo.CheckInArea(c, false)) return false;
    for (const auto& ref : mPutonChilds) {
      const QmFieldObject* other = ref.Get();
      if (!other || other == child) continue;
      if (other->AreaInfo.CheckInArea(c, false)) return false;
    }
  }
  return true;
}

bool QmFieldObject::CheckAddPutonChild2(const QmFieldObject* child, TileCoord putonTile) const {
  if (!child) return false;
  static QmFieldAreaInfo scratch;
  SettingAreaInfo(scratch, child->ObjectKind, mIsFlip != child->mIsFlip, putonTile, child->PlaceWidth, child->PlaceHeight);
  return CheckAddPutonChild(child, scratch);
}

QmFieldDepthChecker::eLayerKind QmFieldObject::GetRoomLayerKind() const {
  if (SpawnType() != eQmSpawnType::Field) return eLayerKind::NoSetting;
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

void QmFieldObject::Awake() {
  QmFieldDepthTrigger::Awake();
  mFrontSide = ObjectKind == eQmFieldObjectKind::Furniture_Wall ? eQmFrontSide::RIGHT : eQmFrontSide::LEFT;
  CollectRenderers();
  CalculateAreaInfo();
}

void QmFieldObject::OnDestroy() {
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->UnRegistFieldObject(this, false);
  QmFieldDepthTrigger::OnDestroy();
}

void QmFieldObject::CollectRenderers() {
  renderers_.clear();
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true)) {
    // A put-on child's pictures are written by the child.
    QmFieldObject* owner = r->GetComponentInParent<QmFieldObject>(true);
    if (owner == this) renderers_.push_back(r);
  }
}

void QmFieldObject::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  if (IsIgnoreSetSpriteDepth) return;
  QmFieldDepthTrigger::SetSpriteDepth(sortinglayerName, depth);
  MyLastSortingLayerName = sortinglayerName;
  MyStartSortingOrder = depth;
  backOrder_ = depth;
  ++depth;
  const bool flat = IsFlatFloor && SpawnType() == eQmSpawnType::Field && LastApplyRoomLayerKind == eLayerKind::Furniture_Floor;
  const std::string& layer = flat ? std::string("FieldFlat") : sortinglayerName;
  for (rt::Renderer* r : renderers_) {
    if (!rt::IsAlive(r)) continue;
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(depth++);
  }
  if (!mPutonChilds.empty()) {
    if (childrenDirty_) {
      mPutonChilds.erase(std::remove_if(mPutonChilds.begin(), mPutonChilds.end(), [](const auto& r) { return !r; }),
                         mPutonChilds.end());
      std::stable_sort(mPutonChilds.begin(), mPutonChilds.end(),
                       [](const auto& a, const auto& b) { return SortFunc(a.Get(), b.Get()) < 0; });
      childrenDirty_ = false;
    }
    for (auto& child : mPutonChilds)
      if (child) child->SetSpriteDepth(sortinglayerName, depth);
  }
  frontOrder_ = depth;
  ++depth;
  MyLastSortingOrder = depth;
}

void QmFieldObject::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) {
  if (IsIgnoreSetSpriteDepth) return;
  MyLastSortingLayerName = sortinglayerName;
  MyLastSortingOrder = depth;
  for (rt::Renderer* r : renderers_) {
    if (!rt::IsAlive(r)) continue;
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
  }
  for (auto& child : mPutonChilds)
    if (child) child->SetSpriteZPos(sortinglayerName, depth, zPos);
}

rt::Color QmFieldObject::GetSpriteVisibleColor(eVisibleColor kind) const {
  if (kind == eVisibleColor::InGame) return InGameVisibleColor;
  if (kind == eVisibleColor::Field) return FieldVisibleColor;
  return rt::Color::White();
}

void QmFieldObject::SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) {
  if (kind == eVisibleColor::InGame) InGameVisibleColor = color;
  else if (kind == eVisibleColor::Field) FieldVisibleColor = color;
}

bool QmFieldObject::RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  if (CurrentLockZoneID > 0) return false;
  return QmFieldDepthTrigger::RayCast(kind, ray, hitInfo);
}
