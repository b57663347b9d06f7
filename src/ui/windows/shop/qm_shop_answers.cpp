#include "ui/windows/shop/qm_shop_answers.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"

#include <memory>
#include <utility>

#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "gamedata/tables/open_tables.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_shop.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui/slots/ports/qm_slot_buy_condition_port.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"
#include "ui/windows/shop/qm_ui_window_shop_npc.h"
#include "ui/windows/shop/qm_ui_window_gift.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/shop/qm_store_billing.h"
#include "context/util/qm_util_price.h"
#include "requests/qm_request_benefits.h"

using Quenmar::GameData::Type_ShopTapType;

namespace {

QmUIWindowShopSetPreview* ExistingPreview() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Shop_SetItem_Preview) ? QmUIMode::WindowShopSetPreview() : nullptr;
}

// The purchase and stock replies' calls into the item and NPC shops; the rest goes below.
class ShopWindows final : public IQmShopWindows {
 public:
  explicit ShopWindows(std::shared_ptr<IQmShopWindows> below) : below_(std::move(below)) {}

  void RefreshShopLayout() override {
    if (QmUIWindowShop* shop = QmUIWindowShop::Existing()) shop->UpdateLayout(nullptr, true);
    if (below_) below_->RefreshShopLayout();
  }
  void ReopenShop() override {
    if (QmUIWindowShop* shop = QmUIWindowShop::Existing()) shop->WindowOpenProcess();
    if (below_) below_->ReopenShop();
  }
  void RefreshNpcShop() override {
    if (QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing()) npc->UpdateShopNpcWindow(true);
    if (below_) below_->RefreshNpcShop();
  }
  void FocusNpcShopGoods(int32_t goodsId) override {
    if (QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing())
      npc->FocusSlotByShopGoodsId(goodsId, eQmIndicatorOption::DespawnByTouch);
    if (below_) below_->FocusNpcShopGoods(goodsId);
  }
  void RebuildNpcShopList() override {
    if (QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing()) npc->UpdateLayoutScroll(false);
    if (below_) below_->RebuildNpcShopList();
  }
  bool IsNpcShopShown() const override {
    QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing();
    return npc && npc->IsShowWindow();
  }
  void NpcShopUpdateStockProcess() override {
    if (QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing()) npc->UpdateStockProcess();
  }
  void NpcShopNewGoodsStocked() override {
    // The window only passes the marks on to the shop context; without it the context takes them.
    if (QmUIWindowShopNpc* npc = QmUIWindowShopNpc::Existing()) npc->SetNewGoodsStocked(true);
    else CDShopNpc::Get()->SetNewGoodsStocked(true);
    if (below_) below_->NpcShopNewGoodsStocked();
  }

  void HideCircleUI() override { Below().HideCircleUI(); }
  void CancelCircleUI() override { Below().CancelCircleUI(); }
  void CloseItemInfo() override { Below().CloseItemInfo(); }
  void CloseSetWindows() override {
    if (QmUIWindowShopSetBuyInfo* set = QmUIWindowShopSetBuyInfo::Existing()) set->CloseShopSetBuyInfoWindow();
    if (QmUIWindowShopSetPreview* preview = ExistingPreview()) preview->CloseShopSetPreviewWindow();
    Below().CloseSetWindows();
  }
  void RebuildCashShopList() override {
    QmUIWindowShopCash* cash = QmUIWindowShopCash::Existing();
    if (cash && cash->IsShowWindow()) cash->UpdateLayoutScroll();
    Below().RebuildCashShopList();
  }
  // An item bought alone (its id), or the whole set (0): a limited one rebuilds the rows and
  // warns when some item can no longer be taken.
  void RefreshSetBuyLimits(int32_t itemId) override {
    QmUIWindowShopSetBuyInfo* set = QmUIWindowShopSetBuyInfo::Existing();
    const bool limited = set && (itemId == 0 ? set->IsSUpdateLayoutScroll() : QmUIWindowShopSetBuyInfo::IsUpdateLayoutScroll(itemId));
    if (set && set->IsShowWindow() && limited) {
      set->SetBuyItem_UpdateLayoutScroll();
      set->ShowLimitedPopup(itemId);
    }
    Below().RefreshSetBuyLimits(itemId);
  }
  void CheckContinueShopEditBuy(int32_t goodsId) override { Below().CheckContinueShopEditBuy(goodsId); }
  void SeasonPurchased(const std::vector<int32_t>& selection) override {
    if (QmUIWindowShopSeasonOffInfo* season = QmUIWindowShopSeasonOffInfo::Existing()) season->MsgBuySelectItem(selection);
    Below().SeasonPurchased(selection);
  }
  void CloseSeasonShop() override {
    QmUIWindowShopSeasonOffInfo* season = QmUIWindowShopSeasonOffInfo::Existing();
    if (season && season->IsShowWindow()) QmUIWindow::CloseWindow(season);
    Below().CloseSeasonShop();
  }
  void PromotionPurchased(int32_t promotionId, int32_t itemId, std::function<void()> onOk) override {
    Below().PromotionPurchased(promotionId, itemId, std::move(onOk));
  }

 private:
  IQmShopWindows& Below() { return below_ ? *below_ : fallback_; }
  std::shared_ptr<IQmShopWindows> below_;
  IQmShopWindows fallback_;
};

// The condition tooltip in its buy-condition kind, its side chosen by itself.
class BuyConditionTooltip final : public IQmSlotBuyConditionTooltip {
 public:
  void ShowBuyCondition(rt::Vector3 uiWorldPos, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) override {
    if (QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition())
      w->SetOpenCondition(uiWorldPos, conditions, static_cast<int32_t>(Quenmar::GameData::Ref_OpenTooltipType::BUYCONDITION),
                          QmUIWindowOpenCondition::OpenConditionPosition::None);
  }
};

}  // namespace

void QmInstallShopWindows() {
  ShopWindowsSeam().Install(std::make_shared<ShopWindows>(ShopWindowsSeam().Installed()));
  SlotBuyConditionTooltipSeam().Install(std::make_shared<BuyConditionTooltip>());
  DeepLinkShopTabSeam().Install(QmDeepLinkShopTab([](int32_t tab) {
    if (QmUIWindowShop* shop = QmUIMode::WindowShop()) shop->OpenTabType = static_cast<Type_ShopTapType>(tab);
  }));
  // The price real-money rows show is the device store's.
  UIBillingPriceSeam().Install(std::make_shared<std::function<std::optional<BillingPriceData>(int32_t)>>(
      [](int32_t itemId) { return QmStoreBilling::PriceOfItem(itemId); }));
}
