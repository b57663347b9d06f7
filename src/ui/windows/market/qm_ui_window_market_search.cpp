/*
 * Lists other players' sales of one item, and in a second window shows a single sale and buys it.
 * Sales and seller profiles arrive through an ask or a direct call, SetMarketSearchList filters
 * them into records, and LayOutRows draws one line for each. Later signals remove a sale that is
 * gone and play the fly-out for a bought item. Two flags link this window with the registration
 * window: IsMoveMarketReady here keeps the rows while the player goes off to sell, and
 * IsMoveMarketSearch there makes closing the search lead back to selling. The purchase runs its
 * local checks in order before a request is sent.
 */
#include "ui/windows/market/qm_ui_window_market_search.h"

#include "context/trade/cd_market_window_asks.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/extend/qm_util_inventory_room.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/market/qm_ui_window_market_sell.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowMarketSearch, QmUIWindow, RT_FIELD(MarketSearchLayoutScrollView), RT_FIELD(m_ObjectHandler),
          RT_FIELD(m_BaseItemInfo))
QM_UI_WINDOW_REGISTER(WindowMarketSearch, Market_Sale_Info, QmUIWindowMarketSearch)
RT_RECORD(QmUIWindowMarketSearchDetail, QmUIWindow, RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_NickNameLabel), RT_FIELD(m_CountLabel), RT_FIELD(m_UnitPriceLabel), RT_FIELD(m_PriceLabel),
          RT_FIELD(m_UrlLoader), RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_uiCaptcha))
QM_UI_WINDOW_REGISTER(WindowMarketSearchDetail, popup_Market_Sale_Info, QmUIWindowMarketSearchDetail)

#define QM_UI_MARKET_SEARCH_METHODS(X)                                                                   \
  X(OnButton_ShowItemInfo) X(OnButton_RefreshSearch) X(OnButton_Registration) X(Return_MarketReadyWindow) \
  X(OnToggle_MinSearchCount)
RT_MESSAGE_NAMES(QmUIMarketSearchMessages, QM_UI_MARKET_SEARCH_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_SEARCH_METHODS)
#define QM_UI_MARKET_SEARCH_DETAIL_METHODS(X) X(OnButton_MarketProdectPurchase) X(OnButton_ShowProfilePopup) X(OnChange_Captcha)
RT_MESSAGE_NAMES(QmUIMarketSearchDetailMessages, QM_UI_MARKET_SEARCH_DETAIL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_SEARCH_DETAIL_METHODS)

namespace {

using SearchRow = QmUILayoutMarketSearchSlot::MarketSlotData;

// The figure is capped for display: 999 prints as "999", 1000 as "999+".
std::string CountText(int32_t count) { return count > 999 ? std::string("999+") : std::to_string(count); }

// Without a network instance the id is empty. No listed sale can equal it then, because sales
// without a seller id are dropped beforehand.
std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

// The slot is filled first and its icon set afterwards. Without a slot nothing happens; without an
// object handler or an icon sprite, just the icon step is left out. The item id is passed beside
// the row, which may be null.
void FillItemSlot(QmUIBaseItemSlotInfo* slot, rt::Component* objectHandler, const DBC_ItemData* row, int32_t itemId,
                  int32_t count, int32_t colorA, int32_t colorB) {
  if (!slot) return;
  slot->SetItemSlot(row, count, colorA, colorB, false, nullptr, false, false, nullptr, itemId);
  if (objectHandler && slot->m_ItemIconSprite)
    QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(objectHandler), row, slot->m_ItemIconSprite.Get());
}

}  // namespace

// ---- The sales of one item ----

