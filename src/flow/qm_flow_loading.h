#pragma once
// The common loading screen's runner as the flow uses it: a chain of steps on the main task
// group with one progress bar, then the scene load when the options ask for it. Until the
// window framework's loading window lands, this is the runner, and the screen shows its state
// (tip, progress, the loading images of the version check).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/qm_game_status.h"

class QmTask_Base;
struct GetLoadingImageRes;

class QmFlowLoading {
 public:
  static QmFlowLoading& Get();
  static void Reset();

  // Runs `before`, then (with LoadLevel) the scene's load, on the main task group; when the
  // group is already playing, the steps join its end.
  void Run(eQmSceneType scene, int32_t options, std::vector<std::shared_ptr<QmTask_Base>> before);
  // Forgets a running load (the login routine's reset).
  void InitLoading();

  bool IsLoading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }
  // 0..1 over the current chain; it never goes back within one chain.
  float Progress() const { return progress_; }
  void SetProgress(float value);
  const std::string& Tip() const { return tip_; }
  void SetTip(std::string tip) { tip_ = std::move(tip); }
  float ResourceLoadingProgress() const { return resourceProgress_; }
  void SetResourceLoadingProgress(float value) { resourceProgress_ = value; }
  void SetLoadingImages(const GetLoadingImageRes& res);
  int LoadingImageCount() const { return imageCount_; }
  int ChainCount() const { return chains_; }

 private:
  bool loading_ = false;
  float progress_ = 0;
  std::string tip_;
  float resourceProgress_ = 0;
  int imageCount_ = 0;
  int chains_ = 0;
};
