/*
 * Fills the rows that offer an owned item for exchange or donation and the rows that list a
 * reward, and turns their taps into actions. Spawning copies the list record into m_data and
 * paints from it; taps work from m_data alone, and despawning clears it, so a cleared row ignores
 * them. Choosing an item stores it in the shared exchange or donation context, signals the
 * listeners and then closes the picker, in that order. Messages arrive by name through OnMessage,
 * with HandlesMessage naming the same ones.
 */
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"

#include <string>

#include "context/util/qm_util_look.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutExchangeItemSlot, QmUILayoutDrawItem, RT_FIELD(m_item), RT_FIELD(m_AmountLabel),
          RT_FIELD(m_FreeUseSlot), RT_FIELD(m_CustomColor))
RT_COMPONENT(QmUILayoutExchangeItemSlot)
RT_RECORD(QmUILayoutExchangeRewardSlot, QmUILayoutDrawItem, RT_FIELD(m_item), RT_FIELD(m_amount))
RT_COMPONENT(QmUILayoutExchangeRewardSlot)

#define QM_EXCHANGE_SLOT_MESSAGES(X) X(OnButton_SelectExchangeItem) X(OnButton_Click)
RT_MESSAGE_NAMES(QmExchangeSlotMessages, QM_EXCHANGE_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXCHANGE_SLOT_MESSAGES)

eQmLayoutSpawnResult QmUILayoutExchangeItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateSlotInfo(ownerItem);
  EventExecuteUpdateInfo();
  return result;
}

// Reads the record from the owner passed in; with no owner or no matching record the row keeps
// what it had. m_data is set before the icon check, so a row without an icon widget can still be
// tapped.
void QmUILayoutExchangeItemSlot::UpdateSlotInfo(QmUILayoutItem* owner) {
  const auto data = owner ? owner->GetDrawData<ItemSlotData>() : nullptr;
  if (!data) return;
  m_data = data->m_ExchangeData;
  if (!m_item) return;
  const QmExchangeData& entry = *m_data;
  const DBC_ItemData* item = DBC_ItemData::GetData(entry.m_itemId, false);
  if (item) {
    const bool unique = entry.m_UniqueKey != 0;
    // Only an entry with a non-zero unique key passes its own colours to the icon; any other entry
    // passes 0 for both.
    m_item->SetItem(item, unique ? entry.m_colorA : 0, unique ? entry.m_colorB : 0, QmSlotItemPicture::ListClipRect(*this));
    if (m_FreeUseSlot) m_FreeUseSlot->SetActive(!item->UseSlot());
    if (m_CustomColor) {
      m_CustomColor->GetGameObject()->SetActive(true);
      QmUtil::SetCustomColor(m_CustomColor->GetGameObject(), entry.m_colorA, entry.m_colorB);
    }
  } else if (m_CustomColor) {
    // An id without item data hides the colour widget, while the count below is still drawn.
    m_CustomColor->GetGameObject()->SetActive(false);
  }
  if (m_AmountLabel) {
    // The count shows from 2 upward: an entry of 1 hides the label, an entry of 5 shows "5".
    m_AmountLabel->GetGameObject()->SetActive(entry.m_count >= 2);
    if (entry.m_count >= 2) m_AmountLabel->SetText(std::to_string(entry.m_count));
  }
}

// Clearing m_data is what makes a later tap return at once in OnButton_SelectExchangeItem.
void QmUILayoutExchangeItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  m_data.reset();
}

namespace {
rt::Signal<void()> g_DonationChosen;
rt::Signal<void()> g_ExchangeChosen;
}  // namespace

rt::Sink<void()> QmUILayoutExchangeItemSlot::OnDonationChosen() { return g_DonationChosen.GetSink(); }
rt::Sink<void()> QmUILayoutExchangeItemSlot::OnExchangeChosen() { return g_ExchangeChosen.GetSink(); }

// The entry's window type and exchange type together pick the target: the donation office takes
// types 1 and 2, the exchange machine takes 0 and 2, so type 2 suits either. A pair that matches
// neither, such as the office with type 0, stores nothing and raises nothing, yet the picker still
// closes.
void QmUILayoutExchangeItemSlot::OnButton_SelectExchangeItem() {
  if (!m_data) return;
  // Works on a copy, so the entry stays valid even if a listener causes this row to be cleared,
  // which resets m_data.
  const QmExchangeData entry = *m_data;
  IQmUiPresenter& screens = QmUiServices::Presenter();
  if (entry.m_WindowType == eQmExchangeWindow::Guild_Donation_Office && (entry.ExchangeType == 1 || entry.ExchangeType == 2)) {
    if (CDDonationItem* donation = CDDonationItem::Get()) {
      donation->SetDonateItem(entry);
      donation->SetBadgeReward(entry);
    }
    if (screens.IsHaveWindow(eQmWindowType::Guild_Office_Main)) g_DonationChosen.Raise();
  } else if (entry.m_WindowType == eQmExchangeWindow::ExchangeMachine &&
             (entry.ExchangeType == 0 || entry.ExchangeType == 2)) {
    if (CDExchangeItem* exchange = CDExchangeItem::Get()) exchange->SetItem(entry);
    if (screens.IsHaveWindow(eQmWindowType::ExchangeMachine_Main)) g_ExchangeChosen.Raise();
  }
  // Closing comes last because it may clear this row; nothing after it uses the row's state.
  if (rt::Component* picker = screens.GetWindow(eQmWindowType::ExchangeMachine_Select)) screens.CloseWindow(picker);
}

bool QmUILayoutExchangeItemSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmExchangeSlotMessages::OnButton_SelectExchangeItem) {
    OnButton_SelectExchangeItem();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to name the same message as OnMessage above; a name added to one needs adding to the other.
// The message list also holds the reward row's name, which this row leaves to the base class.
bool QmUILayoutExchangeItemSlot::HandlesMessage(std::string_view name) const {
  return name == QmExchangeSlotMessages::OnButton_SelectExchangeItem || QmUILayoutDrawItem::HandlesMessage(name);
}

eQmLayoutSpawnResult QmUILayoutExchangeRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) UpdateSlotInfo(data->m_RewardData);
  EventExecuteUpdateInfo();
  return result;
}

// m_data is replaced even by a null reward, so a tap cannot act on the reward shown before.
void QmUILayoutExchangeRewardSlot::UpdateSlotInfo(const std::shared_ptr<CDExchangeReward>& reward) {
  m_data = reward;
  if (!reward) return;
  if (m_item) m_item->SetItem(reward->ItemId(), Ref_IconDataType::ITEM, nullptr);
  if (m_amount) m_amount->SetAmount(reward->ItemId(), reward->RewardValue());
}

void QmUILayoutExchangeRewardSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  m_data.reset();
}

void QmUILayoutExchangeRewardSlot::OnButton_Click() {
  // The icon is required because the tooltip is anchored to its transform.
  if (!m_data || !m_item || !m_item->Icon) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(m_data->ItemId(), false);
  if (!item) return;
  UIDisplayFrameworkSeam()->ShowStringTooltip(std::string(item->Name()), m_item->Icon->GetTransform());
}

bool QmUILayoutExchangeRewardSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmExchangeSlotMessages::OnButton_Click) {
    OnButton_Click();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutExchangeRewardSlot::HandlesMessage(std::string_view name) const {
  return name == QmExchangeSlotMessages::OnButton_Click || QmUILayoutDrawItem::HandlesMessage(name);
}
