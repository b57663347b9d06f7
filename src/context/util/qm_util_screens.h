#pragma once
// What the utility helpers ask of windows above the contexts, beyond the message boxes and UI
// modes of QmUiServices: the cash shop window, the slot extension windows, placed objects of a
// UI link and the window side of a link. Each is a hook that the window framework sets once it
// is built; until then nothing opens. Tests set them to see what was asked.

#include <functional>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

struct QmUtilScreens {
  // The cash shop: whether its window is shown, and setting its tab (refreshing its list when
  // it is shown).
  static std::function<bool()> IsCashShopShown;
  static std::function<void(Quenmar::GameData::Type_ShopTapType tab, bool refresh)> SetCashShopTab;
  // The extension windows of the inventory (with a notice text) and of the dress room.
  static std::function<void(const std::string& notice)> ShowInventoryExtendWindow;
  static std::function<void()> ShowDressRoomExtendWindow;
  // Whether the current home field holds a placed object of a UI link.
  static std::function<bool(Quenmar::GameData::Ref_UiLinkType)> IsPlaceByUILinkTypeObject;
  // The window side of a link (the inventory, the profile, the friend-add window, the lucky box
  // group, the guide book's opening, the guild join window).
  static std::function<void(Quenmar::GameData::Ref_UiLinkType)> OpenLinkScreen;
  // A UI mode's item window shows its items again after the player's items changed (the
  // request board and its info, market search and sale, crafting, item upgrade, reform).
  static std::function<void(eQmUIMode mode)> RefreshItemWindow;

  static void Reset();
};
