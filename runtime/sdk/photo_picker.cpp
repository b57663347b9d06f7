/*
 * Holds at most one open picture request in a static state and answers it through its callback.
 * Both request methods go through Open, and both Answer and Cancel end in Deliver, which closes
 * the request. There is no lock, so all calls belong on one thread.
 */
#include "runtime/sdk/photo_picker.h"

#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/render/texture.h"

namespace rt::sdk {
namespace {

struct PickerState {
  PhotoPicker::Source source = PhotoPicker::Source::None;
  PhotoPicker::Result onResult;
  int opened = 0;
};

PickerState& State() {
  static PickerState state;
  return state;
}

void Open(PhotoPicker::Source source, PhotoPicker::Result onResult) {
  State().source = source;
  // A request still open loses its callback here without it being run, yet both count in opened.
  State().onResult = std::move(onResult);
  ++State().opened;
}

// The request is closed before its answer runs, so the answer may open another.
bool Deliver(std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
  if (State().source == PhotoPicker::Source::None) return false;
  PhotoPicker::Result onResult = std::move(State().onResult);
  State().onResult = nullptr;
  State().source = PhotoPicker::Source::None;
  if (onResult) onResult(std::move(texture), path);
  return true;
}

}  // namespace

void PhotoPicker::PickFromGallery(Result onResult) { Open(Source::Gallery, std::move(onResult)); }

void PhotoPicker::TakeCameraShot(Result onResult) { Open(Source::Camera, std::move(onResult)); }

PhotoPicker::Source PhotoPicker::Pending() { return State().source; }

int PhotoPicker::Opened() { return State().opened; }

bool PhotoPicker::Answer(const std::string& path) {
  if (State().source == Source::None) return false;
  std::shared_ptr<rt::Texture2D> texture;
  if (std::optional<std::vector<uint8_t>> bytes = rt::ReadAllBytes(path))
    texture = rt::Texture2D::FromImage(rt::ByteSpan(bytes->data(), bytes->size()));
  // The file was unreadable or not a picture, so the callback gets the cancel answer rather than
  // the path.
  if (!texture) return Cancel();
  return Deliver(std::move(texture), path);
}

bool PhotoPicker::Cancel() {
  // Read before Deliver, which resets the source to None. A cancelled gallery request gets an
  // empty path.
  const bool camera = State().source == Source::Camera;
  return Deliver(nullptr, camera ? kCancelledPath : std::string());
}

bool PhotoPicker::AnswerOnDesktop(const std::string& file) {
  if (State().source == Source::None) return false;
  return file.empty() ? Cancel() : Answer(file);
}

void PhotoPicker::Reset() { State() = PickerState(); }
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "PhotoPicker::Reset", &PhotoPicker::Reset)

}  // namespace rt::sdk
