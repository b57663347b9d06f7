/*
 * Draws one invite reward from its InviteRewardData at spawn, and clears the object handler and
 * the photo at despawn. The fill sets up the item icon first and lets a picture address replace
 * it, then compares the player's invite count with the number in the condition text for the done
 * mark. Other draw data or a null reward ends the fill early with the base class's result.
 */
#include "ui/slots/social/qm_ui_layout_invite_reward_slot.h"

#include <charconv>

#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_social_row_binding.h"

RT_RECORD(QmUILayoutInviteRewardSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemIconSprite), RT_FIELD(m_SkinColorBGLayerA),
          RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_ValueIconSprite), RT_FIELD(m_ItemIconWidget), RT_FIELD(m_ValueRewardLabel),
          RT_FIELD(m_RewardCountLabel), RT_FIELD(m_InviteCountLabel), RT_FIELD(m_IsDoneWidget), RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutInviteRewardSlot)

int32_t QmUILayoutInviteRewardSlot::RequiredInvites(const std::string& condition) {
  int32_t n = 0;
  // from_chars skips no leading space or plus sign, and the end test refuses trailing text: "5"
  // gives 5, while " 5", "5 friends", an empty text and a number too large for int32 give 0.
  auto [end, ec] = std::from_chars(condition.data(), condition.data() + condition.size(), n);
  return ec == std::errc() && end == condition.data() + condition.size() ? n : 0;
}

eQmLayoutSpawnResult QmUILayoutInviteRewardSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmSlotPhoto::ChildLoader(m_UrlLoader, *GetGameObject(), "m_UrlLoader");
  // Searched by name only when the description has set no handler.
  if (!m_ObjectHandler) m_ObjectHandler = QmSocialRowBinding::FindObjectHandler(GetGameObject(), "m_ObjectHandler");
  auto data = OwnerDrawData();
  // The exact type is compared first because static_pointer_cast makes no check of its own.
  if (!data || typeid(*data) != typeid(InviteRewardData)) return result;
  auto rec = std::static_pointer_cast<InviteRewardData>(data);
  if (!rec->promotionReward) return result;
  const PromotionReward& r = *rec->promotionReward;
  QmUILayoutScrollView* view = GetGameObject()->GetComponentInParent<QmUILayoutScrollView>();
  ParentRect = view ? view->GetGameObject()->GetComponent<rt::ui::UIPanel>() : nullptr;
  const std::string condition = r.rewardCondition.value_or("");
  QmUtil::SetLabelText(m_InviteCountLabel.Get(), condition);
  // Switched on for each fill, since a pooled row may have hidden the widget for an earlier
  // reward's picture.
  QmUtil::SetActive(m_ItemIconWidget.Get(), true);
  QmUtil::SetActive(static_cast<rt::Component*>(m_ValueRewardLabel.Get()), false);
  QmUtil::SetLabelText(m_RewardCountLabel.Get(), std::to_string(r.rewardAmount));
  // An amount of 1 shows no number; 2 and above do.
  QmUtil::SetActive(static_cast<rt::Component*>(m_RewardCountLabel.Get()), r.rewardAmount > 1);
  if (const auto* item = Quenmar::GameData::DBC_ItemData::GetData(r.rewardItemId, false)) {
    IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
    // With a handler the item is drawn through it, clipped to the panel of the enclosing scroll
    // view; without one the plain atlas icon is set on the sprite.
    if (handler && m_ItemIconSprite) {
      handler->SetClippingRectFirst(ParentRect.Get());
      QmUIDisplayUtil::SetTk2dSprite(handler, item, m_ItemIconSprite.Get());
    } else if (m_ItemIconSprite) {
      QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), item->AtlasType, std::string(item->IconId()));
    }
    if (m_SkinColorBGLayerA && m_SkinColorBGLayerB)
      QmUtil::SetIconSkinColorBGLayer(item, m_SkinColorBGLayerA.Get(), m_SkinColorBGLayerB.Get(), item->SkinColorAId(),
                                      item->SkinColorBId());
  }
  const std::string picture = r.imageUrl.value_or("");
  QmUtil::SetActive(static_cast<rt::Component*>(m_UrlLoader.Get()), !picture.empty());
  // The picture takes the icon's place, so the widget switched on above is hidden again.
  if (!picture.empty()) {
    QmUtil::SetActive(m_ItemIconWidget.Get(), false);
    QmUtil::SetProfileImage(picture, m_UrlLoader.Get(), nullptr, false, true, nullptr, false);
  }
  // With the condition "10", a count of 9 leaves the mark off and 10 turns it on.
  QmUtil::SetActive(m_IsDoneWidget.Get(), rec->CurrentInviteCount >= RequiredInvites(condition));
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutInviteRewardSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) handler->DespawnObject();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}
