/*
 * Carries a gift from the offer list to the purchase request, and pages through gifts already
 * sent. A product picked in the shop's rows arrives as a signal, and the shop window hands it to
 * the popup, which keeps it until OnClickPresent has checked the message and the price. The
 * history is a loop: RequestPage asks for a range, the answer reaches AddHistoryData through a
 * signal, and drawing the paging slot at the list's end asks for the next range. Button and input
 * events reach the methods through message names registered in the constructors.
 */
#include "ui/windows/shop/qm_ui_window_gift.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_benefits.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_gift_slots.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowGiftShop, QmUIWindow, RT_FIELD(m_SlotLayout), RT_FIELD(ClippingRect))
QM_UI_WINDOW_REGISTER(WindowGiftShop, Shop_Gift, QmUIWindowGiftShop)
RT_RECORD(QmUIWindowPopupGiftWrite, QmUIWindow, RT_FIELD(InputContent), RT_FIELD(ItemIcon), RT_FIELD(MsgLength))
QM_UI_WINDOW_REGISTER(WindowPopupGiftWrite, Gift_Write, QmUIWindowPopupGiftWrite)
RT_RECORD(QmUIWindowGiftHistory, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(ClippingRect), RT_FIELD(limit),
          RT_FIELD(TopSpace), RT_FIELD(BottomSpace), RT_FIELD(LeftSpace), RT_FIELD(RightSpace))
QM_UI_WINDOW_REGISTER(WindowGiftHistory, Setting_gift_list, QmUIWindowGiftHistory)

#define QM_UI_GIFT_METHODS(X) X(OnButton_ShowTermsWebPage) X(OnButton_Close) X(OnChange_Input) X(OnClickPresent)
RT_MESSAGE_NAMES(QmUIGiftMessages, QM_UI_GIFT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GIFT_METHODS)

namespace {

void ShowTerms() {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowTermsWebPage();
}

}  // namespace

// ---- The gift shop ----

QmUIWindowGiftShop::QmUIWindowGiftShop() {
  RegisterMessage(std::string(QmUIGiftMessages::OnButton_ShowTermsWebPage),
                  [this](const std::any&) { OnButton_ShowTermsWebPage(); });
  RegisterMessage(std::string(QmUIGiftMessages::OnButton_Close), [this](const std::any&) { OnButton_Close(); });
}

QmUIWindowGiftShop* QmUIWindowGiftShop::Existing() {
  return QmExistingWindow(eQmWindowType::Shop_Gift, &QmUIMode::WindowGiftShop);
}

void QmUIWindowGiftShop::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A product picked for sending opens the gift message popup.
  ListenWhileShown(QmUILayoutGiftShopSlot::OnGiftPicked().Connect([](const DBC_PresentShopInfo* product) {
    // SetGiftItem shows the popup itself, so no separate open call is needed here.
    if (QmUIWindowPopupGiftWrite* popup = QmUIMode::WindowPopupGiftWrite()) popup->SetGiftItem(product);
  }));
}

void QmUIWindowGiftShop::OnShowAfter() {
  UpdateLayoutScroll();
  if (CDVisitInfo* visit = CDVisitInfo::Get()) visit->SetIsGiftTag(false);
}

// Filters in two stages: m_dbcPresentShoplist keeps the sorted offers of the current sale group
// whatever their tab, and only those of tab kGiftTab become rows.
void QmUIWindowGiftShop::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = m_SlotLayout.Get();
  if (!layout) return;
  const int32_t group = QmServerConstants::Get()->PRESENT_SHOP_SALE_GROUP();
  m_dbcPresentShoplist.clear();
  if (const DBC_PresentShopInfo::List* all = DBC_PresentShopInfo::GetAll())
    for (const DBC_PresentShopInfo* offer : *all)
      if (offer && QmUtil::IsDBCShow(offer->IsShow(), offer->IsTestData()) && offer->SaleGroup() == group)
        m_dbcPresentShoplist.push_back(offer);
  // The sort is stable so that offers with equal indices keep their table order: indices 30, 10,
  // 10 become 10, 10, 30 with the two tens in their original order.
  std::stable_sort(m_dbcPresentShoplist.begin(), m_dbcPresentShoplist.end(),
                   [](const DBC_PresentShopInfo* a, const DBC_PresentShopInfo* b) { return a->SortIndex() < b->SortIndex(); });
  QmUILayoutScrollView::Records rows;
  for (const DBC_PresentShopInfo* offer : m_dbcPresentShoplist)
    if (offer->TabId() == kGiftTab)
      rows.push_back(std::make_shared<QmUILayoutGiftShopSlot::GiftShopSlotData>(offer, ClippingRect.Get()));
  // When the layout hands back no items, m_ItemDatas is emptied too, so it does not go on holding
  // the items of an earlier build.
  std::optional<QmUILayoutScrollView::Items> items = layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  m_ItemDatas = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
}