QmUIWindowMarketSearch::QmUIWindowMarketSearch() {
  RT_MESSAGE_METHODS(QmUIMarketSearchMessages, QM_UI_MARKET_SEARCH_METHODS);
  // The registration window's hiding reaches the search the window manager holds.
  readyHidden_ = CDMarketWindowAsks::Get().OnReadyHidden().Connect([this] {
    // The flag is raised when the player leaves this window to register an item. Without it the
    // registration window was hidden for another reason, and the select mode is not this window's
    // to end.
    if (Existing() != this || !IsMoveMarketReady) return;
    // The mode may have ended by itself already, so it is looked for before it is ended.
    if (QmUtil::IsExistModeNow({eQmUIMode::Market_Select})) QmUIMode::End(eQmUIMode::Market_Select, QmUIMode::useWindowTask);
    IsMoveMarketReady = false;
  });
  RegisterMessage("OnButton_Close", [this](const std::any&) { OnButton_Close(); });
  // The player's counts again while the market's mode is on the stack.
  itemsChanged_ = QmUtil::OnItemWindowRefresh().Connect([this](eQmUIMode mode) {
    if (mode == eQmUIMode::Market) UpdateUIByItemChange();
  });
}

QmUIWindowMarketSearch* QmUIWindowMarketSearch::Existing() {
  return QmExistingWindow(eQmWindowType::Market_Sale_Info, &QmUIMode::WindowMarketSearch);
}

void QmUIWindowMarketSearch::OnAwakeUI() {
  // Connected at awake and not while shown, because the ask is what opens the window.
  showAsk_ = CDMarketSearch::ShowAsk().OnAsked().Connect([this](const QmMarketSalesAsk& ask) {
    // The two flags are set against each other. Coming from the sell window, the way back is
    // marked on the registration window and the own flag is dropped; OnButton_Registration does
    // the reverse.
    if (ask.fromSellWindow) {
      IsMoveMarketReady = false;
      if (QmUIWindowMarketReady* ready = QmUIMode::WindowMarketReady()) ready->IsMoveMarketSearch = true;
    }
    const CDMarket* market = CDMarket::Get();
    ShowSearchProductWindow(ask.itemId, ask.sales, market->salesProfileInfo ? &*market->salesProfileInfo : nullptr,
                            ask.refresh);
  });
  // The fly-out plays over the screen from where this window stands, shown or not (a purchase
  // from a visited stall too).
  itemBought_ = CDMarketSearch::OnItemBought().Connect(
      [this](int32_t itemId, int32_t count) { ShowGetItemProcess(itemId, count); });
}

void QmUIWindowMarketSearch::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(CDMarketSearch::Get()->OnSaleGone().Connect(
      [this](const std::string& saleId) { UpdateByOrvikPurchase(saleId); }));
}

// An unknown item id leaves the window as it was. The id is stored before the list is built, since
// the count check and the no-sales signal both read it, and Offset goes back to 0 so that
// SetMarketSearchList starts a new scroll group. A first opening also fills the item slot and the
// toggles and shows the window; a refresh leaves those alone and reports an empty result with a
// box.
void QmUIWindowMarketSearch::ShowSearchProductWindow(int32_t itemId, const Sales& sales, const Profiles* salesProfileInfo,
                                                     bool IsRefresh) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  ItemId = itemId;
  LayoutItems.clear();
  if (QmUILayoutScrollView* layout = MarketSearchLayoutScrollView.Get()) layout->ClearLayout(false);
  VerticalGroup.reset();
  Offset = 0;
  const bool ok = SetMarketSearchList(sales, salesProfileInfo, IsRefresh);
  CDMarketSearch* search = CDMarketSearch::Get();
  SetContext(QmBorrowedContext(search));
  EventExecuteUpdateInfo();
  if (!IsRefresh) {
    FillItemSlot(m_BaseItemInfo.Get(), m_ObjectHandler.Get(), row, itemId, 1, 0, 0);
    SetMinSearchCountToggle();
    ModifiedMinSearchCount = 1;
    // When all the sales were filtered out, the box has been shown already and the window stays
    // closed.
    if (ok) ShowWindow(this);
    return;
  }
  if (SearchItemDatas.empty()) QmString::MsgBox(Ref_MessageBox::Market_SearchValue_Failed);
}

