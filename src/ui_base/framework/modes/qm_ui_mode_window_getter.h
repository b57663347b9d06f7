#pragma once
// How a built window defines its QmUIMode getter: in its own .cpp, where its class is complete,
// in one line with its registration by name.
//
//   QM_UI_WINDOW_REGISTER(WindowMainMenu, Room_Hud_Menu, QmUIWindowMainMenu)

#include "runtime/engine/templates/component_types.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace qm_ui_mode_detail {

template <class T>
T* TypedWindow(eQmWindowType type, const char* className) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr ? mgr->GetWindow<T>(type, className) : nullptr;
}

}  // namespace qm_ui_mode_detail

#define QM_UI_MODE_DEFINE_GETTER(getter, windowType, windowClass) \
  windowClass* QmUIMode::getter() {                               \
    return qm_ui_mode_detail::TypedWindow<windowClass>(eQmWindowType::windowType, #windowClass); \
  }

#define QM_UI_WINDOW_REGISTER(getter, windowType, windowClass) \
  RT_COMPONENT(windowClass)                                    \
  QM_UI_MODE_DEFINE_GETTER(getter, windowType, windowClass)
