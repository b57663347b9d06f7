/*
 * Shows an emptied plate with the bonuses it left, and turns its buttons into requests. Spawning
 * fills the bonus widgets and builds a matching list of rewards, each remembering the icon it
 * starts from. PlayRewardAction later reads that list: a planning step decides what still fits the
 * wallet or inventory, and the playing step sends it flying. The eater list is announced through a
 * signal, and cleaning sends a server request.
 */
#include "ui/slots/activity/qm_ui_layout_food_empty_slot.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_field_object.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_plates.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"

RT_RECORD(QmUILayoutFoodEmptySlot, QmUILayoutDrawItem, RT_FIELD(m_objEmptyFood))
RT_COMPONENT(QmUILayoutFoodEmptySlot)

#define QM_FOOD_EMPTY_SLOT_METHODS(X) X(OnClick_ShowEatingUserInfo) X(OnClick_Clean)
RT_MESSAGE_NAMES(QmFoodEmptySlotMessages, QM_FOOD_EMPTY_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_FOOD_EMPTY_SLOT_METHODS)

using namespace Quenmar::GameData;

namespace {

// An item id other than 0 wins over the price fields. Without one, price types 0, 1 and 2 become
// gold, cash and heart; another type becomes NONE, which is planned but never flies.
RewardActionInfo BonusReward(const CDFoodEmptyBonusSlot& bonus, rt::GameObject* from) {
  if (bonus.ItemID() != 0) return RewardActionInfo(Ref_RewardType::ITEM, bonus.ItemID(), bonus.ItemCount(), 0, from);
  Ref_RewardType kind = Ref_RewardType::NONE;
  switch (bonus.PriceType()) {
    case 0: kind = Ref_RewardType::GOLD; break;
    case 1: kind = Ref_RewardType::CASH; break;
    case 2: kind = Ref_RewardType::HEART; break;
    default: break;
  }
  return RewardActionInfo(kind, 0, bonus.PriceValue(), 0, from);
}

// What still fits under a wallet cap; never negative.
int64_t UnderCap(int64_t amount, int64_t have, int64_t cap) {
  // With 950 owned, a cap of 1000 and 100 to add, 50 remain. With 800 owned the full 100 fits, and
  // with 1200 owned, already over the cap, the result is 0 and not -200.
  return have + amount > cap ? std::max<int64_t>(cap - have, 0) : amount;
}

}  // namespace

eQmLayoutSpawnResult QmUILayoutFoodEmptySlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // The widgets belong to the row and are collected once; later spawns of the pooled row reuse the
  // list.
  if (m_emptyBonusSlots.empty())
    for (QmUIFoodEmptyBonusSlot* s : GetGameObject()->GetComponentsInChildren<QmUIFoodEmptyBonusSlot>(true))
      m_emptyBonusSlots.push_back(s);
  // A pooled row given another record must not put away or pay out its last plate.
  m_rewardActionInfos.clear();
  m_emptySlot.reset();
  auto data = OwnerDrawData();
  // Only a record of exactly this type is cast. With another one m_emptySlot stays null, and the
  // buttons then do nothing.
  if (data && typeid(*data) == typeid(SlotData)) m_emptySlot = static_cast<SlotData&>(*data).m_emptySlot;
  if (!m_emptySlot) {
    for (QmUIFoodEmptyBonusSlot* widget : m_emptyBonusSlots) widget->ClearSlot();
    if (IQmUIObjectHandler* preview = IQmUIObjectHandler::Of(m_objEmptyFood.Get())) preview->DespawnObject();
    return result;
  }
  const auto& bonuses = m_emptySlot->bonusSlotList;
  // Runs over the widgets, not the bonuses. With three widgets and two bonuses the third widget is
  // cleared, so it shows nothing from an earlier plate.
  for (size_t i = 0; i < m_emptyBonusSlots.size(); ++i) {
    QmUIFoodEmptyBonusSlot* widget = m_emptyBonusSlots[i];
    if (i < bonuses.size() && bonuses[i]) {
      widget->SettingSlot(bonuses[i].get());
      m_rewardActionInfos.push_back(
          BonusReward(*bonuses[i], widget->m_ItemIconSprite ? widget->m_ItemIconSprite->GetGameObject() : nullptr));
    } else {
      widget->ClearSlot();
    }
  }
  if (IQmUIObjectHandler* preview = IQmUIObjectHandler::Of(m_objEmptyFood.Get())) {
    rt::Transform* parent = GetTransform()->Parent();
    // The clipping panel and the display type are set before the object is spawned, so it appears
    // with both in place. The panel is taken from the row's parent and may be null.
    preview->SetClippingRectFirst(parent ? parent->GetGameObject()->GetComponent<rt::ui::UIPanel>() : nullptr);
    preview->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
    if (m_emptySlot->itemData) preview->SpawnFieldObjectInUI(m_emptySlot->itemData->ItemId());
    // The plate is shown as it stands emptied on the field.
    if (auto* handler = dynamic_cast<QmObjectHandler*>(preview))
      if (QmFieldObject* plate = handler->FieldObj()) plate->SetCurrentDrawKind(eQmFieldObjectDrawKind::FoodEmpty);
  }
  return result;
}

void QmUILayoutFoodEmptySlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Despawns only when a field object is there, as a record without item data never spawned one.
  if (IQmUIObjectHandler* preview = IQmUIObjectHandler::Of(m_objEmptyFood.Get()))
    if (preview->HasFieldObject()) preview->DespawnObject();
}

namespace {
// One signal shared by all rows, so a listener connects once and hears whichever row was tapped.
rt::Signal<void(const std::vector<CDFoodEaterSlot>&)> g_ShowEaters;
}  // namespace

rt::Sink<void(const std::vector<CDFoodEaterSlot>&)> QmUILayoutFoodEmptySlot::OnShowEaters() {
  return g_ShowEaters.GetSink();
}

void QmUILayoutFoodEmptySlot::OnClick_ShowEatingUserInfo() {
  // Passes the field object's own eater list, so listeners see its state at the time of the tap
  // and not at the time of the spawn.
  if (m_emptySlot && m_emptySlot->cdFieldObject) g_ShowEaters.Raise(m_emptySlot->cdFieldObject->EatingUserSlotList);
}

void QmUILayoutFoodEmptySlot::OnClick_Clean() {
  if (!m_emptySlot || !m_emptySlot->cdFieldObject) return;
  // A plate in a wrong position gets a message box and no request is sent.
  if (m_emptySlot->cdFieldObject->IsWrongPosition()) {
    // The message box the field's own position check shows for food.
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kWrongPositionBox);
    return;
  }
  (void)QmRequestPlates::_PutAwayEmptyPlate(m_emptySlot->cdFieldObject->FieldObject_UniqueKey);
}

// Decides without playing anything, so the outcome can be read apart from the animation. Without a
// user, profile or server constants the plan is empty.
std::vector<QmUILayoutFoodEmptySlot::PlannedFlyOut> QmUILayoutFoodEmptySlot::PlanRewardFlyOuts() {
  std::vector<PlannedFlyOut> plan;
  CDUser* user = ClientData::MyUser();
  QmServerConstants* caps = QmServerConstants::Get();
  if (!user || !user->Profile || !caps) return plan;
  const CDProfile& wallet = *user->Profile;
  for (const RewardActionInfo& reward : m_rewardActionInfos) {
    if (reward.itemAmount <= 0) continue;
    PlannedFlyOut out;
    out.kind = reward.rewardType;
    out.itemId = reward.itemid;
    out.amount = reward.itemAmount;
    rt::GameObject* from = reward.Obj_position.Get();
    // Falls back to the row itself, so from is always set; PlayRewardAction uses it without a
    // check.
    out.from = from ? from : GetGameObject();
    switch (reward.rewardType) {
      case Ref_RewardType::EXP: out.flies = true; break;
      case Ref_RewardType::GOLD: out.amount = UnderCap(out.amount, wallet.Gold(), caps->USER_GOLD_MAX()); break;
      case Ref_RewardType::HEART: out.amount = UnderCap(out.amount, wallet.Heart(), caps->USER_HEART_MAX()); break;
      case Ref_RewardType::CASH:
        out.amount = UnderCap(out.amount, wallet.Cash_Free(), caps->USER_FREE_CASH_MAX());
        break;
      case Ref_RewardType::ITEM: {
        const DBC_ItemData* item = DBC_ItemData::GetData(reward.itemid, false);
        // Items are all or nothing: the amount is not cut down as it is for currencies. A limited
        // item is checked against its own limit, others against the inventory slots, and an
        // unknown item does not fly.
        out.flies = item && (item->IsLimit() ? user->IsEnoughLimitCount(reward.itemid, reward.itemAmount)
                                             : user->IsEnoughInventorySlotCount(reward.itemid, reward.itemAmount,
                                                                                nullptr, nullptr));
        break;
      }
      default: break;
    }
    // Currencies fly if anything is left after the cap. With a full wallet the amount is 0, and
    // the entry stays in the plan without flying.
    if (reward.rewardType == Ref_RewardType::GOLD || reward.rewardType == Ref_RewardType::HEART ||
        reward.rewardType == Ref_RewardType::CASH)
      out.flies = out.amount > 0;
    plan.push_back(out);
  }
  return plan;
}

