#include "runtime/desktop/screen_presenter.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"

namespace rt::desktop {

bool ScreenPresenter::RenderIfChanged() {
  rt::ui::UIRenderer::Install();
  rt::FrameSignature::Current(now_);
  if (valid_ && now_ == last_) return false;
  std::swap(last_, now_);
  valid_ = true;
  std::vector<rt::Color32>& screen = rt::ScreenPixels();
  std::fill(screen.begin(), screen.end(), rt::Color32(0, 0, 0, 255));
  rt::Camera::RenderAll();
  ++drawn_;
  return true;
}

}  // namespace rt::desktop
