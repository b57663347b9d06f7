#include "src/ui/windows/guild/qm_ui_window_guild_main_menu.h"

#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "src/gamedata/access/qm_string.h"
#include "src/gamedata/tables/ref_message_box.h"
#include "src/social/qm_guild_mgr.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/modes/qm_ui_mode_window_getter.h"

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

class NoGuildOfficeEntry final : public IQmGuildOfficeEntry {
 public:
  void OpenOffice() override {}
  void OpenPositionBoard() override {}
};

}  // namespace

rt::Seam<IQmGuildOfficeEntry>& GuildOfficeEntrySeam() {
  static rt::Seam<IQmGuildOfficeEntry> seam("IQmGuildOfficeEntry", "windows", [] {
    return std::shared_ptr<IQmGuildOfficeEntry>(std::make_shared<NoGuildOfficeEntry>());
  });
  return seam;
}
RT_SEAM_AT_START(GuildOfficeEntrySeam);

QmUIWindowGuildMainMenu::QmUIWindowGuildMainMenu() {
  RT_MESSAGE_METHODS(QmUIGuildMainMenuMessages, QM_UI_GUILD_MAIN_MENU_METHODS);
}

void QmUIWindowGuildMainMenu::OnButton_GuildOffice() { GuildOfficeEntrySeam().Get().OpenOffice(); }

void QmUIWindowGuildMainMenu::OnButton_GuildAssociationMember() { QmUIMode::Begin(eQmUIMode::Guild_Main, kUseWindowTask); }

void QmUIWindowGuildMainMenu::OnButton_GuildPostionBoard() { GuildOfficeEntrySeam().Get().OpenPositionBoard(); }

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
