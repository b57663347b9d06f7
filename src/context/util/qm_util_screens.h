#pragma once
// What the utility helpers ask of windows above the contexts, beyond the message boxes and UI
// modes of QmUiServices: the cash shop window, the slot extension windows, the window side of a
// link and the item windows' refresh (placed objects of a link are the field world's). The
// window framework installs itself into UtilScreensSeam; until then nothing opens.

#include <memory>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/seam.h"

class IQmUtilScreens {
 public:
  virtual ~IQmUtilScreens() = default;
  // The cash shop: whether its window is shown, and setting its tab (refreshing its list when
  // it is shown).
  virtual bool IsCashShopShown() const = 0;
  virtual void SetCashShopTab(Quenmar::GameData::Type_ShopTapType tab, bool refresh) = 0;
  // The extension windows of the inventory (with a notice text) and of the dress room.
  virtual void ShowInventoryExtendWindow(const std::string& notice) = 0;
  virtual void ShowDressRoomExtendWindow() = 0;
  // The window side of a link (the inventory, the profile, the friend-add window, the lucky box
  // group, the guide book's opening, the guild join window).
  virtual void OpenLinkScreen(Quenmar::GameData::Ref_UiLinkType link) = 0;
  // A UI mode's item window shows its items again after the player's items changed (the
  // request board and its info, market search and sale, crafting, item upgrade, reform).
  virtual void RefreshItemWindow(eQmUIMode mode) = 0;
};

class QmNoUtilScreens : public IQmUtilScreens, public rt::SeamFallback {
 public:
  bool IsCashShopShown() const override { return false; }
  void SetCashShopTab(Quenmar::GameData::Type_ShopTapType, bool) override {}
  void ShowInventoryExtendWindow(const std::string&) override {}
  void ShowDressRoomExtendWindow() override {}
  void OpenLinkScreen(Quenmar::GameData::Ref_UiLinkType) override {}
  void RefreshItemWindow(eQmUIMode) override {}
};

rt::Seam<IQmUtilScreens>& UtilScreensSeam();
