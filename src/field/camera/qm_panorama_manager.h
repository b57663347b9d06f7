#pragma once
// The home without windows: after the screen has been left untouched for a while, or after a
// double tap on the field, the windows, field balloons and indicators go away; the next touch
// brings them back and the view mode that was on before.

#include <memory>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"

// What the panorama asks of the layers above the field: whether the game is playing, and the
// field balloon and indicator panels, hidden with the windows.
class IQmPanoramaHost {
 public:
  virtual ~IQmPanoramaHost() = default;
  // exactly: only the plain playing status, not the tutorial's.
  virtual bool IsPlaying(bool exactly) const = 0;
  virtual void SetOverlaysActive(bool active) = 0;
};

class QmNoPanoramaHost : public IQmPanoramaHost, public rt::SeamFallback {
 public:
  bool IsPlaying(bool) const override { return false; }
  void SetOverlaysActive(bool) override {}
};

rt::Seam<IQmPanoramaHost>& PanoramaHostSeam();

class QmPanoramaManager : public rt::Component {
 public:
  static QmPanoramaManager* GET() { return sInstance; }
  static void ForgetInstance() { sInstance = nullptr; }

  float PanoramaDelay = 20.0f;
  float lastTouchTime = 0;
  bool onPanorama = false;
  bool StartPanorama = false;
  bool isDobleClick = false;
  std::vector<eQmWindowType> defaultWindows;
  ViewModeType lastViewMode = ViewModeType::NORMAL;

  void SetStartPanorama();
  void StopPanrama();
  void PanoramaOn(bool isDobleClick);
  void PanoramaOff();
  void PanoramaOn_DoubleClick();
  void SetDisable();
  bool IsDefaultUIGroup();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool CanStart() const;
  void FillDefaultWindows();
  static inline QmPanoramaManager* sInstance = nullptr;
};
