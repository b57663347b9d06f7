/*
 * Turns the loss of an X display or window into one flag that the window polls through
 * DisplayLost. WatchDisplayOf installs the X handlers and remembers the window; the handlers and
 * TakeDisplayMessage then report through Lost. The flag is never cleared, so a loss is final for
 * the process.
 */
#include "runtime/desktop/display_watch.h"

#include <atomic>
#include <string>

#include "runtime/engine/log.h"

// Last: the X headers define macros (None, Status, Bool...) that other headers' names would meet.
#include <SDL.h>
#include <SDL_syswm.h>
#if QM_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace rt::desktop {
namespace {

std::atomic<bool> g_displayLost{false};

void Lost(const std::string& why) {
  // One failure often brings others; the exchange lets only the first reason into the log.
  if (!g_displayLost.exchange(true)) rt::Debug::LogWarning("window: " + why + "; the game quits");
}

#if QM_HAVE_X11
::Window g_watched = 0;

int OnDisplayError(Display* display, XErrorEvent* event) {
  char text[160] = {};
  XGetErrorText(display, event->error_code, text, sizeof text);
  Lost(std::string("the display reported an error (") + text + ", request " + std::to_string(event->request_code) + ")");
  // Returning lets the X library carry on, where its default handler would end the process.
  return 0;
}

int OnConnectionLost(Display*) {
  Lost("the connection to the display was lost");
  return 0;
}

// Called instead of exit() once the connection is lost; the X library drops every later request.
void OnConnectionLostExit(Display*, void*) { g_displayLost.store(true); }
#endif

}  // namespace

void WatchDisplayOf(SDL_Window* window) {
#if QM_HAVE_X11
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be filled in before the
  // call below.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_watched = info.info.x11.window;
  XSetErrorHandler(&OnDisplayError);
  XSetIOErrorHandler(&OnConnectionLost);
  XSetIOErrorExitHandler(info.info.x11.display, &OnConnectionLostExit, nullptr);
  // SDL leaves these messages off by default; without this TakeDisplayMessage would get none.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
  (void)window;
#endif
}

bool TakeDisplayMessage(const SDL_Event& event) {
#if QM_HAVE_X11
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  // Matched by window id, so the end of some other window doesn't count.
  if (x.type != DestroyNotify || g_watched == 0 || x.xdestroywindow.window != g_watched) return false;
  Lost("the window was destroyed");
  return true;
#else
  (void)event;
  return false;
#endif
}

bool DisplayLost() { return g_displayLost.load(); }

}  // namespace rt::desktop
