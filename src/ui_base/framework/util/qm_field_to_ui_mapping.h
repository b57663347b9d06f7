#pragma once
// The field-to-UI mapping of qm_util_tween_players.h for a run of points, with what it keeps of
// the two cameras between them.

#include <cstdint>

#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/render/camera_view.h"

namespace QmUtil {

// CalcWorldToNgui for a run of points, each mapped to the bits CalcWorldToNgui gives it. The UI
// camera is looked for on the first point and kept (by handle) until Refind: call it after
// anything that may have made, destroyed, enabled or retagged a camera or changed its layers
// (the caller knows what ran between its points; placements may move freely). The field camera
// is asked for on every point. Each camera's view is taken again only when its inputs differ
// from the ones it was taken of.
class FieldToUiMapping {
 public:
  rt::Vector3 Map(rt::Vector3 pos);
  // Map for a point after another when nothing ran between them but sets of placements: the
  // cameras' settings and the screen are as the last point found them, so a camera whose
  // placement stamp holds is not compared again.
  rt::Vector3 MapAfterMoves(rt::Vector3 pos);
  void Refind() {
    found_ = false;
    fieldView_.of = uiView_.of = nullptr;
  }
  // Moves whenever a point is mapped through other views than the point before it: a view taken
  // anew, or a camera missing. Points mapped under one stamp went through views of the same inputs,
  // so the same point maps to the same bits under it; no other mapping (but a copy) uses the stamp.
  uint64_t ViewsStamp() const { return viewsStamp_; }

 private:
  struct KeptView {
    bool have = false;
    const rt::Camera* of = nullptr;  // the camera last compared, with its placement stamp then
    uint64_t placed = 0;
    rt::CameraView view;
    // True when the view was taken anew.
    bool Follow(const rt::Camera& camera, bool afterMoves);
  };
  rt::Vector3 MapPoint(rt::Vector3 pos, bool afterMoves);
  static uint64_t NextViewsStamp();

  bool found_ = false;
  bool foundOne_ = false;  // the kept handle was not none when kept
  int uiLayer_ = -1;
  rt::Ref<rt::Camera> ui_;
  KeptView fieldView_;
  KeptView uiView_;
  uint64_t viewsStamp_ = 0;
  bool missing_ = false;  // the last point found a camera missing
};

}  // namespace QmUtil
