/*
 * Runs the popup that sells one more step of capacity, and the short result popup that closes
 * itself after a delay. A Show method puts an offer into the shared CDPopupExtend, and Present
 * stores the request factory and shows the window. A payment button goes through Pay, which checks
 * the balance, asks a question first when the price is in cash, and ends in Queue, which hands the
 * request routine to QmTask. Hiding the window drops both the factory and an open cash question,
 * so neither carries over to the next opening. The result popup takes its figures from
 * CDInvenExpandResult and counts down in OnUpdateUI.
 */
#include "ui/windows/item/qm_ui_window_popup_extend.h"

#include <string>
#include <utility>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_pet_care.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowPopupExtend, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowPopupExtend, invenroty_popup_expand, QmUIWindowPopupExtend)
RT_RECORD(QmUIWindowInvenExpandResult, QmUIWindow, RT_FIELD(ObtainDelay))
QM_UI_WINDOW_REGISTER(WindowInventoryExpandResult, Inventory_Expand_Result, QmUIWindowInvenExpandResult)

using Quenmar::GameData::DBC_DressroomExpandData;
using Quenmar::GameData::DBC_InventoryExpandData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;
using Quenmar::GameData::Ref_PriceType;

// The list is expanded for the message names, for their registration and again in the constructor,
// so a new button handler is added here once and reaches all three.
#define QM_UI_POPUP_EXTEND_METHODS(X) \
  X(OnButton_Extend) X(OnButton_ExtendGold) X(OnButton_ExtendCash) X(OnButton_ExtendHeart)
RT_MESSAGE_NAMES(QmUIPopupExtendMessages, QM_UI_POPUP_EXTEND_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POPUP_EXTEND_METHODS)

namespace {

CDInventory* Inventory() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Inventory.get() : nullptr;
}
CDProfile* Profile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}
// Takes ownership of the routine. With no QmTask instance the request is dropped without a
// message.
void QueueRoutine(const char* name, rt::Routine routine) {
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

}  // namespace

// ---- The extension popup

QmUIWindowPopupExtend::QmUIWindowPopupExtend() { RT_MESSAGE_METHODS(QmUIPopupExtendMessages, QM_UI_POPUP_EXTEND_METHODS); }
QmUIWindowPopupExtend::~QmUIWindowPopupExtend() = default;

// Callers set the offer first and pass its outcome as isSet. Storing the factory after that
// matters when the popup is already on screen, because the OnOffered listener from OnShowBefore
// clears the stored factory. A refused offer closes a popup that is still showing an earlier one.
bool QmUIWindowPopupExtend::Present(bool isSet, _OnButtonExtend factory) {
  CDPopupExtend* extend = CDPopupExtend::Get();
  SetContext(QmBorrowedContext(extend));
  onButtonExtendPacketProcess = std::move(factory);
  if (isSet) {
    ShowWindow(this);
    // Refreshes the displayed values even when the window was already showing and only the offer
    // changed.
    EventExecuteUpdateInfo();
  } else if (IsShowWindow()) {
    CloseWindow(this);
  }
  return isSet;
}

void QmUIWindowPopupExtend::OpenForInventory() {
  if (QmUIWindowPopupExtend* popup = QmUIMode::WindowPopupExtend()) popup->ShowInventoryExtendWindow();
}

bool QmUIWindowPopupExtend::ShowInventoryExtendWindow(const Notice& NoticeMessage) {
  CDInventory* inventory = Inventory();
  // Without a user or inventory the context is not touched and set is false, so Present takes its
  // closing path.
  const bool set =
      inventory && CDPopupExtend::Get()->SetInventoryExtendContext(inventory->InventorySlotExpandID(), NoticeMessage);
  return Present(set, [] { return QmRequestExpansion::_Inven_Extend(); });
}

bool QmUIWindowPopupExtend::ShowDressRoomExtendWindow(const Notice& NoticeMessage) {
  const bool set = CDPopupExtend::Get()->SetDressRoomExtendContext(NoticeMessage);
  return Present(set, [] { return QmRequestExpansion::_DressRoom_Inven_Extend(); });
}

bool QmUIWindowPopupExtend::ShowPetHouseExtendWindow(const Notice& NoticeMessage) {
  const bool set = CDPopupExtend::Get()->SetPetHouseExtendContext(NoticeMessage);
  return Present(set, [] { return QmRequestPetCare::_ExpendPetHouse(); });
}

void QmUIWindowPopupExtend::ShowMarketExtendWindow(const Notice& NoticeMessage) {
  const bool set = CDPopupExtend::Get()->SetMarketExtendContext(NoticeMessage);
  Present(set, [] { return QmRequestMarket::_Market_Open_Slot(); });
}

// The only kind whose request comes from the caller; the other Show methods each pass a fixed one.
bool QmUIWindowPopupExtend::ShowMineSlotExtendWindow(_OnButtonExtend onButtonExpand, const Notice& NoticeMessage) {
  const bool set = CDPopupExtend::Get()->SetMineSlotExtendContext(NoticeMessage);
  return Present(set, std::move(onButtonExpand));
}

