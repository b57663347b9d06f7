/*
 * Holds the one installed tutorial and answers from a default object while there is none; the
 * defaults defined here ask the window framework afresh on each call.
 */
#include "src/ui/kit/qm_ui_kit_tutorial.h"

#include "src/ui/framework/qm_ui_framework_neighbours.h"

namespace {
std::shared_ptr<QmUIKitTutorial>& Installed() {
  static std::shared_ptr<QmUIKitTutorial> t;
  return t;
}
}  // namespace

bool QmUIKitTutorial::IsStartTutorial() { return QmUIWindowNeighbours::Get().IsStartTutorial(); }
bool QmUIKitTutorial::HasManager() { return QmUIWindowNeighbours::Get().HasTutorialManager(); }
bool QmUIKitTutorial::OnCameraMoving() { return QmUIWindowNeighbours::Get().TutorialCameraMoving(); }
std::string QmUIKitTutorial::TargetButtonName() { return QmUIWindowNeighbours::Get().TutoTargetButtonName(); }
std::string QmUIKitTutorial::ClickTargetButtonName() {
  return QmUIWindowNeighbours::Get().TutorialClickTargetButtonName();
}

// The former tutorial loses this owner here, so a reference taken from Get should not be kept
// across an install.
void QmUIKitTutorial::Install(std::shared_ptr<QmUIKitTutorial> tutorial) { Installed() = std::move(tutorial); }

QmUIKitTutorial& QmUIKitTutorial::Get() {
  static QmUIKitTutorial defaults;
  return Installed() ? *Installed() : defaults;
}
