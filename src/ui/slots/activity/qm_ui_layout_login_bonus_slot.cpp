/*
 * Draws one day of a login bonus calendar in a pooled row and picks the visual state that tells
 * whether the day is past, current or still to come. The two calendars differ in their day format
 * and in the rule they hand to SpawnDay as a lambda. SpawnDay checks the record, has SetSlotData
 * fill in the reward and then calls ApplyState with the state the lambda chose. A model spawned
 * for a reward belongs to the row until RemoveModel, which runs before each refill and on despawn.
 */
#include "ui/slots/activity/qm_ui_layout_login_bonus_slot.h"

#include "context/loginbonus/cd_login_bonus.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutLoginBonusSlot, QmUILayoutDrawItem, RT_FIELD(m_CompleteObject), RT_FIELD(m_DailyLabel),
          RT_FIELD(m_RewardAmountLabel), RT_FIELD(m_RewardPriceLabel), RT_FIELD(m_RewardPriceIcon),
          RT_FIELD(m_RewardIcon), RT_FIELD(m_RewardIconColorA), RT_FIELD(m_RewardIconColorB), RT_FIELD(m_RewardNpcIcon),
          RT_FIELD(m_IconGroup), RT_FIELD(m_NpcGroup), RT_FIELD(m_RareEffectObject), RT_FIELD(m_ObjectHandler),
          RT_FIELD(m_SubState))
RT_RECORD(QmUILayoutLoginBonusMonthlySlot, QmUILayoutLoginBonusSlot)
RT_COMPONENT(QmUILayoutLoginBonusMonthlySlot)
RT_RECORD(QmUILayoutLoginBonusRetentionSlot, QmUILayoutLoginBonusSlot)
RT_COMPONENT(QmUILayoutLoginBonusRetentionSlot)

namespace {

// Acts on the component's whole game object, children included. A null component is skipped, so a
// layout may leave parts out.
void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// These types write their amount to the price label, beside a small icon of the type; other types
// use the plain amount label.
bool IsPriceForm(Ref_RewardType type) {
  return type == Ref_RewardType::HEART || type == Ref_RewardType::GOLD || type == Ref_RewardType::CASH ||
         type == Ref_RewardType::GOODFEELING;
}
// The atlases the rewards draw from: the UI atlas (0) and the icon atlas (1).
constexpr auto kUIAtlas = static_cast<Type_AtlasType>(0);
constexpr auto kIconAtlas = static_cast<Type_AtlasType>(1);

}  // namespace

void QmUILayoutLoginBonusSlot::SetSprite(rt::ui::UISprite* sprite, Type_AtlasType atlas, const std::string& name) {
  if (!sprite) return;
  // An empty name leaves the old picture on the sprite, which is why the sprite is hidden in that
  // case.
  if (!name.empty()) QmUtil::SetSpriteInfo(sprite, atlas, name);
  sprite->GetGameObject()->SetActive(!name.empty());
}

void QmUILayoutLoginBonusSlot::RemoveModel() {
  // m_ObjectHandler is declared as a plain component, so the handler interface has to be asked
  // for; without one there is no model to remove.
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) handler->DespawnObject();
}

void QmUILayoutLoginBonusSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  RemoveModel();
}

