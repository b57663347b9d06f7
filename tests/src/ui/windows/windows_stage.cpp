/*
 * Turns an object's world position into the root-local point that taps use.
 */
#include "windows_stage.h"

#include "runtime/engine/transform.h"

namespace windows_test {

// Needs a non-null go, which TapObject asserts before calling.
rt::Vector3 WindowStage::VirtualPoint(rt::GameObject* go) const {
  return root->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
}

}  // namespace windows_test
