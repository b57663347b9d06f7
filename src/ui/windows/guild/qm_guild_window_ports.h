#pragma once
// The guild family's answers to the guild requests', the guild rows' and the home menu's window
// ports, for the windows this client has (the guild search and the founding popup). The member
// list, attendance, office and donation calls answer as a client without those windows; the
// home menu's inventory, guide book and pet buttons belong to other families and do nothing
// here until they are joined.

#include <memory>
#include <string>
#include <vector>

#include "src/requests/qm_request_guild.h"
#include "src/ui/slots/ports/qm_guild_rows_port.h"
#include "src/ui/slots/ports/qm_slot_donation_panel_port.h"
#include "src/ui/windows/qm_ui_window_main_menu.h"

class QmGuildWindowsPort final : public IQmGuildWindows {
 public:
  bool IsShown(QmGuildWindow window) const override;
  void UpdateLayoutScrollView() override;
  void UpdateSlotState(const std::string& guildId) override;
  void SetMaxMemberGuild(const std::string& guildId) override;
  void ShowGuildWindow() override {}
  void SetGuildList(bool) override {}
  void ShowResultWindow(int32_t) override {}
  void UpdateGuildOfficeUI() override {}
  void ShowGuildDonationList(const std::vector<std::shared_ptr<GuildMember>>&) override {}
};

class QmGuildRowWindowsPort final : public QmNoGuildRowWindows {
 public:
  bool IsJoinWindowShown() const override;
  void RequestJoinGuild(const std::string& guildId) override;
  void CancelJoinGuild(const std::string& guildId) override;
};

class QmGuildMainMenuWindowsPort final : public QmMainMenuWindowsLayer {
 public:
  using QmMainMenuWindowsLayer::QmMainMenuWindowsLayer;
  void OpenGuildJoin() override;
};

// The item picker's choice redraws the office's donation panel.
class QmGuildDonationPanelPort final : public IQmSlotDonationPanel {
 public:
  void UpdateExchangeItem() override;
};
