/*
 * Lets the player choose an inventory item and put it up for sale at a chosen count and price. The
 * select window lists the entries of one item type, and picking one hands it to the sell window,
 * which fills the shared CDMarketReady context and sets up its two sliders from it. From then on
 * the sliders, the step buttons and the recent-price button write count and price into that
 * context, and signing up reads them back from there rather than from the widgets. The context has
 * to hold the item's bounds before slider positions are turned into prices or prices into
 * positions.
 */
#include "ui/windows/market/qm_ui_window_market_sell.h"

#include "context/trade/cd_market_window_asks.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_price.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_market_select_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowMarketSelect, QmUIWindow, RT_FIELD(MarketSelectLayoutScrollView), RT_FIELD(StartTabType))
QM_UI_WINDOW_REGISTER(WindowMarketSelect, Market_Select, QmUIWindowMarketSelect)
RT_RECORD(QmUIWindowMarketReady, QmUIWindow, RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_ItemCountLabel), RT_FIELD(m_CountSlider), RT_FIELD(m_PriceSlider),
          RT_FIELD(m_CommisionRateMessageLabel), RT_FIELD(m_1UnitToggledObject), RT_FIELD(m_10UnitToggledObject),
          RT_FIELD(m_100UnitToggledObject), RT_FIELD(m_1000UnitToggledObject), RT_FIELD(m_10000UnitToggledObject),
          RT_FIELD(m_CurrentSalePriceWidget))
QM_UI_WINDOW_REGISTER(WindowMarketReady, Market_Ready, QmUIWindowMarketReady)

#define QM_UI_MARKET_SELECT_METHODS(X) X(OnToggle_SelectTab) X(OnButton_Close) X(OnButton_Back)
RT_MESSAGE_NAMES(QmUIMarketSelectMessages, QM_UI_MARKET_SELECT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_SELECT_METHODS)

#define QM_UI_MARKET_READY_METHODS(X)                                                                              \
  X(OnButton_AddCountValue) X(OnButton_MinusCountValue) X(OnButton_AddPriceValue) X(OnButton_MinusPriceValue)      \
  X(OnButton_PriceChangeUnit_One) X(OnButton_PriceChangeUnit_Ten) X(OnButton_PriceChangeUnit_Hundred)              \
  X(OnButton_PriceChangeUnit_Thousand) X(OnButton_PriceChangeUnit_TenThousand) X(OnButton_SetRecentPrice)          \
  X(OnButton_Market_Signup) X(OnButton_ShowItemInfo) X(OnButton_MarketSearch) X(OnChange_CountValue)               \
  X(OnChange_PriceValue)
// The close button shares the select window's message name.
RT_MESSAGE_NAMES(QmUIMarketReadyMessages, QM_UI_MARKET_READY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_READY_METHODS)

namespace {

CDMarketReady* Ready() { return CDMarketReady::Get(); }

}  // namespace

// ---- The select window ----

QmUIWindowMarketSelect::QmUIWindowMarketSelect() {
  // A button handler must be in the method list to be bound here; the same list also feeds the
  // name table and the registration above.
  RT_MESSAGE_METHODS(QmUIMarketSelectMessages, QM_UI_MARKET_SELECT_METHODS);
}

QmUIWindowMarketSelect* QmUIWindowMarketSelect::Existing() {
  return QmExistingWindow(eQmWindowType::Market_Select, &QmUIMode::WindowMarketSelect);
}

// Hands the tab handlers a callback that captures this window and ends in
// UpdateMarketSelectTabByType, so the handlers need to know nothing of the list they switch.
void QmUIWindowMarketSelect::OnAwakeUI() {
  for (QmUISelectTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUISelectTabHandler>(true))
    handler->SetUpdateFunc([this](Ref_ItemType type) { UpdateMarketSelectTabByType(type); });
}

// Yields the player's entries of one type, or an empty list when there is no user or no inventory
// yet. Clothes get a second pass: an entry stays if it is a unique item that is not being worn, so
// a worn dress cannot be picked for sale. Other types are returned unfiltered.
std::vector<std::shared_ptr<CDInventoryItem>> QmUIWindowMarketSelect::TabEntries(Ref_ItemType tab) {
  const CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return {};
  std::vector<std::shared_ptr<CDInventoryItem>> entries = user->GetInventoryItemByItemType(static_cast<int32_t>(tab));
  if (tab != Ref_ItemType::CLOTHITEM) return entries;
  std::vector<std::shared_ptr<CDInventoryItem>> clothes;
  for (const auto& entry : entries)
    if (auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(entry); unique && !unique->IsEquipItem())
      clothes.push_back(entry);
  return clothes;
}