bool QmUIWindowMarketSearch::SetMarketSearchList(const Sales& sales, const Profiles* salesProfileInfo, bool IsRefresh) {
  QmUILayoutScrollView* layout = MarketSearchLayoutScrollView.Get();
  // The groups are opened and closed while still empty; VerticalGroup is kept so that LayOutRows
  // can attach lines to it afterwards.
  if (Offset == 0 && layout) {
    layout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
    VerticalGroup = layout->BeginVertical("MarketSearch_BeginVertical", eQmLayoutAlign::Center);
    layout->EndVertical();
    layout->EndLayoutScroll();
  }
  SearchItemDatas.clear();
  // An answer with no sales, or without profiles, counts as success: the window opens and shows
  // its empty message. This differs from sales that are all filtered out below, which on a first
  // opening return false.
  if (sales.empty() || !salesProfileInfo) {
    CheckSalesCount();
    return true;
  }
  const int32_t received = static_cast<int32_t>(sales.size());
  const std::string own = OwnId();
  const CDFriend* friends = CDFriend::Get();
  for (const auto& sale : sales) {
    if (!sale) continue;
    const std::string seller = sale->sellerId.value_or("");
    // Drops sales without a seller and the player's own, then those where either side has blocked
    // the other, then those whose seller has no profile, since the row needs a name and picture.
    if (seller.empty() || seller == own) continue;
    if (friends && (friends->IsBlockOrvikFriend(seller) || friends->IsBlockerOrvikFriend(seller))) continue;
    auto profile = salesProfileInfo->find(seller);
    if (profile == salesProfileInfo->end() || !profile->second) continue;
    SearchItemDatas.push_back(std::make_shared<SearchRow>(sale, profile->second->nickname.value_or(""),
                                                          profile->second->profileUrl.value_or("")));
  }
  if (!IsRefresh && SearchItemDatas.empty()) {
    // Tells the market window to set this item's count to 0, so that its product row agrees with
    // the box the player sees.
    CDMarketWindowAsks::Get().NoSalesFound(ItemId);
    QmString::MsgBox(Ref_GameString::Market_BuyList_NotInMarket);
    return false;
  }
  CheckSalesCount();
  LayOutRows();
  // Counts what was received, not what is shown: with 20 sales and 3 filtered out, 17 rows are
  // drawn and Offset grows by 20.
  Offset += received;
  return true;
}

// Attaches lines to the kept group without clearing earlier ones, so the caller must have cleared
// the layout first or rows would appear twice. Once the group has been reset by hiding, the call
// does nothing. The view is refreshed after the last line is attached and then put back to the
// top.
void QmUIWindowMarketSearch::LayOutRows() {
  QmUILayoutScrollView* layout = MarketSearchLayoutScrollView.Get();
  if (!layout || !VerticalGroup) return;
  LayoutItems.clear();
  for (const auto& record : SearchItemDatas) {
    auto line = layout->AttachHorizontal(VerticalGroup, "VerticalGroup_BeginHorizontal.", eQmLayoutAlign::TopLeft, -1,
                                         nullptr, nullptr);
    LayoutItems.push_back(layout->AttachItem(line, &typeid(QmUILayoutMarketSearchSlot), record));
  }
  layout->RefreshScrollView(true, false);
  layout->SetDragAmount(0, 0, true);
}

// Has to run after the records have changed, because the empty message depends on them. A missing
// user counts as owning 0. The count is taken with other flags than in MoveMarketReadyWindow, so
// an enabled registration button is no promise; the move checks again for itself.
void QmUIWindowMarketSearch::CheckSalesCount() {
  const CDUser* user = ClientData::MyUser();
  const int32_t count = user ? user->GetItemCurrentCount(ItemId, false, false, true) : 0;
  CDMarketSearch* search = CDMarketSearch::Get();
  search->SetHaveItemCount(CountText(count));
  search->SetIsRegistrationItem(count > 0);
  search->SetIsShowSearchMessageWidget(SearchItemDatas.empty());
}

