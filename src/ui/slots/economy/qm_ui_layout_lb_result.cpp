/*
 * Shows one prize in a reusable widget or hides the widget when there is no prize. Both setters go
 * through ShowPrize for the shared parts and then set the value group themselves, because
 * ShowPrize leaves that group alone.
 */
#include "ui/slots/economy/qm_ui_layout_lb_result.h"

#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_item_picture.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUILayoutLBResult, RT_FIELD(m_ItemIcon), RT_FIELD(m_RareEffect), RT_FIELD(m_SuperRareEffect),
               RT_FIELD(m_ValueGroup), RT_FIELD(m_AmountGroup), RT_FIELD(m_ValueLabel), RT_FIELD(m_AmountLabel))
RT_COMPONENT(QmUILayoutLBResult)

namespace {
void SetActive(const rt::Ref<rt::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

// Sets both effects and the amount group on every call, so nothing stays from an earlier prize. A
// grade other than the two tested turns both effects off.
void QmUILayoutLBResult::ShowPrize(const DBC_LBGoods& prize, rt::ui::UIPanel* clipRect) {
  GetGameObject()->SetActive(true);
  QmSlotItemPictureWidgets widgets;
  widgets.icon = m_ItemIcon.Get();
  widgets.clip = clipRect;
  QmSlotItemPicture::Show(widgets, DBC_ItemData::GetData(prize.ItemId(), false));
  SetActive(m_RareEffect, prize.LBItemGrade == Ref_LBCapsuleType::RareCapsule);
  SetActive(m_SuperRareEffect, prize.LBItemGrade == Ref_LBCapsuleType::SuperRareCapsule);
  // An amount of 1 hides the group, while 1500 shows it with the text 1,500.
  const bool several = prize.ItemValue() > 1;
  SetActive(m_AmountGroup, several);
  if (several && m_AmountLabel) m_AmountLabel->SetText(rt::Format("{0:#,0}", {prize.ItemValue()}));
}

// The last argument has no effect here; the look depends on the prize alone.
void QmUILayoutLBResult::SetLBResult(const DBC_LBGoods* prize, rt::ui::UIPanel* clipRect, bool) {
  if (!prize) {
    DespawnObject();
    return;
  }
  ShowPrize(*prize, clipRect);
  SetActive(m_ValueGroup, false);
}

void QmUILayoutLBResult::SetMPointLBResult(const DBC_LBGoods* prize, int32_t pointValue, rt::ui::UIPanel* clipRect) {
  if (!prize) {
    DespawnObject();
    return;
  }
  ShowPrize(*prize, clipRect);
  SetActive(m_ValueGroup, true);
  if (m_ValueLabel) m_ValueLabel->SetText(rt::Format("{0:#,0}", {pointValue}));
}

// Clears the parts before switching off the whole object; ShowPrize switches it on again.
void QmUILayoutLBResult::DespawnObject() {
  if (m_ItemIcon) m_ItemIcon->SetSpriteName("");
  SetActive(m_RareEffect, false);
  SetActive(m_SuperRareEffect, false);
  SetActive(m_ValueGroup, false);
  SetActive(m_AmountGroup, false);
  GetGameObject()->SetActive(false);
}
