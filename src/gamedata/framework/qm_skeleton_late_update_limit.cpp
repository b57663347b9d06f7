/*
 * Puts the skeleton renderer's static late-update flag behind the debug overlay's interface; the
 * object made here holds no state of its own, so separate instances read and write the same flag.
 */
#include "gamedata/framework/qm_skeleton_late_update_limit.h"

#include "foundation/debug/qm_debug_overlay.h"
#include "skeletal/skeleton/skeleton_renderer.h"

namespace {

// The memory overlay's switch is the skeleton renderer's own.
class SkeletonLateUpdateLimit final : public IQmLateUpdateLimit {
 public:
  bool UseLateUpdateLimit() override { return QmSpine::SkeletonRenderer::UseLateUpdateLimit; }
  void SetUseLateUpdateLimit(bool use) override { QmSpine::SkeletonRenderer::UseLateUpdateLimit = use; }
};

}  // namespace

std::shared_ptr<IQmLateUpdateLimit> MakeQmSkeletonLateUpdateLimit() {
  return std::make_shared<SkeletonLateUpdateLimit>();
}
