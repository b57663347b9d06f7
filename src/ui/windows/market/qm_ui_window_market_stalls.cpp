/*
 * Shows two market windows: the stall of the friend whose home is being visited, and one of the
 * player's own sales with its cancel and share buttons. The stall reads its rows from the visited
 * home in the client data, turns them into row records and hands these to the scroll view, again
 * whenever the market signals a change while the window is shown. The detail window keeps the sale
 * it was opened with in CurrentOrvikSale, and both buttons act on that record. A cancel is checked
 * here for gold and dress room space before the request goes out.
 */
#include "ui/windows/market/qm_ui_window_market_stalls.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_market_friend_slot.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowMarketFriend, QmUIWindow, RT_FIELD(MarketSellLayoutScrollView))
QM_UI_WINDOW_REGISTER(WindowMarketFriend, Market_Friend, QmUIWindowMarketFriend)
RT_RECORD(QmUIWindowMarketProductDetail, QmUIWindow, RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_CountLabel), RT_FIELD(m_PriceLabel), RT_FIELD(m_CommisionRateMessageLabel))
QM_UI_WINDOW_REGISTER(WindowMarketProductDetail, Market_Info, QmUIWindowMarketProductDetail)

#define QM_UI_MARKET_STALL_METHODS(X) X(OnButton_MarketProdectCancel) X(OnClickShare) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIMarketStallMessages, QM_UI_MARKET_STALL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_STALL_METHODS)

namespace {

using FriendRow = QmUILayoutMarketFriendSlot::MarketSlotData;

// Null unless the field has its object manager and is a friend's home, so callers treat null as an
// empty stall. The pointer belongs to the client data; take it afresh for each use instead of
// storing it.
CDFriendHome* VisitedHome() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasObjectManager() || !world.IsFriendHome()) return nullptr;
  const std::shared_ptr<ClientData> client = ClientData::Current();
  return client ? client->FriendData.get() : nullptr;
}

}  // namespace

// ---- The visited friend's stall ----

QmUIWindowMarketFriend::QmUIWindowMarketFriend() {
  // Registered by hand because the shared method list also names the cancel and share handlers,
  // which this class does not have; RT_MESSAGE_METHODS with that list is for the detail window.
  RegisterMessage(std::string(QmUIMarketStallMessages::OnButton_Close), [this](const std::any&) { OnButton_Close(); });
}

QmUIWindowMarketFriend* QmUIWindowMarketFriend::Existing() {
  return QmExistingWindow(eQmWindowType::Market_Friend, &QmUIMode::WindowMarketFriend);
}

void QmUIWindowMarketFriend::OnShowBefore() {
  // A stall's sale opens its purchase window.
  ListenWhileShown(QmUILayoutMarketFriendSlot::OnSaleTapped().Connect(
      [](const std::string& nickName, const std::string& profileUrl, const std::shared_ptr<UserMarketSale>& sale) {
        if (QmUIWindowMarketSearchDetail* detail = QmUIMode::WindowMarketSearchDetail())
          detail->ShowMarketSearchDetailWindow(nickName, profileUrl, sale);
      }));
  // One of the stall's sales bought or found sold.
  ListenWhileShown(CDMarket::Get()->OnFriendStallChanged().Connect([this] { SetMarketFriendList(); }));
  // The visit is logged on each show, with an empty user id when no friend's home is current.
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) {
    const CDFriendHome* visited = VisitedHome();
    platform->Write_SummaryLog(kSummaryGoShopping, visited ? visited->Friend_UserId() : std::string());
  }
  // Lays out an empty list first, so rows of an earlier visit do not appear during the show
  // action. OnShowActionFinish then fills the stall.
  ProductItemDatas.clear();
  LayOut();
}

void QmUIWindowMarketFriend::OnShowActionFinish() { SetMarketFriendList(); }

// Rebuilds the rows from scratch, so it can run again after a purchase. Sales come first and free
// slots follow: three sales and two empty slots give five rows. Null sales are skipped, and a
// count of zero or less adds no free rows.
void QmUIWindowMarketFriend::SetMarketFriendList() {
  ProductItemDatas.clear();
  if (const CDFriendHome* visited = VisitedHome()) {
    for (const auto& sale : visited->OrvikFriendSales)
      if (sale) ProductItemDatas.push_back(std::make_shared<FriendRow>(sale));
    for (int32_t i = 0; i < visited->GetEmptyMyMarketSlot(); ++i)
      ProductItemDatas.push_back(std::make_shared<FriendRow>(eMarketSlotState::None));
  }
  LayOut();
}

// Passes the records to the scroll view and keeps the items it returns. A layout that returns
// nothing leaves ProductItems empty instead of holding the previous rows.
void QmUIWindowMarketFriend::LayOut() {
  QmUILayoutScrollView* layout = MarketSellLayoutScrollView.Get();
  if (!layout) return;
  std::optional<QmUILayoutScrollView::Items> items =
      layout->AutoSettingLayout(false, static_cast<int>(ProductItemDatas.size()), &ProductItemDatas);
  ProductItems = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
}

