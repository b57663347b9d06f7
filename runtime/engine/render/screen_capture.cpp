/*
 * Takes pictures by drawing first and then copying pixels from the active render target into a new
 * texture. Both captures remember the active target, switch it for the read and put it back, so a
 * target the caller had set stays set. Saving to a file chains the whole-screen capture, the PNG
 * encoder and the disk write, and stops at the first of the last two that fails.
 */
#include "runtime/engine/render/screen_capture.h"

#include <cmath>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

namespace rt {

std::shared_ptr<Texture2D> ScreenCapture::CaptureCamera(Camera& camera, TextureFormat format) {
  std::shared_ptr<RenderTexture> target = camera.TargetTexture();
  std::shared_ptr<RenderTexture> scratch;
  if (!target) {
    scratch = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), 24);
    camera.SetTargetTexture(scratch);
  }
  camera.Render();
  Rect r = camera.PixelRect();
  auto shot = std::make_shared<Texture2D>(std::max(1, static_cast<int>(std::lround(r.width))),
                                          std::max(1, static_cast<int>(std::lround(r.height))),
                                          format, false);
  RenderTexture* previous = RenderTexture::Active();
  // Asked of the camera again, since the scratch may have been attached above; a null here would
  // read the screen instead.
  RenderTexture::SetActive(camera.TargetTexture().get());
  shot->ReadPixels(r, 0, 0);
  RenderTexture::SetActive(previous);
  shot->Apply();
  // A camera that came with its own target keeps it; one lent the scratch goes back to the screen.
  if (scratch) camera.SetTargetTexture(nullptr);
  return shot;
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(TextureFormat format) {
  Camera::RenderAll();
  auto shot = std::make_shared<Texture2D>(Screen::Width(), Screen::Height(), format, false);
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture::SetActive(nullptr);
  shot->ReadPixels(Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())), 0, 0);
  RenderTexture::SetActive(previous);
  shot->Apply();
  return shot;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::string* error) {
  std::vector<uint8_t> png = CaptureScreenshotAsTexture()->EncodeToPNG();
  if (png.empty()) {
    if (error) *error = "the screenshot could not be encoded";
    return false;
  }
  FileError e = WriteAllBytes(path, png.data(), png.size());
  if (e) {
    if (error) *error = "cannot write " + path + ": " + e.message;
    return false;
  }
  return true;
}

}  // namespace rt
