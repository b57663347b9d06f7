/*
 * Turns slider moves and button presses into a count and a unit price for one item, keeps both
 * within that item's bounds, and sends them after a gold check and a confirmation. Each value
 * lives twice, in CDRequestReady and as a slider position, so the handlers update both. Sliders
 * are moved from code with quiet_ set, because their change handlers would otherwise work the
 * value out again from the slider position. SetItemInfo has to run first: it stores the item, the
 * count bounds and the price bounds that the handlers read. When the gold does not exceed the
 * lowest price, the price handlers do nothing.
 */
#include "ui/windows/request/qm_ui_window_request_ready.h"

#include <algorithm>
#include <cmath>

#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/request/qm_request_window_ports.h"

RT_RECORD(QmUIWindowRequestReady, QmUIWindow, RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_ItemCountLabel), RT_FIELD(m_CountSlider), RT_FIELD(m_PriceSlider), RT_FIELD(m_1UnitToggledObject),
          RT_FIELD(m_10UnitToggledObject), RT_FIELD(m_100UnitToggledObject), RT_FIELD(m_1000UnitToggledObject),
          RT_FIELD(m_10000UnitToggledObject))
QM_UI_WINDOW_REGISTER(WindowRequestReady, Request_Ready, QmUIWindowRequestReady)

using namespace Quenmar::GameData;

// The list is expanded three times: for the message names, for their registration and for the
// method binding in the constructor. A new handler is added here once, and all three stay in step.
#define QM_UI_REQUEST_READY_METHODS(X)                                                                      \
  X(OnChange_CountValue) X(OnChange_PriceValue) X(OnButton_AddCountValue) X(OnButton_MinusCountValue)     \
  X(OnButton_AddPriceValue) X(OnButton_MinusPriceValue) X(OnButton_PriceChangeUnit_One)                   \
  X(OnButton_PriceChangeUnit_Ten) X(OnButton_PriceChangeUnit_Hundred) X(OnButton_PriceChangeUnit_Thousand) \
  X(OnButton_PriceChangeUnit_TenThousand) X(OnButton_SetRecentPrice) X(OnButton_ShowItemInfo)              \
  X(OnButton_Request_Signup) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRequestReadyMessages, QM_UI_REQUEST_READY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REQUEST_READY_METHODS)

namespace {

CDRequestReady* Ready() { return CDRequestReady::Get(); }
// Without a user or a profile the gold counts as 0. The lowest price is at least 1, so the price
// is then locked.
int64_t PlayerGold() {
  const CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->Gold() : 0;
}

}  // namespace

QmUIWindowRequestReady::QmUIWindowRequestReady() {
  RT_MESSAGE_METHODS(QmUIRequestReadyMessages, QM_UI_REQUEST_READY_METHODS);
}

// The window getter is reached only after the manager is known to exist and to hold this window;
// otherwise the result is null.
QmUIWindowRequestReady* QmUIWindowRequestReady::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Request_Ready) ? QmUIMode::WindowRequestReady() : nullptr;
}

// The item's values are filled in before the context is bound and the window shown, so the first
// refresh already has them. The recent price is asked for last.
void QmUIWindowRequestReady::ShowRequestReadyWindow(const DBC_ItemData* item) {
  if (const QmRequestTutorialOpenUI& tell = RequestTutorialOpenUISeam().Get()) tell("Request_Ready");
  SetItemInfo(item);
  // The empty owner makes this a pointer that does not own its target: dropping the context never
  // deletes the CDRequestReady object.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), Ready()));
  ShowWindow(this);
  EventExecuteUpdateInfo();
  RequestRecentRequestSaleSummary();
}

// The earlier flag is restored rather than set to false, so a call made inside an already quiet
// stretch does not end that stretch early.
void QmUIWindowRequestReady::SetSliderQuietly(rt::ui::UISlider* slider, float value) {
  if (!slider) return;
  const bool was = quiet_;
  quiet_ = true;
  slider->SetValue(value);
  quiet_ = was;
}