void QmUIWindowGiftShop::OnButton_ShowTermsWebPage() { ShowTerms(); }

void QmUIWindowGiftShop::OnButton_Close() { QmUIMode::End(eQmUIMode::Shop_Gift, QmUIMode::useWindowTask); }

void QmUIWindowGiftShop::OnHideAfter() {
  // While the Shop_Gift mode still exists the window is only covered, and its rows are kept for
  // the return.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Gift})) return;
  m_ItemDatas.clear();
  if (QmUILayoutScrollView* layout = m_SlotLayout.Get()) layout->ClearLayout(false);
}

// ---- The gift message popup ----

QmUIWindowPopupGiftWrite::QmUIWindowPopupGiftWrite() {
  RegisterMessage(std::string(QmUIGiftMessages::OnChange_Input), [this](const std::any&) { OnChange_Input(); });
  RegisterMessage(std::string(QmUIGiftMessages::OnClickPresent), [this](const std::any&) { OnClickPresent(); });
  RegisterMessage(std::string(QmUIGiftMessages::OnButton_Close), [this](const std::any&) { OnButton_Close(); });
}

QmUIWindowPopupGiftWrite* QmUIWindowPopupGiftWrite::Existing() {
  return QmExistingWindow(eQmWindowType::Gift_Write, &QmUIMode::WindowPopupGiftWrite);
}

// The offer is kept as a plain pointer that this window never frees. A null offer leaves the
// previous icon in place, and OnClickPresent then does nothing.
void QmUIWindowPopupGiftWrite::SetGiftItem(const DBC_PresentShopInfo* offer) {
  ShowWindow();
  m_dbcPresent = offer;
  if (ItemIcon && offer) ItemIcon->SetItem(offer->PresentItemId(), Ref_IconDataType::ITEM, nullptr);
}

// Each showing starts from an empty text and the full count of 30, so a message typed for one gift
// is not carried over to the next.
void QmUIWindowPopupGiftWrite::OnShowAfter() {
  if (InputContent) InputContent->SetValue("");
  if (MsgLength) MsgLength->SetText(std::to_string(kMessageLimit));
}

void QmUIWindowPopupGiftWrite::OnChange_Input() {
  if (!InputContent || !MsgLength) return;
  // The label shows what is left, not what is used. Characters outside the basic plane take two
  // UTF-16 units: ten letters and one such emoji make 12, which leaves 18.
  MsgLength->SetText(std::to_string(kMessageLimit - rt::Utf16Length(InputContent->value())));
}

// Each check returns before the request is built, in the order product, length, words, price. The
// method does not close the popup itself, so after a refusal the player can change the text and
// try again.
void QmUIWindowPopupGiftWrite::OnClickPresent() {
  if (!m_dbcPresent) return;
  std::string message = InputContent ? InputContent->value() : std::string();
  // Text equal to this UI string counts as no message. It is cleared before the length check, so a
  // translation longer than the limit cannot block sending. If the string is missing, the
  // comparison is with a lone control character, which ordinary typed text does not equal.
  if (message == QmString::Get(Ref_UIString::Dsc_Gift_Send_Message).value_or("\x01")) message.clear();
  // The message goes to another player: its length and its words are checked before it leaves.
  if (rt::Utf16Length(message) > kMessageLimit) return;
  // A true result means the text is refused: the player gets a message box and nothing is sent.
  if (UIForbiddenWordSeam().Get()(message)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return;
  }
  const std::string receiver = CDVisitInfo::Get() ? CDVisitInfo::Get()->UserID() : std::string();
  const auto priceType = static_cast<Ref_PriceType>(m_dbcPresent->BuyPriceType());
  CDUser* me = ClientData::MyUser();
  // A missing user or profile takes the same path as a price that cannot be paid: the box for this
  // price type appears and no request goes out.
  if (!me || !me->Profile || !me->Profile->PaymentPrice(priceType, m_dbcPresent->BuyPriceValue(), true)) {
    QmUtil::ShowNotEnoughValueMsgBox(priceType);
    return;
  }
  QmRequest::Request("QmRequest._BuyPresentGoodsReq",
                     QmRequestBenefits::_BuyPresentGoodsReq(m_dbcPresent->PresentShopId(), receiver, message));
}

void QmUIWindowPopupGiftWrite::OnButton_Close() { CloseWindow(); }

// ---- The sent-gift history ----

QmUIWindowGiftHistory::QmUIWindowGiftHistory() {
  RegisterMessage(std::string(QmUIGiftMessages::OnButton_Close), [this](const std::any&) { OnButton_Close(); });
  // Connected for the window's whole life and not just while it is shown, so AddHistoryData has to
  // cope with a hidden window. The scoped connection is a member, which keeps the captured pointer
  // from being called after the window is gone.
  pageHeard_ = CDGiftHistory::PageReceived().OnAsked().Connect([this](const GetPresentHistoryRes& page) {
    AddHistoryData(page);
  });
}