void QmUIWindowMarketSearch::SetMinSearchCountToggle() {
  // The search through the children is done once. The flag, not the list's size, records that, so
  // a window without such toggles is not searched again. The list keeps plain pointers, which
  // relies on the toggles living as long as the window.
  if (!togglesCollected_) {
    togglesCollected_ = true;
    for (QmUIMarketSearchCountHandler* handler : GetGameObject()->GetComponentsInChildren<QmUIMarketSearchCountHandler>(true))
      if (auto* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>()) minSearchCountToggles.push_back(toggle);
  }
  for (rt::ui::UIToggle* toggle : minSearchCountToggles) {
    auto* handler = toggle->GetGameObject()->GetComponent<QmUIMarketSearchCountHandler>();
    if (!handler) continue;
    const bool on = handler->minSearchCount == CDMarketSearch::Get()->CurrentMinSearchCount;
    // The start state is set along with the value, so that a toggle which has not started yet does
    // not fall back to another one. Set is called with false to keep this from counting as a
    // player's choice.
    toggle->startsActive = on;
    toggle->Set(on, false);
  }
}

// Only notes the choice; it takes effect when OnButton_RefreshSearch copies it to CDMarketSearch.
void QmUIWindowMarketSearch::SetMinSearchCount(int32_t minSearchCount) { ModifiedMinSearchCount = minSearchCount; }

void QmUIWindowMarketSearch::OnToggle_MinSearchCount() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  // A toggle that goes off is ignored, so the one that goes on decides the count.
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUIMarketSearchCountHandler>()) SetMinSearchCount(handler->minSearchCount);
}

// Puts the pending minimum into force before the request is made, and sets Offset back so that the
// answer begins a new list.
void QmUIWindowMarketSearch::OnButton_RefreshSearch() {
  CDMarketSearch::Get()->CurrentMinSearchCount = ModifiedMinSearchCount;
  Offset = 0;
  QmRequest::Request("QmRequest._Market_Product_Detail", QmRequestMarket::_Market_Product_Detail(ItemId, 0, true));
}

void QmUIWindowMarketSearch::OnButton_Registration() {
  // Cleared before the move: if the sell mode hides this window on the way, OnHideBefore would
  // otherwise see the flag and start the move a second time.
  if (QmUIWindowMarketReady* ready = QmUIMode::WindowMarketReady()) ready->IsMoveMarketSearch = false;
  // Raised before the move: the sell window's mode may hide this one at once, and its hide keeps
  // the rows laid out only for a way back from the sell window.
  IsMoveMarketReady = true;
  // A refused move takes the flag back, so the next hide clears the rows as usual.
  if (!MoveMarketReadyWindow(false)) IsMoveMarketReady = false;
}

void QmUIWindowMarketSearch::Return_MarketReadyWindow() { MoveMarketReadyWindow(true); }

