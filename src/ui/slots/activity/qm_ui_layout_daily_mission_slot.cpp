/*
 * Draws one daily mission and reports its two buttons to listeners. A spawn runs UpdateLayout,
 * which takes the mission from the owner's draw data, sets the sub state, chooses between a field
 * object and an icon, writes the progress and lays out the rewards. The row shares the
 * CDDailyMission with its other holders and writes to it, holding progress at the target and
 * ending the one-time claim effect. SetRewardInfo also builds the rewardInfo list that a claim
 * later sends out. Clicks arrive by name through OnMessage and leave through two signals shared by
 * all rows.
 */
#include "ui/slots/activity/qm_ui_layout_daily_mission_slot.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "context/mission/cd_daily_mission.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "runtime/base/number_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_item_picture.h"

using namespace Quenmar::GameData;

// myMission, myMissionId and rewardInfo are not listed, as they are runtime state that
// UpdateLayout fills.
RT_RECORD(QmUILayoutDailyMissionSlot, QmUILayoutDrawItem, RT_FIELD(Label_Mission_Title), RT_FIELD(Label_Mission_Desc),
          RT_FIELD(Label_status_value_normal), RT_FIELD(Label_status_value_reward),
          RT_FIELD(Label_status_value_complete), RT_FIELD(Btn_goto_collect), RT_FIELD(Btn_Reward), RT_FIELD(SubState),
          RT_FIELD(objectHandler), RT_FIELD(Widget_Reward_Align), RT_FIELD(ItemSlot), RT_FIELD(Reward_Widget1),
          RT_FIELD(Reward_Widget2), RT_FIELD(Reward_Widget3), RT_FIELD(Reward_Widget4), RT_FIELD(Reward_Widget5),
          RT_FIELD(Reward_Widget6), RT_FIELD(Reward_Widget7), RT_FIELD(Reward_Amount1), RT_FIELD(Reward_Amount2),
          RT_FIELD(Reward_Amount3), RT_FIELD(Reward_Amount4), RT_FIELD(Reward_Amount5), RT_FIELD(Reward_Amount6),
          RT_FIELD(Reward_Amount7), RT_FIELD(Reward_Effect))
RT_COMPONENT(QmUILayoutDailyMissionSlot)

#define QM_DAILY_MISSION_SLOT_MESSAGES(X) X(OnClick_Goto) X(OnClick_GetReward)
RT_MESSAGE_NAMES(QmDailyMissionSlotMessages, QM_DAILY_MISSION_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_DAILY_MISSION_SLOT_MESSAGES)

namespace {

constexpr int32_t kShortcutNone = 0;
constexpr int32_t kValueTypeItemId = 0;
const char* const kDummyIcon = "dummy_item_icon";

// Accepts null, so unset widget references need no test at the call sites.
void SetActive(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The icon sprite takes the name when its atlas has it, else the placeholder icon.
void SetIconSprite(rt::ui::UISprite* sprite, Type_AtlasType atlas, const std::string& name) {
  if (!sprite) return;
  // The object is switched on again because a mission drawn as a field object hides the icon, and
  // this row may have drawn one before.
  sprite->GetGameObject()->SetActive(true);
  QmUtil::SetSpriteInfo(sprite, atlas, name.empty() ? kDummyIcon : name);
}

}  // namespace

eQmLayoutSpawnResult QmUILayoutDailyMissionSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  UpdateLayout(owner);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutDailyMissionSlot::UpdateLayout(QmUILayoutItem* owner) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(objectHandler.Get());
  // Removes the field object of the previous draw before the new data is looked at, so it goes
  // away even when there is no mission to show.
  if (handler && handler->HasFieldObject()) handler->DespawnObject();
  const auto data = owner ? owner->GetDrawData<ItemSlotData>() : nullptr;
  if (!data || !data->MissionData) {
    EventExecuteUpdateInfo();
    return;
  }
  // Kept for the buttons, which can be pressed long after the draw data was read.
  myMission = data->MissionData;
  myMissionId = myMission->missionId;
  // This is a reference to the shared mission, so the writes to CurrentState and progressValue
  // below outlast this draw.
  CDDailyMission& mission = *myMission;

