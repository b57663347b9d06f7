#pragma once
// An applicant or member in the guild master's panel: contribution, nickname, level and photo,
// and the master's decisions (accept, decline, hand over the guild, kick out). Whether the player
// may decide is the server's to check; the panel only offers.

#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmMsgBox;
class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutGuildMgrListSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildMgrListSlot);
  static constexpr int32_t kNoMore_Accept_Members = 7409, kTransfer_GuildMaster = 7411,
                           kKickOut_Guild_Members = 7414;

  class ReqGuildListSlotData : public QmUILayoutItem::DrawData {
   public:
    ReqGuildListSlotData() = default;
    explicit ReqGuildListSlotData(std::shared_ptr<GuildMember> member) : m_GuildRequestInfo(std::move(member)) {}
    std::shared_ptr<GuildMember> m_GuildRequestInfo;
  };

  rt::Ref<rt::ui::UILabel> m_UserGuildContribution, m_UserNickName, m_UserLevel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnButton_GuildAccept();
  void OnButton_GuildDeclined();
  void Onbutton_GuildTrans();
  void OnButton_GuildKickout();
  // A box the row waits on is open (a closed box no longer blocks the row's decisions).
  bool HoldsOpenBox() const;

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<GuildMember> Member() const;
  std::shared_ptr<QmMsgBox> m_msgguildbox;
};
