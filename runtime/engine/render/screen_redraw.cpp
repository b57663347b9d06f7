#include "runtime/engine/render/screen_redraw.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/camera_shader_globals.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"

namespace rt {
namespace {

const Color32 kBlack(0, 0, 0, 255);

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point& start) {
  const Clock::time_point now = Clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - start).count();
  start = now;
  return ms;
}

void FillBlack(std::vector<Color32>& screen, int width, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    std::fill(screen.begin() + static_cast<std::ptrdiff_t>(y) * width + box.x0,
              screen.begin() + static_cast<std::ptrdiff_t>(y) * width + box.x1, kBlack);
}

// Cameras as RenderAll draws them: by depth, equal depths in the order made.
std::vector<Camera*> CamerasByDepth() {
  std::vector<Camera*> cameras = Camera::AllCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

// Order matters: the same values mixed in another order give another tile signature.
inline uint64_t Mix(uint64_t tile, uint64_t value) {
  tile = (tile ^ value) * 0x9e3779b97f4a7c15ull;
  return tile ^ (tile >> 29);
}

}  // namespace

void ScreenRedraw::DrawWhole() {
  std::vector<Color32>& screen = ScreenPixels();
  const int width = Screen::Width();
  RenderBands::Draw(0, Screen::Height(), [&](int y0, int y1) { FillBlack(screen, width, {0, y0, width, y1}); });
  Camera::RenderAll();
}

long long ScreenRedraw::DrawAllNow() {
  Clock::time_point start = Clock::now();
  DrawWhole();
  timings_ = {0, 0, MsSince(start)};
  valid_ = false;
  shots_.clear();
  boxes_.assign(1, {0, 0, Screen::Width(), Screen::Height()});
  return boxes_[0].Area();
}

long long ScreenRedraw::Update() {
  const int width = Screen::Width(), height = Screen::Height();
  boxes_.clear();
  timings_ = {};
  Clock::time_point start = Clock::now();
  if (width <= 0 || height <= 0) return 0;
  std::vector<Camera*> cameras = CamerasByDepth();
  // What cannot be described is drawn whole: a draw hook of someone else's, a target texture.
  const size_t ownHooks = WorldRenderer::Installed() ? 1 : 0;
  if (Camera::DrawHookCount() > ownHooks) return DrawAllNow();
  for (const Camera* c : cameras)
    if (c->TargetTexture()) return DrawAllNow();
  // What feeds the shaders hears every camera begin, as a whole render tells it; a hook may
  // remove a camera.
  for (Camera* c : cameras) RaiseCameraPreRender(*c);
  cameras = CamerasByDepth();
  if (width != width_ || height != height_) valid_ = false;
  width_ = width;
  height_ = height;
  columns_ = (width + kTile - 1) / kTile;
  rows_ = (height + kTile - 1) / kTile;
  shots_.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) {
    Shot& shot = shots_[i];
    shot.camera = cameras[i];
    shot.target = cameras[i]->Target();
    if (ownHooks) {
      WorldRenderer::Prepare(*cameras[i], shot.target, shot.prepared, true);
    } else {
      shot.prepared = {};
      shot.prepared.camera = cameras[i];
      shot.prepared.target = &shot.target;
      shot.prepared.area = shot.target.Area();
    }
  }
  timings_.prepareMs = MsSince(start);
  Describe(now_);
  GatherBoxes(now_);
  tiles_.swap(now_);
  valid_ = true;
  timings_.describeMs = MsSince(start);
  DrawBoxes();
  timings_.drawMs = MsSince(start);
  long long drawn = 0;
  for (const PixelBox& b : boxes_) drawn += b.Area();
  return drawn;
}

