#pragma once
// The software renderer: turns the draw calls that a camera sees into pixels, in render-queue
// order (then sorting order, then panel and draw-call order), with the sources' pixels tinted by
// the vertex colours, alpha-blended, and clipped (hard or soft) by every clipping panel above.
// Its draw calls join the world renderer's order of each camera (runtime/engine/render/
// world_renderer.h), installed when the first panel is enabled.

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Camera;
struct DrawItem;
struct DrawTarget;
class Texture2D;
}  // namespace rt

namespace rt::ui {

class UIRenderer {
 public:
  static void Install();
  // Draws what `camera` sees of the UI alone into `target`.
  static void Draw(rt::Camera& camera, rt::DrawTarget& target);
  // The draw calls `camera` sees as items of the joint order.
  static void CollectDrawItems(rt::Camera& camera, std::vector<rt::DrawItem>& items);
  // Brings the UI up to date, clears the screen to black and takes the engine's screenshot
  // (every camera by depth).
  static std::shared_ptr<rt::Texture2D> CaptureScreen();
  // The same as a PNG file; false with the reason in *error.
  static bool WriteScreenPng(const std::string& path, std::string* error = nullptr);
  // Pixels drawn by the last Draw (tests and benchmarks read it).
  static long long lastPixelCount();
};

}  // namespace rt::ui
