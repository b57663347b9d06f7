#pragma once
// The one answer of where-to-get's moves into the other families' windows: the market opened at
// the item, the request board on it, the crafting list and make window at a crafting object.

#include <memory>

class IQmGetItemMoveWindows;

std::shared_ptr<IQmGetItemMoveWindows> MakeQmGetItemMoveWindows();