// Each tile's signature: what covers it, in drawing order.
void ScreenRedraw::Describe(std::vector<uint64_t>& tiles) const {
  tiles.assign(static_cast<size_t>(columns_) * rows_, 0x2545f4914f6cdd1dull);
  auto mixInto = [&](const PixelBox& box, uint64_t value) {
    if (box.Empty()) return;
    const int c0 = box.x0 / kTile, c1 = (box.x1 - 1) / kTile, r0 = box.y0 / kTile, r1 = (box.y1 - 1) / kTile;
    for (int r = r0; r <= r1; ++r) {
      uint64_t* row = tiles.data() + static_cast<size_t>(r) * columns_;
      for (int c = c0; c <= c1; ++c) row[c] = Mix(row[c], value);
    }
  };
  for (const Shot& shot : shots_) {
    const PixelBox area = shot.prepared.area;
    if (area.Empty()) continue;
    // A piece's pixels depend on the area it is cut to as well.
    PieceHash camera;
    camera.Add(static_cast<uint64_t>(static_cast<uint32_t>(area.x0)) << 32 | static_cast<uint32_t>(area.y0));
    camera.Add(static_cast<uint64_t>(static_cast<uint32_t>(area.x1)) << 32 | static_cast<uint32_t>(area.y1));
    Color32 clear;
    if (shot.camera->ClearColor(clear)) {
      uint32_t word;
      std::memcpy(&word, &clear, sizeof word);
      PieceHash cleared = camera;
      cleared.Add(static_cast<uint64_t>(word) | uint64_t{1} << 32);
      mixInto(area, cleared.h);
    }
    for (const DrawPiece& piece : shot.prepared.pieces) mixInto(piece.box.Intersect(area), Mix(piece.hash, camera.h));
  }
}

// The tiles whose signature moved, as rectangles: runs along each row of tiles, a run joined to
// the one above it when both span the same columns.
void ScreenRedraw::GatherBoxes(const std::vector<uint64_t>& tiles) {
  boxes_.clear();
  std::vector<size_t> open;  // boxes ending at the row above, by their index
  std::vector<size_t> next;
  for (int r = 0; r < rows_; ++r) {
    next.clear();
    const size_t base = static_cast<size_t>(r) * columns_;
    for (int c = 0; c < columns_;) {
      if (valid_ && tiles[base + c] == tiles_[base + c]) {
        ++c;
        continue;
      }
      const int c0 = c;
      while (c < columns_ && !(valid_ && tiles[base + c] == tiles_[base + c])) ++c;
      const PixelBox run{c0 * kTile, r * kTile, std::min(width_, c * kTile), std::min(height_, (r + 1) * kTile)};
      auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
        return boxes_[i].x0 == run.x0 && boxes_[i].x1 == run.x1 && boxes_[i].y1 == run.y0;
      });
      if (above != open.end()) {
        boxes_[*above].y1 = run.y1;
        next.push_back(*above);
      } else {
        boxes_.push_back(run);
        next.push_back(boxes_.size() - 1);
      }
    }
    open.swap(next);
  }
}

// The rectangles cut into jobs of rows for the band threads: about as many jobs as the threads
// take bands of a whole picture, none thinner than the bands' minimum.
void ScreenRedraw::DrawBoxes() {
  if (boxes_.empty()) return;
  long long area = 0;
  for (const PixelBox& b : boxes_) area += b.Area();
  const long long jobCount =
      std::clamp<long long>(area / kPixelsPerJob, 1, RenderBands::Threads() * RenderBands::kBandsPerThread);
  const long long perJob = std::max<long long>(1, area / jobCount);
  std::vector<PixelBox> jobs;
  for (const PixelBox& b : boxes_) {
    const int width = b.x1 - b.x0;
    const int rows = static_cast<int>(std::max<long long>(RenderBands::kMinRows, (perJob + width - 1) / width));
    for (int y = b.y0; y < b.y1; y += rows) jobs.push_back({b.x0, y, b.x1, std::min(b.y1, y + rows)});
  }
  std::vector<Color32>& screen = ScreenPixels();
  auto draw = [&](int index) {
    const PixelBox& box = jobs[static_cast<size_t>(index)];
    FillBlack(screen, width_, box);
    for (const Shot& shot : shots_) {
      shot.camera->ClearBox(shot.target, box);
      WorldRenderer::DrawBox(shot.prepared, box);
    }
  };
  bool bandSafe = true;
  for (const Shot& shot : shots_) bandSafe = bandSafe && shot.prepared.bandSafe;
  if (bandSafe && jobCount > 1) {
    RenderBands::Run(static_cast<int>(jobs.size()), draw);
    timings_.waitMs = RenderBands::LastWait() * 1000;
    timings_.busiestCpuMs = RenderBands::LastBusiestCpu() * 1000;
    timings_.drawCpuMs = RenderBands::LastJobsCpu() * 1000;
  } else {
    for (int i = 0; i < static_cast<int>(jobs.size()); ++i) draw(i);
  }
}

}  // namespace rt
