/*
 * Adapts the window manager, the game status and the main task group to the interface the daily
 * bonus sees, keeping no state of its own.
 */
#include "flow/qm_login_bonus_screens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "context/loginbonus/cd_login_bonus.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_game_flow_port.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace {

class LoginBonusScreens final : public IQmLoginBonusScreens {
 public:
  // The batch's name is dropped; the handler gets only the current UI mode.
  rt::Connection SubscribeShowHideBatchAfter(std::function<void(eQmUIMode)> handler) override {
    return QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Connect(
        [handler = std::move(handler)](const std::string&, const QmUIModeArgs& args) { handler(args.CurrentMode); });
  }
  // True for Playing alone: PlayingStart still answers false.
  bool IsPlaying() const override { return GameFlowSeam().Get().CurrentStatus() == eQmGameStatus::Playing; }
  void QueueLoginBonusTask() override {
    // Without a main task group nothing is queued, and the caller is not told.
    if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(std::make_shared<QmTask_LoginBonus>());
  }
};

}  // namespace

std::shared_ptr<IQmLoginBonusScreens> MakeQmLoginBonusScreens() { return std::make_shared<LoginBonusScreens>(); }
