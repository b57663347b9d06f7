#pragma once
// A task step that loads named assets, or whole bundles, asynchronously while its group shows
// progress. Every entry holds its bundle while it loads, puts what it loaded into the loader's
// cache and calls its own callback; the step calls its callback when every entry has finished.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/task/qm_task_base.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/assets/asset_bundle.h"

namespace rt {
class Asset;
}

class QmTask_ResourcesLoadAsync : public QmTask_Base {
 public:
  enum class eStatus : int { None = 0, Doing = 1, Complete = 2 };
  using _OnLoadComplete = std::function<void(std::shared_ptr<rt::Asset>,
                                             std::vector<std::shared_ptr<rt::Asset>>)>;
  using _OnLoadCompleteAll = std::function<void()>;

  struct LoadInfo {
    eBundleNameType BundleNameType = eBundleNameType::None;
    bool IsAllLoad = false;
    std::optional<std::string> AssetName;  // none for a whole-bundle entry
    rt::AssetBundleRequestPtr Request;
    float Progress = 0;
    std::shared_ptr<rt::Asset> LoadedObject;
    std::vector<std::shared_ptr<rt::Asset>> LoadedObjects;
    _OnLoadComplete OnLoadComplete;
    bool IsFinish = false;
    bool IsAutoUnLoad = false;
  };

  QmTask_ResourcesLoadAsync(_OnLoadCompleteAll onCompleteAll, int taskAmount);

  eStatus CurrentStatus() const { return m_Status; }
  _OnLoadCompleteAll OnLoadCompleteAll;
  std::vector<std::shared_ptr<LoadInfo>> LoadInfoList;
  float ProgressValue = 0;

  void AddLoadInfo(const std::string& assetName, eBundleNameType bundleNameType,
                   _OnLoadComplete onLoadComplete = nullptr);
  void AddLoadInfoAll(eBundleNameType bundleNameType, bool autoUnLoad,
                      _OnLoadComplete onLoadComplete = nullptr);
  void AutoUnLoadBundles();
  bool CheckComplete();

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_ResourcesLoadAsync"; }

 private:
  eStatus m_Status = eStatus::None;
};
