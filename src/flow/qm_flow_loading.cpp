/*
 * Runs the flow's loading chains and reports their progress, through the common UI when it can be
 * made and on the main task group otherwise. Run picks the path: the common UI takes the steps
 * before and after the scene separately, while the plain path joins them into one list with the
 * scene step between. The plain fields carry the state of the second path, and the readers turn to
 * the common UI as soon as it exists. The highest progress shown is shared by both paths and is
 * cleared when a fresh chain starts.
 */
#include "flow/qm_flow_loading.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "flow/qm_flow_steps.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "context/loading/cd_loading.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_friends.h"
#include "network/messages/login_messages.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "assets/qm_reset_stage.h"

namespace {
// Holding the pointer in a function static lets Reset drop the object and the next Get make a
// fresh one.
std::unique_ptr<QmFlowLoading>& Instance() {
  static std::unique_ptr<QmFlowLoading> instance;
  return instance;
}

// A template counts as present if a builder is registered for its path or a file named path plus
// ".template" lies under the resource root. The error code overload keeps a file system error from
// throwing; it then reads as not there.
bool TemplateExists(const std::string& path) {
  if (rt::Resources::FindBuilder(path)) return true;
  std::error_code ignored;
  return !rt::Resources::Root().empty() &&
         std::filesystem::exists(std::filesystem::path(rt::Resources::Root()) / (path + ".template"), ignored);
}
}  // namespace

QmFlowLoading& QmFlowLoading::Get() {
  if (!Instance()) Instance() = std::make_unique<QmFlowLoading>();
  return *Instance();
}