// Sets the tab field directly instead of calling UpdateMarketSelectTabByType, which would return
// early if the start tab were already current and leave the list unbuilt. The rows are laid out
// before the mode begins.
void QmUIWindowMarketSelect::ShowMarketSelectWindow() {
  m_CurrentTabType = StartTabType;
  UpdateLayoutScrollView();
  QmUIMode::Begin(eQmUIMode::Market_Select, QmUIMode::useWindowTask);
}

// Rebuilds the whole list for the current tab from the inventory as it is now. Without a scroll
// view nothing changes.
void QmUIWindowMarketSelect::UpdateLayoutScrollView() {
  QmUILayoutScrollView* layout = MarketSelectLayoutScrollView.Get();
  if (!layout) return;
  QmUILayoutScrollView::Records rows;
  for (const auto& entry : TabEntries(m_CurrentTabType))
    rows.push_back(std::make_shared<QmUILayoutMarketSelectSlot::MarketSelectSlotData>(entry));
  std::optional<QmUILayoutScrollView::Items> items = layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  // When the layout gives nothing back, the held items are emptied rather than kept, so rows of
  // the previous tab do not linger here.
  LayoutItems = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
}

// Choosing the tab already shown is ignored, which spares a rebuild of the list.
void QmUIWindowMarketSelect::UpdateMarketSelectTabByType(Ref_ItemType ItemType) {
  if (ItemType == m_CurrentTabType) return;
  m_CurrentTabType = ItemType;
  UpdateLayoutScrollView();
}

// A toggle that is going off is passed over, so in a switch between two tabs it is the one turned
// on that updates the list.
void QmUIWindowMarketSelect::OnToggle_SelectTab() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUISelectTabHandler>()) handler->UpdateTabByType();
}

void QmUIWindowMarketSelect::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // An item picked opens its sell window.
  ListenWhileShown(QmUILayoutMarketSelectSlot::OnItemPicked().Connect([](const std::shared_ptr<CDInventoryItem>& item) {
    // The sell window is looked up at the moment of the pick and may be absent, in which case the
    // pick does nothing.
    if (QmUIWindowMarketReady* ready = QmUIMode::WindowMarketReady()) ready->ShowMarketReadyWindow(item);
  }));
}

// Brings the tab toggles in line with StartTabType, the tab ShowMarketSelectWindow filled the list
// for. Otherwise the toggle left on from an earlier visit could disagree with the rows shown.
void QmUIWindowMarketSelect::OnShowAfter() {
  for (QmUISelectTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUISelectTabHandler>(true))
    if (auto* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>())
      toggle->Set(handler->m_TabType == StartTabType, false);
}

// Leaves the market altogether by ending both the select mode and the market mode beneath it,
// whereas OnButton_Back ends just the select mode.
void QmUIWindowMarketSelect::OnButton_Close() {
  QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Market_Select, eQmUIMode::Market});
}

void QmUIWindowMarketSelect::OnButton_Back() {
  // Set before the mode ends, so that whatever reacts to the ending already finds the flag raised.
  CDMarket::Get()->IsOpenMarket = true;
  QmUIMode::End(eQmUIMode::Market_Select, QmUIMode::useWindowTask);
}

// Lets go of the row items and clears the scroll view once the window is hidden;
// ShowMarketSelectWindow builds them afresh.
void QmUIWindowMarketSelect::OnHideAfter() {
  LayoutItems.clear();
  if (QmUILayoutScrollView* layout = MarketSelectLayoutScrollView.Get()) layout->ClearLayout(false);
}

// ---- The sell window ----

QmUIWindowMarketReady::QmUIWindowMarketReady() {
  RT_MESSAGE_METHODS(QmUIMarketReadyMessages, QM_UI_MARKET_READY_METHODS);
  // OnButton_Close is not in this window's method list, so the macro above does not bind it and it
  // is registered by hand.
  RegisterMessage(std::string(QmUIMarketSelectMessages::OnButton_Close), [this](const std::any&) { OnButton_Close(); });
  // The player's counts again while the sale's mode is on the stack.
  itemsChanged_ = QmUtil::OnItemWindowRefresh().Connect([this](eQmUIMode mode) {
    if (mode == eQmUIMode::Market_Select) UpdateUIByItemChange();
  });
}

