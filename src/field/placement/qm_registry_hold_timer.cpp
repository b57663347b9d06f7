/*
 * Passes the widget handlers' show and close calls on to the object registry. The registry is
 * looked up at each call, so the timer can be made before it exists; while there is none, both
 * calls do nothing.
 */
#include "field/placement/qm_registry_hold_timer.h"

#include "field/placement/object_manager.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

namespace {

// The long-press timer of the widget handlers is the registry's hold timer.
class RegistryHoldTimer final : public IQmUIHoldTimer {
 public:
  void Show(int layer, rt::Vector3 worldPos, float showSeconds, float runSeconds) override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->showTimer(layer, worldPos, showSeconds, runSeconds);
  }
  void Close() override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->closeTimer();
  }
};

}  // namespace

std::shared_ptr<IQmUIHoldTimer> MakeQmRegistryHoldTimer() { return std::make_shared<RegistryHoldTimer>(); }