// A null item, an id of 0 or a missing slot returns before anything is changed. Otherwise the
// order matters: the item id is stored before CheckSalesCount reads it, and the price info is
// updated last, once count and price are both set.
void QmUIWindowRequestReady::SetItemInfo(const DBC_ItemData* item) {
  QmUIBaseItemSlotInfo* slot = m_BaseItemInfo.Get();
  if (!item || item->ItemId() == 0 || !slot) return;
  CurrentItemId = item->ItemId();
  slot->SetItemSlot(item, 0, 0, 0, false, nullptr, false, false, nullptr, CurrentItemId);
  // The slot hides a model item's icon for the sprite view; without a view the icon stays.
  if (slot->m_ItemIconSprite)
    QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ItemObjectHandler.Get()), item, slot->m_ItemIconSprite.Get());
  if (const CDUser* user = ClientData::MyUser(); user && m_ItemCountLabel)
    m_ItemCountLabel->SetText(user->GetItemCountText(item, 0));
  CDRequestReady* ready = Ready();
  ready->PriceChangeUnit = 1;
  ready->ItemData = item;
  // Both sliders go back to 0 before the new step counts are set, so no position from an earlier
  // item carries over. Slider 0 also agrees with the starting price, which is the minimum because
  // keepPrice is false.
  SetSliderQuietly(m_CountSlider.Get(), 0);
  SetCountSlider(*item);
  SetSliderQuietly(m_PriceSlider.Get(), 0);
  SetPriceSlider(*item, false);
  CheckSalesCount();
  SetPriceChangeUnit(1);
  ready->UpdatePriceInfo();
}

// For an item with a limit, the maximum is what the player may still get. With a general maximum
// of 100, a limit of 10 and 7 held, it is min(100, 10 - 7) = 3, and the slider gets 3 steps. With
// 10 held the difference is 0 and the maximum becomes 1. Without a user both numbers are 0, which
// also ends at 1.
void QmUIWindowRequestReady::SetCountSlider(const DBC_ItemData& item) {
  const QmServerConstants* constants = QmServerConstants::Get();
  int32_t max = constants->REQUEST_MAX_COUNT();
  if (item.IsLimit()) {
    const CDUser* user = ClientData::MyUser();
    const int32_t limit = user ? user->GetItemLimitCount(item.LimitCntLevelArray, item.LimitCntArray) : 0;
    const int32_t held = user ? user->GetItemCurrentCount(item.ItemId(), false, false, false) : 0;
    max = std::min(max, limit - held);
  }
  // At least one piece is asked for; a limit already reached leaves exactly one.
  max = std::max(max, 1);
  if (m_CountSlider) m_CountSlider->numberOfSteps = max;
  CDRequestReady* ready = Ready();
  // The starting count comes from the server constant but is cut to the maximum, so a constant of
  // 5 with a maximum of 3 starts at 3.
  ready->SetCountInfo(std::min(constants->REQUEST_MY_LIMIT_COUNT(), max), max);
  // With one possible count the slider rests at its full end, the same place OnChange_CountValue
  // returns it to.
  if (max == 1) SetSliderQuietly(m_CountSlider.Get(), 1);
}

// The bounds come from the item's sell price and the two server rates, not from the count. With
// keepPrice the price already chosen survives, moved into the bounds if needed; without it the
// price starts at the minimum.
void QmUIWindowRequestReady::SetPriceSlider(const DBC_ItemData& item, bool keepPrice) {
  const QmServerConstants* constants = QmServerConstants::Get();
  const QmUtil::RatedPriceRange range =
      QmUtil::GetRatedPriceRange(item.SellPriceValue(), constants->REQUEST_MIN_PRICE_RATE(),
                                 constants->REQUEST_MAX_PRICE_RATE(), "QmUIWindowRequestReady price range");
  const int32_t min = range.min, max = range.max;
  // At most 2^31 - 1 steps: min is at least 1.
  if (m_PriceSlider) m_PriceSlider->numberOfSteps = static_cast<int>(range.steps);
  CDRequestReady* ready = Ready();
  const int32_t price = keepPrice ? std::clamp(ready->PriceValue(), min, max) : min;
  // The bounds must be stored before the lock is tested, because IsPriceLocked reads the stored
  // minimum.
  ready->SetPriceInfo(price, min, max);
  if (IsPriceLocked()) {
    // Slider and price agree at the minimum, and nothing moves them.
    ready->SetPriceInfo(min, min, max);
    SetSliderQuietly(m_PriceSlider.Get(), 0);
    ready->SetIsEnableAddPriceButton(false);
    ready->SetIsEnableMinusPriceButton(false);
  }
}