QmUIWindowMarketReady* QmUIWindowMarketReady::Existing() {
  return QmExistingWindow(eQmWindowType::Market_Ready, &QmUIMode::WindowMarketReady);
}

// Derives the lowest and highest listing price, and the slider steps between them, from the item's
// own sell price and the two server rates. The server constants must be available by now, since
// the pointer is used at once.
QmUtil::RatedPriceRange QmUIWindowMarketReady::PriceRange(const DBC_ItemData& row) {
  const QmServerConstants* constants = QmServerConstants::Get();
  return QmUtil::GetRatedPriceRange(row.SellPriceValue(), constants->MARKET_MIN_SELL_PRICE_RATE(),
                                    constants->MARKET_MAX_SELL_PRICE_RATE(), "QmUIWindowMarketReady price range");
}

// The commission rate is a fraction and is shown as a percentage: 0.05 becomes 5. A missing string
// leaves the label empty.
void QmUIWindowMarketReady::OnAwakeUI() {
  if (m_CommisionRateMessageLabel)
    m_CommisionRateMessageLabel->SetText(
        QmString::Get(Ref_GameString::Market_Sell_Item_Adjust, {QmServerConstants::Get()->MARKET_COMMISION_RATE() * 100.0f})
            .value_or(""));
}

// The order matters: the item fills the context first, then the window borrows that context and is
// shown, and the bound texts are refreshed. The recent price is asked for last because the request
// needs the CurrentItemId that SetItemInfo stores.
void QmUIWindowMarketReady::ShowMarketReadyWindow(const std::shared_ptr<CDInventoryItem>& cdInventoryItem) {
  SetItemInfo(cdInventoryItem);
  SetContext(QmBorrowedContext(Ready()));
  ShowWindow(this);
  EventExecuteUpdateInfo();
  RequestRecentMarketSaleSummary();
}

// Returns before touching any state if the item, its slot widget or its data row is missing, so
// the context is never left half filled. Items that are not unique have no skin colours and pass 0
// for both.
void QmUIWindowMarketReady::SetItemInfo(const std::shared_ptr<CDInventoryItem>& item) {
  QmUIBaseItemSlotInfo* slot = m_BaseItemInfo.Get();
  const DBC_ItemData* row = item ? item->ItemData() : nullptr;
  if (!item || !slot || !row) return;
  CurrentItemId = item->Item_ID();
  const auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(item);
  const int32_t colorA = unique ? unique->SkinColorIdA() : 0, colorB = unique ? unique->SkinColorIdB() : 0;
  slot->SetItemSlot(row, item->Item_Count(), colorA, colorB, false, nullptr, false, false, nullptr, CurrentItemId);
  if (m_ItemObjectHandler && slot->m_ItemIconSprite)
    QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ItemObjectHandler.Get()), row, slot->m_ItemIconSprite.Get());
  if (m_ItemCountLabel) m_ItemCountLabel->SetText(std::to_string(item->Item_Count()));
  CDMarketReady* ready = Ready();
  ready->PriceChangeUnit = 1;
  ready->CurrentInventoryItem = item;
  ready->SetIsMarketSearchItem(true);
  if (rt::ui::UISlider* count = m_CountSlider.Get()) {
    // The reset to 0 has to come before SetCountSlider, which moves the slider to its full
    // position when a single unit can be sold; the other way round, that position would be lost.
    count->SetValue(0);
    SetCountSlider(*item);
  }
  // A price of 0 means none is known for this item: the widget stays hidden, the slider starts at
  // its left end and the price at the minimum.
  const int32_t currentSalePrice = QmUtil::GetEtcCurrentPrice(eEtcDataType::MarketKeyword, CurrentItemId);
  SetActiveCurrentSalePriceWidget(currentSalePrice > 0);
  if (rt::ui::UISlider* price = m_PriceSlider.Get()) {
    // Must run before the slider is positioned, because it stores the PriceMinValue and
    // PriceMaxValue that the next statement uses for the conversion.
    SetPriceSlider(*item, currentSalePrice);
    price->SetValue(currentSalePrice != 0
                        ? QmUtil::GetPriceSliderValueByPrice(currentSalePrice, ready->PriceMinValue, ready->PriceMaxValue)
                        : 0.0f);
  }
  CheckSalesCount();
  // Goes through the button's own handler so that the unit marks are switched along with the
  // stored unit.
  OnButton_PriceChangeUnit_One();
  ready->UpdatePriceInfo();
}

