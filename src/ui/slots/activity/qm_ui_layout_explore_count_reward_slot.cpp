/*
 * Draws the count-reward rows of both expedition families with one shared body. Each class reads
 * its own record type on spawn and turns it into a RewardView, from which Fill sets the texts, the
 * item and the state. UpdateButtonState then derives the button and the clear mark from m_state. A
 * press of the receive button is raised on one signal for both families, and the virtual Family
 * tells listeners which kind of row sent it.
 */
#include "ui/slots/activity/qm_ui_layout_explore_count_reward_slot.h"

#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// m_state is not listed, because Fill sets it from the record.
RT_RECORD(QmUILayoutExploreCountRewardSlot, QmUILayoutDrawItem, RT_FIELD(m_titleLabel), RT_FIELD(m_descLabel),
          RT_FIELD(m_clearIcon), RT_FIELD(m_btnReceive), RT_FIELD(m_btnDisable), RT_FIELD(m_btnTitle),
          RT_FIELD(m_baseItem), RT_FIELD(m_objHandler), RT_FIELD(m_index))
RT_COMPONENT(QmUILayoutExploreCountRewardSlot)
RT_RECORD(QmUILayoutVoyExploreCountRewardSlot, QmUILayoutExploreCountRewardSlot)
RT_COMPONENT(QmUILayoutVoyExploreCountRewardSlot)

#define QM_EXPLORE_COUNT_REWARD_MESSAGES(X) X(OnButton_Receive)
RT_MESSAGE_NAMES(QmExploreCountRewardMessages, QM_EXPLORE_COUNT_REWARD_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXPLORE_COUNT_REWARD_MESSAGES)

namespace {
// Keys for UiText, which gives an empty string when a key has no text.
constexpr int32_t kTextCount = 1671;
constexpr int32_t kTextReceived = 1214;
constexpr int32_t kTextReceive = 1116;

// The rows' captions are keys of the interface texts, not of the game texts.
std::string UiText(int32_t id) { return QmString::Get(static_cast<Ref_UIString>(id)).value_or(""); }
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

eQmLayoutSpawnResult QmUILayoutExploreCountRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  // Without a record or a reward the row is not filled and keeps its earlier state.
  if (data && data->m_reward)
    Fill({data->m_reward->CriteriaValue1(), &data->m_reward->GetItemIdsArray, data->m_reward->Desc()}, data->m_state);
  return eQmLayoutSpawnResult::None;
}

// The body matches the air balloon's, but SlotData here names this class's own record with the
// voyage table row. For that reason it calls QmUILayoutDrawItem directly and not its parent, which
// would look for the other record.
eQmLayoutSpawnResult QmUILayoutVoyExploreCountRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (data && data->m_reward)
    Fill({data->m_reward->CriteriaValue1(), &data->m_reward->GetItemIdsArray, data->m_reward->Desc()}, data->m_state);
  return eQmLayoutSpawnResult::None;
}

// Takes itemIds as a pointer into the table row and reads it only during the call.
void QmUILayoutExploreCountRewardSlot::Fill(const RewardView& reward, Reward_State state) {
  m_state = state;
  // The number and the caption are joined without a space, so any gap has to be part of the
  // caption text.
  if (m_titleLabel) m_titleLabel->SetText(rt::Format("{0}{1}", {reward.criteria, UiText(kTextCount)}));
  // Only the first item id is shown. A null or empty list gives no item, and the item slot is then
  // left untouched.
  const DBC_ItemData* item =
      reward.itemIds && !reward.itemIds->empty() ? DBC_ItemData::GetData(reward.itemIds->front(), false) : nullptr;
  if (item && m_baseItem) {
    m_baseItem->SetItemSlot(item, 1, 0, 0, false, nullptr, false, false, nullptr, item->ItemId());
    m_baseItem->ShowModelOrIcon(IQmUIObjectHandler::Of(m_objHandler.Get()), item, QmSlotItemPicture::ListClipRect(*this));
  }
  if (m_descLabel) m_descLabel->SetText(reward.desc);
  // Comes after m_state is set, because the buttons are derived from that field and not from an
  // argument.
  UpdateButtonState();
}

// Each case sets the title, both buttons and the clear mark, so nothing carries over from the
// row's previous state.
void QmUILayoutExploreCountRewardSlot::UpdateButtonState() {
  switch (m_state) {
    case Reward_State::Received:
      if (m_btnTitle) m_btnTitle->SetText(UiText(kTextReceived));
      SetActive(m_btnReceive, false);
      SetActive(m_btnDisable, false);
      if (m_clearIcon) m_clearIcon->GetGameObject()->SetActive(true);
      break;
    case Reward_State::isAbleReceive:
      if (m_btnTitle) m_btnTitle->SetText(UiText(kTextReceive));
      SetActive(m_btnReceive, true);
      SetActive(m_btnDisable, false);
      if (m_clearIcon) m_clearIcon->GetGameObject()->SetActive(false);
      break;
    // Covers disable and also the Max value.
    default:
      // The button title of a row not yet reachable is emptied rather than kept from the record
      // this pooled row showed before.
      if (m_btnTitle) m_btnTitle->SetText("");
      SetActive(m_btnReceive, false);
      SetActive(m_btnDisable, false);
      if (m_clearIcon) m_clearIcon->GetGameObject()->SetActive(false);
      break;
  }
}

namespace {
// Shared by all rows of both families; a listener has to check the family argument.
rt::Signal<void(eQmSlotExpeditionFamily, rt::Ref<rt::GameObject>)> g_Receive;
}  // namespace

rt::Sink<void(eQmSlotExpeditionFamily, rt::Ref<rt::GameObject>)> QmUILayoutExploreCountRewardSlot::OnReceive() {
  return g_Receive.GetSink();
}

void QmUILayoutExploreCountRewardSlot::OnButton_Receive() {
  // Family is virtual, so the voyage row reports Voyage through this same handler. The reference
  // is empty when the row has no item slot, which listeners must allow for.
  g_Receive.Raise(Family(), rt::Ref<rt::GameObject>(m_baseItem ? m_baseItem->GetGameObject() : nullptr));
}

bool QmUILayoutExploreCountRewardSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmExploreCountRewardMessages::OnButton_Receive) {
    OnButton_Receive();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to agree with OnMessage on the names it accepts; the voyage row inherits both.
bool QmUILayoutExploreCountRewardSlot::HandlesMessage(std::string_view name) const {
  return name == QmExploreCountRewardMessages::OnButton_Receive || QmUILayoutDrawItem::HandlesMessage(name);
}