void QmUILayoutFoodEmptySlot::PlayRewardAction() {
  const std::vector<PlannedFlyOut> plan = PlanRewardFlyOuts();
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  CDUser* user = ClientData::MyUser();
  if (!flyouts || !user || !user->Profile) return;
  const CDProfile& wallet = *user->Profile;
  for (const PlannedFlyOut& out : plan) {
    int32_t index = 0;
    const rt::Vector3 from = out.from->GetTransform()->Position();
    // Comes before the check below, so the HUD is told the kind of a reward even when a full
    // wallet or inventory keeps it from flying.
    CDHudDisplay::SettingBegin(out.kind == Ref_RewardType::EXP, out.kind == Ref_RewardType::GOLD,
                               out.kind == Ref_RewardType::CASH, out.kind == Ref_RewardType::HEART,
                               out.kind == Ref_RewardType::ITEM);
    if (!out.flies) continue;
    switch (out.kind) {
      case Ref_RewardType::EXP:
        flyouts->AddExp(out.amount, user->LevelInfo ? user->LevelInfo->UserExp() : 0, index, false, from);
        break;
      case Ref_RewardType::GOLD: flyouts->AddPrice(Ref_PriceType::GOLD, out.amount, wallet.Gold(), index, false, from); break;
      case Ref_RewardType::HEART:
        flyouts->AddPrice(Ref_PriceType::HEART, out.amount, wallet.Heart(), index, false, from);
        break;
      case Ref_RewardType::CASH:
        // The cap in the plan concerns free cash alone, but the starting total given here is free
        // and paid cash together. One side is widened to 64 bits first, so the sum cannot overflow
        // 32 bits.
        flyouts->AddPrice(Ref_PriceType::CASH, out.amount, int64_t{wallet.Cash_Free()} + wallet.Cash_Pay(), index, false,
                          from);
        break;
      case Ref_RewardType::ITEM:
        flyouts->AddItem(out.itemId, static_cast<int32_t>(out.amount), out.amount, index, false, from);
        break;
      default: break;
    }
  }
  // Called once after the whole loop, closing the HUD settings begun for each entry; the early
  // return above leaves before any were begun.
  CDHudDisplay::SettingEnd();
}

// Must list the same names as OnMessage below; what neither knows goes to the base class.
bool QmUILayoutFoodEmptySlot::HandlesMessage(std::string_view name) const {
  return name == QmFoodEmptySlotMessages::OnClick_ShowEatingUserInfo || name == QmFoodEmptySlotMessages::OnClick_Clean ||
         QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutFoodEmptySlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmFoodEmptySlotMessages::OnClick_ShowEatingUserInfo) {
    OnClick_ShowEatingUserInfo();
    return true;
  }
  if (name == QmFoodEmptySlotMessages::OnClick_Clean) {
    OnClick_Clean();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}