void QmUIWindowMarketReady::SetCountSlider(const CDInventoryItem& item) { SetCountSlider(item.ItemData(), item.Item_Count()); }

// The most that can be listed at once is the item's stack size, but at least 10, and never more
// than the player has. A stack of 1 with 3 owned gives 3; a stack of 100 with 250 owned gives 100.
// The slider gets one step per unit, and the chosen count starts again at 1.
void QmUIWindowMarketReady::SetCountSlider(const DBC_ItemData* ItemData, int32_t Item_Count) {
  rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider) return;
  int32_t max = QmUtil::GetItemMaxStack(ItemData);
  if (max <= 10 || !ItemData) max = 10;
  max = std::min(max, Item_Count);
  slider->numberOfSteps = max;
  CDMarketReady* ready = Ready();
  ready->SetCountInfo(1, max);
  // With one unit there is nothing to choose, so the slider is shown full; OnChange_CountValue
  // keeps it there.
  if (ready->CountMaxValue() == 1) slider->SetValue(1);
}

// Sets the step count and stores price and bounds in the context, but does not move the slider;
// SetItemInfo does that afterwards.
void QmUIWindowMarketReady::SetPriceSlider(const CDInventoryItem& InventoryItem, int32_t CurrentSalePrice) {
  rt::ui::UISlider* slider = m_PriceSlider.Get();
  const DBC_ItemData* row = InventoryItem.ItemData();
  if (!slider || !row) return;
  const QmUtil::RatedPriceRange range = PriceRange(*row);
  slider->numberOfSteps = static_cast<int>(range.steps);  // at most 2^31 - 1: min is at least 1
  Ready()->SetPriceInfo(CurrentSalePrice != 0 ? CurrentSalePrice : range.min, range.min, range.max);
}

// Turns the slider position, 0 to 1, into a count from 1 to the number of steps. With 10 steps,
// 0.45 gives floor(4.5) + 1 = 5. The right end is handled apart because the formula would give 11
// there, one more than can be sold.
int32_t QmUIWindowMarketReady::GetCurrentMarketCount() const {
  const rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider || slider->value() == 0) return 1;
  if (slider->value() == 1) return slider->numberOfSteps;
  return static_cast<int32_t>(std::floor(slider->value() * static_cast<float>(slider->numberOfSteps))) + 1;
}

// Reads the bounds from the context, so SetPriceSlider must have run for the current item. Without
// a slider the price is 1.
int32_t QmUIWindowMarketReady::GetCurrentMarketPrice() const {
  const rt::ui::UISlider* slider = m_PriceSlider.Get();
  const CDMarketReady* ready = CDMarketReady::Get();
  if (!slider) return 1;
  return QmUtil::GetPriceBySliderValue(slider->value(), ready->PriceMinValue, ready->PriceMaxValue,
                                       slider->numberOfSteps);
}

// The text stops at 999, so 1000 units read "999+", while the return value is the true count,
// which UpdateUIByItemChange needs for the slider's limit.
int32_t QmUIWindowMarketReady::CheckSalesCount() {
  const CDUser* user = ClientData::MyUser();
  const int32_t count = user ? user->GetItemCurrentCount(CurrentItemId, true, false, false) : 0;
  Ready()->SetHaveItemCount(count > 999 ? std::string("999+") : std::to_string(count));
  return count;
}

void QmUIWindowMarketReady::RequestRecentMarketSaleSummary() {
  // Cleared before asking, since OnButton_SetRecentPrice takes 0 as no price; the previous item's
  // price therefore cannot be applied to this one while the answer is awaited.
  Ready()->SetRecentSalePrice(0);
  if (CurrentItemId == 0) return;
  QmRequest::Request("QmRequest._Get_RecentMarketSaleSummary", QmRequestMarket::_Get_RecentMarketSaleSummary(CurrentItemId));
}

void QmUIWindowMarketReady::UpdateByChangeCount() { Ready()->UpdatePriceInfo(); }

