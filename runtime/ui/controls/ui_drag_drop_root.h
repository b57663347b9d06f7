#pragma once
// Where dragged items go while they are dragged: an item (or its copy) leaves the list or window
// it was in for this object, keeping where it is on screen, so that no clipping panel it came
// from cuts it off. The root carries a panel of its own, which the dragged widgets join; it
// should not clip and should draw above the windows. The root enabled last is the one used;
// with none enabled, items are dragged where they are.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIPanel;

class UIDragDropRoot : public rt::Cloneable<UIDragDropRoot> {
 public:
  RT_DESCRIBED(UIDragDropRoot);

  // The root in use, or none.
  static UIDragDropRoot* current();
  // The panel on the root's own object, or none.
  UIPanel* panel() const;
  // The panel of the root in use, or none (no root, or a root without a panel).
  static UIPanel* currentPanel();
  // Forgets every root (tests and reset).
  static void ResetAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<rt::Ref<UIDragDropRoot>>& Enabled();
};

}  // namespace rt::ui
