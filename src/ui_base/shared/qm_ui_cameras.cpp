#include "ui_base/shared/qm_ui_cameras.h"

#include <memory>

namespace {
// Until the cameras are wired, the UI keeps its cameras' full viewports.
class NoCharacterCameras final : public IQmUICameras {
 public:
  void SetHudCamera(rt::Ref<rt::Camera>) override {}
  void ApplySafeArea(rt::Camera*) override {}
};
}  // namespace

rt::Seam<IQmUICameras>& UICamerasSeam() {
  static rt::Seam<IQmUICameras> seam("IQmUICameras", "",
                                     []() -> std::shared_ptr<IQmUICameras> { return std::make_shared<NoCharacterCameras>(); });
  return seam;
}
RT_SEAM_AT_START(UICamerasSeam);
