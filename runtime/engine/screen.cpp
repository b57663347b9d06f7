#include "runtime/engine/screen.h"
#include "runtime/base/global_reset.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace rt {
namespace {

struct ScreenState {
  std::mutex mutex;
  // Read without the lock (the frame asks the size tens of times); written under it.
  std::atomic<int> width = 1280;
  std::atomic<int> height = 720;
  bool ownSafeArea = false;
  ScreenRect safeArea{0, 0, 1280, 720};
  int sleepTimeout = SleepTimeout::SystemSetting;
  float dpi = 326;
};

ScreenState& State() {
  static ScreenState* state = new ScreenState();
  return *state;
}

}  // namespace

int Screen::Width() { return State().width.load(); }

int Screen::Height() { return State().height.load(); }

void Screen::SetResolution(int width, int height) {
  ScreenState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  if (!s.ownSafeArea) s.safeArea = ScreenRect{0, 0, float(s.width.load()), float(s.height.load())};
}

ScreenRect Screen::SafeArea() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().safeArea;
}

void Screen::SetSafeArea(const ScreenRect& area) {
  ScreenState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.safeArea = area;
  s.ownSafeArea = true;
}

int Screen::SleepTimeout() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().sleepTimeout = timeout;
}

float Screen::Dpi() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().dpi;
}

void Screen::SetDpi(float dpi) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().dpi = dpi;
}

void Screen::Reset() {
  ScreenState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.width = 1280;
  s.height = 720;
  s.ownSafeArea = false;
  s.safeArea = ScreenRect{0, 0, 1280, 720};
  s.sleepTimeout = rt::SleepTimeout::SystemSetting;
  s.dpi = 326;
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "Screen::Reset", &Screen::Reset)

}  // namespace rt
