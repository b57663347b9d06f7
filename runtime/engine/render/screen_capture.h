#pragma once
// Screen capture: the picture of one camera, or of the whole screen (every enabled camera by
// depth), as a Texture2D or a PNG file. The pixels are whatever the cameras draw: their clear,
// then their draw hooks (the widget toolkit's renderer is one).

#include <memory>
#include <string>

#include "runtime/engine/render/texture.h"

namespace rt {

class Camera;

class ScreenCapture {
 public:
  // The camera's viewport, drawn now into its target texture, or into a screen-sized scratch
  // target for a camera that draws to the screen (the screen itself is left as it was).
  static std::shared_ptr<Texture2D> CaptureCamera(Camera& camera,
                                                  TextureFormat format = TextureFormat::RGB24);
  // Every enabled camera draws into the screen by depth, then the screen is read.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(
      TextureFormat format = TextureFormat::RGB24);
  // The screenshot as a PNG file; false with the reason in *error.
  static bool CaptureScreenshot(const std::string& path, std::string* error = nullptr);
};

}  // namespace rt
