#pragma once
// The game in a desktop window: the window system behind one small class. It opens a resizable
// window titled with the game's name, shows the engine's screen pixels letterboxed in it with
// vertical sync, turns the window's events into the engine's input (DesktopInput), starts and
// stops the window system's text entry with the on-screen keyboard stand-in, and plays the
// engine's audio sources on the sound device (none: silent, with one log line).
// Whatever ends the window asks to quit, as SIGTERM does: the window system's close, the
// window destroyed from outside, the display gone (an error of the display or its connection
// lost); the game then quits through its own quit path and saves what it saves at a quit.

#include <memory>
#include <string>

#include "runtime/engine/math/vector2.h"

namespace rt::desktop {

class AudioMixer;

struct WindowOptions {
  std::string title;
  int designWidth = 1280;
  int designHeight = 720;
  bool sound = true;  // false: no sound device is opened (muted)
};

class DesktopWindow {
 public:
  // Whether a display can be reached at all (a display server named in the environment).
  static bool DisplayNamed();
  // None, with the window system's reason in *error, when no window can be opened.
  static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string* error);
  virtual ~DesktopWindow() = default;

  // Takes every waiting event of the window and feeds it to the engine; once a frame.
  virtual void PumpEvents() = 0;
  virtual bool QuitRequested() const = 0;
  // Where a screen pixel of the game (bottom-left origin) is in the window's own points
  // (top-left origin): where a pointer clicks it.
  virtual rt::Vector2 WindowPointOf(rt::Vector2 screenPoint) const = 0;
  // Carries the engine's audio sources to the sound device; once a frame after the frame.
  virtual void SyncAudio() = 0;
  // Shows the engine's screen pixels: uploads them first when `changed` (or the window needs
  // it), then presents.
  virtual void Present(bool changed) = 0;
  // The sound mixer, none without a sound device.
  virtual AudioMixer* mixer() = 0;
};

}  // namespace rt::desktop
