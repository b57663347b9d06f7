/*
 * Appends each gallery call to one unlocked list and lets callers read that list directly.
 */
#include "runtime/sdk/media_gallery.h"

#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {
std::vector<MediaGallery::Call>& KeptCalls() {
  static std::vector<MediaGallery::Call> calls;
  return calls;
}
}  // namespace

RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "MediaGallery::Reset", &MediaGallery::Reset)

void MediaGallery::Broadcast(Activity activity, const std::string& action, const std::string& uri) {
  KeptCalls().push_back({Call::Kind::Broadcast, activity, action, uri});
}

void MediaGallery::AddPicture(Activity activity, const std::string& path) {
  KeptCalls().push_back({Call::Kind::AddPicture, activity, "", path});
}

// A reference to the live list, not a copy: later calls show up in it and may move its elements,
// and Reset empties it.
const std::vector<MediaGallery::Call>& MediaGallery::Calls() { return KeptCalls(); }

void MediaGallery::Reset() { KeptCalls().clear(); }

}  // namespace rt::sdk
