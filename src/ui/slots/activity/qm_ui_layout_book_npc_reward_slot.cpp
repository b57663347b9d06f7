/*
 * Draws one achievement reward row of the guide book from a record that is filled before the row
 * is shown. The ItemSlotData constructor copies the achievement's state, reward and count out of
 * the game tables, so the row itself looks up little more than the item. On spawn the row picks
 * its sub state, then fills the reward widgets and the count widgets. It keeps achieveId and
 * isRewarded for a later tap, which is passed to the record's openAchievement callback, and
 * despawning resets both.
 */
#include "ui/slots/activity/qm_ui_layout_book_npc_reward_slot.h"

#include "context/achievement/cd_achievement.h"
#include "context/util/qm_util_price.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/step_type.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// achieveId and isRewarded are not listed, since each spawn sets them from the record.
RT_RECORD(QmUILayoutBookNPCRewardSlot, QmUILayoutDrawItem, RT_FIELD(SubState), RT_FIELD(Group_Item_Icon),
          RT_FIELD(Widget_Badge_Amount), RT_FIELD(Label_Amount), RT_FIELD(Widget_Badge_Price),
          RT_FIELD(Sprite_Price_icon), RT_FIELD(Label_Price), RT_FIELD(Widget_Like_Count),
          RT_FIELD(Label_Like_value), RT_FIELD(Widget_Reward_Count), RT_FIELD(Label_Reward_Count))
RT_COMPONENT(QmUILayoutBookNPCRewardSlot)

namespace {

// Does nothing for a null group or one without the align component, so callers can pass an unset
// reference's pointer.
void Realign(rt::GameObject* group) {
  if (!group) return;
  if (auto* align = group->GetComponent<QmUIChildWidgetAlign>()) align->ReAlign();
}
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) { QmUtil::SetLabelText(label.Get(), text); }

}  // namespace

QmUILayoutBookNPCRewardSlot::ItemSlotData::ItemSlotData(CDAchievementInfo& info, int32_t bookType,
                                                        rt::ui::UIPanel* rect)
    : BookType(bookType), achieveId(info.m_AchievementId), m_Rect(rect) {
  // IsEnableComplete is tested first, so an achievement with both flags set counts as COMPLETE and
  // not as REWARDED.
  State = info.IsEnableComplete ? AchievementState::COMPLETE
          : info.RewardComplete ? AchievementState::REWARDED
                                : AchievementState::NORMAL;
  const DBC_AchieveInfoTable* row = info.AchievementData();
  // Without a table row the record keeps its defaults: RewType NONE makes SetReward do nothing,
  // and BookUseValue false hides both counts.
  if (!row) return;
  isSecret = row->IsSecret();
  RewType = row->RewType;
  // Status rewards fill only amount and item rewards only itemId and itemCnt; SetReward switches
  // on the same types, so a new type has to be added in both places.
  switch (RewType) {
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH: amount = row->RewStatusValue(); break;
    case Ref_RewardType::ITEM:
      itemId = row->RewItemId();
      itemCnt = row->RewItemCnt();
      break;
    default: break;
  }
  // The step type decides whether a count is shown, while the number itself comes from the
  // achievement's own row.
  if (const DBC_StepType* step = DBC_StepType::GetData(row->StepType, false)) {
    BookUseValue = step->BookUseValue();
    BookUseAmount = row->Value2();
  }
}

