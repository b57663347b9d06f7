#include "src/characters/qm_camera.h"

#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

void QmCamera::ApplySafeArea(rt::Camera* camera) {
  if (!camera) return;
  const rt::ScreenRect safe = rt::Screen::SafeArea();
  // The screen's size is never below 1.
  const float w = static_cast<float>(rt::Screen::Width());
  const float h = static_cast<float>(rt::Screen::Height());
  camera->SetRect(rt::Rect(safe.x / w, safe.y / h, safe.width / w, safe.height / h));
}
