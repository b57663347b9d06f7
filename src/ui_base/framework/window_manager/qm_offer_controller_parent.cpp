/*
 * Returns a function that looks up the HUD camera's transform at each call, and gives null instead
 * of making a window manager when none exists.
 */
#include "ui_base/framework/window_manager/qm_offer_controller_parent.h"

#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

QmOfferControllerParent MakeQmOfferControllerParent() {
  return []() -> rt::Transform* {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return mgr && mgr->HudCamera ? mgr->HudCamera->GetTransform() : nullptr;
  };
}