  const CDUser* user = ClientData::MyUser();
  const bool returning = user && user->Profile && user->Profile->RetentionType() > 0;
  switch (mission.CurrentState) {
    case DailyMissionState::PROGRESSING:
      if (SubState) SubState->SetState(eQmUISubState::Daily_Mission_Normal, true);
      // The shortcut button is shown only for a mission that has a shortcut type.
      SetActive(Btn_goto_collect.Get(), mission.shortCutType != kShortcutNone);
      // The effect is shown for a user whose profile has a RetentionType above 0; without a user
      // or profile it is off.
      SetActive(Reward_Effect.Get(), returning);
      break;
    case DailyMissionState::COMPLETED:
      if (SubState) SubState->SetState(eQmUISubState::Daily_Mission_Reward, true);
      break;
    case DailyMissionState::REWARDED:
      if (SubState) SubState->SetState(eQmUISubState::Daily_Mission_Completed, true);
      break;
    case DailyMissionState::COMPLETEDEFFECT:
      // The claim's effect shows once; the next draw shows the plain completed state.
      if (SubState) SubState->SetState(eQmUISubState::Daily_Mission_Complete, true);
      // Once set to REWARDED the mission also stays closed to OnClick_GetReward, which accepts
      // only COMPLETED.
      mission.CurrentState = DailyMissionState::REWARDED;
      break;
    default: break;
  }

  rt::ui::UISprite* icon = ItemSlot ? ItemSlot->Icon.Get() : nullptr;
  // Icon type 2 names its sprite directly and wins over the value type. Otherwise an item mission
  // shows its item, and the rest use the mission's own atlas and icon name.
  if (mission.StepTypeIconType == 2) {
    SetIconSprite(icon, Type_AtlasType::ICONATLAS, mission.StepTypeIcon);
  } else if (mission.StepValue1Type == kValueTypeItemId) {
    if (const DBC_ItemData* item = DBC_ItemData::GetData(mission.mission_icon_itemId, false)) {
      bool model = false;
      // A field object needs both a handler and an item that counts as a model; if either is
      // lacking, the flat icon below is the fallback.
      if (handler && QmSlotItemPicture::IsModelItem(item)) {
        // The flat icon is hidden so that it does not show together with the field object.
        if (icon) icon->GetGameObject()->SetActive(false);
        handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
        handler->SetClippingRectFirst(data->FirstRect.Get());
        handler->SpawnFieldObjectInUI(item->ItemId());
        model = true;
      }
      // Only icon type 1 sets the item icon here; for other types the icon is left as it is.
      if (!model && mission.StepTypeIconType == 1 && ItemSlot)
        ItemSlot->SetItem(item->ItemId(), Ref_IconDataType::ITEM, data->FirstRect.Get());
    }
  } else {
    SetIconSprite(icon, mission.mAtlasType, mission.IconName);
  }

  if (Label_Mission_Title) Label_Mission_Title->SetText(mission.mission_Title);
  // A progress past its target is held at the target, in the mission itself.
  if (mission.progressValue > mission.targetValue) mission.progressValue = mission.targetValue;
  // With a progress of 12 and a target of 10, the line above has already lowered the progress, so
  // both sides of the slash show 10.
  const std::string status = rt::FloatToString(mission.progressValue) + "/" + rt::FloatToString(mission.targetValue);
  // All three labels get the same text, so it is right whichever of them the sub state shows.
  for (const rt::Ref<rt::ui::UILabel>& label :
       {Label_status_value_normal, Label_status_value_reward, Label_status_value_complete})
    if (label) label->SetText(status);
  SetRewardInfo(mission.givenRewards);
  EventExecuteUpdateInfo();
}

