#include "ui/windows/guild/qm_ui_window_guild_main_menu.h"

#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "requests/qm_request_guild.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"

RT_RECORD(QmUIWindowGuildMainMenu, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowLoungeMainMenu, Guild_hud_main, QmUIWindowGuildMainMenu)
RT_RECORD(QmUIWindowGuildhudGroupRT, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowGuildhudGroupRT, Guild_Hud_Group_RT, QmUIWindowGuildhudGroupRT)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_MAIN_MENU_METHODS(X) \
  X(OnButton_GuildOffice) X(OnButton_GuildAssociationMember) X(OnButton_GuildPostionBoard) X(OnButton_GuildTimeLine) X(GoHome)
RT_MESSAGE_NAMES(QmUIGuildMainMenuMessages, QM_UI_GUILD_MAIN_MENU_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_MAIN_MENU_METHODS)

namespace {

constexpr int32_t kUseWindowTask = 2;

const CDProfile* OwnProfile() {
  const CDUser* me = ClientData::MyUser();
  return me ? me->Profile.get() : nullptr;
}

}  // namespace

QmUIWindowGuildMainMenu::QmUIWindowGuildMainMenu() {
  RT_MESSAGE_METHODS(QmUIGuildMainMenuMessages, QM_UI_GUILD_MAIN_MENU_METHODS);
}

void QmUIWindowGuildMainMenu::OnButton_GuildOffice() {
  const CDProfile* profile = OwnProfile();
  QmRequestGuild::Queue("QmRequest._RequestGuildProfile",
                        QmRequestGuild::_RequestGuildProfile(profile ? profile->GuildID().value_or("") : std::string()));
  QmUIMode::Begin(eQmUIMode::Guild_Donation_Office, kUseWindowTask);
}

void QmUIWindowGuildMainMenu::OnButton_GuildAssociationMember() { QmUIMode::Begin(eQmUIMode::Guild_Main, kUseWindowTask); }

void QmUIWindowGuildMainMenu::OnButton_GuildPostionBoard() {
  if (QmUIWindowGuildPositionBoard* board = QmUIMode::WindowGuildPositionBoard()) board->ShowGuildPositionPopup();
  QmUIMode::Begin(eQmUIMode::Guild_Position_Board, kUseWindowTask);
}

void QmUIWindowGuildMainMenu::OnButton_GuildTimeLine() { QmUIMode::Begin(eQmUIMode::Guild_Time_Line, kUseWindowTask); }

void QmUIWindowGuildMainMenu::GoHome() {
  if (m_msgBox) return;
  rt::Ref<QmUIWindowGuildMainMenu> self = this;
  m_msgBox = QmString::MsgBox(Ref_MessageBox::Select_Move_Space2, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowGuildMainMenu* w = self.Get()) w->m_msgBox.reset();
    QmGuildMgr* guild = QmGuildMgr::Get();
    if (!guild) return;
    if (answer == QmMsgBoxAnswer::OkYes) guild->_ChannelLeave(guild->m_CurChannelID, "");
    else if (answer == QmMsgBoxAnswer::No) guild->ChannelLeaveGoSquare(guild->m_CurChannelID);
  });
}

void QmUIWindowGuildMainMenu::OnHideAfter() {
  if (!m_msgBox) return;
  std::shared_ptr<QmMsgBox> box = std::move(m_msgBox);
  if (!box->IsClosed()) box->Dismiss();
}
