#pragma once
// The screenshot package: a manager on a scene object holds the resolutions to capture. A
// capture draws, at the end of the frame it was asked in, every enabled camera that draws to the
// screen into a picture of each active resolution's size (by camera depth, over black), keeps
// the pictures, and then raises the capture-ended event; the screen itself is left as it was.
// Export writes the kept pictures as PNG files.

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

namespace rt {
class Texture2D;
}

namespace rt::screenshot {

struct Resolution {
  int width = 0;
  int height = 0;
  bool active = true;
  // Empty: "screenshot_<width>x<height>.png".
  std::string fileName;
  // Empty: the persistent data folder.
  std::string folder;

  std::string FilePath() const;
};

// The picture every enabled camera drawing to the screen makes at width x height (sizes
// clamped to 1..8192), drawn by depth over opaque black.
std::shared_ptr<rt::Texture2D> CaptureCameras(int width, int height);

class ScreenshotManager final : public rt::Component {
 public:
  std::vector<Resolution> resolutions;

  // The first live manager in the scene, or null.
  static ScreenshotManager* Find();

  void AddResolution(Resolution resolution) { resolutions.push_back(std::move(resolution)); }
  // Captures every active resolution at the end of this frame, then raises the capture-ended
  // event. Asked again before that, it still captures once. False when the manager cannot run
  // routines (its object or itself is off); nothing is captured then.
  bool CaptureAll();
  bool IsCapturing() const { return routine_.IsRunning(); }
  rt::Sink<void()> CaptureEnded() { return captureEnded_.GetSink(); }

  // The kept picture of resolution `index`, or null (not active, not captured, cleared).
  std::shared_ptr<rt::Texture2D> Picture(size_t index) const;
  // Every active resolution's picture as a PNG at its file path. True only when there was at
  // least one and each was captured and written; the first failure's reason in *error (all are
  // logged).
  bool ExportAllToFiles(std::string* error = nullptr);
  // The file path of the first active resolution; empty without one.
  std::string FirstActiveFilePath() const;
  // Forgets the kept pictures.
  void ClearCache() { pictures_.clear(); }
  void RemoveAllResolutions() {
    resolutions.clear();
    pictures_.clear();
  }

  // Captures now (what the end of the frame runs).
  void CaptureNow();

 private:
  static rt::Routine CaptureAtEndOfFrame(rt::Ref<ScreenshotManager> manager);

  std::vector<std::shared_ptr<rt::Texture2D>> pictures_;  // by resolution index
  rt::Signal<void()> captureEnded_;
  rt::RoutineHandle routine_;
};

}  // namespace rt::screenshot