// Fixed widgets serve the experience, gold, heart and cash rewards, and three item icons serve the
// items. The order of the rewards therefore matters only among items.
void QmUILayoutDailyMissionSlot::SetRewardInfo(const std::vector<std::shared_ptr<Reward>>& rewards) {
  rt::GameObject* plain[] = {Reward_Widget1.Get(), Reward_Widget2.Get(), Reward_Widget3.Get(), Reward_Widget4.Get()};
  QmUIItemIcon* items[] = {Reward_Widget5.Get(), Reward_Widget6.Get(), Reward_Widget7.Get()};
  rt::ui::UILabel* amounts[] = {Reward_Amount1.Get(), Reward_Amount2.Get(), Reward_Amount3.Get(), Reward_Amount4.Get(),
                                Reward_Amount5.Get(), Reward_Amount6.Get(), Reward_Amount7.Get()};
  // Everything is hidden first, because a pooled row may have shown more rewards before; each
  // reward below switches its own widget on again.
  for (rt::GameObject* go : plain) SetActive(go, false);
  for (QmUIItemIcon* icon : items)
    if (icon) icon->GetGameObject()->SetActive(false);
  rewardInfo.clear();
  // Four item rewards get the indexes 4, 5, 6 and 6, so the fourth overwrites the icon and amount
  // of the third.
  int itemRewards = 0;
  for (const std::shared_ptr<Reward>& reward : rewards) {
    if (!reward) continue;
    const auto type = static_cast<Ref_RewardType>(reward->rewardType);
    // The index addresses amounts directly, while items is offset by 4: the second item reward has
    // index 5, which means items[1] and Reward_Amount6.
    int index = -1;  // 0..3 the plain widgets 1..4, 4..6 the item widgets 5..7
    switch (type) {
      case Ref_RewardType::EXP: index = 3; break;
      case Ref_RewardType::GOLD: index = 0; break;
      case Ref_RewardType::HEART: index = 2; break;
      case Ref_RewardType::CASH: index = 1; break;
      case Ref_RewardType::ITEM:
        // Item rewards past the third reuse the third widget.
        index = 4 + std::min(itemRewards, 2);
        ++itemRewards;
        break;
      // Here continue acts on the loop, so a reward of another type is skipped and neither drawn
      // nor added to rewardInfo.
      default: continue;
    }
    const bool isItem = type == Ref_RewardType::ITEM;
    // Items carry their quantity in itemCnt, the other types in statusValue.
    const int32_t amount = isItem ? reward->itemCnt : reward->statusValue;
    rt::GameObject* widget = index < 4 ? plain[index] : (items[index - 4] ? items[index - 4]->GetGameObject() : nullptr);
    SetActive(widget, true);
    if (amounts[index]) amounts[index]->SetText(std::to_string(amount));
    if (isItem && items[index - 4]) items[index - 4]->SetItem(reward->itemId, Ref_IconDataType::ITEM, nullptr);
    // A reward with an amount of 0 is drawn but gets no entry. The widget may be null if its
    // reference is unset, and types other than items pass 0 as the item id.
    if (amount >= 1) rewardInfo.emplace_back(type, isItem ? reward->itemId : 0, amount, 0, widget);
  }
  // Has to follow the loop, since only then is it settled which widgets are visible.
  if (Widget_Reward_Align) Widget_Reward_Align->ReAlign();
}

namespace {
// One pair of signals serves every row, so the mission id in the arguments tells a listener which
// row was pressed.
rt::Signal<void(int32_t, float, float)> g_ShortCut;
rt::Signal<void(const std::vector<RewardActionInfo>&, int32_t, int64_t)> g_GetReward;
}  // namespace

// Listeners get only a sink; the signals are local to this file, so raising them stays with the
// click handlers.
rt::Sink<void(int32_t, float, float)> QmUILayoutDailyMissionSlot::OnShortCut() { return g_ShortCut.GetSink(); }
rt::Sink<void(const std::vector<RewardActionInfo>&, int32_t, int64_t)> QmUILayoutDailyMissionSlot::OnGetReward() {
  return g_GetReward.GetSink();
}

void QmUILayoutDailyMissionSlot::OnClick_Goto() {
  if (myMission) g_ShortCut.Raise(myMissionId, myMission->progressValue, myMission->targetValue);
}

void QmUILayoutDailyMissionSlot::OnClick_GetReward() {
  // Checked at click time against the shared mission, so a state changed since the last draw is
  // respected. The handler itself does not change the state.
  if (!myMission || myMission->CurrentState != DailyMissionState::COMPLETED) return;
  g_GetReward.Raise(rewardInfo, myMissionId, myMission->missionTime);
}

bool QmUILayoutDailyMissionSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmDailyMissionSlotMessages::OnClick_Goto) {
    OnClick_Goto();
    return true;
  }
  if (name == QmDailyMissionSlotMessages::OnClick_GetReward) {
    OnClick_GetReward();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must name the same messages as OnMessage; a new button needs an entry in both, and in the
// message list above.
bool QmUILayoutDailyMissionSlot::HandlesMessage(std::string_view name) const {
  return name == QmDailyMissionSlotMessages::OnClick_Goto || name == QmDailyMissionSlotMessages::OnClick_GetReward ||
         QmUILayoutDrawItem::HandlesMessage(name);
}
