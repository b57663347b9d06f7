#pragma once
// A member's donation record in the guild donation popup.

#include <memory>

#include "context/guild/cd_guild_popups.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutDonationListSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutDonationListSlot);
  class DonationListSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit DonationListSlotData(std::shared_ptr<CDGuildDonationPopupInfo> info) : m_GuildDonationInfo(std::move(info)) {}
    std::shared_ptr<CDGuildDonationPopupInfo> m_GuildDonationInfo;
  };
  rt::Ref<rt::ui::UILabel> m_UserNickName, m_UserLevel, m_TotalGuildContribution, m_TodayGuildContribution, m_LabelSentence;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
};
