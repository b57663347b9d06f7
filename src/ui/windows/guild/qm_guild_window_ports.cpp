#include "ui/windows/guild/qm_guild_window_ports.h"

#include "network/messages/chat_messages.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"

namespace {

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
