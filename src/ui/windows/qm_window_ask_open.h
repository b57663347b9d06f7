#pragma once
// A window opening another through the other's ask (docs/architecture/model-and-windows.md): the
// window manager makes the asked window by its type when it is missing, as opening it by type
// does, then the ask tells it at once.

#include <utility>

#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

template <class Ask, class... Args>
void QmOpenByAsk(Ask& ask, Args&&... args) {
  if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->GetWindow(ask.Type());
  ask.Raise(std::forward<Args>(args)...);
}
