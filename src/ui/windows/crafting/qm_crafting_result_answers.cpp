/*
 * Answers the result window from live windows and from the step guide. Nothing is cached: each
 * call looks its window up again, so the shared object may outlive the windows it asks.
 */
#include "ui/windows/crafting/qm_crafting_result_answers.h"

#include <vector>

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_crafting_result_neighbours.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

// The getter runs only once the manager reports the window, so asking for a count never reaches
// for one that was not made.
QmUIWindowCraftingMake* MadeCraftingMake() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Ready) ? QmUIMode::WindowCraftingMake() : nullptr;
}

// The result window's count is the make window's last craft, its share the timeline writer's
// crafting card, and its close the crafting guide's next step.
class CraftingResultNeighbours final : public IQmCraftingResultNeighbours {
 public:
  int32_t CraftingMakeCount() override {
    QmUIWindowCraftingMake* w = MadeCraftingMake();
    // Without a make window the count is 1, as the fallback neighbour answers.
    return w ? w->LastMakeCount : 1;
  }
  void WriteCraftFeed(int32_t mainItemId, const std::vector<ContentInfo>& rareContents) override {
    // With no writer to be had, the card is silently left out.
    if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite())
      w->SetGameFeedWrite_Craft(mainItemId, rareContents, false);
  }
  void CheckStepAfterCrafting() override { QmCraftingStepMgr::Get()->CheckStepAfterCrafting(); }
};

}  // namespace

std::shared_ptr<IQmCraftingResultNeighbours> MakeQmCraftingResultNeighbours() {
  return std::make_shared<CraftingResultNeighbours>();
}
