/*
 * Draws the screen's cameras into an off-screen target for each active resolution, keeps the
 * pictures by index and writes them as PNG files. CaptureAll starts a routine that waits for the
 * end of the frame and then runs CaptureNow, which calls CaptureCameras for each usable entry and
 * raises the event last. Export reads the kept pictures and draws nothing, so it has to come after
 * a capture.
 */
#include "runtime/screenshot/screenshot_manager.h"

#include <algorithm>

#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/scene_queries.h"

namespace rt::screenshot {

namespace {

// Points a camera at a target for one drawing, and back on every exit.
class TargetSwap {
 public:
  TargetSwap(rt::Camera& camera, std::shared_ptr<rt::RenderTexture> target) : camera_(camera) {
    camera_.SetTargetTexture(std::move(target));
  }
  // Sets null instead of a remembered target, so this fits only cameras that were drawing to the
  // screen; CaptureCameras picks out just those.
  ~TargetSwap() { camera_.SetTargetTexture(nullptr); }
  TargetSwap(const TargetSwap&) = delete;
  TargetSwap& operator=(const TargetSwap&) = delete;

 private:
  rt::Camera& camera_;
};

// The active target is shared state, so the earlier one is remembered and put back when the scope
// ends.
class ActiveTarget {
 public:
  explicit ActiveTarget(rt::RenderTexture* target) : previous_(rt::RenderTexture::Active()) {
    rt::RenderTexture::SetActive(target);
  }
  ~ActiveTarget() { rt::RenderTexture::SetActive(previous_); }
  ActiveTarget(const ActiveTarget&) = delete;
  ActiveTarget& operator=(const ActiveTarget&) = delete;

 private:
  rt::RenderTexture* previous_;
};

}  // namespace

std::string Resolution::FilePath() const {
  std::string name = fileName.empty()
                         ? "screenshot_" + std::to_string(width) + "x" + std::to_string(height) + ".png"
                         : fileName;
  std::string dir = folder.empty() ? rt::Application::PersistentDataPath() : folder;
  // Adding a slash to an empty folder would point at the file system's root; the bare name stays
  // relative.
  if (dir.empty()) return name;
  if (dir.back() != '/') dir += '/';
  return dir + name;
}

std::shared_ptr<rt::Texture2D> CaptureCameras(int width, int height) {
  width = std::clamp(width, 1, rt::kMaxTextureSide);
  height = std::clamp(height, 1, rt::kMaxTextureSide);
  auto target = std::make_shared<rt::RenderTexture>(width, height, 24);
  target->Clear(rt::Color32{0, 0, 0, 255});
  std::vector<rt::Camera*> cameras = rt::Camera::AllCameras();
  // A camera with a target of its own does not draw to the screen, and TargetSwap would leave it
  // without that target.
  std::erase_if(cameras, [](const rt::Camera* c) { return c->TargetTexture() != nullptr; });
  // Stable, so cameras of equal depth keep the order in which they were listed.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const rt::Camera* a, const rt::Camera* b) { return a->Depth() < b->Depth(); });
  std::vector<rt::Ref<rt::Camera>> refs(cameras.begin(), cameras.end());
  for (const rt::Ref<rt::Camera>& ref : refs) {
    rt::Camera* camera = ref.Get();
    if (!camera || !camera->IsActiveAndEnabled()) continue;  // a draw before it may end it
    TargetSwap swap(*camera, target);
    camera->Render();
  }
  auto picture = std::make_shared<rt::Texture2D>(width, height, rt::TextureFormat::RGB24, false);
  {
    ActiveTarget active(target.get());
    picture->ReadPixels(rt::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0, false);
  }
  picture->Apply(false);
  return picture;
}

// Static and given a Ref: a manager destroyed during the wait shows up as null, where a captured
// `this` would dangle.
rt::Routine ScreenshotManager::CaptureAtEndOfFrame(rt::Ref<ScreenshotManager> manager) {
  rt::WaitForEndOfFrame end;
  co_await end;
  ScreenshotManager* m = manager.Get();
  if (!m) co_return;
  m->routine_ = rt::RoutineHandle();  // done: a handler of the event may ask for the next capture
  // IsCapturing already reads false here, while the pictures are drawn and while the event's
  // handlers run.
  m->CaptureNow();
}

ScreenshotManager* ScreenshotManager::Find() {
  std::vector<ScreenshotManager*> all = rt::FindObjectsOfType<ScreenshotManager>();
  return all.empty() ? nullptr : all.front();
}

bool ScreenshotManager::CaptureAll() {
  // The waiting capture serves this request too. It reads the resolutions when it runs, so entries
  // added meanwhile are included.
  if (routine_.IsRunning()) return true;
  if (!IsActiveAndEnabled()) {
    rt::Debug::LogWarning("ScreenshotManager: capture asked while switched off", this);
    return false;
  }
  routine_ = StartRoutine(CaptureAtEndOfFrame(rt::Ref<ScreenshotManager>(this)));
  return routine_.IsRunning();
}

void ScreenshotManager::CaptureNow() {
  // One slot per resolution keeps the indexes aligned, and skipped entries stay null. Pictures of
  // the previous capture are dropped, also for entries now inactive.
  pictures_.assign(resolutions.size(), nullptr);
  for (size_t i = 0; i < resolutions.size(); ++i) {
    const Resolution& r = resolutions[i];
    if (!r.active) continue;
    // CaptureCameras would clamp such a size to 1 pixel, so it is turned down before the call.
    if (r.width <= 0 || r.height <= 0) {
      rt::Debug::LogWarning("ScreenshotManager: resolution " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + " is not a size",
                            this);
      continue;
    }
    pictures_[i] = CaptureCameras(r.width, r.height);
  }
  // Raised even when every entry was skipped, so listeners should check Picture for null.
  captureEnded_.Raise();
}

// A resolution added since the last capture has an index past the list and gives null.
std::shared_ptr<rt::Texture2D> ScreenshotManager::Picture(size_t index) const {
  return index < pictures_.size() ? pictures_[index] : nullptr;
}

bool ScreenshotManager::ExportAllToFiles(std::string* error) {
  bool any = false, ok = true;
  auto fail = [&](const std::string& reason) {
    rt::Debug::LogWarning("ScreenshotManager: " + reason, this);
    // `ok` is still true only at the first failure, so this copy has to come before it is cleared.
    if (ok && error) *error = reason;
    ok = false;
  };
  for (size_t i = 0; i < resolutions.size(); ++i) {
    const Resolution& r = resolutions[i];
    if (!r.active) continue;
    any = true;
    const std::string path = r.FilePath();
    // Pictures and resolutions are paired by index, so the list has to keep its order between
    // capture and export.
    std::shared_ptr<rt::Texture2D> picture = Picture(i);
    if (!picture) {
      fail("nothing captured for " + path);
      continue;
    }
    std::vector<uint8_t> png = picture->EncodeToPNG();
    if (png.empty()) {
      fail("cannot encode " + path);
      continue;
    }
    // A failure here does not end the loop; the remaining entries are still written.
    if (rt::FileError e = rt::WriteAllBytes(path, png.data(), png.size())) fail("cannot write " + path + ": " + e.message);
  }
  if (!any) fail("no active resolution to export");
  return ok;
}

std::string ScreenshotManager::FirstActiveFilePath() const {
  for (const Resolution& r : resolutions)
    if (r.active) return r.FilePath();
  return {};
}

}  // namespace rt::screenshot
