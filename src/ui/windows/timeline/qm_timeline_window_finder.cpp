/*
 * Supplies lookup functions that find windows by type when called, not when built. Without make,
 * neither the manager nor a window is created by the question.
 */
#include "ui/windows/timeline/qm_timeline_window_finder.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

// Checks IsInstancing first, so that asking does not bring the manager into being.
QmUIGlobalWindowMgr* MadeManager() {
  return QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
}

// A window by its type, answering T.
template <class T>
std::function<T*(bool)> ScreenTarget(eQmWindowType type) {
  return [type](bool make) -> T* {
    QmUIGlobalWindowMgr* manager = make ? QmUIGlobalWindowMgr::Get() : MadeManager();
    // IsHaveWindow has to come before GetWindow when make is false, or the lookup could make the
    // window.
    if (!manager || (!make && !manager->IsHaveWindow(type))) return nullptr;
    // Gives null when the window does not implement T, even with make set.
    return dynamic_cast<T*>(manager->GetWindow(type));
  };
}

// For windows reached through a typed getter, which needs no cast.
template <class T>
std::function<T*(bool)> ScreenWindow(eQmWindowType type, T* (*getter)()) {
  return [type, getter](bool make) -> T* {
    if (make) return getter();
    QmUIGlobalWindowMgr* manager = MadeManager();
    return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
  };
}

}  // namespace

QmTimelineWindowFinder QmTimelineWindowFinder::Screen() {
  // Filled by position, so the order must follow the struct's fields.
  return {ScreenTarget<QmTimelinePostTarget>(eQmWindowType::TimeLine_post),
          ScreenTarget<QmTimelineTagResultTarget>(eQmWindowType::TimeLine_HashTagResult),
          ScreenWindow(eQmWindowType::TimeLine_HashTagList, &QmUIMode::WindowTimelineHashTagList),
          ScreenTarget<QmTimelineTagListTarget>(eQmWindowType::Timeline_Popup_HashTag),
          ScreenWindow(eQmWindowType::TimeLine_Activity, &QmUIMode::WindowTimelineActivity),
          ScreenTarget<QmTimelineFeedTarget>(eQmWindowType::TimeLine_main),
          ScreenTarget<QmGuestBookTarget>(eQmWindowType::Guestbook_main),
          ScreenTarget<QmUIWindow>(eQmWindowType::Guestbook_Activity),
          ScreenTarget<QmGuestBookSettingTarget>(eQmWindowType::Guestbook_Setting)};
}
