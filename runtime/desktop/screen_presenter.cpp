#include "runtime/desktop/screen_presenter.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/render/ui_renderer.h"

namespace rt::desktop {

bool ScreenPresenter::RenderIfChanged() {
  rt::ui::UIRenderer::Install();
  rt::FrameSignature::Current(now_);
  if (valid_ && now_ == last_) return false;
  std::swap(last_, now_);
  valid_ = true;
  std::vector<rt::Color32>& screen = rt::ScreenPixels();
  const int width = rt::Screen::Width();
  rt::RenderBands::Draw(0, rt::Screen::Height(), [&](int y0, int y1) {
    std::fill(screen.begin() + static_cast<std::ptrdiff_t>(y0) * width,
              screen.begin() + static_cast<std::ptrdiff_t>(y1) * width, rt::Color32(0, 0, 0, 255));
  });
  rt::Camera::RenderAll();
  ++drawn_;
  return true;
}

}  // namespace rt::desktop
