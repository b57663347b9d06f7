#pragma once
// The phone's photo gallery picker and camera. A request opens the phone's own screen and is
// answered once, later, on the main thread, with the picture as a texture and its file path:
// no texture when the player cancelled; the camera's cancel is the path "Cancelled". A second
// request while one is open replaces it (the phone shows one picker). The desktop has no such
// screens: a request stays open until Answer (a picture file made here) or Cancel answers it;
// the desktop shell answers it with AnswerOnDesktop.

#include <functional>
#include <memory>
#include <string>

namespace rt {
class Texture2D;
}

namespace rt::sdk {

class PhotoPicker {
 public:
  enum class Source { None, Gallery, Camera };
  using Result = std::function<void(std::shared_ptr<rt::Texture2D> texture, const std::string& path)>;
  static constexpr const char* kCancelledPath = "Cancelled";

  static void PickFromGallery(Result onResult);
  static void TakeCameraShot(Result onResult);

  // ---- The desktop's answers (tests and the desktop shell) ----
  // The open request's source; None when nothing is open.
  static Source Pending();
  static int Opened();  // requests made since the last reset
  // Answers with the picture in that file (decoded here); a file that cannot be read or
  // decoded answers as a cancel. False when nothing is open.
  static bool Answer(const std::string& path);
  static bool Cancel();
  // The desktop shell's answer, once a frame: an open request gets the picture in `file` when
  // one is given, else it is cancelled at once, so the game never waits for a screen the
  // desktop does not have. False when nothing is open.
  static bool AnswerOnDesktop(const std::string& file);
  static void Reset();
};

}  // namespace rt::sdk
