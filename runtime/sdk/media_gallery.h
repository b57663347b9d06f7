#pragma once
// The phone's picture gallery, told of a picture saved into the camera roll so it lists it at
// once: older Android systems take a media-mounted broadcast for the file's address, newer
// ones the app's own gallery-refresh call with the activity and the path. The desktop has no
// gallery: the calls are kept, newest last, for tests. Main thread.

#include <string>
#include <vector>

#include "runtime/sdk/activity.h"

namespace rt::sdk {

class MediaGallery {
 public:
  struct Call {
    enum class Kind { Broadcast, AddPicture };
    Kind kind = Kind::Broadcast;
    Activity activity;
    // The intent's action for a broadcast ("" otherwise).
    std::string action;
    // The address ("file://...") of a broadcast, the path of an added picture.
    std::string target;
  };

  static void Broadcast(Activity activity, const std::string& action, const std::string& uri);
  static void AddPicture(Activity activity, const std::string& path);

  static const std::vector<Call>& Calls();
  static void Reset();
};

}  // namespace rt::sdk
