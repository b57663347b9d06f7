#pragma once
// What the widget kit and the window framework ask of the tutorial (whether it runs, its click
// gate and targets, the drag and swipe locks), in one seam the tutorial fills when it lands.
// Until then no tutorial runs: no step, no manager, no target.

#include <cstdint>
#include <string>

#include "runtime/base/seam.h"

namespace rt {
class GameObject;
}

class IQmUITutorial {
 public:
  virtual ~IQmUITutorial() = default;

  virtual bool IsStartTutorial() = 0;
  virtual bool HasManager() = 0;
  // A manager can be had (one is made once the bundles are ready, so asking may make it).
  virtual bool CanHaveManager() = 0;
  virtual bool OnCameraMoving() = 0;
  // The step lets only its target through.
  virtual bool IsStopClick() = 0;
  virtual int64_t TargetItemId() = 0;
  virtual std::string TargetButtonName() = 0;
  virtual std::string ClickTargetButtonName() = 0;
  // Both target names back to empty after a click passed by name.
  virtual void ClearTargetNames() = 0;
  // The current step keeps the names (none, or the slider amount steps).
  virtual bool KeepsTargetNames() = 0;
  virtual bool IsLoginBonusResultShown() = 0;
  virtual bool IsCutSceneShown() = 0;
  // The id of the field object, farm object or item a button stands for; 0 for none.
  virtual int64_t ObjectIdOf(rt::GameObject* button) = 0;
  virtual void CheckTutorial_ButtonClick(const std::string& objectName) = 0;
  // The current step waits for a cloth dropped off the dress room's avatar (dress-room equip
  // slots may be dragged in it).
  virtual bool IsDropClothStep() = 0;
  // A purchase in the shop's edit circle: the goods' item, how many, and the tile of the object
  // being placed (farm plots count for the tutorial's farm step).
  virtual void CheckTutorialFarmBuy(int32_t itemId, int32_t count, int32_t tileX, int32_t tileY) = 0;
};

// No tutorial runs. Tests derive from it and answer only what their case needs.
class QmUINoTutorial : public IQmUITutorial, public rt::SeamFallback {
 public:
  bool IsStartTutorial() override { return false; }
  bool HasManager() override { return false; }
  bool CanHaveManager() override { return false; }
  bool OnCameraMoving() override { return false; }
  bool IsStopClick() override { return true; }
  int64_t TargetItemId() override { return 0; }
  std::string TargetButtonName() override { return {}; }
  std::string ClickTargetButtonName() override { return {}; }
  void ClearTargetNames() override {}
  bool KeepsTargetNames() override { return false; }
  bool IsLoginBonusResultShown() override { return false; }
  bool IsCutSceneShown() override { return false; }
  int64_t ObjectIdOf(rt::GameObject*) override { return 0; }
  void CheckTutorial_ButtonClick(const std::string&) override {}
  bool IsDropClothStep() override { return false; }
  void CheckTutorialFarmBuy(int32_t, int32_t, int32_t, int32_t) override {}
};

rt::Seam<IQmUITutorial>& UITutorialSeam();
