#pragma once
// Draws the screen for a window: the picture of the last frame is kept and only what changed
// since is drawn again (runtime/engine/render/screen_redraw.h); a frame where nothing changed
// draws nothing and leaves the last picture standing.

#include "runtime/engine/render/screen_redraw.h"

namespace rt::desktop {

class ScreenPresenter {
 public:
  // Brings the engine's screen pixels up to date with the frame. True when it drew anything.
  bool RenderIfChanged();
  // The next frame is drawn whole.
  void Invalidate() { redraw_.Invalidate(); }
  // Frames that drew anything, and the pixels drawn by the last one.
  long long drawnFrames() const { return drawn_; }
  long long lastDrawnPixels() const { return lastPixels_; }
  const rt::ScreenRedraw& redraw() const { return redraw_; }

 private:
  rt::ScreenRedraw redraw_;
  long long drawn_ = 0;
  long long lastPixels_ = 0;
};

}  // namespace rt::desktop
