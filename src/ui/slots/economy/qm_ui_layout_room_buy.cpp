/*
 * Draws one room offer and carries its purchase as far as the queued request. UpdateSlotInfo finds
 * the room's field row for the goods and keeps both as plain pointers, which OnClick_Buy then
 * works from. The next copy's price and whether it can be bought come from QmSlotRoomRules, asked
 * once for drawing and again at the tap, so the tap does not depend on what the widgets show.
 * After the confirmation a static handler takes over with its own goods and field.
 */
#include "ui/slots/economy/qm_ui_layout_room_buy.h"

#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/field_list.h"
#include "requests/qm_request_room.h"
#include "ui_base/shared/qm_ui_tween_transform.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_slot_room_rules.h"

using namespace Quenmar::GameData;

// m_data and m_dbcField are not described, so a copied row has neither until UpdateSlotInfo runs
// on it.
RT_RECORD(QmUILayoutRoomBuy, QmUILayoutDrawItem, RT_FIELD(goButtonBuy), RT_FIELD(goButtonLock), RT_FIELD(RoomIconRoot),
          RT_FIELD(RoomIconLocationRoot), RT_FIELD(DescRoot), RT_FIELD(BuyConditionRoot), RT_FIELD(m_RoomIcon),
          RT_FIELD(m_RoomLocationIcon), RT_FIELD(m_RoomLocationBg), RT_FIELD(m_PriceIcon), RT_FIELD(m_PriceLabel),
          RT_FIELD(m_NameLabel), RT_FIELD(m_DescLabel), RT_FIELD(m_HavCountLabel), RT_FIELD(m_BuyCondition),
          RT_FIELD(m_MaxDecoLabel), RT_FIELD(m_tweener), RT_FIELD(RoomAllIconAtlas), RT_FIELD(RoomAllIconName))
RT_COMPONENT(QmUILayoutRoomBuy)

#define QM_ROOM_BUY_MESSAGES(X) X(OnClick_Buy)
RT_MESSAGE_NAMES(QmUILayoutRoomBuyMessages, QM_ROOM_BUY_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ROOM_BUY_MESSAGES)

namespace {

// Widgets are optional: a label the row lacks is skipped, and Show does the same for objects.
void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

QmUILayoutRoomBuy::QmUILayoutRoomBuy() { RegisterMessages(); }

void QmUILayoutRoomBuy::RegisterMessages() { RT_MESSAGE_METHODS(QmUILayoutRoomBuyMessages, QM_ROOM_BUY_MESSAGES); }

eQmLayoutSpawnResult QmUILayoutRoomBuy::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) UpdateSlotInfo(data->m_data);
  // UpdateSlotInfo already does this when it has goods; the call here covers a row without a
  // record and one whose goods are null, where it returns early.
  EventExecuteUpdateInfo();
  return result;
}

