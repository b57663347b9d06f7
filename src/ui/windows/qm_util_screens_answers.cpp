#include "ui/windows/qm_util_screens_answers.h"

#include <optional>
#include <string>

#include "context/util/qm_util_screens.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "ui/windows/crafting/qm_ui_window_reform_make.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/market/qm_ui_window_market_sell.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/social/qm_ui_window_friend_add.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"

namespace {

using Quenmar::GameData::Ref_UiLinkType;
using Quenmar::GameData::Type_ShopTapType;

// A window only when it was made already: a refresh must not make it.
bool Made(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type);
}

std::optional<std::string> NoticeOf(const std::string& notice) {
  return notice.empty() ? std::nullopt : std::optional<std::string>(notice);
}

class UtilScreens final : public IQmUtilScreens {
 public:
  bool IsCashShopShown() const override {
    QmUIWindowShopCash* cash = QmUIWindowShopCash::Existing();
    return cash && cash->IsShowWindow();
  }
  // Set before the mode begins or while the shop shows.
  void SetCashShopTab(Type_ShopTapType tab, bool refresh) override {
    QmUIWindowShopCash* cash = QmUIMode::WindowShopCash();
    if (!cash) return;
    cash->SetCashShopTab(tab);
    if (refresh && cash->IsShowWindow()) cash->UpdateLayoutScroll();
  }

  void ShowInventoryExtendWindow(const std::string& notice) override {
    if (QmUIWindowPopupExtend* w = QmUIMode::WindowPopupExtend()) w->ShowInventoryExtendWindow(NoticeOf(notice));
  }
  void ShowDressRoomExtendWindow() override {
    if (QmUIWindowPopupExtend* w = QmUIMode::WindowPopupExtend()) w->ShowDressRoomExtendWindow();
  }

  void OpenLinkScreen(Ref_UiLinkType link) override {
    switch (link) {
      // The link begins the guide book's mode itself.
      case Ref_UiLinkType::BOOK: QmOpenGuideBookLink(); return;
      // The main box group is chosen before the mode begins, as the HUD button does.
      case Ref_UiLinkType::LUCKYBOX: QmLuckyBoxMgr::ShowLuckyBoxGroup = QmLuckyBoxMgr::LuckyBoxGroup_Dovrel; return;
      case Ref_UiLinkType::PROFILE:
        if (QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get()) QmUIWindow::ShowWindow(w);
        return;
      // The search shows on top of the friend list, whose mode the link begins.
      case Ref_UiLinkType::FRIENDSADD:
        if (QmUIWindowFriendAdd* w = QmUIWindowFriendAdd::Get()) QmUIWindow::ShowWindow(w);
        return;
      default: return;  // the other links' window side is the mode the link begins
    }
  }

  void RefreshItemWindow(eQmUIMode mode) override {
    switch (mode) {
      case eQmUIMode::Inventory:
        if (Made(eQmWindowType::Inventory_main))
          if (QmUIWindowInventory* w = QmUIMode::WindowInventory()) w->UpdateSlotInfo(true);
        return;
      case eQmUIMode::Craft_Ready:
        if (Made(eQmWindowType::Craft_Ready))
          if (QmUIWindowCraftingMake* w = QmUIMode::WindowCraftingMake()) w->UpdateCraftingMakeWindow();
        return;
      case eQmUIMode::Upgrade_Ready:
        if (Made(eQmWindowType::Item_Upgrade_popup))
          if (QmUIWindowItemUpgrade* w = QmUIMode::WindowItemUpgrade()) w->UpdateUIByItemChange();
        return;
      case eQmUIMode::Guild_Craft_Ready:
        if (Made(eQmWindowType::Guild_Craft_Ready))
          if (QmUIWindowReformMake* w = QmUIMode::WindowReformMake()) w->UpdateCraftingMakeWindow();
        return;
      // The market's sell and search windows show the player's counts again.
      case eQmUIMode::Market_Select:
        if (QmUIWindowMarketReady* ready = QmUIWindowMarketReady::Existing()) ready->UpdateUIByItemChange();
        return;
      case eQmUIMode::Market:
        if (QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing()) search->UpdateUIByItemChange();
        return;
      default: return;
    }
  }
};

}  // namespace

std::shared_ptr<IQmUtilScreens> MakeQmUtilScreens() { return std::make_shared<UtilScreens>(); }
