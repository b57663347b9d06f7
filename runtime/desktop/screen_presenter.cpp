/*
 * Redraws what changed on the screen and counts the frames that drew anything.
 */
#include "runtime/desktop/screen_presenter.h"

#include "runtime/ui/render/ui_renderer.h"

namespace rt::desktop {

bool ScreenPresenter::RenderIfChanged() {
  rt::ui::UIRenderer::Install();
  lastPixels_ = redraw_.Update();
  if (lastPixels_ == 0) return false;
  ++drawn_;
  return true;
}

}  // namespace rt::desktop
