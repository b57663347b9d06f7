#pragma once
// The guild join window asked from below the windows (the plaza's sign to the guild square, for
// a player without a guild): the window, made if need be, begins its mode and shows. It hears
// the ask for its life.

#include "foundation/ui_services/qm_window_ask.h"

inline QmWindowAsk<void()>& GuildJoinAsk() {
  static QmWindowAsk<void()> ask{eQmWindowType::Guild_Join};
  return ask;
}
