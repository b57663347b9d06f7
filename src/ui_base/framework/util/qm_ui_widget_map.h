#pragma once
// Where a pointer can press the screen, for development runs and tests that play the client as
// a person would: every active button and drag item, named by its window and its path inside it
// ("Inventory_main/Btn_Close", "MessageBox/Frame/ButtonOk2"; an object outside any window by
// its path from its root), with its rectangle in screen pixels (bottom-left origin) as its UI
// camera draws it, and whether a press at its centre reaches it (nothing covers it there).

#include <string>
#include <vector>

#include "runtime/engine/math/rect.h"

struct QmUIWidgetSpot {
  std::string name;
  rt::Rect screen;
  bool reachable = false;
};

// In scene order (a window's buttons together, a node before its children).
std::vector<QmUIWidgetSpot> QmUIWidgetMap();
