/*
 * Finds the guild office and message windows for callers that may not want one made just by
 * asking.
 */
#include "ui/windows/guild/qm_guild_window_ports.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"

namespace {

// A window of the screen: made on demand, or none until it was made.
template <class T>
T* Screen(eQmWindowType type, T* (*getter)(), bool make) {
  // The getter can make the window, so without make it is called only once the manager reports
  // that type.
  if (make) return getter();
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

}  // namespace

QmGuildMemberWindowFinder QmGuildMemberWindowFinder::Screen() {
  // The leading :: picks the template above; plain Screen would name this member.
  return {[](bool make) { return ::Screen(eQmWindowType::Guild_Office_Main, &QmUIMode::WindowGuildOffice, make); },
          [](bool make) { return ::Screen(eQmWindowType::Guild_Message, &QmUIMode::WindowGuildMsgPopup, make); }};
}
