#pragma once
// A recommended or found guild in the guild search: level, name, master, members against the
// level's cap, introduction and mark, with one of join, cancel (the player's pending request) or
// a disabled button for a full guild.

#include <memory>
#include <string>

#include "network/messages/guild_messages.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutGuildJoinSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildJoinSlot);

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(std::shared_ptr<GuildProfile> guild);
    std::shared_ptr<GuildProfile> m_guildInfo;
    bool isMaxMember = false;
  };

  rt::Ref<rt::ui::UILabel> m_guildLevel, m_guildName, m_guildMasterName, m_guildCount, m_guildIntroduce;
  rt::Ref<rt::GameObject> m_btnJoin, m_btnCancel, m_btnDisable;
  rt::Ref<QmUIUrlImageLoader> m_imgThumbnail;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnButton_RequestGuildJoin();
  void OnButton_RequestCancel();
  // Told to the guild search window that lists the row while it shows: a join request and a
  // cancellation (which asks first), by guild id.
  static rt::Sink<void(const std::string& guildId)> OnJoin();
  static rt::Sink<void(const std::string& guildId)> OnCancel();
  void OnButton_RequestDisable() {}

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

  // The member cap of a guild level (0 without a table row: such a guild counts as full).
  static int32_t MemberCap(int32_t level);
  // The window's refresh of a row on screen (after a join, cancel or full reply).
  void RefreshButtons() { UpdateButtonState(); }

 private:
  void UpdateButtonState();
  std::shared_ptr<GuildProfile> m_guild;
  std::string m_guildID;
  int32_t m_guildMemberCount = 0, m_guildMaxCount = 0;
  std::shared_ptr<SlotData> m_slotData;
};
