/*
 * Fills one list with either the cash goods of the device's store or a currency tab's goods, and
 * keeps the tab toggles and the message widget in step with it. A tab click only passes the tab to
 * the shop context; the window's own tab changes in its listener on the context's tab signal,
 * which also rebuilds the rows when asked. Showing the window reads the tab from the context, so a
 * caller's choice made before the mode begins is kept. Each rebuild applies the stored focus
 * again, and hiding resets both tab and focus.
 */
#include "ui/windows/shop/qm_ui_window_shop_cash.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_server_constants.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"
#include "ui/windows/shop/qm_store_billing.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowShopCash, QmUIWindow, RT_FIELD(ShopItemLayout), RT_FIELD(m_CashMsgWidget),
          RT_FIELD(OverlaySpaveValue))
QM_UI_WINDOW_REGISTER(WindowShopCash, Shop_Cash, QmUIWindowShopCash)

#define QM_UI_SHOP_CASH_METHODS(X) X(OnToggle_ShopTab) X(OnButton_ShowTermsWebPage) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIShopCashMessages, QM_UI_SHOP_CASH_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SHOP_CASH_METHODS)

namespace {

Type_MarketType DeviceStore() { return QmStoreBilling::DeviceMarket(); }

// Goods must pass every test: same store as the device, in use, not test data, and the server's
// current sale group. With group 2 current, goods of group 1 stay out even when the rest fits.
QmUILayoutScrollView::Records CashGoodsRows() {
  QmUILayoutScrollView::Records rows;
  const int32_t group = QmServerConstants::Get()->CASH_GOODS_SALE_GROUP();
  // Group 0 means no cash goods are on sale, so the table is not read and the tab is drawn empty.
  if (group == 0) return rows;
  const Type_MarketType store = DeviceStore();
  if (const DBC_CashGoodsInfo::List* all = DBC_CashGoodsInfo::GetAll())
    for (const DBC_CashGoodsInfo* goods : *all)
      if (goods && goods->MarketType == store && goods->IsUse() && !goods->IsTestData() &&
          goods->SaleGroup() == group)
        rows.push_back(std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(goods));
  return rows;
}

// A tab without a goods list gives no rows, which empties the view instead of leaving the previous
// tab's rows in it.
QmUILayoutScrollView::Records CurrencyGoodsRows(int32_t tab) {
  QmUILayoutScrollView::Records rows;
  if (const auto* goods = QmNetGameData::Get()->GetCashShopGoodsDataByTabID(tab))
    for (const DBC_ShopGoods* g : *goods)
      if (g) rows.push_back(std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(g));
  return rows;
}

}  // namespace

QmUIWindowShopCash::QmUIWindowShopCash() { RT_MESSAGE_METHODS(QmUIShopCashMessages, QM_UI_SHOP_CASH_METHODS); }

QmUIWindowShopCash* QmUIWindowShopCash::Existing() {
  // The order of these tests keeps the question free of side effects: the manager is fetched only
  // when there is one, and the window getter is reached only when the manager already holds the
  // window.
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Shop_Cash) ? QmUIMode::WindowShopCash() : nullptr;
}

void QmUIWindowShopCash::OnAwakeUI() {
  // The layout's own spacing is kept here because UpdateLayoutScroll overwrites that field with 0
  // on the currency tabs and needs the value again for the cash tab.
  if (ShopItemLayout) OverlaySpaveValue = ShopItemLayout->OverlaySpace;
}

// Switches toggles, current tab and message widget, but leaves the rows of the old tab in place.
// Handlers on inactive objects are included, so a hidden tab's toggle is right once it appears.
void QmUIWindowShopCash::SetCashShopTab(Type_ShopTapType tab) {
  // Without their change lists: the caller rebuilds the list once.
  for (QmUIShopTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUIShopTabHandler>(true))
    if (auto* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>())
      toggle->Set(handler->TabType == tab, false);
  m_CurrentTabType = tab;
  CDShop::Get()->ChangeShopNewTagTab(static_cast<int32_t>(tab), false);
  if (m_CashMsgWidget) m_CashMsgWidget->SetActive(tab == Type_ShopTapType::CASH);
}

void QmUIWindowShopCash::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(QmUIShopTabHandler::OnCashShopTab().Connect([this](Type_ShopTapType tab) { OnItemShopTabSlotClick(tab); }));
  // A real-money row: bought in the device's store, delivered once the server took the receipt.
  ListenWhileShown(QmUILayoutShopCashSlot::OnRealMoneyOffer().Connect(
      [](int32_t itemId) { QmStoreBilling::OfferRealMoneyItem(itemId); }));
  // A tab asked while the shop shows (a shortfall's move to the shop, a link).
  ListenWhileShown(CDShop::Get()->OnCashShopTab().Connect([this](Type_ShopTapType tab, bool refresh) {
    SetCashShopTab(tab);
    // Without refresh the old rows stay under the new tab until someone calls UpdateLayoutScroll.
    if (refresh) UpdateLayoutScroll();
  }));
  // A purchase, a delivered store purchase or new rates: the list again.
  ListenWhileShown(CDShopUpdates::OnCashGoodsChanged().Connect([this] { UpdateLayoutScroll(); }));
}

