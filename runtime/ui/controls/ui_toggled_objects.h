#pragma once
// Shows one list of objects and hides another by the toggle on the same object. The steps are
// virtual: a subclass binds to another switch (Setup), and shows objects its own way (Set).

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIToggle;

class UIToggledObjects : public rt::Cloneable<UIToggledObjects> {
 public:
  RT_DESCRIBED(UIToggledObjects);
  std::vector<rt::Ref<rt::GameObject>> activate;
  std::vector<rt::Ref<rt::GameObject>> deactivate;

  // Applies the toggle's value to both lists (only while this component is enabled).
  virtual void Toggle();
  // activate objects to `active`, deactivate objects to the opposite.
  virtual void SetActive(bool active, bool instant);

 protected:
  void Awake() override { Setup(); }
  // Finds the toggle on this object and follows its changes.
  virtual void Setup();
  virtual void Set(rt::GameObject* go, bool state, bool instant);
  UIToggle* toggle() const { return mToggle.Get(); }

 private:
  rt::Ref<UIToggle> mToggle;
};

}  // namespace rt::ui