// Opens the select and registration windows for the current item. All refusals come before the
// first window is shown, so false means that nothing was opened. With isSellItem the item already
// chosen for sale is kept; otherwise one is picked here.
bool QmUIWindowMarketSearch::MoveMarketReadyWindow(bool isSellItem) {
  const CDUser* user = ClientData::MyUser();
  CDMarketSearch* search = CDMarketSearch::Get();
  const int32_t count = user ? user->GetItemCurrentCount(ItemId, true, false, false) : 0;
  // The registration button is also switched off here, so that it matches the refusal the player
  // has just read.
  if (count < 1) {
    search->SetIsRegistrationItem(false);
    QmString::MsgBox(Ref_MessageBox::Market_SellList_Failed);
    return false;
  }
  if (CDMarket::Get()->GetEmptyMyMarketSlot() <= 0) {
    search->SetIsRegistrationItem(false);
    QmString::MsgBox(Ref_MessageBox::Market_Full_Failed);
    return false;
  }
  const DBC_ItemData* row = DBC_ItemData::GetData(ItemId, false);
  if (!row) return false;
  QmUIWindowMarketSelect* select = QmUIMode::WindowMarketSelect();
  QmUIWindowMarketReady* ready = QmUIMode::WindowMarketReady();
  if (!select || !ready) return false;
  // Items that are not unique go over as one stack with the full count: owning 40 offers a stack
  // of 40, from the id alone. Unique items need an actual owned copy, which is looked up below.
  if (!row->IsUnique()) {
    select->ShowMarketSelectWindow();
    ready->ShowMarketReadyWindow(std::make_shared<CDInventoryItem>(ItemId, count));
    return true;
  }
  const std::vector<CDInventoryUniqItemPtr> owned =
      user && user->Inventory ? user->Inventory->GetUniqItemByItemID(ItemId) : std::vector<CDInventoryUniqItemPtr>{};
  if (owned.empty()) return false;
  select->ShowMarketSelectWindow();
  // On the way back the copy chosen earlier is taken from CDMarketReady; looking through the owned
  // copies again could put a different one on offer.
  if (isSellItem) {
    ready->ShowMarketReadyWindow(CDMarketReady::Get()->CurrentInventoryItem);
    return true;
  }
  // Takes the first copy that is not equipped. If all copies are equipped, just the select window
  // has been opened, and the result is still true.
  for (const auto& item : owned)
    if (item && !item->IsEquipItem()) {
      ready->ShowMarketReadyWindow(item);
      break;
    }
  return true;
}

// Removes the row of a sale that is gone and draws the rest anew, which also scrolls the list back
// to the top. An id that is not listed leaves the rows alone.
void QmUIWindowMarketSearch::UpdateByOrvikPurchase(const std::string& saleId) {
  auto it = std::find_if(SearchItemDatas.begin(), SearchItemDatas.end(), [&](const auto& record) {
    auto* row = dynamic_cast<SearchRow*>(record.get());
    return row && row->userMarketSale && row->userMarketSale->saleId.value_or("") == saleId;
  });
  if (it != SearchItemDatas.end()) {
    SearchItemDatas.erase(it);
    // Laid out again from the first page's group: the rows below move up.
    if (QmUILayoutScrollView* layout = MarketSearchLayoutScrollView.Get()) {
      layout->ClearLayout(false);
      layout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
      VerticalGroup = layout->BeginVertical("MarketSearch_BeginVertical", eQmLayoutAlign::Center);
      layout->EndVertical();
      layout->EndLayoutScroll();
      LayOutRows();
    }
  }
  // Runs whether or not a row was found: the player's own count may have changed, and removing the
  // last row must bring up the empty message.
  CheckSalesCount();
}

void QmUIWindowMarketSearch::ShowGetItemProcess(int32_t itemId, int32_t itemCount) {
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  if (!flyouts || itemId == 0) return;
  const CDUser* user = ClientData::MyUser();
  // The total is what the player now owns; without a user the bought count stands in for it.
  const int64_t total = user ? user->GetItemCurrentCount(itemId, true, false, false) : itemCount;
  int32_t index = 0;
  flyouts->AddItem(itemId, itemCount, total, index, false, GetGameObject()->GetTransform()->Position());
}

void QmUIWindowMarketSearch::UpdateUIByItemChange() {
  // ItemId stays 0 until a first item has been shown, and before that there is nothing to count.
  if (ItemId != 0) CheckSalesCount();
}

void QmUIWindowMarketSearch::OnButton_ShowItemInfo() {
  if (ItemId == 0) return;
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->SetShowItemInfo(ItemId, 0, false, false, 1, 0, 0, 0, false, true, true, false);
}

