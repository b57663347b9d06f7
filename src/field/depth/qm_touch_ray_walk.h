#pragma once
// Touch rays over the depth buckets. The physics' collider tree names the drawables a ray can
// meet, and only those are asked, in the buckets' order (last drawn first); walkAll asks every
// entry instead, for the same answer. So an entry with colliders answers only through one of them
// that the ray meets (its RayCastOver too); one without any is always asked; a switched-off
// collider is not pressable.

#include <vector>

#include "field/depth/qm_field_depth_checker.h"

namespace QmTouchRayWalk {

QmFieldDepthChecker* First(const rt::Ray& ray, QmFieldDepthChecker::eQmRayCastKind kind,
                           const std::vector<QmFieldDepthChecker::eLayerKind>& shotKinds, bool walkAll);
std::vector<QmFieldDepthChecker*> All(const rt::Ray& ray, QmFieldDepthChecker::eQmRayCastKind kind,
                                      const std::vector<QmFieldDepthChecker::eLayerKind>& shotKinds, bool walkAll);

}  // namespace QmTouchRayWalk