// Pays with the type currently selected in the context, while the three handlers below each force
// their own type and read the matching price.
void QmUIWindowPopupExtend::OnButton_Extend() {
  CDPopupExtend* extend = CDPopupExtend::Get();
  Pay(extend->CurrPriceType, extend->ExtendPrice());
}
void QmUIWindowPopupExtend::OnButton_ExtendGold() { Pay(Ref_PriceType::GOLD, CDPopupExtend::Get()->GoldPrice()); }
void QmUIWindowPopupExtend::OnButton_ExtendCash() { Pay(Ref_PriceType::CASH, CDPopupExtend::Get()->CashPrice()); }
void QmUIWindowPopupExtend::OnButton_ExtendHeart() { Pay(Ref_PriceType::HEART, CDPopupExtend::Get()->HeartPrice()); }

void QmUIWindowPopupExtend::Pay(Ref_PriceType type, int64_t price) {
  CDProfile* profile = Profile();
  // A missing profile is treated like a balance that is too low: the same message appears and
  // nothing is queued.
  if (!profile || !profile->PaymentPrice(type, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(type);
    return;
  }
  // Recorded before the cash question is answered, so the choice stays selected in the context
  // even if the player declines.
  CDPopupExtend::Get()->CurrPriceType = type;
  if (type != Ref_PriceType::CASH) {
    Queue();
    return;
  }
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  // A held box means a question is still open, so pressing the button repeatedly cannot stack
  // questions or queue the purchase twice.
  if (!cash || m_cashBox) return;
  m_cashBox = QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [self = rt::Ref<QmUIWindowPopupExtend>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The answer can arrive after the window is gone, so the window is reached through a Ref
        // and checked first. The box is released before Queue runs, for either answer, which lets
        // the next cash payment ask again.
        QmUIWindowPopupExtend* w = self.Get();
        if (!w) return;
        w->m_cashBox.reset();
        if (answer == QmMsgBoxAnswer::OkYes) w->Queue();
      },
      {price, std::string(cash->Name())});
}

// A stored factory wins over the context's offer. It is called here, not when the popup opens, so
// a routine exists only once payment has passed, and a second purchase in the same showing gets a
// fresh one.
void QmUIWindowPopupExtend::Queue() {
  if (onButtonExtendPacketProcess) {
    QueueRoutine("QmUIWindowPopupExtend.Extend", onButtonExtendPacketProcess());
    return;
  }
  // Shown by the extend context's offer.
  switch (CDPopupExtend::Get()->LastOffer) {
    case CDPopupExtend::eOffer::Inventory:
      QueueRoutine("QmUIWindowPopupExtend.Extend", QmRequestExpansion::_Inven_Extend());
      return;
    case CDPopupExtend::eOffer::DressRoom:
      QueueRoutine("QmUIWindowPopupExtend.Extend", QmRequestExpansion::_DressRoom_Inven_Extend());
      return;
    case CDPopupExtend::eOffer::Market:
      QueueRoutine("QmUIWindowPopupExtend.Extend", QmRequestMarket::_Market_Open_Slot());
      return;
  }
}

void QmUIWindowPopupExtend::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDPopupExtend* extend = CDPopupExtend::Get();
  // Binds the context here as well, which covers an opening that did not come through Present.
  SetContext(QmBorrowedContext(extend));
  // An offer of the context while shown: the button buys that offer, not the last one shown.
  ListenWhileShown(extend->OnOffered().Connect([this] { onButtonExtendPacketProcess = nullptr; }));
}

// Clearing the factory makes a later opening that bypasses Present fall back on LastOffer.
// Dismissing the box keeps a cash question from outliving the popup it belongs to.
void QmUIWindowPopupExtend::OnHideBefore() {
  onButtonExtendPacketProcess = nullptr;
  if (m_cashBox) {
    m_cashBox->Dismiss();
    m_cashBox.reset();
  }
}

// ---- The result popup

QmUIWindowInvenExpandResult::QmUIWindowInvenExpandResult() = default;
QmUIWindowInvenExpandResult::~QmUIWindowInvenExpandResult() = default;

// The results are set and shown by their context; these open them from a window.
void QmUIWindowInvenExpandResult::OpenRoom(int32_t fieldid) { CDInvenExpandResult::Get()->ShowRoomBought(fieldid); }

void QmUIWindowInvenExpandResult::OpenPetHouse(int32_t beforePetHouseId, int32_t afterPetHouseId) {
  CDInvenExpandResult::Get()->ShowPetHouseExpansion(beforePetHouseId, afterPetHouseId);
}

void QmUIWindowInvenExpandResult::OpenAvatarStorage() { CDInvenExpandResult::Get()->ShowAvatarStorageExpansion(); }

void QmUIWindowInvenExpandResult::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  m_closeIn = ObtainDelay;
  // A result set while it shows: the new figures, and the wait starts again (one close per
  // opening, so a second opening is not cut short by the first one's close).
  ListenWhileShown(CDInvenExpandResult::Get()->OnShown().Connect([this] { m_closeIn = ObtainDelay; }));
}

void QmUIWindowInvenExpandResult::OnShowAfter() {
  SetContext(QmBorrowedContext(CDInvenExpandResult::Get()));
  EventExecuteUpdateInfo();
}

// Negative means no close is pending. With the default delay of 2.8 and updates 0.5 seconds apart,
// the sixth update brings the value to about -0.2 and closes the window. A remainder of exactly 0
// closes too, while a negative ObtainDelay would leave the popup open.
void QmUIWindowInvenExpandResult::OnUpdateUI() {
  if (m_closeIn < 0) return;
  m_closeIn -= rt::Time::DeltaTime();
  if (m_closeIn > 0) return;
  // Marked idle before closing, so a further update while the window goes away does not close it
  // again.
  m_closeIn = -1;
  CloseWindow(this);
}
