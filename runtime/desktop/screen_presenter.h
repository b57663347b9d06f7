#pragma once
// Draws the screen for a window only when its picture can have changed: the frame's signature
// (cameras, the UI's draw calls, placement, clipping and animated looks) is compared with the
// last drawn one, and an equal one leaves the last picture standing.

#include "runtime/engine/render/frame_signature.h"

namespace rt::desktop {

class ScreenPresenter {
 public:
  // Draws the screen into the engine's screen pixels (black, then every camera by depth) when
  // the signature moved since the last drawing, or after Invalidate. True when it drew.
  bool RenderIfChanged();
  void Invalidate() { valid_ = false; }
  long long drawnFrames() const { return drawn_; }

 private:
  rt::FrameSignature last_, now_;
  bool valid_ = false;
  long long drawn_ = 0;
};

}  // namespace rt::desktop
