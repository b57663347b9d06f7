// The sprite bundles' preloading beside the connect chain: only the bundles that exist are
// asked for; the waits of the prologue and the play start hold until each load is complete.

#include "flow/qm_sprite_pre_loading.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "assets/qm_asset_bundles_mgr.h"
#include "flow/managers/qm_enum_tables.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_options.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/log.h"
#include "skeletal/skeleton/skeleton_data_mgr.h"

// Off unless the remote option turns it on, in which case both the connect chain and
// _WaitPreLoadingAsync take part.
bool QmSpritePreLoading::UsePreLoading() { return QmFlowOptions::Flag("UsePreLoading", false); }

// Sorts the existing bundles into two load tasks, keeps them in preLoadingAsyncList_ for the later
// wait and hands them to the loading group. It does not wait for the loads, so the connect chain
// goes on beside them.
rt::Routine QmSpritePreLoading::_StartPreLoadingAsync() {
  QmSpine::QmSkeletonDataMgr::ClearAll();
  auto listed = [](eBundleNameType kind) {
    std::string name(QmEnum::eBundleNameType_GetName(kind));
    // Bundle files are looked up by the lower-case enum name. The unsigned char parameter matters
    // because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ignored;
    // The error_code overload does not throw, so an unreadable path counts as an absent bundle and
    // is skipped.
    if (std::filesystem::is_regular_file(QmAssetBundlesMgr::FilePathOf(name), ignored)) return true;
    rt::Debug::Log("QmGlobalGameStatusMgr preloading skips " + name + ": no such bundle");
    return false;
  };
  auto common = std::make_shared<QmTask_ResourcesLoadAsync>(nullptr, 100);
  if (listed(eBundleNameType::sp_com01)) common->AddLoadInfoAll(eBundleNameType::sp_com01, true);
  auto characters = std::make_shared<QmTask_ResourcesLoadAsync>(nullptr, 300);
  if (listed(eBundleNameType::sp_girl01)) characters->AddLoadInfoAll(eBundleNameType::sp_girl01, true);
  if (listed(eBundleNameType::sp_boy01)) characters->AddLoadInfoAll(eBundleNameType::sp_boy01, true);
  if (listed(eBundleNameType::sp_ui)) characters->AddLoadInfoAll(eBundleNameType::sp_ui, false);
  preLoadingAsyncList_.clear();
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  for (auto& step : {common, characters}) {
    // A task without bundles is left out: if sp_ui alone exists, the common task is dropped and
    // the characters task runs with one entry.
    if (step->LoadInfoList.empty()) continue;
    preLoadingAsyncList_.push_back(step);
    steps.push_back(step);
  }
  if (steps.empty() || !QmFlowLoading::Get().ResourceLoadingTaskGroup(steps)) {
    // Nothing loads beside the chain: its part of the bar is full, and nobody waits for it.
    preLoadingAsyncList_.clear();
    QmFlowLoading::Get().SetResourceLoadingProgress(1.0f);
  }
  co_await rt::NextFrame{};
}

// Waits in order for the bundle loads, for the player's resources and for the skeleton data. With
// the option off it returns at once and skips all three.
rt::Routine QmSpritePreLoading::_WaitPreLoadingAsync() {
  if (!UsePreLoading()) co_return;
  // An empty list gives false, so a start that loaded nothing passes straight on to the warming.
  auto pending = [this] {
    for (const auto& step : preLoadingAsyncList_)
      if (step && step->CurrentStatus() != QmTask_ResourcesLoadAsync::eStatus::Complete) return true;
    return false;
  };
  while (pending()) co_await rt::NextFrame{};
  if (QmGlobalUserMgr* users = QmGlobalUserMgr::Get()) {
    // The warming runs on the user manager's own component and is awaited here through its handle.
    rt::RoutineHandle warming = users->StartRoutine(users->ResourcesCashingProcess());
    co_await warming;
  }
  while (!QmSpine::QmSkeletonDataMgr::IsLoadFinished()) co_await rt::NextFrame{};
}
