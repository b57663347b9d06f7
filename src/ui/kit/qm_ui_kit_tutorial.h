#pragma once
// What the widget kit asks of the tutorial (its click gate, the drag and swipe locks), in one
// seam the tutorial installs when it lands. The defaults follow the window framework's view of
// the tutorial (QmUIWindowNeighbours) and know no step, no manager and no target.

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class GameObject;
}

class QmUIKitTutorial {
 public:
  virtual ~QmUIKitTutorial() = default;

  virtual bool IsStartTutorial();
  virtual bool HasManager();
  virtual bool OnCameraMoving();
  // The step lets only its target through.
  virtual bool IsStopClick() { return true; }
  virtual int64_t TargetItemId() { return 0; }
  virtual std::string TargetButtonName();
  virtual std::string ClickTargetButtonName();
  // Both target names back to empty after a click passed by name.
  virtual void ClearTargetNames() {}
  // The current step keeps the names (none, or the slider amount steps).
  virtual bool KeepsTargetNames() { return false; }
  virtual bool IsLoginBonusResultShown() { return false; }
  virtual bool IsCutSceneShown() { return false; }
  // The id of the field object, farm object or item a button stands for; 0 for none.
  virtual int64_t ObjectIdOf(rt::GameObject* button) {
    (void)button;
    return 0;
  }
  virtual void CheckTutorial_ButtonClick(const std::string& objectName) { (void)objectName; }
  // The current step waits for a cloth dropped off the dress room's avatar (dress-room equip
  // slots may be dragged in it).
  virtual bool IsDropClothStep() { return false; }

  // None goes back to the defaults.
  static void Install(std::shared_ptr<QmUIKitTutorial> tutorial);
  static QmUIKitTutorial& Get();
};
