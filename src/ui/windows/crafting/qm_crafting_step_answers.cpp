/*
 * Answers the step guide's question of how many of an item are still wanted by reading windows
 * that already exist. Each answer is looked up at the call, and a window that is not there counts
 * as 0. Once installed, the object serves through the seam that the guide reads.
 */
#include "ui/windows/crafting/qm_crafting_step_answers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_main.h"
#include "ui/windows/request/qm_ui_window_request_info.h"

namespace {

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // The manager too is fetched only if it already exists, so a question asked early creates
  // nothing.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

// Finds the mode at any depth of the stack, not only on top.
bool OnStack(eQmUIMode mode) {
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  return std::find(stack.begin(), stack.end(), mode) != stack.end();
}

class WindowTargets final : public IQmCraftingStepTargets {
 public:
  // The item id is not used: the window answers for its current request.
  int32_t RequestRequireCount(int32_t) override {
    QmUIWindowRequestInfo* info = Made(eQmWindowType::Request_Info, &QmUIMode::WindowRequestInfo);
    return info ? info->CurrentRequestRequireCount() : 0;
  }
  int32_t ZoneOpenRequireCount(int32_t itemId) override {
    QmUIWindowZoneOpenReady* zone = Made(eQmWindowType::ZoneOpen_ready, &QmUIMode::WindowZoneOpenReady);
    return zone ? zone->CurrentZoneOpenRequireCount(itemId) : 0;
  }
  int32_t QuestRequireCount(int32_t itemId) override {
    // While this mode is on the stack it alone decides: if its window is missing the answer is 0,
    // and the quest window is not tried.
    if (OnStack(eQmUIMode::Quest_Retention)) {
      QmUIWindowQuestRetentionMain* retention =
          Made(eQmWindowType::Quest_Retention, &QmUIMode::WindowQuestRetentionMain);
      return retention ? retention->CurrentQuestRequireCount(itemId) : 0;
    }
    QmUIWindowQuestMain* quest = Made(eQmWindowType::Quest_main, &QmUIMode::WindowQuestMain);
    return quest ? quest->CurrentQuestRequireCount(itemId) : 0;
  }
};

}  // namespace

void QmInstallCraftingStepTargets() { CraftingStepTargetsSeam().Install(std::make_shared<WindowTargets>()); }