eQmLayoutSpawnResult QmUILayoutBookNPCRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // Without a record the widgets are left alone and the base result is still passed on.
  if (!rec) return result;
  achieveId = rec->achieveId;
  bool withReward = true;
  switch (rec->State) {
    case AchievementState::REWARDED:
      isRewarded = true;
      if (SubState) SubState->SetState(eQmUISubState::Book_Reward_Complete, true);
      break;
    case AchievementState::COMPLETE:
      isRewarded = false;
      if (SubState) SubState->SetState(eQmUISubState::Book_Reward_Open, true);
      break;
    case AchievementState::NORMAL:
      isRewarded = false;
      // Secrecy matters only in the NORMAL state; a secret that is COMPLETE or REWARDED shows its
      // reward like the others.
      if (rec->isSecret) {
        // A secret keeps its reward hidden until it is reached.
        if (SubState) SubState->SetState(eQmUISubState::Book_Reward_Lock, true);
        // SetReward is skipped for a locked secret, so these are switched off here; a pooled row
        // could otherwise still show the previous record's badges.
        QmUtil::SetActive(Widget_Badge_Amount.Get(), false);
        QmUtil::SetActive(Widget_Badge_Price.Get(), false);
        QmUtil::SetActive(Label_Amount.Get(), false);
        withReward = false;
      } else if (SubState) {
        SubState->SetState(eQmUISubState::Window_Show, true);
      }
      break;
  }
  if (withReward) SetReward(*rec);
  // The count is drawn for a locked secret too.
  SetBookCount(*rec);
  return result;
}

void QmUILayoutBookNPCRewardSlot::SetReward(const ItemSlotData& rec) {
  switch (rec.RewType) {
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH:
      // The format groups thousands, so an amount of 12500 reads 12,500.
      SetText(Label_Price, rt::Format("{0:#,0}", {rec.amount}));
      QmUtil::SetActive(Widget_Badge_Price.Get(), true);
      QmUtil::SetActive(Widget_Badge_Amount.Get(), false);
      if (Group_Item_Icon && Group_Item_Icon->Icon)
        QmUtil::SetRewardIcon(Group_Item_Icon->Icon.Get(), rec.RewType, false);
      if (Sprite_Price_icon) QmUtil::SetRewardIcon(Sprite_Price_icon.Get(), rec.RewType, true);
      // Runs after the label text is set, so the group is aligned with the new text.
      Realign(Widget_Badge_Price.Get());
      break;
    case Ref_RewardType::ITEM: {
      QmUtil::SetActive(Widget_Badge_Price.Get(), false);
      if (DBC_ItemData::GetData(rec.itemId, false) && Group_Item_Icon) Group_Item_Icon->SetItem(rec.itemId, rec.m_Rect);
      // A single item shows no number: a count of 1 hides badge and label, a count of 3 shows both
      // with the text 3.
      const bool many = rec.itemCnt > 1;
      QmUtil::SetActive(Widget_Badge_Amount.Get(), many);
      QmUtil::SetActive(Label_Amount.Get(), many);
      if (many) SetText(Label_Amount, rt::Format("{0:#,0}", {rec.itemCnt}));
      Realign(Widget_Badge_Amount.Get());
      break;
    }
    default: break;
  }
}

// At most one of the two count widgets ends up visible; the other is switched off explicitly
// because the row may have served the other page type before.
void QmUILayoutBookNPCRewardSlot::SetBookCount(const ItemSlotData& rec) {
  const std::string count = rt::Format("{0}", {rec.BookUseAmount});
  if (rec.BookType == 1) {
    QmUtil::SetActive(Widget_Like_Count.Get(), false);
    QmUtil::SetActive(Widget_Reward_Count.Get(), rec.BookUseValue);
    if (rec.BookUseValue) {
      SetText(Label_Reward_Count, count);
      Realign(Widget_Reward_Count.Get());
    }
    return;
  }
  QmUtil::SetActive(Widget_Reward_Count.Get(), false);
  QmUtil::SetActive(Widget_Like_Count.Get(), rec.BookUseValue);
  if (rec.BookUseValue) SetText(Label_Like_value, count);
}

void QmUILayoutBookNPCRewardSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The base despawn runs first; a zero achieveId then makes OnClickRewardItem return at once
  // until the next spawn sets it.
  achieveId = 0;
  isRewarded = false;
}

void QmUILayoutBookNPCRewardSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  OnClickRewardItem();
}

void QmUILayoutBookNPCRewardSlot::OnClickRewardItem() {
  if (achieveId == 0) return;
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // The callback may be unset, and calling an empty std::function throws, hence the test.
  if (rec && rec->openAchievement) rec->openAchievement(achieveId, isRewarded);
}