// Recounts by item id instead of reading the stored inventory entry, then sets the slider up again
// with the new limit. The chosen count falls back to 1, as the old one may exceed what is left;
// the price is not touched. Does nothing until an item has been set.
void QmUIWindowMarketReady::UpdateUIByItemChange() {
  if (CurrentItemId == 0) return;
  const int32_t count = CheckSalesCount();
  const DBC_ItemData* row = DBC_ItemData::GetData(CurrentItemId, false);
  if (!row || !m_CountSlider) return;
  m_CountSlider->SetValue(0);
  SetCountSlider(row, count);
}

void QmUIWindowMarketReady::SetActiveCurrentSalePriceWidget(bool active) {
  if (m_CurrentSalePriceWidget) m_CurrentSalePriceWidget->SetActive(active);
}

// Takes the count from the slider and keeps the limit. When a single unit can be sold, a dragged
// slider is pushed back to full instead; testing for a value other than 1 keeps this from setting
// it again and again if SetValue reports a change.
void QmUIWindowMarketReady::OnChange_CountValue() {
  CDMarketReady* ready = Ready();
  if (ready->CountMaxValue() != 1) {
    ready->SetCountInfo(GetCurrentMarketCount(), ready->CountMaxValue());
  } else if (m_CountSlider && m_CountSlider->value() != 1) {
    m_CountSlider->SetValue(1);
  }
  ready->UpdatePriceInfo();
}

// Replaces the price with the one at the slider's position and passes the bounds through
// unchanged.
void QmUIWindowMarketReady::OnChange_PriceValue() {
  CDMarketReady* ready = Ready();
  ready->SetPriceInfo(GetCurrentMarketPrice(), ready->PriceMinValue, ready->PriceMaxValue);
  ready->UpdatePriceInfo();
}

void QmUIWindowMarketReady::OnButton_AddCountValue() {
  CDMarketReady* ready = Ready();
  if (!m_CountSlider) return;
  // Worked out before the slider moves and stored after it. If the move reports a change,
  // OnChange_CountValue rewrites the count from the slider's position, and storing last keeps the
  // step at exactly one unit. The limit stops it at the top.
  const int32_t count = std::min(ready->CountValue() + 1, ready->CountMaxValue());
  QmUtil::MoveSliderSteps(m_CountSlider.Get(), 1.0f);
  ready->SetCountInfo(count, ready->CountMaxValue());
  ready->UpdatePriceInfo();
}

void QmUIWindowMarketReady::OnButton_MinusCountValue() {
  CDMarketReady* ready = Ready();
  if (!m_CountSlider) return;
  // Taken before the slider moves, as in OnButton_AddCountValue, and never below 1.
  const int32_t count = std::max(ready->CountValue() - 1, 1);
  QmUtil::MoveSliderSteps(m_CountSlider.Get(), -1.0f);
  ready->SetCountInfo(count, ready->CountMaxValue());
  ready->UpdatePriceInfo();
}

void QmUIWindowMarketReady::OnButton_AddPriceValue() {
  CDMarketReady* ready = Ready();
  if (!m_PriceSlider) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  // The sum is made in 64 bits because a price near the 32-bit limit plus a unit of up to 10000
  // would overflow. It is then cut to the maximum: 950 plus 100 with a maximum of 1000 gives 1000.
  // Since the result is at most max, the cast back loses nothing.
  const int32_t price = static_cast<int32_t>(std::min<int64_t>(int64_t{ready->PriceValue()} + ready->PriceChangeUnit, max));
  QmUtil::MoveSliderSteps(m_PriceSlider.Get(), static_cast<float>(ready->PriceChangeUnit));
  ready->SetPriceInfo(price, min, max);
  ready->UpdatePriceInfo();
}

void QmUIWindowMarketReady::OnButton_MinusPriceValue() {
  CDMarketReady* ready = Ready();
  if (!m_PriceSlider) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  // Mirrors the addition with the minimum as its floor: 120 less 100 with a minimum of 50 gives
  // 50, not 20.
  const int32_t price = static_cast<int32_t>(std::max<int64_t>(int64_t{ready->PriceValue()} - ready->PriceChangeUnit, min));
  QmUtil::MoveSliderSteps(m_PriceSlider.Get(), -static_cast<float>(ready->PriceChangeUnit));
  ready->SetPriceInfo(price, min, max);
  ready->UpdatePriceInfo();
}

