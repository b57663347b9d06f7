#pragma once
// QmSpritePreLoading: the character and UI sprite bundles loaded beside the connect chain
// (remote option "UsePreLoading"), on the common UI's resource-loading group; the prologue and
// the play start wait for them.

#include <memory>
#include <vector>

#include "runtime/engine/routine.h"

class QmTask_ResourcesLoadAsync;

class QmSpritePreLoading {
 public:
  static bool UsePreLoading();
  // The connect chain's step: the bundles that exist start loading (none: the bar's part is full).
  rt::Routine _StartPreLoadingAsync();
  // Until every started load is complete and the player's resources are warmed.
  rt::Routine _WaitPreLoadingAsync();
  const std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>>& PreLoadingAsyncList() const {
    return preLoadingAsyncList_;
  }
  // With the game components (the next login starts afresh).
  void Clear() { preLoadingAsyncList_.clear(); }

 private:
  std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>> preLoadingAsyncList_;
};