void QmUIWindowMarketSearch::OnButton_Close() { CloseWindow(this); }

void QmUIWindowMarketSearch::OnHideBefore() {
  // Opened from the sell window's search button: closing it goes back there.
  QmUIWindowMarketReady* ready = QmUIWindowMarketReady::Existing();
  // The flag is cleared after the move, whether it succeeded or not, so a later ordinary close
  // does not lead to the sell window again.
  if (ready && ready->IsMoveMarketSearch) {
    MoveMarketReadyWindow(true);
    ready->IsMoveMarketSearch = false;
  }
}

void QmUIWindowMarketSearch::OnHideAfter() {
  Offset = 0;
  IsRequest = false;
  LayoutItems.clear();
  // On the way to the sell window the group and the drawn lines stay, ready for the return. On an
  // ordinary hide both go, and the next opening builds them again.
  if (!IsMoveMarketReady) {
    VerticalGroup.reset();
    if (QmUILayoutScrollView* layout = MarketSearchLayoutScrollView.Get()) layout->ClearLayout(false);
  }
}

// ---- One sale of another player ----

QmUIWindowMarketSearchDetail::QmUIWindowMarketSearchDetail() {
  RT_MESSAGE_METHODS(QmUIMarketSearchDetailMessages, QM_UI_MARKET_SEARCH_DETAIL_METHODS);
  RegisterMessage("OnButton_Close", [this](const std::any&) { OnButton_Close(); });
}

QmUIWindowMarketSearchDetail* QmUIWindowMarketSearchDetail::Existing() {
  return QmExistingWindow(eQmWindowType::popup_Market_Sale_Info, &QmUIMode::WindowMarketSearchDetail);
}

void QmUIWindowMarketSearchDetail::OnAwakeUI() {
  // Like the list's own ask, this one arrives while the popup is closed, so it is connected once
  // at awake.
  showAsk_ = CDMarketSearchDetail::ShowAsk().OnAsked().Connect([this](const QmMarketSaleDetailAsk& ask) {
    ShowMarketSearchDetailWindow(ask.nickname, ask.profileUrl, ask.sale);
  });
}

// The captcha, the sale and the purchase info are all settled before the window is shown, so the
// popup does not open with the previous sale's values. The sale must be stored here, because both
// the purchase and the profile button work from CurrentSale.
void QmUIWindowMarketSearchDetail::ShowMarketSearchDetailWindow(const std::string& NickName, const std::string& ProfileUrl,
                                                                const std::shared_ptr<UserMarketSale>& sale) {
  // Another player's name prints as written: it cannot open markup in the label.
  if (m_NickNameLabel) m_NickNameLabel->SetText(rt::Format("{0}", {rt::ui::UIText::EscapeSymbols(NickName)}));
  QmUtil::SetProfileImage(ProfileUrl, m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), true, true, nullptr, true);
  CaptchaSetting();
  SetItemInfo(sale);
  CDMarketSearchDetail* detail = CDMarketSearchDetail::Get();
  detail->SetPurchaseInfo();
  SetContext(QmBorrowedContext(detail));
  ShowWindow(this);
  EventExecuteUpdateInfo();
}

void QmUIWindowMarketSearchDetail::CaptchaSetting() {
  QmUICaptcha* captcha = m_uiCaptcha.Get();
  if (!captcha) return;
  const bool demanded = captcha->TryUseCaptcha();
  if (demanded) captcha->SettingCaptcha();
  // The panel shows only while a captcha is demanded.
  captcha->GetGameObject()->SetActive(demanded);
}

void QmUIWindowMarketSearchDetail::OnChange_Captcha() {
  if (QmUICaptcha* captcha = m_uiCaptcha.Get()) captcha->OnChange_InputCaptcha();
}

