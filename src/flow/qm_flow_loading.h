#pragma once
// The flow's loading goes through the common UI's loading screen (QmUIGlobalCommon::Loading:
// the loading window, its show and hide steps, the main and resource progress bars). This
// keeps what the flow reads of it: whether a chain runs, a progress that never goes back within
// one chain, the tip, the loading images. Without the common UI's template (tests of the
// status machine alone) the steps run plainly on the main task group.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/qm_game_status.h"
#include "flow/qm_loading_tip.h"

class QmTask_Base;
class QmUIGlobalCommon;
struct GetLoadingImageRes;

class QmFlowLoading {
 public:
  static QmFlowLoading& Get();
  // The loading state and the common UI gone (tests).
  static void Reset();

  // The common UI, made on first use; none when its template is missing. Unless the window
  // manager exists, the headless box presenter stays in place (nobody could answer a real box).
  static QmUIGlobalCommon* Common();

  // Runs `before`, the scene's load (with LoadLevel) and `after` through the loading screen;
  // while a chain runs, the steps are inserted into it.
  void Run(eQmSceneType scene, int32_t options, std::vector<std::shared_ptr<QmTask_Base>> before,
           std::vector<std::shared_ptr<QmTask_Base>> after = {});
  // Forgets a running load and closes its window (the login routine's reset, a stopped chain).
  void InitLoading();

  bool IsLoading() const;
  // The common UI's loading window is made and not hidden yet (it draws the bar itself).
  bool HasLoadingWindow() const;
  // 0..1 of the loading window's bar (0.8 main + 0.2 resources); it never goes back within one
  // chain.
  float Progress();
  const std::string& Tip() const { return QmLoadingTip::Get(); }
  void SetTip(std::string tip) { QmLoadingTip::Set(std::move(tip)); }
  float ResourceLoadingProgress() const;
  void SetResourceLoadingProgress(float value);
  // Runs `steps` beside the main chain on the common UI's resource-loading group, which drives
  // the resource part of the bar; false when the common UI is missing or a step was refused.
  bool ResourceLoadingTaskGroup(const std::vector<std::shared_ptr<QmTask_Base>>& steps);
  void SetLoadingImages(const GetLoadingImageRes& res);
  // Fresh chains begun (a chain inserted into a running one counts not).
  int ChainCount() const { return chains_; }

 private:
  void RunPlain(eQmSceneType scene, int32_t options, std::vector<std::shared_ptr<QmTask_Base>> steps);

  bool plainLoading_ = false;
  float plainProgress_ = 0;
  float plainResource_ = 0;
  float shown_ = 0;
  int chains_ = 0;
};