void QmUIWindowShopCash::OnShowAfter() {
  // The context's tab is used, not m_CurrentTabType: a tab chosen before the window showed reached
  // only the context, as the tab listener exists just while shown. The tab must be set before the
  // rows are built, since it decides which goods are read.
  SetCashShopTab(CDShop::Get()->CashShopTab());
  UpdateLayoutScroll();
  CDShop* shop = CDShop::Get();
  shop->SetShopTagTab();
  SetContext(QmBorrowedContext(shop));
  EventExecuteUpdateInfo();
}

void QmUIWindowShopCash::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  // Max stands for no tab here: rows, spacing and focus are all left as they are.
  if (!layout || m_CurrentTabType == Type_ShopTapType::Max) return;
  const bool cash = m_CurrentTabType == Type_ShopTapType::CASH;
  // Set before the layout call so that the new rows are placed with it. If the layout came with
  // 90, the cash tab gets 90 and a currency tab 0.
  layout->OverlaySpace = cash ? OverlaySpaveValue : 0;
  QmUILayoutScrollView::Records rows = cash ? CashGoodsRows() : CurrencyGoodsRows(static_cast<int32_t>(m_CurrentTabType));
  std::optional<QmUILayoutScrollView::Items> items = layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  // A layout that returns nothing leaves an empty item list, so ApplyFocus finds no match and does
  // not scroll to an item of the previous build.
  LayoutItemList = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
  ApplyFocus(*layout);
}

// Works in two passes: first the option is written into each item's data, then the drawn rows
// refresh their indicators from it. Rows scrolled into view later can read the same data.
void QmUIWindowShopCash::ApplyFocus(QmUILayoutScrollView& layout) {
  if (FocusItemId == -1) return;
  std::vector<std::shared_ptr<QmUILayoutItem>> matches;
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<QmUILayoutShopCashSlot::ItemSlotData>() : nullptr;
    if (!data) continue;
    // Cleared on every item first, so a highlight from an earlier focus goes out when the focus
    // has moved to another item.
    data->m_IndicatorOption = eQmIndicatorOption::None;
    // The item data may be null, so it is tested before its id is read. Several goods can carry
    // the same item; all of them are highlighted, but the list scrolls to the first. A single
    // match is centred, while with two or more the first goes to the top, leaving room below for
    // the others.
    if (data->m_ItemData && data->m_ItemData->ItemId() == FocusItemId) {
      data->m_IndicatorOption = FocusIndicatorOption;
      matches.push_back(item);
    }
  }
  for (QmUILayoutShopCashSlot* row : layout.FindDrawItems<QmUILayoutShopCashSlot>(true, true)) row->UpdateIndicator();
  // The focus stays until the window hides: another tab listing the item shows it again.
  if (!matches.empty())
    layout.FocusLayoutRect(matches.front(), matches.size() < 2 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
}

// Only stores the focus; the highlight appears with the next UpdateLayoutScroll. Call it before
// the window shows, or rebuild the list afterwards. An itemId of -1 means no focus.
void QmUIWindowShopCash::FocusIndicatorByItemID(int32_t itemId, eQmIndicatorOption option) {
  FocusItemId = itemId;
  FocusIndicatorOption = option;
}

void QmUIWindowShopCash::OnItemShopTabSlotClick(Type_ShopTapType tab) {
  // A click on the tab already shown stops here, so it costs no rebuild and keeps the scroll
  // position.
  if (static_cast<int32_t>(tab) == 0 || tab == m_CurrentTabType) return;
  CDShop::Get()->SetCashShopTab(tab, true);
}

void QmUIWindowShopCash::OnToggle_ShopTab() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  // The change message also comes from the toggle being switched off; only the one now on may pass
  // its tab, or the old tab would be asked for again.
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUIShopTabHandler>()) handler->UpdateTabByType();
}

void QmUIWindowShopCash::OnButton_ShowTermsWebPage() {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowTermsWebPage();
}

void QmUIWindowShopCash::OnButton_Close() { QmUIMode::End(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask); }

void QmUIWindowShopCash::OnHideAfter() {
  // Tab and focus are reset before the mode test below, so this happens even when the window is
  // merely covered. On return OnShowAfter reads the cash tab from the context and rebuilds the
  // list.
  m_CurrentTabType = Type_ShopTapType::CASH;
  CDShop::Get()->SetCashShopTab(Type_ShopTapType::CASH, false);
  FocusItemId = -1;
  FocusIndicatorOption = eQmIndicatorOption::None;
  // Covered by another window of the mode: the list stays.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Cash})) return;
  // Items and view are emptied together, so no shared item outlives the layout that placed it.
  LayoutItemList.clear();
  if (QmUILayoutScrollView* layout = ShopItemLayout.Get()) layout->ClearLayout(false);
}
