/*
 * Loads a list of named assets and whole bundles side by side and waits for them all. Callers fill
 * LoadInfoList first; _DoTask then starts one LoadEntry routine per entry on the QmTask object and
 * polls CheckComplete each frame. Routine and step meet only in the shared LoadInfo record: the
 * routine writes progress and results into it, the step reads progress and the finish mark.
 */
#include "foundation/task/qm_task_resources_load_async.h"

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/asset.h"

namespace {

using LoadInfo = QmTask_ResourcesLoadAsync::LoadInfo;

// Ends an entry that has nothing to load, because its name is empty or no request came back. It
// counts as finished with full progress, so the step is not held up; its OnLoadComplete is not
// called.
void Finish(LoadInfo& info) {
  info.Progress = 1;
  info.IsFinish = true;
  QmUtil::EndAssetBundle(info.BundleNameType);
}

// One entry's load; the entry is shared, so it outlives the step if need be.
rt::Routine LoadEntry(std::shared_ptr<LoadInfo> info) {
  QmUtil::BeginAssetBundle(info->BundleNameType);
  info->Progress = 0;
  if (info->IsAllLoad) {
    info->Request = QmUtil::AssetbundleLoadAsyncAll(info->BundleNameType);
  } else if (!info->AssetName || info->AssetName->empty()) {
    Finish(*info);
    co_return;
  } else {
    info->Request = QmUtil::AssetbundleLoadAsync(*info->AssetName, info->BundleNameType);
  }
  if (!info->Request) {
    Finish(*info);
    co_return;
  }
  while (!info->Request->IsDone()) {
    info->Progress = info->Request->Progress();
    rt::NextFrame next;
    co_await next;
  }
  info->Progress = 1;
  info->LoadedObject = info->Request->Asset();
  info->LoadedObjects = info->Request->AllAssets();
  std::string bundle(QmEnum::eBundleNameType_GetName(info->BundleNameType));
  if (info->IsAllLoad) {
    for (const auto& asset : info->LoadedObjects) QmLoadAsset::AddCashingObject(bundle, asset);
  } else if (info->LoadedObject) {
    QmLoadAsset::AddCashingObject(bundle, info->LoadedObject);
  }
  if (info->OnLoadComplete) info->OnLoadComplete(info->LoadedObject, info->LoadedObjects);
  QmUtil::EndAssetBundle(info->BundleNameType);
  // Set last, after the callback and the release of the bundle, so the step cannot call
  // OnLoadCompleteAll while an entry's own callback is still to run.
  info->IsFinish = true;
}

}  // namespace

QmTask_ResourcesLoadAsync::QmTask_ResourcesLoadAsync(_OnLoadCompleteAll onCompleteAll,
                                                     int taskAmount)
    : OnLoadCompleteAll(std::move(onCompleteAll)) {
  m_MyTaskAmount = taskAmount;
}

void QmTask_ResourcesLoadAsync::AddLoadInfo(const std::string& assetName,
                                            eBundleNameType bundleNameType,
                                            _OnLoadComplete onLoadComplete) {
  // Entries are taken only before the start: _DoTask takes one hold per entry and gives them back
  // from the same list at the end, so the list must not change in between.
  if (m_Status != eStatus::None) return;
  for (const auto& info : LoadInfoList) {
    bool whole = !info->AssetName || info->AssetName->empty();
    if (whole && info->BundleNameType == bundleNameType) return;
  }
  auto info = std::make_shared<LoadInfo>();
  info->BundleNameType = bundleNameType;
  info->AssetName = assetName;
  info->OnLoadComplete = std::move(onLoadComplete);
  LoadInfoList.push_back(std::move(info));
}

void QmTask_ResourcesLoadAsync::AddLoadInfoAll(eBundleNameType bundleNameType, bool autoUnLoad,
                                               _OnLoadComplete onLoadComplete) {
  if (m_Status != eStatus::None) return;
  for (const auto& info : LoadInfoList)
    if (info->BundleNameType == bundleNameType) return;
  auto info = std::make_shared<LoadInfo>();
  info->BundleNameType = bundleNameType;
  info->IsAllLoad = true;
  info->IsAutoUnLoad = autoUnLoad;
  info->OnLoadComplete = std::move(onLoadComplete);
  LoadInfoList.push_back(std::move(info));
}

void QmTask_ResourcesLoadAsync::AutoUnLoadBundles() {
  for (const auto& info : LoadInfoList) {
    if (!info->IsAllLoad || !info->IsAutoUnLoad || info->BundleNameType == eBundleNameType::None)
      continue;
    QmAssetBundlesMgr::UnloadAssetBundle(
        std::string(QmEnum::eBundleNameType_GetName(info->BundleNameType)), false);
  }
}

bool QmTask_ResourcesLoadAsync::CheckComplete() {
  // An empty list is complete at progress 0. Otherwise each entry weighs the same: two entries at
  // 1 and 0.5 give 0.75.
  ProgressValue = 0;
  if (LoadInfoList.empty()) return true;
  float sum = 0;
  bool all = true;
  for (const auto& info : LoadInfoList) {
    sum += info->Progress;
    all = all && info->IsFinish;
  }
  ProgressValue = sum / static_cast<float>(LoadInfoList.size());
  return all;
}

rt::Routine QmTask_ResourcesLoadAsync::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  m_Status = eStatus::Doing;
  for (const auto& info : LoadInfoList) {
    // A second hold besides LoadEntry's own, kept until the whole list is done; the loop after the
    // wait gives back one per entry.
    QmUtil::BeginAssetBundle(info->BundleNameType);
    QmTask::Get()->StartCoroutine(LoadEntry(info));
  }
  while (!CheckComplete()) {
    if (print) print->Output(ProgressValue, false);
    rt::NextFrame next;
    co_await next;
  }
  for (const auto& info : LoadInfoList) QmUtil::EndAssetBundle(info->BundleNameType);
  // Set before the callback, so code it calls already reads Complete.
  m_Status = eStatus::Complete;
  if (OnLoadCompleteAll) OnLoadCompleteAll();
  if (print) print->Output(1, false);
}
