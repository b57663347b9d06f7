/*
 * Fills one pooled row from the donation record its layout item holds. Spawning runs the base
 * step, finds the photo loader among the row's children, writes the labels and then asks for the
 * thumbnail; despawning runs the base step and releases the photo. A record that is missing or of
 * another type leaves the labels untouched, and the base result is returned on every path.
 */
#include "ui/slots/social/qm_ui_layout_donation_list_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutDonationListSlot, QmUILayoutDrawItem, RT_FIELD(m_UserNickName), RT_FIELD(m_UserLevel),
          RT_FIELD(m_TotalGuildContribution), RT_FIELD(m_TodayGuildContribution), RT_FIELD(m_LabelSentence))
RT_COMPONENT(QmUILayoutDonationListSlot)

eQmLayoutSpawnResult QmUILayoutDonationListSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmSlotPhoto::ChildLoader(m_UrlLoader, *GetGameObject(), "m_UrlLoader");
  auto data = OwnerDrawData();
  // The exact type is compared, so a type derived from DonationListSlotData is refused too. The
  // null test has to come first because typeid dereferences the pointer.
  if (!data || typeid(*data) != typeid(DonationListSlotData)) return result;
  const auto& info = std::static_pointer_cast<DonationListSlotData>(data)->m_GuildDonationInfo;
  if (!info) return result;
  QmUtil::SetLabelText(m_UserNickName.Get(), rt::ui::UIText::EscapeSymbols(info->UserNickName.value_or("")));
  QmUtil::SetLabelText(m_UserLevel.Get(), std::to_string(info->GuildUserLevel));
  QmUtil::SetLabelText(m_TotalGuildContribution.Get(), std::to_string(info->TotalGuildContribution));
  QmUtil::SetLabelText(m_TodayGuildContribution.Get(), std::to_string(info->TodayGuildContribution));
  QmUtil::SetLabelText(m_LabelSentence.Get(), info->LabelSentence);
  QmSlotPhoto::ShowThumb(m_UrlLoader.Get(), info->UserProfileURL.value_or(""));
  return result;
}

void QmUILayoutDonationListSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}
