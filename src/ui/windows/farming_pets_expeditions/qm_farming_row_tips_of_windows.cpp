/*
 * Builds the one set of callbacks through which farming rows open and close their tooltips, guides
 * and crop progress. The callbacks hold no window pointer: each looks its window up when it runs
 * and does nothing if it gets none. Showing goes through the QmUIMode getters, closing through
 * QmExistingWindow with a check that the window shows.
 */
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"

QmUIWindowFarmingProgress* QmShownFarmingProgress() {
  // Asks for a window that already exists, so the query does not make one just to find it hidden.
  QmUIWindowFarmingProgress* w = QmExistingWindow(eQmWindowType::Farming_Progress, &QmUIMode::WindowFarmingProgress);
  return w && w->IsShowWindow() ? w : nullptr;
}

std::shared_ptr<const QmFarmingRowTips> QmFarmingRowTipsOfWindows() {
  using Farm = QmFarmingRowTips::Farm;
  using Item = QmFarmingRowTips::Item;
  // Made on the first call and then shared by the callers. It is const, so no row can replace a
  // callback that the others use too.
  static const std::shared_ptr<const QmFarmingRowTips> tips = [] {
    auto t = std::make_shared<QmFarmingRowTips>();
    t->showOpenCondition = [](Farm farm, rt::Vector3 position) {
      if (QmUIWindowFarmingOpenCondition* w = QmUIMode::WindowFarmingOpenCondition()) w->ShowFarmingOpenCondition(farm, position);
    };
    // The options come as a plain int32_t and are cast here without a check, so the row must pass
    // values of eQmUITooltipOption.
    t->showFarmingInfo = [](Farm farm, rt::Transform* follow, int32_t options) {
      if (QmUIWindowFarmingInfo* w = QmUIMode::WindowFarmingInfo())
        w->ShowFarmingInfo(farm, follow, static_cast<eQmUITooltipOption>(options), rt::ui::UIWidget::Pivot::Top);
    };
    t->showPetFoodInfo = [](Item item, rt::Transform* follow, int32_t options) {
      if (QmUIWindowFarmingInfo* w = QmUIMode::WindowFarmingInfo())
        w->ShowPetFoodInfo(item, follow, static_cast<eQmUITooltipOption>(options), rt::ui::UIWidget::Pivot::Top);
    };
    t->showAmpouleInfo = [](Item item, rt::Transform* follow, int32_t options) {
      if (QmUIWindowAmpouleInfo* w = QmUIMode::WindowAmpouleInfo())
        w->ShowAmpouleInfo(item, follow, static_cast<eQmUITooltipOption>(options), rt::ui::UIWidget::Pivot::Top);
    };
    // Closing before the tip was ever opened, or twice in a row, does nothing.
    t->closeAmpouleInfo = [] {
      QmUIWindowAmpouleInfo* w = QmExistingWindow(eQmWindowType::Ampoule_Info, &QmUIMode::WindowAmpouleInfo);
      if (w && w->IsShowWindow()) QmUIWindow::CloseWindow(w);
    };
    t->closeFarmingInfo = [] {
      QmUIWindowFarmingInfo* w = QmExistingWindow(eQmWindowType::Farming_Info, &QmUIMode::WindowFarmingInfo);
      if (w && w->IsShowWindow()) QmUIWindow::CloseWindow(w);
    };
    t->showFarmingDragGuide = [](Farm farm, rt::Vector3 from, rt::Vector3 to) {
      if (QmUIWindowFarmingDragGuide* w = QmUIMode::WindowFarmingDragGuide()) w->ShowFarmingDragGuide(farm, from, to);
    };
    t->showItemDragGuide = [](Item item, rt::Vector3 from, rt::Vector3 to) {
      if (QmUIWindowFarmingDragGuide* w = QmUIMode::WindowFarmingDragGuide()) w->ShowItemDragGuide(item, from, to);
    };
    // Ends through the window's own CloseFarmInfo, not through CloseWindow as the two tips above
    // do.
    t->closeFarmingProgress = [] {
      if (QmUIWindowFarmingProgress* w = QmShownFarmingProgress()) w->CloseFarmInfo();
    };
    return t;
  }();
  return tips;
}
