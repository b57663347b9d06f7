/*
 * Runs the popup that picks how many of one item to sell, shows the price, and passes the sale on.
 * Each opening path ends in the two-argument ShowItemSellWindow, which loads the table rows, sets
 * up the slider and hands the maximum count and unit price to CDPopupItemSell. From then on that
 * context holds the chosen count, and the slider and the plus and minus buttons write to it
 * through UpdatePrice. The sell button calls whichever callback the opener stored, or else the
 * item info window. DisplayResultObj later shows the money gained, using the item row kept from
 * the last opening.
 */
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/extend/cd_popup_extend.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/shared_records.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowPopupItemSell, QmUIWindow, RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_CountSlider), RT_FIELD(m_SliderWidget), RT_FIELD(m_PriceTypeIconSprite))
QM_UI_WINDOW_REGISTER(WindowItemSell, invenroty_popup_sell, QmUIWindowPopupItemSell)

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::DBC_ReformItemData;
using Quenmar::GameData::Ref_PriceType;

// Expanded for the message names, their registration and the constructor, so a handler missing
// from this list is missing from all of them.
#define QM_UI_ITEM_SELL_METHODS(X) \
  X(OnCharge_ItemCount) X(OnButton_AddCountValue) X(OnButton_MinusCountValue) X(OnButton_ItemSell)
RT_MESSAGE_NAMES(QmUIItemSellMessages, QM_UI_ITEM_SELL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ITEM_SELL_METHODS)

namespace {
constexpr int32_t kReformGrade = QmUIWindowItemInfo::kReformGrade;
// Compared as a plain number in DisplayResultObj, where this price type selects the cashPay
// amount.
constexpr int32_t kRealCash = 98;

}  // namespace

QmUIWindowPopupItemSell::QmUIWindowPopupItemSell() { RT_MESSAGE_METHODS(QmUIItemSellMessages, QM_UI_ITEM_SELL_METHODS); }
QmUIWindowPopupItemSell::~QmUIWindowPopupItemSell() = default;

void QmUIWindowPopupItemSell::Open(int32_t itemId, int32_t count) {
  if (QmUIWindowPopupItemSell* popup = QmUIMode::WindowItemSell()) popup->ShowItemSellWindow(itemId, count);
}

// Price of a single piece, or 0 for an unknown item. An id above kReformGrade that also has a
// reform row carries its level in the quotient, and each level adds a tenth of the base price,
// with the bonus truncated. At level 3 a base of 55 gains 16 (from 16.5) and sells for 71.
int32_t QmUIWindowPopupItemSell::UnitSellPrice(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return 0;
  int32_t unit = row->SellPriceValue();
  if (itemId > kReformGrade && DBC_ReformItemData::GetData(itemId, false)) {
    const int32_t level = itemId / kReformGrade;
    const float rate = static_cast<float>(level * 0.1);
    unit += static_cast<int32_t>(rate * static_cast<float>(unit));
  }
  return unit;
}