void QmUIWindowMarketSearchDetail::SetItemInfo(const std::shared_ptr<UserMarketSale>& sale) {
  // A null sale is stored too: the buttons then do nothing, where keeping the former sale would
  // let the player buy something other than what was asked for. The labels are left as they were.
  CurrentSale = sale;
  if (!sale) return;
  FillItemSlot(m_BaseItemInfo.Get(), m_ItemObjectHandler.Get(), DBC_ItemData::GetData(sale->itemId, false), sale->itemId,
               sale->itemCount, sale->skinColorIdA, sale->skinColorIdB);
  if (m_CountLabel) m_CountLabel->SetText(rt::Format("{0:#,0}", {sale->itemCount}));
  if (m_UnitPriceLabel) m_UnitPriceLabel->SetText(rt::Format("{0:#,0}", {sale->itemPrice}));
  // The price held in the sale is for one piece, so the total is multiplied out: 4 pieces at 1250
  // print as "5,000".
  if (m_PriceLabel) m_PriceLabel->SetText(rt::Format("{0:#,0}", {sale->itemPrice * sale->itemCount}));
}

// Goes through the checks in order: purchase limit, captcha, item data, gold, room. The first that
// fails ends the purchase, most of them with a box or an extension window. The local shared
// pointer keeps this sale alive even if CurrentSale changes while such a window opens.
void QmUIWindowMarketSearchDetail::OnButton_MarketProdectPurchase() {
  const std::shared_ptr<UserMarketSale> sale = CurrentSale;
  if (!sale) return;
  if (!CDMarket::Get()->IsPossiblePurchase()) {
    QmString::MsgBox(Ref_MessageBox::Market_UseLimit);
    return;
  }
  const CDCaptcha* captcha = CDCaptcha::Get();
  // Blocks only while a captcha is demanded and not yet solved; when none is demanded the purchase
  // goes on.
  if (captcha && captcha->IsCheckCaptcha() && !captcha->IsSuccessCaptcha()) {
    QmString::MsgBox(Ref_MessageBox::Captcha_Failed);
    return;
  }
  const int64_t total = sale->itemPrice * sale->itemCount;
  const DBC_ItemData* row = DBC_ItemData::GetData(sale->itemId, false);
  if (!row) return;
  CDUser* user = ClientData::MyUser();
  // A missing user or profile is treated like too little gold, so the same message appears and no
  // request is sent.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(Ref_PriceType::GOLD, total, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD);
    return;
  }
  // Unique items that take a slot need room in the dress room. The extension window is offered
  // first, and the plain box appears only if that window cannot be opened; the purchase stops in
  // both cases, and the player has to press the button again.
  if (row->UseSlot() && row->IsUnique() && user->Inventory && user->Inventory->IsDressRoomInvenFull()) {
    QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend();
    if (!extend || !extend->ShowDressRoomExtendWindow()) QmString::MsgBox(Ref_MessageBox::MailBox_Failed_No_Dressroom);
    return;
  }
  // Stacks that do not fit the bag are not bought: the bag's extension or its full box instead.
  if (row->UseSlot() && !row->IsUnique() && !QmUtil::IsEnoghInventorySlot(sale->itemId, sale->itemCount, nullptr, nullptr))
    return;
  // Only the sale's id is sent, neither price nor count; the figures above served the local
  // checks.
  QmRequest::Request("QmRequest._Orvik_Market_Purchase", QmRequestMarket::_Orvik_Market_Purchase(sale->saleId.value_or("")));
}

void QmUIWindowMarketSearchDetail::OnButton_ShowProfilePopup() {
  if (!CurrentSale) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(CurrentSale->sellerId.value_or(""), ""));
}

void QmUIWindowMarketSearchDetail::OnButton_Close() { CloseWindow(this); }

void QmUIWindowMarketSearchDetail::OnHideAfter() {
  // Called on each hide, whether or not this sale demanded a captcha.
  if (QmUICaptcha* captcha = m_uiCaptcha.Get()) captcha->OnCloseUI();
}
