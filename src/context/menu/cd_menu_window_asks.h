#pragma once
// Windows the home menu's buttons open, asked from below the windows: the window, made if need
// be, opens as its button opens it. Each hears its ask for its life.

#include "foundation/ui_services/qm_window_ask.h"

// The bag, afresh (its first tab, scrolled to the top): a quest's link to it.
inline QmWindowAsk<void()>& InventoryOpenAsk() {
  static QmWindowAsk<void()> ask{eQmWindowType::Inventory_main};
  return ask;
}

// The guild's search, which begins its mode and shows: the plaza's sign to the guild square for
// a player without a guild, and a quest's link to the guild.
inline QmWindowAsk<void()>& GuildJoinAsk() {
  static QmWindowAsk<void()> ask{eQmWindowType::Guild_Join};
  return ask;
}