void QmUILayoutLoginBonusSlot::SetSlotData(const CDLoginBonusRewardInfo& reward) {
  // rewardDay counts from 0 and the label from 1: day 0 reads "Day 1" in the monthly calendar and
  // "1" in the retention one.
  if (m_DailyLabel) m_DailyLabel->SetText(rt::Format(DayFormat(), {reward.rewardDay() + 1}));
  // The last reward's model and icons go first, since the branches below switch on only what the
  // new reward needs. A reward whose data is not found therefore shows no old picture.
  RemoveModel();
  Show(m_RewardIcon.Get(), false);
  Show(m_RewardIconColorA.Get(), false);
  Show(m_RewardIconColorB.Get(), false);
  bool npcForm = false;
  const Ref_RewardType type = reward.rewardType();
  if (type == Ref_RewardType::ITEM) {
    if (const DBC_ItemData* item = DBC_ItemData::GetData(reward.itemID(), false)) {
      IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
      // Only placed items of these two place types are tried as models; other items go straight to
      // their icon.
      const bool model = item->ItemType == Ref_ItemType::PLACEITEM &&
                         (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE ||
                          item->PlaceType == Type_ItemPlaceType::PRODUCETYPE);
      bool shown = false;
      if (model && handler) {
        // The list's clipping panel, wherever the layout sits under it: the layout's parent
        // alone misses a layout on the clipping panel itself and lets the model show past it.
        handler->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
        // The clipping panel and the display type are set before the spawn, which itself is given
        // only the item id.
        handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
        shown = handler->SpawnFieldObjectInUI(item->ItemId());
      }
      // An item whose model cannot be made shows its icon instead.
      if (!shown) {
        SetSprite(m_RewardIcon.Get(), item->AtlasType, item->IconId());
        SetSprite(m_RewardIconColorA.Get(), item->AtlasType, item->IconId_ColorA());
        SetSprite(m_RewardIconColorB.Get(), item->AtlasType, item->IconId_ColorB());
        // The tint is set even when SetSprite has just hidden the layer for lack of an icon name.
        // The colour comes from the item on each fill, so a reused row does not keep the last
        // item's dye.
        if (m_RewardIconColorA) m_RewardIconColorA->SetColor(QmUtil::GetColorById(item->SkinColorAId(), 0));
        if (m_RewardIconColorB) m_RewardIconColorB->SetColor(QmUtil::GetColorById(item->SkinColorBId(), 0));
      }
    }
  } else if (type == Ref_RewardType::GOODFEELING) {
    // An unknown NPC leaves npcForm false, so the icon group is shown with its icons still hidden.
    if (const DBC_NpcData* npc = DBC_NpcData::GetData(reward.targetNpcID(), false)) {
      SetSprite(m_RewardNpcIcon.Get(), kIconAtlas, npc->NpcIcon());
      npcForm = true;
    }
  } else if (const DBC_RewardType* row = DBC_RewardType::GetData(type, false)) {
    // The remaining types take their picture from the reward table; a type without a row there
    // leaves the icon hidden.
    SetSprite(m_RewardIcon.Get(), kUIAtlas, row->LargeIcon());
  }
  // Exactly one of the two groups shows, and both are set each time because the row is reused.
  SetActive(m_IconGroup, !npcForm);
  SetActive(m_NpcGroup, npcForm);
  // An amount of 1 shows no number.
  const int32_t amount = reward.itemAmount();
  const bool priceForm = IsPriceForm(type);
  // For example, 500 of GOLD fills the price label and its icon, while 5 of an ITEM fills the
  // amount label.
  if (amount > 1) {
    const std::string text = rt::Format("{0:N0}", {amount});
    if (priceForm) {
      if (m_RewardPriceLabel) m_RewardPriceLabel->SetText(text);
      const DBC_RewardType* row = DBC_RewardType::GetData(type, false);
      SetSprite(m_RewardPriceIcon.Get(), kUIAtlas, row ? row->SmallIcon() : "");
    } else if (m_RewardAmountLabel) {
      m_RewardAmountLabel->SetText(text);
    }
  }
  // Both labels are set on every fill, so at most one shows. With an amount of 1 or less both are
  // hidden, whatever text an earlier reward left in them.
  Show(m_RewardPriceLabel.Get(), amount > 1 && priceForm);
  Show(m_RewardAmountLabel.Get(), amount > 1 && !priceForm);
}

void QmUILayoutLoginBonusSlot::ApplyState(int32_t subState, const CDLoginBonusRewardInfo& reward, int32_t dayNum) {
  if (m_SubState) m_SubState->SetState(static_cast<eQmUISubState>(subState), true);
  // Past days lose the effect: with dayNum 5, a reward of day 4 never shows it, while days 5 and 6
  // do if the reward asks for it.
  SetActive(m_RareEffectObject, reward.isEffect() && reward.rewardDay() >= dayNum);
}

// Defined here and not in the header, so only code in this file can instantiate it; both
// calendars' spawns below do.
template <class Data, class StateOf>
eQmLayoutSpawnResult QmUILayoutLoginBonusSlot::SpawnDay(QmUILayoutItem* owner, StateOf stateOf) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<Data>(*this);
  if (!data || !data->reward()) return eQmLayoutSpawnResult::None;
  const CDLoginBonusRewardInfo& reward = *data->reward();
  SetSlotData(reward);
  const int32_t d = data->dayNum();
  const eQmUISubState state = stateOf(*data, reward.rewardDay(), d);
  // Applied after the reward is filled in, so that whatever the state switches has the last word.
  ApplyState(static_cast<int32_t>(state), reward, d);
  return eQmLayoutSpawnResult::None;
}

eQmLayoutSpawnResult QmUILayoutLoginBonusMonthlySlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  // With the player on day 3, day 2 is complete and day 4 normal; day 3 is received if the reward
  // has its today effect, otherwise still normal.
  return SpawnDay<RewardSlotData>(owner, [](const RewardSlotData& data, int32_t r, int32_t d) {
    if (r < d) return eQmUISubState::Montly_Loginbonus_complete;
    if (r == d && data.reward()->isTodayEffect()) return eQmUISubState::Monthly_Loginbonus_received;
    return eQmUISubState::Montly_Loginbonus_normal;
  });
}

eQmLayoutSpawnResult QmUILayoutLoginBonusRetentionSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  // Differs from the monthly rule on the current day: without the today effect it counts as
  // complete, not normal. The flag is read from the record, where it starts as false, and not from
  // the reward.
  return SpawnDay<RewardSlotData>(owner, [](const RewardSlotData& data, int32_t r, int32_t d) {
    if (r < d) return eQmUISubState::Retention_Loginbonus_complete;
    if (r == d)
      return data.isShowTodayEffect() ? eQmUISubState::Retention_Loginbonus_received
                                      : eQmUISubState::Retention_Loginbonus_complete;
    return eQmUISubState::Retention_Loginbonus_normal;
  });
}