// The unit lives in the context, where the plus and minus price buttons read it; the marks are
// given the same number so that they agree with what a press will do.
void QmUIWindowMarketReady::SetPriceChangeUnit(int32_t unit) {
  Ready()->PriceChangeUnit = unit;
  QmUtil::ShowPriceUnitMarks(unit, m_1UnitToggledObject.Get(), m_10UnitToggledObject.Get(), m_100UnitToggledObject.Get(),
                             m_1000UnitToggledObject.Get(), m_10000UnitToggledObject.Get());
  Ready()->UpdatePriceInfo();
}

void QmUIWindowMarketReady::OnButton_PriceChangeUnit_One() { SetPriceChangeUnit(1); }
void QmUIWindowMarketReady::OnButton_PriceChangeUnit_Ten() { SetPriceChangeUnit(10); }
void QmUIWindowMarketReady::OnButton_PriceChangeUnit_Hundred() { SetPriceChangeUnit(100); }
void QmUIWindowMarketReady::OnButton_PriceChangeUnit_Thousand() { SetPriceChangeUnit(1000); }
void QmUIWindowMarketReady::OnButton_PriceChangeUnit_TenThousand() { SetPriceChangeUnit(10000); }

void QmUIWindowMarketReady::OnButton_SetRecentPrice() {
  CDMarketReady* ready = Ready();
  const int32_t recent = ready->RecentSalePrice();
  // Nothing to apply while no recent price has arrived or the slider is missing.
  if (recent == 0 || !m_PriceSlider) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  // The slider is moved first and the price stored afterwards, so a price recomputed from the
  // slider's position cannot replace the exact one. A recent price of 500 with bounds 100 to 300
  // is stored as 300. The upper bound is given as the larger of min and max because std::clamp is
  // undefined when its bounds are reversed.
  m_PriceSlider->SetValue(QmUtil::GetPriceSliderValueByPrice(recent, min, max));
  // Another seller's price may lie outside this item's bounds: the listing stays within them.
  ready->SetPriceInfo(std::clamp(recent, min, std::max(min, max)), min, max);
  ready->UpdatePriceInfo();
}

// Sends what the context holds, not what the sliders show, and leaves the context unchanged.
// Without a current item no request is made.
void QmUIWindowMarketReady::OnButton_Market_Signup() {
  CDMarketReady* ready = Ready();
  const std::shared_ptr<CDInventoryItem>& item = ready->CurrentInventoryItem;
  if (!item) return;
  // Only a count and price within the item's bounds are listed; the bounds hold what is shown.
  if (ready->CountValue() < 1 || ready->CountValue() > ready->CountMaxValue() ||
      ready->PriceValue() < ready->PriceMinValue || ready->PriceValue() > ready->PriceMaxValue)
    return;
  // A unique item is named by its own key, since several can share one item id; other items send
  // 0.
  const auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(item);
  QmRequest::Request("QmRequest._Market_SignUp",
                     QmRequestMarket::_Market_SignUp(item->Item_ID(), ready->CountValue(), ready->PriceValue(),
                                                     unique ? unique->Item_UniqueKey : 0));
}

void QmUIWindowMarketReady::OnButton_ShowItemInfo() {
  if (CurrentItemId == 0) return;
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  if (!info) return;
  // A unique item is shown from its own inventory entry, while anything else is shown by item id
  // with the number owned.
  if (auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(Ready()->CurrentInventoryItem)) {
    info->ShowItemInfo(unique, false);
    return;
  }
  const CDUser* user = ClientData::MyUser();
  const int32_t owned = user ? user->GetItemCurrentCount(CurrentItemId, true, true, false) : 0;
  info->SetShowItemInfo(CurrentItemId, 0, false, false, owned, 0, 0, 0, false, true, true, false);
}

void QmUIWindowMarketReady::OnButton_MarketSearch() {
  // Puts the minimum-units filter back to 1 before the request, so that a filter left from an
  // earlier search does not hide small sales of this item.
  CDMarketSearch::Get()->CurrentMinSearchCount = 1;
  QmRequest::Request("QmRequest._Market_Product_Detail_Direct", QmRequestMarket::_Market_Product_Detail_Direct(CurrentItemId, 0));
}

void QmUIWindowMarketReady::OnButton_Close() { CloseWindow(this); }

// Hides the current-price widget, which SetItemInfo decides anew for the next item, and announces
// the hiding through the shared asks, so this window need not know who is listening.
void QmUIWindowMarketReady::OnHideBefore() {
  SetActiveCurrentSalePriceWidget(false);
  CDMarketWindowAsks::Get().ReadyHidden();
}
