#pragma once
// What the utility helpers ask of the window framework, which sits above the contexts: message
// boxes by key, the cash shop and the slot extension windows. Each is a hook that the window
// framework sets once it is built; until then a box is not shown (its answer never comes) and
// a window does not open. Tests set them to see what was asked.

#include <functional>
#include <vector>

#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/format.h"

struct QmUtilScreens {
  using Answer = std::function<void(Quenmar::GameData::Type_MessageBoxResult)>;
  static std::function<void(Quenmar::GameData::Ref_MessageBox, std::vector<rt::FormatArg>, Answer)>
      MsgBox;
  // The cash shop: whether its window is shown, switching its tab and refreshing its list, and
  // beginning its UI mode (Shop_Cash 42 with the window-task option 2) with a tab.
  static std::function<bool()> IsCashShopShown;
  static std::function<void(Quenmar::GameData::Type_ShopTapType)> SetCashShopTabAndRefresh;
  static std::function<void(Quenmar::GameData::Type_ShopTapType)> BeginCashShop;
  // A box of the pre-download texts, which exist before anything is downloaded.
  static std::function<void(Quenmar::GameData::Ref_FreeBundleString, std::vector<rt::FormatArg>,
                            Answer)>
      MsgBoxFree;
  // Beginning a UI mode (by its number) with the window-task option.
  static std::function<void(int32_t mode)> BeginMode;
  // Whether the current home field holds a placed object of a UI link.
  static std::function<bool(Quenmar::GameData::Ref_UiLinkType)> IsPlaceByUILinkTypeObject;
  // The window side of a link (the inventory, the profile, the friend-add window, the lucky box
  // group, the guide book's opening, the guild join window).
  static std::function<void(Quenmar::GameData::Ref_UiLinkType)> OpenLinkScreen;
  // The extension windows of the inventory (with a notice text) and of the dress room.
  static std::function<void(const std::string& notice)> ShowInventoryExtendWindow;
  static std::function<void()> ShowDressRoomExtendWindow;

  static void Reset();
};
