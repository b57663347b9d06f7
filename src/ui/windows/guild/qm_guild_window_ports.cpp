#include "src/ui/windows/guild/qm_guild_window_ports.h"

#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/windows/guild/qm_ui_window_donation_item.h"
#include "src/ui/windows/guild/qm_ui_window_guild_join.h"

namespace {

// The join window while it is shown; none otherwise.
QmUIWindowGuildJoin* ShownJoin() {
  QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin();
  return join && join->IsShowWindow() ? join : nullptr;
}

}  // namespace

bool QmGuildWindowsPort::IsShown(QmGuildWindow window) const {
  return window == QmGuildWindow::Join && ShownJoin() != nullptr;
}

void QmGuildWindowsPort::UpdateLayoutScrollView() {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateLayoutScrollView();
}

void QmGuildWindowsPort::UpdateSlotState(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateSlotState(guildId);
}

void QmGuildWindowsPort::SetMaxMemberGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->SetMaxMemberGuild(guildId);
}

bool QmGuildRowWindowsPort::IsJoinWindowShown() const { return ShownJoin() != nullptr; }

void QmGuildRowWindowsPort::RequestJoinGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->RequestJoinGuild(guildId);
}

void QmGuildRowWindowsPort::CancelJoinGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->CancelJoinGuild(guildId);
}

void QmGuildMainMenuWindowsPort::OpenGuildJoin() {
  if (QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin()) join->OnShowWindow();
}

void QmGuildDonationPanelPort::UpdateExchangeItem() {
  if (QmUIWindowDonationItem* panel = QmUIWindowDonationItem::OfficePanel()) panel->UpdateExchangeItem();
}