// Gold equal to the minimum locks the price too: with a minimum of 500, 500 gold is locked and 501
// is not.
bool QmUIWindowRequestReady::IsPriceLocked() const { return Ready()->PriceMinValue >= PlayerGold(); }

// Slider position 0 stands for the server's starting count and position 1 for the last step. In
// between, 0.35 on 10 steps gives floor(3.5) + 1 = 4. The full end needs its own case, since the
// formula would give 11 there.
int32_t QmUIWindowRequestReady::GetCurrentCount() const {
  const rt::ui::UISlider* slider = m_CountSlider.Get();
  const int32_t first = QmServerConstants::Get()->REQUEST_MY_LIMIT_COUNT();
  if (!slider || slider->value() == 0) return first;
  if (slider->value() == 1) return slider->numberOfSteps;
  return static_cast<int32_t>(std::floor(slider->value() * static_cast<float>(slider->numberOfSteps))) + 1;
}

// The price is read from the slider against the stored bounds, so these must belong to the current
// item. Without a slider the result is 1.
int32_t QmUIWindowRequestReady::GetCurrentPrice() const {
  const rt::ui::UISlider* slider = m_PriceSlider.Get();
  const CDRequestReady* ready = Ready();
  if (!slider) return 1;
  return QmUtil::GetPriceBySliderValue(slider->value(), ready->PriceMinValue, ready->PriceMaxValue,
                                       slider->numberOfSteps);
}

void QmUIWindowRequestReady::CheckSalesCount() {
  const CDUser* user = ClientData::MyUser();
  const int32_t count = user ? user->GetItemCurrentCount(CurrentItemId, true, false, false) : 0;
  // The held count is cut only for display: 999 is shown as it is, 1000 as "999+".
  Ready()->SetHaveItemCount(count > 999 ? std::string("999+") : std::to_string(count));
}

// Sets the price range again with the chosen price kept, then puts the price slider where that
// price belongs. In the locked case SetPriceSlider has already brought slider and price to the
// minimum, so only the price info is updated.
void QmUIWindowRequestReady::UpdateByChangeCount() {
  CDRequestReady* ready = Ready();
  if (!ready->ItemData) return;
  SetPriceSlider(*ready->ItemData, true);
  if (!IsPriceLocked()) {
    const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
    if (ready->PriceValue() < max) {
      SetSliderQuietly(m_PriceSlider.Get(), QmUtil::GetPriceSliderValueByPrice(ready->PriceValue(), min, max));
      ready->SetPriceInfo(ready->PriceValue(), min, max);
    } else {
      // At the maximum the slider is put exactly at its end instead of at a computed position.
      SetSliderQuietly(m_PriceSlider.Get(), 1);
      ready->SetPriceInfo(max, min, max);
    }
  }
  ready->UpdatePriceInfo();
}

// Runs for moves that did not come from code. With a maximum of 1 the slider is put back at its
// end and the stored count is left alone.
void QmUIWindowRequestReady::OnChange_CountValue() {
  if (quiet_) return;
  CDRequestReady* ready = Ready();
  if (ready->CountMaxValue() == 1) {
    SetSliderQuietly(m_CountSlider.Get(), 1);
    return;
  }
  ready->SetCountInfo(GetCurrentCount(), ready->CountMaxValue());
  UpdateByChangeCount();
}

