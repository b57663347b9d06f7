#include "flow/qm_flow_loading.h"

#include "flow/qm_flow_steps.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "network/messages/login_messages.h"
#include "runtime/engine/log.h"

namespace {
std::unique_ptr<QmFlowLoading>& Instance() {
  static std::unique_ptr<QmFlowLoading> instance;
  return instance;
}
}  // namespace

QmFlowLoading& QmFlowLoading::Get() {
  if (!Instance()) Instance() = std::make_unique<QmFlowLoading>();
  return *Instance();
}

void QmFlowLoading::Reset() { Instance().reset(); }

void QmFlowLoading::SetProgress(float value) {
  if (value > progress_) progress_ = value;
}

void QmFlowLoading::InitLoading() {
  loading_ = false;
  progress_ = 0;
}

void QmFlowLoading::SetLoadingImages(const GetLoadingImageRes& res) {
  imageCount_ = res.loadingImages ? static_cast<int>(res.loadingImages->size()) : 0;
}

void QmFlowLoading::Run(eQmSceneType scene, int32_t options,
                        std::vector<std::shared_ptr<QmTask_Base>> before) {
  if ((options & static_cast<int32_t>(eQmLoadingOption::LoadLevel)) && scene != eQmSceneType::None)
    before.push_back(std::make_shared<QmTask_LoadingScene>(rt::EnumToString(scene), false));
  // The end of the chain closes the screen, unless a later chain has begun meanwhile.
  const int chain = ++chains_;
  before.push_back(std::make_shared<QmTask_ExecuteFunc>(
      0, "QmFlowLoading.End", std::vector<QmTask_Base::Void_Func>{[this, chain] {
        if (chain != chains_) return;
        progress_ = 1;
        loading_ = false;
      }}));
  loading_ = true;
  progress_ = 0;
  tip_.clear();  // the previous chain's tip (a download's) does not carry over
  QmTask* task = QmTask::Get();
  auto print = std::make_shared<QmProgressPrint>(
      [this](float value, bool) { SetProgress(value); }, 0.0f, 1.0f);
  if (task->BeginTaskGroup("Loading", print)) {
    for (auto& step : before) task->RequestTaskGroup()->AddTaskAtLast(step);
    task->PlayTaskGroup("Loading");
    return;
  }
  // A chain asked from inside a running one (a status set by its step) joins its end.
  task->AddTaskAtLastList(before);
}