void QmFlowLoading::Reset() {
  Instance().reset();
  QmLoadingTip::Set({});
  if (QmUIGlobalCommon::IsInstancing()) QmUIGlobalCommon::Reset();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowLoading::Reset", &QmFlowLoading::Reset)

QmUIGlobalCommon* QmFlowLoading::Common() {
  // An existing common UI is returned without looking for its template; the template matters just
  // for making one.
  if (QmUIGlobalCommon::IsInstancing()) return QmUIGlobalCommon::Get();
  if (!TemplateExists(QmUIGlobalCommon::PrefabPath)) return nullptr;
  return QmUIGlobalCommon::Get();
}


// Asks IsInstancing instead of Common, so that merely reading the state never creates the common
// UI. The other readers do the same.
bool QmFlowLoading::IsLoading() const {
  if (QmUIGlobalCommon::IsInstancing()) return QmUIGlobalCommon::Get()->IsLoadingMode();
  return plainLoading_;
}

bool QmFlowLoading::HasLoadingWindow() const {
  if (!QmUIGlobalCommon::IsInstancing()) return false;
  QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
  return common->LoadingWindow() != nullptr && common->IsLoadingMode();
}

float QmFlowLoading::Progress() {
  float value = plainProgress_;
  if (QmUIGlobalCommon::IsInstancing()) {
    QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
    // Both parts are clamped before weighting. With ratios of 0.8 and 0.2, a main part at 0.5 and
    // resources at 0.25 give 0.4 + 0.05 = 0.45.
    value = QmUIGlobalCommon::MainLoadingRatio * std::clamp(common->MainLoadingProgress(), 0.0f, 1.0f) +
            QmUIGlobalCommon::ResourceLoadingRatio * std::clamp(common->ResourceLoadingProgress(), 0.0f, 1.0f);
    // A completed load reads as a full bar even if one of its parts stopped short of 1.
    if (!common->IsLoadingMode() && common->LoadingStatus() == QmUIGlobalCommon::eLoadingStatus::Complete)
      value = 1;
  }
  // If the bar has shown 0.45 and the parts now give 0.3, 0.45 is returned. Reading therefore
  // changes state, which is why this method is not const.
  shown_ = std::max(shown_, value);
  return shown_;
}

float QmFlowLoading::ResourceLoadingProgress() const {
  if (QmUIGlobalCommon::IsInstancing()) return QmUIGlobalCommon::Get()->ResourceLoadingProgress();
  return plainResource_;
}

// The value is kept in the plain field too, so it can be read back without a common UI. Unlike the
// readers, this call may create the common UI.
void QmFlowLoading::SetResourceLoadingProgress(float value) {
  plainResource_ = value;
  if (QmUIGlobalCommon* common = Common()) common->SetResourceLoadingProgressValue(value, true);
}

bool QmFlowLoading::ResourceLoadingTaskGroup(const std::vector<std::shared_ptr<QmTask_Base>>& steps) {
  QmUIGlobalCommon* common = Common();
  return common && common->ResourceLoadingTaskGroup(steps);
}

// Clearing the highest value shown matters here: otherwise the next bar would start where the
// stopped one ended.
void QmFlowLoading::InitLoading() {
  plainLoading_ = false;
  plainProgress_ = 0;
  shown_ = 0;
  if (QmUIGlobalCommon::IsInstancing()) QmUIGlobalCommon::Get()->InitLoading();
}

void QmFlowLoading::SetLoadingImages(const GetLoadingImageRes& res) {
  // The loading context holds the reply (the loading window picks its pictures there), and the
  // pictures not cached yet are fetched ahead through the picture cache and its gate.
  if (CDLoading* loading = CDLoading::Get()) {
    loading->SetNGWordURL(res.bannedWordUrl);
    loading->SetLuckyBoxGuideUrl(res.luckyBoxGuideUrl);
    loading->ArticleInfos = res.loadingArticles;
    loading->ImageInfos = res.loadingImages;
    loading->SettingTipInfo();
  }
  if (res.loadingImages) {
    QmUrlImageLoadManager* images = QmUrlImageLoadManager::Get();
    for (const auto& image : *res.loadingImages) {
      // Null entries and pictures not marked for show are skipped, and nothing is fetched without
      // the picture manager.
      if (!image || !image->isShow || !images) continue;
      const std::string url = QmUtil::GetProfileImageUrl(image->imageUrl.value_or(""), true);
      if (!url.empty() && !images->GetCashingImage(url)) images->ReserveLoadImage(url);
    }
  }
  // Comes after the reply is stored above, because the loading window picks its pictures from that
  // context.
  if (QmUIGlobalCommon::IsInstancing()) QmUIGlobalCommon::Get()->SettingLoadingImage();
}

void QmFlowLoading::Run(eQmSceneType scene, int32_t options, std::vector<std::shared_ptr<QmTask_Base>> before,
                        std::vector<std::shared_ptr<QmTask_Base>> after) {
  QmUIGlobalCommon* common = Common();
  if (!common) {
    // Without the common UI the scene load must be put in by hand, after the steps before it and
    // ahead of the steps after it. It is left out without the LoadLevel bit or with scene None.
    if ((options & static_cast<int32_t>(eQmLoadingOption::LoadLevel)) && scene != eQmSceneType::None)
      before.push_back(std::make_shared<QmTask_LoadingScene>(rt::EnumToString(scene), false));
    for (auto& step : after) before.push_back(std::move(step));
    RunPlain(scene, options, std::move(before));
    return;
  }
  // Only a fresh chain counts and restarts the bar; steps added to a running one keep its progress
  // and tip.
  if (!common->IsLoadingMode()) {
    ++chains_;
    shown_ = 0;
    QmLoadingTip::Set({});  // the previous chain's tip (a download's) does not carry over
  }
  // The cast goes through the number, so both scene enums must keep the same values in step.
  common->Loading(static_cast<QmUIGlobalCommon::eQmSceneType>(static_cast<int32_t>(scene)), options,
                  std::move(before), std::move(after));
}

void QmFlowLoading::RunPlain(eQmSceneType, int32_t, std::vector<std::shared_ptr<QmTask_Base>> before) {
  // The end of the chain ends the load, unless a later chain has begun meanwhile.
  const int chain = ++chains_;
  // Added last, so it runs after the chain's own steps. If chain 2 reaches it when chain 3 has
  // already begun, the numbers differ and the load stays marked as running for chain 3.
  before.push_back(std::make_shared<QmTask_ExecuteFunc>(
      0, "QmFlowLoading.End", std::vector<QmTask_Base::Void_Func>{[this, chain] {
        if (chain != chains_) return;
        plainProgress_ = 1;
        plainLoading_ = false;
      }}));
  plainLoading_ = true;
  plainProgress_ = 0;
  shown_ = 0;
  QmLoadingTip::Set({});
  QmTask* task = QmTask::Get();
  auto print = std::make_shared<QmProgressPrint>(
      [this](float value, bool) { plainProgress_ = std::max(plainProgress_, value); }, 0.0f, 1.0f);
  // Refused when a group cannot be begun now; the steps are then handed to the task manager's last
  // list below.
  if (task->BeginTaskGroup("Loading", print)) {
    for (auto& step : before) task->RequestTaskGroup()->AddTaskAtLast(step);
    task->PlayTaskGroup("Loading");
    return;
  }
  // A chain asked from inside a running one (a status set by its step) joins its end.
  task->AddTaskAtLastList(before);
}
