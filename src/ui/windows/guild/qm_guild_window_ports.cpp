#include "ui/windows/guild/qm_guild_window_ports.h"

#include "network/messages/chat_messages.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"

namespace {

// The join window while it is shown; none otherwise.
QmUIWindowGuildJoin* ShownJoin() {
  QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin();
  return join && join->IsShowWindow() ? join : nullptr;
}

// A window of the screen: made on demand, or none until it was made.
template <class T>
T* Screen(eQmWindowType type, T* (*getter)(), bool make) {
  if (make) return getter();
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

}  // namespace

QmGuildMemberWindowFinder QmGuildMemberWindowFinder::Screen() {
  return {[](bool make) { return ::Screen(eQmWindowType::Guild_Office_Main, &QmUIMode::WindowGuildOffice, make); },
          [](bool make) { return ::Screen(eQmWindowType::Guild_Message, &QmUIMode::WindowGuildMsgPopup, make); }};
}

namespace {
template <class T>
T* Find(const std::function<T*(bool)>& finder, bool make) {
  return finder ? finder(make) : nullptr;
}
}  // namespace

// ---- The office ----

QmUIWindowGuildMangerPopup* QmGuildOfficePort::ActivePanel() const {
  QmUIWindowGuildOffice* office = Find(find_.office, false);
  QmUIWindowGuildMangerPopup* panel = office ? office->m_GuildManagement_Master.Get() : nullptr;
  return panel && panel->GetGameObject()->ActiveInHierarchy() ? panel : nullptr;
}

bool QmGuildOfficePort::IsManagerPopupActive() const { return ActivePanel() != nullptr; }

void QmGuildOfficePort::SetRequestGuildList(const std::vector<std::shared_ptr<GuildMember>>&, bool switchTab) {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->SetRequestGuildList(switchTab);
}

void QmGuildOfficePort::UpdateTransferMemberLayoutScroll() {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->UpdateTransferMemberLayoutScroll(true, true);
}

void QmGuildOfficePort::UpdateKickOutMemberLayoutScroll() {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->UpdateKickOutMemberLayoutScroll(true, true);
}

void QmGuildOfficePort::HideGuildMessagePopup() {
  if (QmUIWindowPopupGuildmessage* popup = Find(find_.message, false)) QmUIWindow::CloseWindow(popup);
}

void QmGuildOfficePort::UpdateMyBaseInfo() {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateMyBaseInfo();
}

void QmGuildOfficePort::SelectRecoverContribution() {
  if (QmUIWindowGuildOffice* office = Find(find_.office, false)) return office->SelectRecoverContribution(0);
  QmRequestGuildManagement::AskRecoverContribution(true);
}

// ---- The guild square's channel window ----

QmChatSpaceAnswers::QmChatSpaceAnswers(std::shared_ptr<IQmChatSpaces> below, Finder find)
    : below_(std::move(below)), find_(std::move(find)) {}

QmChatSpaceAnswers::Finder QmChatSpaceAnswers::ScreenWindow() {
  return [] { return ::Screen(eQmWindowType::Guild_Chat_Channel_Info, &QmUIMode::WindowGuildChannelInfo, false); };
}

void QmChatSpaceAnswers::ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) {
  if (QmUIGuildChannelInfo* window = space == FieldType::Association ? find_() : nullptr)
    return window->SetChannelInfo_New(info);
  if (QmUIWindowChannelInfo* plaza = space == FieldType::Square ? QmUIWindowChannelInfo::Get() : nullptr)
    return plaza->SetChannelInfo_New(info);
  below_->ShowChannelInfo(space, info);
}
