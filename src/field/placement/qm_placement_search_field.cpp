/*
 * Answers the placement search's two questions, a furniture copy by client key and the camera's
 * position, by asking the object registry and the main camera afresh at each call.
 */
#include "field/placement/qm_placement_search_field.h"

#include "field/objects/qm_util_placement.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

namespace {

// The placement search finds the copies placed last in the object registry.
class PlacementSearchField final : public IQmPlacementSearchField {
 public:
  QmFieldObject* GetFurnitureByClientKey(int64_t clientKey) override {
    ObjectManager* registry = ObjectManager::instance();
    return registry ? registry->GetFurnitureByClientKey(clientKey) : nullptr;
  }
  rt::Vector3 CameraPosition() override {
    rt::Camera* camera = rt::Camera::Main();
    // Without a main camera the answer is a default vector, which looks like any other position to
    // the caller.
    return camera ? camera->GetTransform()->Position() : rt::Vector3{};
  }
};

}  // namespace

std::shared_ptr<IQmPlacementSearchField> MakeQmPlacementSearchField() {
  return std::make_shared<PlacementSearchField>();
}