// Null goods clear both pointers, which makes the buy button do nothing, but leave the widgets as
// they were. When no field row is found the widgets are not rewritten either, and a buy is again
// ignored.
void QmUILayoutRoomBuy::UpdateSlotInfo(const DBC_ShopGoods* goods) {
  if (!goods) {
    m_data = nullptr;
    m_dbcField = nullptr;
    return;
  }
  m_data = goods;
  // The goods' item id is the id of the room's field. The lookup is skipped when the field is
  // unchanged, as in RefreshBuyInfo, while everything below is still redrawn with the current
  // owned count.
  if (!m_dbcField || m_dbcField->FieldId() != goods->ItemId()) m_dbcField = DBC_FieldList::GetData(goods->ItemId(), false);
  if (const DBC_FieldList* field = m_dbcField) {
    const QmSlotRoomRules::Offer offer = QmSlotRoomRules::NextCopy(*field);
    SetText(m_NameLabel.Get(), field->Name());
    SetText(m_DescLabel.Get(), field->Desc());
    // Owning 1 with a limit of 3 prints "1/3".
    SetText(m_HavCountLabel.Get(), std::to_string(offer.owned) + "/" + std::to_string(field->LimitCnt()));
    const auto& decoLimits = field->MaxDecoPointEachLevelListArray;
    SetText(m_MaxDecoLabel.Get(), decoLimits.empty() ? std::string() : QmUtil::GetComma(decoLimits.front()));
    const bool open = QmSlotRoomRules::IsOpenRoomFieldZone(field->FieldId());
    // The price of the next copy, indexed by the count owned; without one (at the limit, or a
    // price list shorter than the limit) the price widgets are hidden and the room cannot be bought.
    if (m_PriceIcon) {
      m_PriceIcon->GetGameObject()->SetActive(offer.buyable);
      if (offer.buyable) QmUtil::SetSpriteName(m_PriceIcon.Get(), QmUtil::GetPriceIconName(offer.priceType, true), false);
    }
    if (m_PriceLabel) {
      m_PriceLabel->GetGameObject()->SetActive(offer.buyable);
      if (offer.buyable) m_PriceLabel->SetText(QmUtil::GetComma(offer.price));
    }
    Show(goButtonBuy.Get(), offer.buyable && open);
    // The exact opposite of the buy button, so the two are never shown together by this code.
    Show(goButtonLock.Get(), !(offer.buyable && open));

    const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
    // The list is asked on each fill, so a change of view reaches this row when it is filled
    // again. Without a record or a callback the row uses the normal icon. Both icon sprites are
    // set below whichever root is shown.
    const bool location = data && data->view.isLocationView && data->view.isLocationView();
    Show(RoomIconRoot.Get(), !location);
    Show(RoomIconLocationRoot.Get(), location);
    if (m_RoomLocationIcon)
      QmUtil::SetSpriteInfo(m_RoomLocationIcon.Get(), field->FieldAtlasType, field->FieldIcon() + "_a");
    if (m_RoomIcon) QmUtil::SetSpriteInfo(m_RoomIcon.Get(), field->FieldAtlasType, field->FieldIcon());
    if (m_RoomLocationBg) QmUtil::SetSpriteInfo(m_RoomLocationBg.Get(), RoomAllIconAtlas, RoomAllIconName);

    // Narrower than the lock. With 1 of 3 owned in a closed zone the conditions replace the
    // description; with 3 of 3 owned the lock shows but the description stays, since meeting
    // conditions would not help.
    const bool showConditions = offer.owned < field->LimitCnt() && !open;
    Show(BuyConditionRoot.Get(), showConditions);
    Show(DescRoot.Get(), !showConditions);
    std::string conditions;
    if (showConditions) {
      for (Ref_OpenType type : field->OpenTypeArray) {
        const DBC_OpenData* row = DBC_OpenData::GetData(static_cast<int32_t>(type), false);
        if (!row) continue;
        // The break goes in only once some text is there, so a skipped type leaves no blank line.
        if (!conditions.empty()) conditions += "\n";
        conditions += row->Desc();
      }
    }
    // Also written when empty, which clears the text left from an earlier offer.
    SetText(m_BuyCondition.Get(), conditions);
  }
  EventExecuteUpdateInfo();
}

// Rewinds before enabling, so the animation plays from its start.
void QmUILayoutRoomBuy::ResetTweenerToBeginning() {
  if (!m_tweener) return;
  m_tweener->ResetToBeginning();
  m_tweener->SetEnabled(true);
}

// Rewinds and then disables, so the row rests at the animation's first state and not halfway.
void QmUILayoutRoomBuy::StopTweener() {
  if (!m_tweener) return;
  m_tweener->ResetToBeginning();
  m_tweener->SetEnabled(false);
}

// The checks run from limit to open zone to money, and the first that fails picks the message. The
// offer is worked out anew because the owned count may have changed since the row was drawn.
void QmUILayoutRoomBuy::OnClick_Buy() {
  if (!m_data || !m_dbcField) return;
  const QmSlotRoomRules::Offer offer = QmSlotRoomRules::NextCopy(*m_dbcField);
  if (!offer.buyable) {
    QmString::MsgBox(Ref_MessageBox::BuyRoom_NomoreBuyError);
    return;
  }
  if (!QmSlotRoomRules::IsOpenRoomFieldZone(m_dbcField->FieldId())) {
    QmString::MsgBox(Ref_MessageBox::BuyRoom_DontBuyError);
    return;
  }
  const CDUser* user = ClientData::MyUser();
  // A missing user or profile ends in the same message as too little money.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(offer.priceType, offer.price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(offer.priceType);
    return;
  }
  const DBC_PriceType* kind = DBC_PriceType::GetData(offer.priceType, false);
  const DBC_ShopGoods* goods = m_data;
  const DBC_FieldList* field = m_dbcField;
  // The callback captures the two table rows and not this, because the row may be refilled or
  // destroyed while the question is open. The price goes only into the question's text, with an
  // empty name if its type has no row.
  QmString::MsgBox(
      Ref_MessageBox::BuyRoom_BuyConfirm,
      [goods, field](QmMsgBox&, QmMsgBoxAnswer answer) { OnResRoomBuy(static_cast<int32_t>(answer), goods, field); },
      {QmUtil::GetComma(offer.price), kind ? std::string(kind->Name()) : std::string()});
}

void QmUILayoutRoomBuy::OnResRoomBuy(int32_t result, const DBC_ShopGoods* goods, const DBC_FieldList* field) {
  // Any answer other than yes drops the purchase; the request routine is created only past this
  // point.
  if (result != static_cast<int32_t>(QmMsgBoxAnswer::OkYes) || !goods || !field) return;
  QmTask::Get()->Request(QmNamedRoutine{"_Room_Buy", QmRequestRoom::_Room_Buy(goods, field)}, false, {}, 100, 0);
}