void QmUIWindowMarketFriend::OnButton_Close() { QmUIMode::End(eQmUIMode::Market_Friend, QmUIMode::useWindowTask); }

// Drops the records, the items and the scroll view's rows together, so the hidden window holds no
// sales of the visited friend.
void QmUIWindowMarketFriend::OnHideAfter() {
  ProductItemDatas.clear();
  ProductItems.clear();
  if (QmUILayoutScrollView* layout = MarketSellLayoutScrollView.Get()) layout->ClearLayout(false);
}

// ---- One of the player's own sales ----

QmUIWindowMarketProductDetail::QmUIWindowMarketProductDetail() {
  RT_MESSAGE_METHODS(QmUIMarketStallMessages, QM_UI_MARKET_STALL_METHODS);
}

QmUIWindowMarketProductDetail* QmUIWindowMarketProductDetail::Existing() {
  return QmExistingWindow(eQmWindowType::Market_Info, &QmUIMode::WindowMarketProductDetail);
}

// The rate is a fraction and the text takes a percentage: a rate of 0.05 would be passed as 5. The
// text is set once, on awake.
void QmUIWindowMarketProductDetail::OnAwakeUI() {
  if (m_CommisionRateMessageLabel)
    m_CommisionRateMessageLabel->SetText(
        QmString::Get(Ref_GameString::Market_Sell_Item_Cancel, {QmServerConstants::Get()->MARKET_CANCEL_RATE() * 100.0f})
            .value_or(""));
}

// The fee is taken from the whole listing, not one unit: 10 items at 200 with a rate of 0.05 give
// 2000 * 0.05 = 100 gold.
float QmUIWindowMarketProductDetail::CancelFee(const UserMarketSale& sale) {
  const float total = static_cast<float>(sale.itemPrice * sale.itemCount);
  return total * QmServerConstants::Get()->MARKET_CANCEL_RATE();
}

// Fills the widgets before the window is shown, so it does not open on the previous sale.
void QmUIWindowMarketProductDetail::ShowMarketProductDetailWindow(const std::shared_ptr<UserMarketSale>& sale) {
  SetItemInfo(sale);
  EventExecuteUpdateInfo();
  ShowWindow(this);
}

void QmUIWindowMarketProductDetail::SetItemInfo(const std::shared_ptr<UserMarketSale>& sale) {
  QmUIBaseItemSlotInfo* slot = m_BaseItemInfo.Get();
  if (!sale || !slot) return;
  // Kept for the cancel and share buttons, which take no argument and read the sale from here.
  CurrentOrvikSale = sale;
  const DBC_ItemData* row = DBC_ItemData::GetData(sale->itemId, false);
  slot->SetItemSlot(row, sale->itemCount, sale->skinColorIdA, sale->skinColorIdB, false, nullptr, false, false, nullptr,
                    sale->itemId);
  // The slot hides a model item's icon for the sprite view; without a view the icon stays.
  if (slot->m_ItemIconSprite)
    QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ItemObjectHandler.Get()), row, slot->m_ItemIconSprite.Get());
  if (m_CountLabel) m_CountLabel->SetText(rt::Format("{0:#,0}", {sale->itemCount}));
  // The label shows the price of the whole listing with thousands separators: 4 items at 250 read
  // as 1,000.
  if (m_PriceLabel) m_PriceLabel->SetText(rt::Format("{0:#,0}", {sale->itemPrice * sale->itemCount}));
}

void QmUIWindowMarketProductDetail::OnButton_MarketProdectCancel() {
  // The local shared pointer keeps this sale alive through the checks, even if CurrentOrvikSale is
  // replaced meanwhile.
  const std::shared_ptr<UserMarketSale> sale = CurrentOrvikSale;
  if (!sale) return;
  const DBC_ItemData* row = DBC_ItemData::GetData(sale->itemId, false);
  if (!row) return;
  CDUser* user = ClientData::MyUser();
  // A missing user or profile counts as zero gold. Compared in single precision like the fee; gold
  // equal to the fee is enough, so with a fee of 100 a player holding 100 may cancel and one
  // holding 99 gets the message.
  const float gold = user && user->Profile ? static_cast<float>(user->Profile->Gold()) : 0.0f;
  if (gold < CancelFee(*sale)) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD);
    return;
  }
  // Unique items that use a slot need space in the dress room. When it is full no request is sent:
  // the extend window is offered, and the message box stands in if that window is missing or does
  // not open.
  if (row->UseSlot() && row->IsUnique() && user && user->Inventory && user->Inventory->IsDressRoomInvenFull()) {
    QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend();
    if (!extend || !extend->ShowDressRoomExtendWindow()) QmString::MsgBox(Ref_MessageBox::MailBox_Failed_No_Dressroom);
    return;
  }
  QmRequest::Request("QmRequest._Orvik_Market_Cancel", QmRequestMarket::_Orvik_Market_Cancel(sale->saleId.value_or("")));
}

void QmUIWindowMarketProductDetail::OnClickShare() {
  if (!CurrentOrvikSale) return;
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Market_Orvik(*CurrentOrvikSale);
}

void QmUIWindowMarketProductDetail::OnButton_Close() { CloseWindow(this); }