QmUIWindowGiftHistory* QmUIWindowGiftHistory::Existing() {
  return QmExistingWindow(eQmWindowType::Setting_gift_list, &QmUIMode::WindowGiftHistory);
}

// The offset counts records, not pages: with the default limit the requests are (0, 20), (20, 20),
// (40, 20).
void QmUIWindowGiftHistory::RequestPage() {
  QmRequest::Request("QmRequest._GetPresentHistoryReq", QmRequestBenefits::_GetPresentHistoryReq(offset, limit), true);
}

// Lays out an empty frame before any data is there: top margin, the "History" group, bottom
// margin, then a "Paging" group with a single slot. Later pages are attached inside the kept
// VerticalGroup, so the paging slot stays below all the rows.
void QmUIWindowGiftHistory::OnShowBefore() {
  SetContext(QmBorrowedContext(CDGiftHistory::Get()));
  m_ItemDatas.clear();
  // Paging stays off until a page with entries arrives, so drawing the paging slot of the still
  // empty list does not ask for a second page.
  bPaging = false;
  offset = 0;
  if (QmUILayoutScrollView* layout = LayoutScrollView.Get()) {
    layout->SetOnLayoutEvent(nullptr);
    layout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
    layout->AddSpace(0, TopSpace);
    VerticalGroup = layout->BeginVertical("History", eQmLayoutAlign::Center);
    layout->EndVertical();
    layout->AddSpace(0, BottomSpace);
    layout->BeginVertical("Paging", eQmLayoutAlign::Center);
    layout->AddItem(&typeid(QmUILayoutPagingSlot), std::make_shared<QmUILayoutPagingSlot::SlotData>());
    layout->EndVertical();
    layout->EndLayoutScroll();
    layout->RefreshScrollView(true, false);
  }
  RequestPage();
}

void QmUIWindowGiftHistory::AddHistoryData(const GetPresentHistoryRes& page) {
  if (!IsShowWindow()) ShowWindow();
  const bool ios = rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer;
  const size_t entries = page.histories ? page.histories->size() : 0;
  // Must run before rows are added: the second argument is the number of rows from earlier pages.
  // Two full pages report (20, 0) and then (20, 20).
  CDGiftHistory::Get()->OnPage(entries, m_ItemDatas.size(), ios);
  // Only an empty page stops the paging. A short page of 7 entries leaves it on, and the request
  // after it has to come back empty.
  if (entries == 0) {
    bPaging = false;
    return;
  }
  bPaging = true;
  QmUILayoutScrollView* layout = LayoutScrollView.Get();
  if (!layout || !VerticalGroup) return;
  // The handler is taken off while rows are attached and the view is refreshed, so a paging slot
  // drawn in that time does not trigger a request. It is put back as the last step.
  layout->SetOnLayoutEvent(nullptr);
  for (const auto& record : *page.histories) {
    if (!record) continue;
    // Stays null when the page has no profile for the receiver; the row is made all the same.
    std::shared_ptr<UserBriefProfile> receiver;
    if (page.receiverProfileInfo && record->receiverId) {
      auto it = page.receiverProfileInfo->find(*record->receiverId);
      if (it != page.receiverProfileInfo->end()) receiver = it->second;
    }
    // Each record gets a line of its own with the side margins in it, whereas the top and bottom
    // margins exist once for the whole list.
    auto line = layout->AttachHorizontal(VerticalGroup, "Line", eQmLayoutAlign::Center, -1, nullptr, nullptr);
    layout->AttachSpace(line, LeftSpace, 0);
    m_ItemDatas.push_back(layout->AttachItem(
        line, &typeid(QmUILayoutGiftHistorySlot),
        std::make_shared<QmUILayoutGiftHistorySlot::GiftHistorySlotData>(record, receiver, ClippingRect.Get())));
    layout->AttachSpace(line, RightSpace, 0);
  }
  layout->RefreshScrollView(true, false);
  layout->SetOnLayoutEvent([this](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
    OnLayoutEvent(e, item, drawItem);
  });
}

void QmUIWindowGiftHistory::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  // The cast also rejects a null draw item, so only the appearance of the paging slot gets past
  // this line.
  if (e != eQmLayoutEvent::SpawnDrawItem || !dynamic_cast<QmUILayoutPagingSlot*>(drawItem) || !bPaging) return;
  // Moves on before asking, because RequestPage reads the member: after the first page, 0 becomes
  // 20.
  offset += limit;
  RequestPage();
}

void QmUIWindowGiftHistory::OnButton_Close() { CloseWindow(); }

void QmUIWindowGiftHistory::OnHideAfter() {
  m_ItemDatas.clear();
  // The group belongs to the layout cleared below; OnShowBefore makes a new one for the next
  // showing.
  VerticalGroup.reset();
  if (QmUILayoutScrollView* layout = LayoutScrollView.Get()) {
    layout->SetOnLayoutEvent(nullptr);
    layout->ClearLayout(false);
  }
}
