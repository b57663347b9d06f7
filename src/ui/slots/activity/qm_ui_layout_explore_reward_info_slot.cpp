/*
 * Shows one ranking band's rewards in a row of item slots and opens the item info when one is
 * tapped. Each spawn passes a season reward's description, item ids and counts to Fill, which
 * keeps copies of both lists and sets up the slots and their model views. A button message is
 * turned into an index into those copies, and ShowItemInfo raises a request from them. Fill
 * therefore has to run before a tap can show anything.
 */
#include "ui/slots/activity/qm_ui_layout_explore_reward_info_slot.h"

#include <algorithm>
#include <string>

#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/itemslot/cd_item_info.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// The item lists and m_parentRect are not described fields, since Fill sets them on each bound
// row.
RT_RECORD(QmUILayoutExploreRewardInfoSlot, QmUILayoutDrawItem, RT_FIELD(m_rankingLabel), RT_FIELD(m_itemSlots),
          RT_FIELD(m_objectHandler))
RT_COMPONENT(QmUILayoutExploreRewardInfoSlot)
RT_RECORD(QmUILayoutVoyExploreRewardInfoSlot, QmUILayoutExploreRewardInfoSlot)
RT_COMPONENT(QmUILayoutVoyExploreRewardInfoSlot)

#define QM_EXPLORE_REWARD_INFO_MESSAGES(X) \
  X(OnButton_Item01) X(OnButton_Item02) X(OnButton_Item03) X(OnButton_Item04) X(OnButton_Item05) X(OnButton_Item06)
RT_MESSAGE_NAMES(QmExploreRewardInfoMessages, QM_EXPLORE_REWARD_INFO_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXPLORE_REWARD_INFO_MESSAGES)

eQmLayoutSpawnResult QmUILayoutExploreRewardInfoSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (data && data->m_dbcSeasonReward)
    Fill(data->m_dbcSeasonReward->Desc(), data->m_dbcSeasonReward->GetItemIdsArray,
         data->m_dbcSeasonReward->GetItemCountArray, data->m_rect.Get());
  return eQmLayoutSpawnResult::None;
}

eQmLayoutSpawnResult QmUILayoutVoyExploreRewardInfoSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  // Calls the draw item's spawn directly, because the parent row's version expects the other
  // season table's record. Both tables offer the same three values, so Fill is shared.
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (data && data->m_dbcSeasonReward)
    Fill(data->m_dbcSeasonReward->Desc(), data->m_dbcSeasonReward->GetItemIdsArray,
         data->m_dbcSeasonReward->GetItemCountArray, data->m_rect.Get());
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutExploreRewardInfoSlot::Fill(const std::string& desc, const std::vector<int32_t>& ids,
                                           const std::vector<int32_t>& counts, rt::ui::UIPanel* rect) {
  // Kept as copies because a tap arrives after this call has ended and brings an index, not an
  // item.
  m_itemIds = ids;
  m_itemCounts = counts;
  if (m_rankingLabel) m_rankingLabel->SetText(desc);
  // The panel given by the record wins; without one, the clipping panel of the list around the row
  // is used.
  m_parentRect = rect ? rect : QmSlotItemPicture::ListClipRect(*this);
  // Only the items that have both an id and a count are shown; a shorter count list never reads
  // past its end. Slots past the shown items are hidden, not left with another band's items.
  const size_t shown = std::min(ids.size(), counts.size());
  // With 3 ids, 2 counts and 6 slots, shown is 2: slots 0 and 1 are filled, slots 2 to 5 hidden.
  // Items beyond the number of slots are not drawn.
  for (size_t i = 0; i < m_itemSlots.size(); ++i) {
    QmUIBaseItemSlotInfo* slot = m_itemSlots[i].Get();
    // The view list may be shorter than the slot list; a slot without a partner gets a null view.
    IQmUIObjectHandler* view = i < m_objectHandler.size() ? IQmUIObjectHandler::Of(m_objectHandler[i].Get()) : nullptr;
    const bool used = i < shown;
    if (slot) slot->GetGameObject()->SetActive(used);
    if (i < m_objectHandler.size() && m_objectHandler[i]) m_objectHandler[i]->GetGameObject()->SetActive(used);
    if (!used) continue;
    // The id may have no item entry. The branch below then clears the view, so a pooled row does
    // not keep the model of an earlier item.
    const DBC_ItemData* item = DBC_ItemData::GetData(ids[i], false);
    if (slot && item) {
      slot->SetItemSlot(item, counts[i], 0, 0, false, nullptr, false, false, nullptr, 0);
      slot->ShowModelOrIcon(view, item, m_parentRect.Get());
    } else if (view) {
      view->DespawnObject();
    }
  }
}

void QmUILayoutExploreRewardInfoSlot::ShowItemInfo(int index) {
  // Checked against both lists, so an id without a count opens nothing: with 3 ids and 2 counts,
  // index 2 returns here.
  if (index < 0 || static_cast<size_t>(index) >= m_itemIds.size() || static_cast<size_t>(index) >= m_itemCounts.size())
    return;
  QmUIItemInfoRequest request;
  request.Item_ID = m_itemIds[static_cast<size_t>(index)];
  request.Item_Count = m_itemCounts[static_cast<size_t>(index)];
  request.Item_State = 0;
  request.IsFieldObject = false;
  request.IsMine = false;
  // The row does not open the info window itself; it hands the request to whoever listens to this
  // signal.
  CDItemInfo::ShowAsk().Raise(request);
}

namespace {
// The six item buttons' handler names, by item index.
int ItemButtonIndex(std::string_view name) {
  // The order is the mapping: the position in this array is the item index, so OnButton_Item03
  // gives 2. The loop bound has to match the number of names.
  const std::string_view names[] = {QmExploreRewardInfoMessages::OnButton_Item01, QmExploreRewardInfoMessages::OnButton_Item02,
                                    QmExploreRewardInfoMessages::OnButton_Item03, QmExploreRewardInfoMessages::OnButton_Item04,
                                    QmExploreRewardInfoMessages::OnButton_Item05, QmExploreRewardInfoMessages::OnButton_Item06};
  for (int i = 0; i < 6; ++i)
    if (name == names[i]) return i;
  // Marks a name that is no item button; both callers test for >= 0 and otherwise ask the base
  // row.
  return -1;
}
}  // namespace

bool QmUILayoutExploreRewardInfoSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (const int i = ItemButtonIndex(name); i >= 0) {
    ShowItemInfo(i);
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutExploreRewardInfoSlot::HandlesMessage(std::string_view name) const {
  return ItemButtonIndex(name) >= 0 || QmUILayoutDrawItem::HandlesMessage(name);
}
