#include "runtime/engine/next_frame_release.h"

#include <utility>
#include <vector>

#include "runtime/engine/engine_hook.h"

namespace rt {
namespace {

std::vector<std::shared_ptr<void>>& Waiting() {
  static std::vector<std::shared_ptr<void>> waiting;
  return waiting;
}

// Taken out before anything is released: a release may ask for another, which then waits for
// the frame after.
void ReleaseWaiting() {
  std::vector<std::shared_ptr<void>> due = std::move(Waiting());
  Waiting().clear();
}

EngineHook& Hook() {
  static EngineHook hook(FramePhase::FrameStart, &ReleaseWaiting);
  return hook;
}

}  // namespace

void ReleaseAtNextFrame(std::shared_ptr<void> object) {
  if (!object) return;
  if (!Engine::Current()) {
    ReleaseWaiting();
    return;
  }
  Waiting().push_back(std::move(object));
  Hook().Ensure();
}

}  // namespace rt
