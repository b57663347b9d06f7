/*
 * Turns three main-menu guild actions into a guild manager call and two queued guild requests,
 * behind the IQmMainMenuGuild interface.
 */
#include "ui/windows/guild/qm_main_menu_guild.h"

#include "foundation/task/qm_task_group.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "social/qm_guild_mgr.h"
#include "ui/windows/qm_ui_window_main_menu.h"

namespace {

// The main menu's guild button enters the lounge; its other two guild buttons are the guild
// requests.
class SocialMainMenuGuild final : public IQmMainMenuGuild {
 public:
  // Entering begins with a request for the guild info; without a guild manager nothing happens.
  void EnterGuildLounge() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->GetGuildInfo(false);
  }
  void RequestRejectConfirm() override {
    QmRequestGuild::Queue("QmRequest._ConfirmRejectJoinGuild", QmRequestGuild::_ConfirmRejectJoinGuild());
  }
  void RequestRecoverContribution(bool pay) override {
    QmRequestGuildManagement::Queue("QmRequest._RequestRecoverContribution",
                                    QmRequestGuildManagement::_RequestRecoverContribution(pay));
  }
};

}  // namespace

// Each call makes a separate object, but the class has no fields, so they are interchangeable.
std::shared_ptr<IQmMainMenuGuild> MakeQmMainMenuGuild() { return std::make_shared<SocialMainMenuGuild>(); }