// Both table rows are looked up before anything is changed, so a false return leaves the window,
// the slider and the context as they were. The overloads below store their callback and then come
// here.
bool QmUIWindowPopupItemSell::ShowItemSellWindow(int32_t ItemId, int32_t ItemCount) {
  const DBC_ItemData* row = DBC_ItemData::GetData(ItemId, false);
  if (!row) return false;
  const DBC_PriceType* priceType = DBC_PriceType::GetData(row->SellPriceType, false);
  if (!priceType) return false;
  m_dbcItemData = row;
  m_dbcPriceType = priceType;
  // A count of zero or less is raised to 1, which keeps the slider steps and the context's maximum
  // valid.
  const int32_t count = std::max(1, ItemCount);
  m_steps = count;
  if (rt::ui::UISlider* slider = m_CountSlider.Get()) {
    slider->numberOfSteps = count;
    slider->SetValue(0);
  }
  // With one piece there is nothing to choose, so the slider is hidden.
  if (m_SliderWidget) m_SliderWidget->GetGameObject()->SetActive(count > 1);
  if (m_PriceTypeIconSprite)
    QmUtil::SetSpriteInfo(m_PriceTypeIconSprite.Get(), priceType->AtlasType(), std::string(priceType->SmallIcon()));
  // Stays null for ordinary items; the slot receives both the pointer and a flag derived from it.
  const DBC_ReformItemData* reform = ItemId > kReformGrade ? DBC_ReformItemData::GetData(ItemId, false) : nullptr;
  if (QmUIBaseItemSlotInfo* slot = m_BaseItemInfo.Get()) {
    slot->SetItemSlot(row, 1, 0, 0, false, nullptr, false, reform != nullptr, reform, ItemId);
    if (slot->m_ItemIconSprite)
      QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ItemObjectHandler.Get()), row,
                                     slot->m_ItemIconSprite.Get());
  }
  CDPopupItemSell* sell = CDPopupItemSell::Get();
  // The figures are in the context before it is bound and the window shown, so the refresh that
  // follows reads this item's count and price.
  sell->SetItemSellWindow(count, UnitSellPrice(ItemId));
  SetContext(QmBorrowedContext(sell));
  ShowWindow(this);
  EventExecuteUpdateInfo();
  return true;
}

bool QmUIWindowPopupItemSell::ShowItemSellWindow(_OnButtonSell SellFunc, int32_t ItemId, int32_t ItemCount) {
  onButtonSell = std::move(SellFunc);
  return ShowItemSellWindow(ItemId, ItemCount);
}

// The key is kept next to its callback and handed back unchanged when the sell button is pressed.
bool QmUIWindowPopupItemSell::ShowItemSellWindow(_OnButtonSellByKey SellFunc, int64_t ItemKey, int32_t ItemId,
                                                 int32_t ItemCount) {
  onButtonSellbyKey = std::move(SellFunc);
  m_ItemKey = ItemKey;
  return ShowItemSellWindow(ItemId, ItemCount);
}

bool QmUIWindowPopupItemSell::ShowItemSellWindow(_OnButtonSellByType SellFunc, SELL_TYPE SellType, int32_t ItemId,
                                                 int32_t ItemCount) {
  onButtonSellbyType = std::move(SellFunc);
  m_SellType = SellType;
  return ShowItemSellWindow(ItemId, ItemCount);
}

void QmUIWindowPopupItemSell::OnShowAfter() {
  // The tutorial's sale is of one fixed count: the slider is not dragged meanwhile.
  if (rt::ui::UISlider* slider = m_CountSlider.Get())
    if (auto* collider = slider->GetGameObject()->GetComponent<rt::Collider>())
      collider->SetEnabled(!Constants::IsStartTutorial);
}

// The callbacks last for one showing. OnButton_ItemSell takes the first one that is set, so one
// left behind would capture the sale of the next item opened without a callback. The stored key
// and sell type can stay, since they are read only together with their callbacks.
void QmUIWindowPopupItemSell::OnHideBefore() {
  onButtonSell = nullptr;
  onButtonSellbyKey = nullptr;
  onButtonSellbyType = nullptr;
}

// Maps the slider's 0 to 1 onto 1 to m_steps. With 5 steps the stops 0, 0.25, 0.5, 0.75 and 1 give
// 1, 2, 3, 4 and 5: 0.5 becomes 2.5, is cut to 2, and 1 is added. The full position is handled
// separately because the formula would give 6 there. Without a slider the count is 1.
int32_t QmUIWindowPopupItemSell::GetCurrentSellCount() const {
  const rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider) return 1;
  const float value = slider->value();
  if (value <= 0) return 1;
  if (value >= 1) return m_steps;
  return static_cast<int32_t>(value * static_cast<float>(m_steps)) + 1;
}

void QmUIWindowPopupItemSell::OnCharge_ItemCount() { CDPopupItemSell::Get()->UpdatePrice(GetCurrentSellCount()); }

