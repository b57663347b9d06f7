#pragma once
// While enabled, the next press (or the back key) closes the window on its object; an object
// without a window is deactivated. A press in the frame it was switched on does not count.
// Every enabled hider is registered in the order it was enabled, so the back key can close them
// all at once.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt {
class GameObject;
}

class QmUITouchHider : public rt::Component {
 public:
  RT_DESCRIBED(QmUITouchHider);
  // Closes every registered hider's window, attached template or object.
  static void HideAll();
  static void AddTouchHider(QmUITouchHider* hider);
  static void RemoveTouchHider(QmUITouchHider* hider);
  static int Count();
  void Hide();

 protected:
  void OnEnable() override;
  void OnDisable() override { RemoveTouchHider(this); }
  void Update() override;

 private:
  int mEnabledFrame = -1;
};
