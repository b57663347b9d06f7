#pragma once
// What ends the display under a desktop window, turned into a request to quit: under X, an
// error the display reports (a request on a window someone destroyed), the connection to the
// display lost, and the window's destruction by another program. The X library's own handlers
// would end the process on the spot, so no quit-time save would run. Elsewhere this watches
// nothing. Main thread only (the handlers run inside the window system's calls on it).

struct SDL_Window;
union SDL_Event;

namespace rt::desktop {

// Installs the handlers for the window's display, once SDL has set up its own.
void WatchDisplayOf(SDL_Window* window);
// Takes the window system's own message (enabled by WatchDisplayOf): true when it says the
// watched window was destroyed, which then counts as the display lost.
bool TakeDisplayMessage(const SDL_Event& event);
// Whether the display is gone: nothing more is to be drawn or asked of it.
bool DisplayLost();

}  // namespace rt::desktop
