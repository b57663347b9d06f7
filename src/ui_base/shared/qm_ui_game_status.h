#pragma once
// What the UI asks of the game status manager: whether the status is past the asset-bundle
// set-up (the tween library and the UI sounds are made from bundles only then), and the
// housekeeping's clean-up requests after textures or atlas materials were destroyed. Wired to
// the status manager at start; unanswered, the status is not past the bundles and no clean-up
// is asked for.

#include "runtime/base/seam.h"

class IQmUIGameStatus {
 public:
  virtual ~IQmUIGameStatus() = default;
  virtual bool CurrentStatusIsAssetBundleAfter() = 0;
  // A window or a downloaded picture was destroyed.
  virtual void RequestTextureGC() = 0;
  // Atlas materials without users were destroyed.
  virtual void RequestMaterialGC() = 0;
};

class QmUINoGameStatus : public IQmUIGameStatus, public rt::SeamFallback {
 public:
  bool CurrentStatusIsAssetBundleAfter() override { return false; }
  void RequestTextureGC() override {}
  void RequestMaterialGC() override {}
};

rt::Seam<IQmUIGameStatus>& UIGameStatusSeam();