void QmUIWindowPopupItemSell::OnButton_AddCountValue() {
  CDPopupItemSell* sell = CDPopupItemSell::Get();
  // Read from the context before the slider moves and written back after it, so the result is
  // exactly one more than before, whatever count a slider change may report through
  // OnCharge_ItemCount.
  const int32_t count = std::min(sell->ItemCount() + 1, sell->ItemMaxCount());
  // N counts have N - 1 gaps between them, so one press moves the slider by 1 / (N - 1): 0.25 for
  // 5 pieces. The check on m_steps avoids dividing by zero when there is a single piece.
  if (rt::ui::UISlider* slider = m_CountSlider.Get(); slider && m_steps > 1)
    slider->SetValue(std::min(1.0f, slider->value() + 1.0f / static_cast<float>(m_steps - 1)));
  sell->UpdatePrice(count);
}

void QmUIWindowPopupItemSell::OnButton_MinusCountValue() {
  CDPopupItemSell* sell = CDPopupItemSell::Get();
  // Mirrors the plus button, with 1 as the lowest count, so the popup never offers a sale of
  // nothing.
  const int32_t count = std::max(sell->ItemCount() - 1, 1);
  if (rt::ui::UISlider* slider = m_CountSlider.Get(); slider && m_steps > 1)
    slider->SetValue(std::max(0.0f, slider->value() - 1.0f / static_cast<float>(m_steps - 1)));
  sell->UpdatePrice(count);
}

// The first callback set wins, in the order plain, by key, by type. None of them is passed the
// chosen count; only the fallback to the item info window hands it over, from CDPopupItemSell.
void QmUIWindowPopupItemSell::OnButton_ItemSell() {
  if (onButtonSell) {
    onButtonSell();
    return;
  }
  if (onButtonSellbyKey) {
    onButtonSellbyKey(m_ItemKey);
    return;
  }
  if (onButtonSellbyType) {
    onButtonSellbyType(m_SellType);
    return;
  }
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo()) info->QueueItemSell(CDPopupItemSell::Get()->ItemCount());
}

void QmUIWindowPopupItemSell::DisplayResultObj(const UserMoney& ajustMoney, const UserMoney& currentMoney) {
  DisplayResultObj(ajustMoney.gold, ajustMoney.cashFree, ajustMoney.cashPay, ajustMoney.heart, currentMoney);
}

// The item's sell price type decides which of the gains is shown, and a type outside the four
// handled shows nothing. Does nothing either if no item has been opened yet, because the type
// comes from the stored row.
void QmUIWindowPopupItemSell::DisplayResultObj(int64_t gold, int32_t cashFree, int32_t cashPay, int32_t heart,
                                               const UserMoney& currentMoney) {
  QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get();
  if (!flyOuts || !m_dbcItemData) return;
  const auto type = m_dbcItemData->SellPriceType;
  int64_t amount = 0, total = 0;
  Ref_PriceType shown = type;
  if (type == Ref_PriceType::GOLD) {
    amount = gold;
    total = currentMoney.gold;
  } else if (type == Ref_PriceType::CASH) {
    amount = cashFree;
    // Both cash types show the combined free and paid balance as the total, although each shows
    // only its own part as the gain. The cast makes the addition 64-bit, so two large balances
    // cannot overflow.
    total = static_cast<int64_t>(currentMoney.cashFree) + currentMoney.cashPay;
  } else if (type == Ref_PriceType::HEART) {
    amount = heart;
    total = currentMoney.heart;
  } else if (static_cast<int32_t>(type) == kRealCash) {
    amount = cashPay;
    total = static_cast<int64_t>(currentMoney.cashFree) + currentMoney.cashPay;
  } else {
    return;
  }
  // Only the gain is capped to the 32-bit range; the total is passed on in full.
  amount = std::min<int64_t>(amount, INT32_MAX);
  // Starts at the price icon, or at the window's own position when no icon is assigned.
  const rt::Vector3 from =
      m_PriceTypeIconSprite ? m_PriceTypeIconSprite->GetTransform()->Position() : GetTransform()->Position();
  int32_t index = 0;
  flyOuts->AddPrice(shown, amount, total, index, false, from);
}