void QmUIWindowRequestReady::OnChange_PriceValue() {
  if (quiet_) return;
  CDRequestReady* ready = Ready();
  // While the price is locked a drag is undone by returning the slider to 0; the stored price does
  // not change.
  if (IsPriceLocked()) {
    SetSliderQuietly(m_PriceSlider.Get(), 0);
    return;
  }
  ready->SetPriceInfo(GetCurrentPrice(), ready->PriceMinValue, ready->PriceMaxValue);
  ready->UpdatePriceInfo();
}

// The new count is taken from the stored count, not read back from the slider, so rounding of the
// slider position cannot alter it. A step from 4 gives 5; at a maximum of 5 it stays 5.
void QmUIWindowRequestReady::OnButton_AddCountValue() {
  CDRequestReady* ready = Ready();
  if (!m_CountSlider) return;
  const int32_t count = std::min(ready->CountValue() + 1, ready->CountMaxValue());
  const bool was = quiet_;
  // The slider's change handler must stay silent during the move: it would store GetCurrentCount's
  // result and run the price update an extra time.
  quiet_ = true;
  QmUtil::MoveSliderSteps(m_CountSlider.Get(), 1.0f);
  quiet_ = was;
  ready->SetCountInfo(count, ready->CountMaxValue());
  UpdateByChangeCount();
}

void QmUIWindowRequestReady::OnButton_MinusCountValue() {
  CDRequestReady* ready = Ready();
  if (!m_CountSlider) return;
  // The count stops at 1, the smallest count OnButton_Request_Signup lets through.
  const int32_t count = std::max(ready->CountValue() - 1, 1);
  const bool was = quiet_;
  quiet_ = true;
  QmUtil::MoveSliderSteps(m_CountSlider.Get(), -1.0f);
  quiet_ = was;
  ready->SetCountInfo(count, ready->CountMaxValue());
  UpdateByChangeCount();
}

void QmUIWindowRequestReady::OnButton_AddPriceValue() {
  CDRequestReady* ready = Ready();
  if (!m_PriceSlider || IsPriceLocked()) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  // The sum is made in 64 bits because a price near the 32-bit limit could overflow: 2147483000
  // plus a step of 10000 does not fit. The cut to the maximum comes before the cast, so the result
  // fits again.
  const int32_t price = static_cast<int32_t>(std::min<int64_t>(int64_t{ready->PriceValue()} + ready->PriceChangeUnit, max));
  const bool was = quiet_;
  quiet_ = true;
  QmUtil::MoveSliderSteps(m_PriceSlider.Get(), static_cast<float>(ready->PriceChangeUnit));
  quiet_ = was;
  ready->SetPriceInfo(price, min, max);
  ready->UpdatePriceInfo();
}

void QmUIWindowRequestReady::OnButton_MinusPriceValue() {
  CDRequestReady* ready = Ready();
  if (!m_PriceSlider || IsPriceLocked()) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  // A step past the lower bound stops on it: 1050 minus 100 with a minimum of 1000 gives 1000, not
  // 950.
  const int32_t price = static_cast<int32_t>(std::max<int64_t>(int64_t{ready->PriceValue()} - ready->PriceChangeUnit, min));
  const bool was = quiet_;
  quiet_ = true;
  QmUtil::MoveSliderSteps(m_PriceSlider.Get(), -static_cast<float>(ready->PriceChangeUnit));
  quiet_ = was;
  ready->SetPriceInfo(price, min, max);
  ready->UpdatePriceInfo();
}

// Unit and button marks are set together, so the marked button matches the step that plus and
// minus use.
void QmUIWindowRequestReady::SetPriceChangeUnit(int32_t unit) {
  Ready()->PriceChangeUnit = unit;
  QmUtil::ShowPriceUnitMarks(unit, m_1UnitToggledObject.Get(), m_10UnitToggledObject.Get(), m_100UnitToggledObject.Get(),
                             m_1000UnitToggledObject.Get(), m_10000UnitToggledObject.Get());
}

