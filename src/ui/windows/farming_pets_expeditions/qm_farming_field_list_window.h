#pragma once
// What the windows shown over the field while the player picks a plot share: the seed, item and
// ampoule lists and the mine's slot window. While enabled each listens to the field's touches
// and the camera zoom: a touch on the ground, on a plot the window does not take, or a zoom ends
// its mode. On disable the listening stops and a seed row still dragged lets go.

#include <any>
#include <cstdint>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

class QmPlacementObject;

class QmFarmingFieldListWindow : public QmUIWindow {
 protected:
  // Ends the window's mode (when it is the current one).
  virtual void EndListMode() = 0;
  // A touch on that placed object (none: not a placed object) keeps the window.
  virtual bool KeepsListFor(const QmPlacementObject* placed) const = 0;
  // Runs on disable once the listening has stopped, before the dragged row lets go.
  virtual void OnListDisabled() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInput(int32_t inputEvent, const std::any& payload);

  rt::Connection input_, zoom_;
};
