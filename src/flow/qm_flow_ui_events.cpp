#include "flow/qm_flow_ui_events.h"

#include <cstdint>

#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/framework/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui/framework/common/qm_ui_global_common.h"
#include "ui/framework/modes/qm_ui_mode.h"
#include "ui/framework/window_manager/qm_ui_global_window_mgr.h"

std::vector<rt::ScopedConnection> QmFlowUiEvents::Subscribe(std::function<bool()> pastVersionCheck) {
  std::vector<rt::ScopedConnection> connections;
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption.Connect(
      [pastVersionCheck](eQmUILimitOption checked) {
        const auto flags = static_cast<int32_t>(checked);
        if ((flags & static_cast<int32_t>(eQmUILimitOption::LoginDevice)) == 0) return;
        if (!pastVersionCheck || !pastVersionCheck()) return;
        // A guest may not open it: the box leads to the settings, where the account is linked.
        Quenmar::GameData::QmString::MsgBox(Quenmar::GameData::Ref_MessageBox::Guest_User_Cannot_Open,
                         [](QmMsgBox&, QmMsgBoxAnswer answer) {
                           if (answer == QmMsgBoxAnswer::OkYes)
                             QmUIMode::Begin(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
                         });
      }));
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption_Window.Connect(
      [](eQmUILimitOption, eQmWindowType window) {
        if (window != eQmWindowType::popup_CheatConsole || !QmUIGlobalCommon::IsInstancing()) return;
        QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
        common->SetIsShowFps(!common->IsShowFps());
      }));
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Connect(
      [](const std::string&, const QmUIModeArgs& args) {
        if (args.CurrentMode != eQmUIMode::Room || !QmUIGlobalWindowMgr::IsInstancing()) return;
        // Back in the home: the big windows' lists keep their row objects but no rows.
        static constexpr eQmWindowType kLists[] = {
            eQmWindowType::Achievement_main, eQmWindowType::Book_Main,        eQmWindowType::Book_NPC_Lock_Info,
            eQmWindowType::Dressroom_main,   eQmWindowType::Dye_Main,         eQmWindowType::Friend_home_main,
            eQmWindowType::Market_Main,      eQmWindowType::invenroty_popup_info, eQmWindowType::Request_main};
        for (eQmWindowType type : kLists) QmUIGlobalWindowMgr::Get()->ClearLayoutScrollView(type, false);
      }));
  return connections;
}