void QmUIWindowRequestReady::OnButton_PriceChangeUnit_One() { SetPriceChangeUnit(1); }
void QmUIWindowRequestReady::OnButton_PriceChangeUnit_Ten() { SetPriceChangeUnit(10); }
void QmUIWindowRequestReady::OnButton_PriceChangeUnit_Hundred() { SetPriceChangeUnit(100); }
void QmUIWindowRequestReady::OnButton_PriceChangeUnit_Thousand() { SetPriceChangeUnit(1000); }
void QmUIWindowRequestReady::OnButton_PriceChangeUnit_TenThousand() { SetPriceChangeUnit(10000); }

// The stored price is set to 0 before asking, so the price of an earlier item cannot be applied
// meanwhile. OnButton_SetRecentPrice treats 0 as no price.
void QmUIWindowRequestReady::RequestRecentRequestSaleSummary() {
  Ready()->SetRecentRequestPrice(0);
  if (CurrentItemId == 0) return;
  QmRequest::Request("QmRequest._Get_RecentRequestSaleSummary",
                     QmRequestBoard::_Get_RecentRequestSaleSummary(CurrentItemId));
}

void QmUIWindowRequestReady::OnButton_SetRecentPrice() {
  CDRequestReady* ready = Ready();
  const int32_t recent = ready->RecentRequestPrice();
  if (recent == 0 || !m_PriceSlider || IsPriceLocked()) return;
  const int32_t min = ready->PriceMinValue, max = ready->PriceMaxValue;
  SetSliderQuietly(m_PriceSlider.Get(), QmUtil::GetPriceSliderValueByPrice(recent, min, max));
  // Another player's price may lie outside this item's bounds: the request stays within them.
  ready->SetPriceInfo(std::clamp(recent, min, max), min, max);
  ready->UpdatePriceInfo();
}

// The held count is looked up afresh for the item window and is 0 without a user.
void QmUIWindowRequestReady::OnButton_ShowItemInfo() {
  if (CurrentItemId == 0) return;
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  if (!info) return;
  const CDUser* user = ClientData::MyUser();
  const int32_t held = user ? user->GetItemCurrentCount(CurrentItemId, true, true, false) : 0;
  info->SetShowItemInfo(CurrentItemId, eItemState_None, false, false, held, 0, 0, 0, false, false, false, false);
}

void QmUIWindowRequestReady::OnButton_Request_Signup() {
  CDRequestReady* ready = Ready();
  if (!ready->ItemData) return;
  // The price info is updated first because the gold check and the confirmation text both read
  // AllPriceValue. Gold equal to the total is enough.
  ready->UpdatePriceInfo();
  if (PlayerGold() < ready->AllPriceValue()) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::GOLD);
    return;
  }
  const DBC_PriceType* gold = DBC_PriceType::GetData(Ref_PriceType::GOLD, false);
  // The confirmation text needs the currency's name, so without its table row nothing is asked or
  // sent.
  if (!gold) return;
  // Only a count and price within the item's bounds go out.
  if (ready->CountValue() < 1 || ready->CountValue() > ready->CountMaxValue() ||
      ready->PriceValue() < ready->PriceMinValue || ready->PriceValue() > ready->PriceMaxValue)
    return;
  // What goes out is what the box showed, even if the values move while it is open.
  const int32_t itemId = ready->ItemData->ItemId(), count = ready->CountValue(), price = ready->PriceValue();
  // The callback copies three numbers and holds neither the window nor the item, so it does not
  // depend on either still being there. An answer other than OkYes sends nothing.
  QmString::MsgBox(
      Ref_MessageBox::Request_Add_Ask,
      [itemId, count, price](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes)
          QmRequest::Request("QmRequest._Signup_Request", QmRequestBoard::_Signup_Request(itemId, count, price));
      },
      {ready->AllPriceValue(), gold->Name()});
}

void QmUIWindowRequestReady::OnButton_Close() { CloseWindow(this); }
