#pragma once
// The screen's picture kept from one frame to the next and drawn again only where it changed.
//
// Each frame the screen's cameras are prepared, by depth as Camera::RenderAll draws them, and
// what they draw is described as pieces (world_renderer.h: the pixels each may write and a hash
// of what those pixels are made from). The screen is cut into tiles of kTile pixels; a tile's
// signature is the hash, in drawing order, of what covers it: each camera's clear and the pieces
// that meet it. Tiles whose signature moved since the last frame are gathered into rectangles
// and drawn again on the band threads, each cut to its rectangle: black, then every camera's
// clear and the items that meet it, in order. Since a pixel depends only on what covers it, the
// picture is the one a full redraw gives, byte for byte; a frame where nothing moved draws
// nothing.
//
// Drawn whole instead, every frame: a screen with a camera drawing into a target texture, or
// with a draw hook besides the world renderer's (neither says what it draws where).
//
// The screen's pixels are the redraw's between its updates: whatever else draws into them must
// draw the same picture (a screenshot does) or call Invalidate.

#include <vector>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/world_renderer.h"

namespace rt {

class ScreenRedraw {
 public:
  static constexpr int kTile = 16;
  // Less than this many pixels a job is drawn on the calling thread alone: waking the band
  // threads costs more than drawing a small change. A pixel of the home costs tens of
  // nanoseconds (a floor, walls and the UI over it), so a few thousand already pay for a wake.
  static constexpr long long kPixelsPerJob = 2048;

  // Brings the screen's pixels up to date. The pixels drawn; 0 when nothing changed.
  long long Update();
  // The next Update draws the whole screen.
  void Invalidate() { valid_ = false; }
  // The rectangles the last Update drew.
  const std::vector<PixelBox>& LastBoxes() const { return boxes_; }
  // Where the last Update's wall time went on the calling thread: preparing the cameras' items
  // (the scene read, vertices carried to the screen), describing the tiles, and drawing (the
  // band threads' work, the caller's share included), of which waiting for the other threads
  // once it had no more to take; and the processor time of the drawing on the threads, the
  // busiest thread's (what the drawing takes on free cores) and all threads' together.
  struct Timings {
    double prepareMs = 0, describeMs = 0, drawMs = 0, waitMs = 0;
    double busiestCpuMs = 0, drawCpuMs = 0;
  };
  const Timings& LastTimings() const { return timings_; }

  // Every camera by depth over black, as Update would draw the whole screen.
  static void DrawWhole();

 private:
  long long DrawAllNow();
  void Describe(std::vector<uint64_t>& tiles) const;
  void GatherBoxes(const std::vector<uint64_t>& tiles);
  void DrawBoxes();

  struct Shot {
    Camera* camera = nullptr;
    DrawTarget target;
    PreparedCamera prepared;
  };
  std::vector<Shot> shots_;
  std::vector<uint64_t> tiles_, now_;
  std::vector<PixelBox> boxes_;
  Timings timings_;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  bool valid_ = false;
};

}  // namespace rt
