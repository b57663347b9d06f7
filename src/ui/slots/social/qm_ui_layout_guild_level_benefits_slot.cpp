/*
 * Fills a reusable list row from the draw data of its owner item: spawning runs the base step
 * first, checks the data's type and then writes two labels.
 */
#include "ui/slots/social/qm_ui_layout_guild_level_benefits_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"

RT_RECORD(QmUILayoutGuildLevelBenefitsSlot, QmUILayoutDrawItem, RT_FIELD(m_GuildLevel), RT_FIELD(m_LevelBenefits))
RT_COMPONENT(QmUILayoutGuildLevelBenefitsSlot)

eQmLayoutSpawnResult QmUILayoutGuildLevelBenefitsSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(GuildBenefitsListSlotData)) return result;
  // The reference points into the record that data owns, so data must stay in scope until both
  // labels are written.
  const CDGuildLevelPopupInfo& info = std::static_pointer_cast<GuildBenefitsListSlotData>(data)->m_GuildLevelBenefitsInfo;
  QmUtil::SetLabelText(m_GuildLevel.Get(), std::to_string(info.GuildLevel));
  QmUtil::SetLabelText(m_LevelBenefits.Get(), info.LevelBenefits);
  return result;
}
