#pragma once
// A guild level and what it brings, in the guild level popup.

#include <memory>

#include "context/guild/cd_guild_popups.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutGuildLevelBenefitsSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildLevelBenefitsSlot);
  class GuildBenefitsListSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit GuildBenefitsListSlotData(CDGuildLevelPopupInfo info) : m_GuildLevelBenefitsInfo(std::move(info)) {}
    CDGuildLevelPopupInfo m_GuildLevelBenefitsInfo;
  };
  rt::Ref<rt::ui::UILabel> m_GuildLevel, m_LevelBenefits;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
};
