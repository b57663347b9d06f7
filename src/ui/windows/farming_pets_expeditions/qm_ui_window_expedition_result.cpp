/*
 * Presents one expedition result at a time. An ask from the expedition context reaches ShowResult,
 * which stores the reward in members and lets SetRewardType fill the widgets and open the window.
 * Confirming reads those same members, looks the reward row up anew where there is one, and starts
 * the fly-outs. A ranking result also holds the HUD counters back from before the window opens
 * until it is confirmed or hidden. The voyage variant overrides two hooks: which context it
 * listens to and which table its reward rows come from.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_result.h"

#include <algorithm>
#include <string>

#include "characters/qm_skel_anim.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/hud/cd_hud_display.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_common.h"

using Quenmar::GameData::DBC_HabSeasonReward;
using Quenmar::GameData::QmString;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_VoySeasonReward;
using Quenmar::GameData::Ref_UIString;

RT_RECORD(QmUIWindowExploreResultPopup, QmUIWindow, RT_FIELD(m_titleLabel), RT_FIELD(m_subTitleLabel),
          RT_FIELD(m_rewardDescLabel), RT_FIELD(m_levelRewardWidget), RT_FIELD(m_baseItemInfo),
          RT_FIELD(m_lvRewardObjHandler), RT_FIELD(m_itemRewardWidget), RT_FIELD(m_itemSlots), RT_FIELD(m_objectSlot),
          RT_FIELD(m_tooltipTrans), RT_FIELD(m_widgetAlign), RT_FIELD(m_myCharHandler))
RT_RECORD(QmUIWindowVoyExploreResultPopup, QmUIWindowExploreResultPopup)
QM_UI_WINDOW_REGISTER(WindowExploreResultPopup, AirBalloon_SeasonEnd_Result, QmUIWindowExploreResultPopup)
QM_UI_WINDOW_REGISTER(WindowVoyExploreResultPopup, Voyage_SeasonEnd_Result, QmUIWindowVoyExploreResultPopup)

#define QM_UI_EXPLORE_RESULT_METHODS(X)                                                                      \
  X(OnClick_Slot01) X(OnClick_Slot02) X(OnClick_Slot03) X(OnClick_Slot04) X(OnClick_Slot05) X(OnClick_Slot06) \
  X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIExploreResultMessages, QM_UI_EXPLORE_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXPLORE_RESULT_METHODS)

namespace {

// An id without text gives an empty string, so a label is blanked rather than left with the text
// of the previous result.
std::string Text(Ref_UIString id) { return QmString::Get(id).value_or(std::string()); }

void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// After the slot shows the item: furniture and production objects show as their placed copy in
// the view, or as the slot's icon when no copy can be made; every other item shows no copy.
void ShowItemObject(QmUIBaseItemSlotInfo* slot, QmObjectHandler* view, const DBC_ItemData* item) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(view);
  if (slot) {
    slot->ShowModelOrIcon(handler, item, nullptr);
    return;
  }
  if (!handler) return;
  // With no slot to decide between copy and icon, the view is driven directly. The despawn matters
  // because the same view serves one result after another and would keep the last item's copy.
  if (QmUIDisplayUtil::IsModelItem(item)) {
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
    handler->SpawnFieldObjectInUI(item->ItemId());
  } else {
    handler->DespawnObject();
  }
}

// Needs nothing of a row but its two array members, so it serves both reward tables. Nothing here
// makes the two lists equally long, which is why readers check an index against counts separately.
template <class Row>
void CopyItems(const Row* row, std::vector<int32_t>& ids, std::vector<int32_t>& counts) {
  ids = row->GetItemIdsArray;
  counts = row->GetItemCountArray;
}

}  // namespace

QmUIWindowExploreResultPopup::QmUIWindowExploreResultPopup() {
  // Runs for the voyage popup too, since it derives from this class and declares no constructor,
  // so the handler list is given once for both.
  RT_MESSAGE_METHODS(QmUIExploreResultMessages, QM_UI_EXPLORE_RESULT_METHODS);
}

QmUIWindowExploreResultPopup::RewardItems QmUIWindowExploreResultPopup::SeasonRewardItems(int32_t rewardId) const {
  RewardItems items;
  // A missing row leaves both lists empty, so callers that look at ids alone treat it just like a
  // row without items.
  if (const DBC_HabSeasonReward* row = DBC_HabSeasonReward::GetData(rewardId, false)) {
    items.found = true;
    CopyItems(row, items.ids, items.counts);
  }
  return items;
}

// The shared methods reach this through the virtual call, so slots, tooltips and fly-outs all
// switch to the voyage table together.
QmUIWindowExploreResultPopup::RewardItems QmUIWindowVoyExploreResultPopup::SeasonRewardItems(int32_t rewardId) const {
  RewardItems items;
  if (const DBC_VoySeasonReward* row = DBC_VoySeasonReward::GetData(rewardId, false)) {
    items.found = true;
    CopyItems(row, items.ids, items.counts);
  }
  return items;
}

// The result is dereferenced at once, so the context must exist before the popup awakes.
CDExpeditionBase& QmUIWindowExploreResultPopup::Expedition() const { return *CDAirBalloon::Get(); }
CDExpeditionBase& QmUIWindowVoyExploreResultPopup::Expedition() const { return *CDVoyage::Get(); }

// The connection is made here and not in the constructor because Expedition() is virtual: during
// base construction the voyage override would not yet be in effect.
void QmUIWindowExploreResultPopup::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // Asked by the replies while hidden: the popup shows itself.
  m_resultAsked = Expedition().ResultAsk().OnAsked().Connect([this](const QmExpeditionResult& r) { ShowResult(r); });
}

void QmUIWindowExploreResultPopup::ShowResult(const QmExpeditionResult& result) {
  switch (result.type) {
    case CompleteType::Explore: CompleteExplore(result.itemId, result.itemCount); break;
    case CompleteType::Pioneer: CompletePioneer(result.rewardId); break;
    // The money pointers are only lent for this call. CompleteSeason copies what they point to, so
    // the result need not outlive it.
    case CompleteType::Season: CompleteSeason(result.rewardId, result.adjust.get(), result.money.get()); break;
    case CompleteType::Max: break;
  }
}

// This reward has no table row behind it, so id and count are kept for OnButton_Confirm to fly
// later.
void QmUIWindowExploreResultPopup::CompleteExplore(int32_t itemId, int32_t itemCount) {
  m_itemId = itemId;
  m_itemCount = itemCount;
  SetRewardType(CompleteType::Explore);
}

void QmUIWindowExploreResultPopup::CompletePioneer(int32_t seasonDevelopRewardId) {
  // The ranking case uses the same member; m_type tells the other methods which way to read the
  // row.
  m_seasonRewardId = seasonDevelopRewardId;
  SetRewardType(CompleteType::Pioneer);
}

void QmUIWindowExploreResultPopup::CompleteSeason(int32_t seasonRewardId, const UserMoney* adjustValue,
                                                  const UserMoney* currentValue) {
  // Null money becomes a default UserMoney, so amounts from an earlier ranking result cannot
  // linger.
  m_adjustValue = adjustValue ? *adjustValue : UserMoney();
  m_currentValue = currentValue ? *currentValue : UserMoney();
  m_seasonRewardId = seasonRewardId;
  // The reply stores the wallet next: the counters it raises wait for the fly-outs.
  if (!hudFrozen_) {
    // The flag keeps begin and end paired: a second ranking result arriving while the popup is
    // still open must not begin again, because ReleaseHud ends just once.
    CDHudDisplay::SettingBegin(m_adjustValue, true);
    hudFrozen_ = true;
  }
  SetRewardType(CompleteType::Season);
}

// Expects the reward members to be set already. It stores the type and fills the widgets first and
// shows the window last, so the popup opens with its content in place.
void QmUIWindowExploreResultPopup::SetRewardType(CompleteType type) {
  SetActive(m_itemRewardWidget.Get(), type == CompleteType::Season);
  SetActive(m_levelRewardWidget.Get(), type != CompleteType::Season);
  m_type = type;
  // Cleared up front because only ShowLevelReward writes it, and then only for a known item;
  // otherwise the last item's name would stay.
  SetText(m_rewardDescLabel.Get(), std::string());
  switch (type) {
    case CompleteType::Explore:
      SetText(m_titleLabel.Get(), Text(Ref_UIString::Title_AirBalloon_Complete_Reward));
      SetText(m_subTitleLabel.Get(), Text(Ref_UIString::Title_Complete_reward));
      ShowLevelReward(m_itemId);
      break;
    case CompleteType::Pioneer: {
      SetText(m_titleLabel.Get(), Text(Ref_UIString::Btn_AirBalloon_Map_Reward));
      SetText(m_subTitleLabel.Get(), Text(Ref_UIString::Title_Complete_reward));
      const RewardItems items = SeasonRewardItems(m_seasonRewardId);
      // Just the first item is shown: a row with ids 501 and 502 shows 501. An empty row passes 0,
      // which makes ShowLevelReward hide the reward widget.
      ShowLevelReward(items.ids.empty() ? 0 : items.ids.front());
      break;
    }
    case CompleteType::Season:
      SetText(m_titleLabel.Get(), Text(Ref_UIString::Title_AirBalloon_SeasonOff2));
      SetText(m_subTitleLabel.Get(), Text(Ref_UIString::Dsc_AirBalloon_Rank_Reward));
      ShowSeasonItems(SeasonRewardItems(m_seasonRewardId));
      break;
    case CompleteType::Max: break;
  }
  ShowWindow();
}

void QmUIWindowExploreResultPopup::ShowLevelReward(int32_t itemId) {
  const DBC_ItemData* item = itemId >= 1 ? DBC_ItemData::GetData(itemId, false) : nullptr;
  if (!item) {
    // Without the row only the titles show.
    SetActive(m_levelRewardWidget.Get(), false);
    return;
  }
  QmUIBaseItemSlotInfo* slot = m_baseItemInfo.Get();
  // The slot is given 1 whatever the reward's count; the real count is used when the reward flies
  // out.
  if (slot) slot->SetItemSlot(itemId, 1, nullptr);
  ShowItemObject(slot, m_lvRewardObjHandler.Get(), item);
  SetText(m_rewardDescLabel.Get(), std::string(item->Name()));
}

void QmUIWindowExploreResultPopup::ShowSeasonItems(const RewardItems& items) {
  const int32_t shown = static_cast<int32_t>(items.ids.size());
  // Walks all the slot positions, not just the filled ones, so views left on by a longer reward
  // are turned off. With two items, 0 and 1 are filled and views 2 to 5 go inactive; items past
  // the sixth are not shown.
  for (int32_t i = 0; i < SlotCount; ++i) {
    QmObjectHandler* view = i < static_cast<int32_t>(m_objectSlot.size()) ? m_objectSlot[i].Get() : nullptr;
    if (i < shown) {
      const int32_t id = items.ids[i];
      // An id without a matching count shows as 0.
      const int32_t count = i < static_cast<int32_t>(items.counts.size()) ? items.counts[i] : 0;
      QmUIBaseItemSlotInfo* slot = i < static_cast<int32_t>(m_itemSlots.size()) ? m_itemSlots[i].Get() : nullptr;
      if (slot) slot->SetItemSlot(id, count, nullptr);
      ShowItemObject(slot, view, DBC_ItemData::GetData(id, false));
    }
    if (view) view->GetGameObject()->SetActive(i < shown);
  }
  // Runs after the loop, when it is settled which views are active.
  if (QmUIChildWidgetAlign* align = m_widgetAlign.Get()) align->ReAlign();
}

void QmUIWindowExploreResultPopup::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (QmObjectHandler* me = m_myCharHandler.Get()) {
    // The start animation is set before the spawn so that it is in place when the avatar appears.
    me->SettingStartAnimInfo("stand01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true,
                             "");
    me->SpawnObject();
  }
}

void QmUIWindowExploreResultPopup::OnShowNameTooltip(int32_t idx) {
  // The third slot's button passes 2, so it needs at least three anchors here and, below, at least
  // three ids in the row. Anything short of that shows no tooltip.
  rt::Transform* anchor = idx >= 0 && idx < static_cast<int32_t>(m_tooltipTrans.size()) ? m_tooltipTrans[idx].Get()
                                                                                          : nullptr;
  if (!anchor) return;
  const RewardItems items = SeasonRewardItems(m_seasonRewardId);
  if (idx >= static_cast<int32_t>(items.ids.size())) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(items.ids[idx], false);
  if (!item) return;
  if (QmUIWindowTooltipString* tooltip = QmUIMode::WindowTooltipString())
    tooltip->ShowTooltip(std::string(item->Name()), anchor->Position(), anchor, rt::ui::UIWidget::Pivot::Center, true,
                         false);
}

// The caller passes one index by reference through all the fly-outs of a confirmation, so
// FlyReward can carry it from item to item.
void QmUIWindowExploreResultPopup::FlyOut(int32_t itemId, int32_t count, rt::GameObject* from, int32_t& index) const {
  // A ranking reward's money is the reply's difference; other rewards fly the row's count.
  const bool season = m_type == CompleteType::Season;
  // The money members keep their values after a ranking result, so for other types null is passed
  // instead of those old amounts.
  QmExpeditionWindow::FlyReward(itemId, count, season ? &m_adjustValue : nullptr, season ? &m_currentValue : nullptr,
                                from, index);
}

void QmUIWindowExploreResultPopup::OnButton_Confirm() {
  int32_t index = 0;
  // The starting point of the fly-outs falls back to the popup's own object when the single-item
  // slot is not set.
  rt::GameObject* base = m_baseItemInfo.Get() ? m_baseItemInfo->GetGameObject() : GetGameObject();
  switch (m_type) {
    case CompleteType::Explore:
      FlyOut(m_itemId, m_itemCount, base, index);
      m_itemId = 0;
      m_itemCount = 0;
      break;
    case CompleteType::Pioneer: {
      // The whole row flies, although the popup showed only its first item.
      const RewardItems items = SeasonRewardItems(m_seasonRewardId);
      for (size_t i = 0; i < items.ids.size(); ++i)
        FlyOut(items.ids[i], i < items.counts.size() ? items.counts[i] : 0, base, index);
      break;
    }
    case CompleteType::Season: {
      const RewardItems items = SeasonRewardItems(m_seasonRewardId);
      for (size_t i = 0; i < items.ids.size(); ++i) {
        // Each item starts from its own slot; one without a slot, such as index 6 in a list of
        // six, starts from the base object.
        QmUIBaseItemSlotInfo* slot = i < m_itemSlots.size() ? m_itemSlots[i].Get() : nullptr;
        FlyOut(items.ids[i], i < items.counts.size() ? items.counts[i] : 0, slot ? slot->GetGameObject() : base,
               index);
      }
      break;
    }
    case CompleteType::Max: break;
  }
  // Released only after the fly-outs have been started, and before closing, so OnHideAfter then
  // finds nothing left to release.
  ReleaseHud();
  CloseWindow();
}

void QmUIWindowExploreResultPopup::ReleaseHud() {
  // Both confirming and hiding come through here, so the flag makes the second call do nothing.
  if (!hudFrozen_) return;
  hudFrozen_ = false;
  CDHudDisplay::SettingEnd();
}

void QmUIWindowExploreResultPopup::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // Closed any other way, the counters still come back.
  ReleaseHud();
}
