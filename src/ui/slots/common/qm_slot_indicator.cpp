/*
 * Drives the indicator panel for one widget from the option held in a record. Follow hands an
 * option other than None to Show and otherwise falls back to Clear, and without a panel nothing is
 * spawned or removed.
 */
#include "ui/slots/common/qm_slot_indicator.h"

#include "runtime/ui/widgets/ui_widget.h"

namespace QmSlotIndicator {

bool Show(rt::ui::UIWidget* target, eQmIndicatorOption& recordOption, const TIndicatorOption* tutorialOption) {
  const eQmIndicatorOption option = recordOption;
  if (QmUIPanelIndicatorMgr* panel = QmUIPanelIndicatorMgr::Get(); panel && target) {
    if (tutorialOption && option != eQmIndicatorOption::None)
      panel->SpawnIndicator(target, option, tutorialOption);
    else
      panel->SpawnIndicator(target, option);
  }
  if (option == eQmIndicatorOption::None) return false;
  // The option is given up whether or not a panel and a widget were there to take it, and the
  // result is still true.
  if (HasAll(option, eQmIndicatorOption::DespawnByTouch)) recordOption = eQmIndicatorOption::None;
  return true;
}

bool Follow(rt::ui::UIWidget* target, eQmIndicatorOption* recordOption) {
  if (!target) return false;
  if (recordOption && *recordOption != eQmIndicatorOption::None) return Show(target, *recordOption);
  Clear(target);
  return false;
}

void Clear(rt::ui::UIWidget* target) {
  if (QmUIPanelIndicatorMgr* panel = QmUIPanelIndicatorMgr::Get(); panel && target) panel->DeSpawnIndicator(target);
}

bool IsShown(const rt::ui::UIWidget* target) {
  QmUIPanelIndicatorMgr* panel = QmUIPanelIndicatorMgr::Get();
  if (!panel || !target) return false;
  const auto it = panel->CurrentIndicatorDic.find(target->GetInstanceID());
  // An entry under the widget's instance id is not enough; its mIndicator must be set too.
  return it != panel->CurrentIndicatorDic.end() && it->second.mIndicator;
}

}  // namespace QmSlotIndicator
