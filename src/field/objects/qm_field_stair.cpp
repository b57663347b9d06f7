/*
 * Sorts a staircase and the character bodies on it as one block of orders. Registration fills a
 * list that both sorting passes read through BodiesInOrder, placing the bodies between the stair's
 * own pictures and its over-draw pictures. Each pass saves its start order and layer, which lets a
 * newly registered body be sorted at once.
 */
#include "field/objects/qm_field_stair.h"

#include <algorithm>

#include "field/grid/constants.h"
#include "field/objects/qm_trigger_relays.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"

int32_t QmFieldStair::PlaceOption() const {
  if (rt::Application::IsPlaying()) return 0;
  return static_cast<int32_t>(eQmPlaceOption::IsFloor) | static_cast<int32_t>(eQmPlaceOption::IsStair);
}

void QmFieldStair::Awake() {
  QmFieldStaticObject::Awake();
  // The check runs per collider, so a node holding several colliders still gets one relay.
  for (rt::Collider* collider : GetComponentsInChildren<rt::Collider>(true))
    if (!collider->GetComponent<FurnitureColliderCtrl>()) collider->GetGameObject()->AddComponent<FurnitureColliderCtrl>();
}

void QmFieldStair::RegisterObjectChar(QmFieldDepthChecker* body) {
  if (!rt::IsAlive(body)) return;
  for (const auto& ref : mOnOverCharList)
    if (ref.Get() == body) return;
  mOnOverCharList.emplace_back(body);
  // SetSpriteDepth advances its depth argument, so a local copy goes in; passing the member itself
  // would shift the start order at each registration.
  int32_t depth = MyStartSortingOrder;
  SetSpriteDepth(MyLastSortingLayerName, depth);
}

// Dead references are dropped along with the body. No sort runs here, so orders already written
// stay until the next pass.
void QmFieldStair::UnRegisterObjectChar(QmFieldDepthChecker* body) {
  mOnOverCharList.erase(std::remove_if(mOnOverCharList.begin(), mOnOverCharList.end(),
                                       [&](const auto& ref) { return !ref || ref.Get() == body; }),
                        mOnOverCharList.end());
}

std::vector<QmFieldDepthChecker*> QmFieldStair::BodiesInOrder() {
  std::vector<QmFieldDepthChecker*> bodies;
  for (const auto& ref : mOnOverCharList)
    if (QmFieldDepthChecker* body = ref.Get()) bodies.push_back(body);
  // The sort is stable, so bodies that compare equal keep their registration order.
  if (bodies.size() >= 2)
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](QmFieldDepthChecker* a, QmFieldDepthChecker* b) { return SortFunc(a, b) < 0; });
  return bodies;
}

void QmFieldStair::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  MyStartSortingOrder = depth;
  MyLastSortingLayerName = sortinglayerName;
  InitSortingOrderInfos();
  // The bodies on the steps draw between the stair and its railing.
  WriteSortingInfos(underDrawSortingOrderInfos, sortinglayerName, depth, false);
  WriteSortingInfos(myDrawSortingOrderInfos, sortinglayerName, depth, false);
  const std::vector<QmFieldDepthChecker*> bodies = BodiesInOrder();
  // An empty stair still leaves one order free: if its own pictures leave depth at 12, the railing
  // starts at 13.
  if (bodies.empty()) ++depth;
  for (QmFieldDepthChecker* body : bodies) body->SetSpriteDepth(sortinglayerName, depth);
  WriteSortingInfos(overDrawSortingOrderInfos, sortinglayerName, depth, false);
  // Recorded before the gap is added, so the gap shows only in the caller's depth, for what is
  // sorted next.
  MyLastSortingOrder = depth;
  depth += Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP;
}

void QmFieldStair::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) {
  MyStartSortingOrder = depth;
  MyLastSortingLayerName = sortinglayerName;
  InitSortingOrderInfos();
  WriteSortingInfosZPos(underDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  WriteSortingInfosZPos(myDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  // Depth goes by value here, so all parts share it and only zPos carries over from one part to
  // the next.
  for (QmFieldDepthChecker* body : BodiesInOrder()) body->SetSpriteZPos(sortinglayerName, depth, zPos);
  WriteSortingInfosZPos(overDrawSortingOrderInfos, sortinglayerName, depth, zPos);
  MyLastSortingOrder = depth;
}

bool QmFieldStair::IsOverTileCoord(const QmFieldDepthChecker* other) const {
  if (!other || !other->IsCharacterBody()) return false;
  const QmFieldAreaInfo* mine = GetMyAreaInfo();
  const QmFieldAreaInfo* theirs = other->GetMyAreaInfo();
  // A body with more tiles than the stair cannot lie wholly on it, so no tile needs checking.
  if (!mine || !theirs || mine->MyTileCoords.size() < theirs->MyTileCoords.size()) return false;
  return std::all_of(theirs->MyTileCoords.begin(), theirs->MyTileCoords.end(),
                     [&](const TileCoord& t) { return mine->CheckInArea(t, false); });
}
