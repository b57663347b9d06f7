/*
 * Forwards the UI's camera interface to QmCamera's static members, so adapters hold no state and
 * all set the same HUD camera.
 */
#include "characters/qm_character_ui_cameras.h"

#include "characters/qm_camera.h"
#include "ui_base/shared/qm_ui_cameras.h"

namespace {

class CharacterCameras final : public IQmUICameras {
 public:
  void SetHudCamera(rt::Ref<rt::Camera> camera) override { QmCamera::mHudCamera = camera; }
  void ApplySafeArea(rt::Camera* camera) override { QmCamera::ApplySafeArea(camera); }
};

}  // namespace

std::shared_ptr<IQmUICameras> MakeQmCharacterUICameras() { return std::make_shared<CharacterCameras>(); }
