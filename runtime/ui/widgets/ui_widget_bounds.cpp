// The bounds of the widgets under a transform: the math's, defined beside the widgets they read
// so that the math stays below them.

#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui::UIMath {

// Folds the world corners of the widgets found into one box in relativeTo's space. A null
// transform gives the box as constructed, with nothing added to it.
UIBounds CalculateRelativeWidgetBounds(rt::Transform* relativeTo, rt::Transform* content,
                                       bool considerInactive, bool considerChildren,
                                       bool ignoreRoot) {
  UIBounds b;
  if (!relativeTo || !content) return b;
  std::vector<UIWidget*> widgets;
  if (considerChildren) {
    widgets = content->GetGameObject()->GetComponentsInChildren<UIWidget>(considerInactive);
  } else {
    widgets = content->GetGameObject()->GetComponents<UIWidget>();
  }
  const rt::Matrix4x4 toLocal = relativeTo->WorldToLocalMatrix();
  for (UIWidget* w : widgets) {
    // Without considerChildren the widgets all sit on content itself, so ignoreRoot then leaves
    // nothing to measure.
    if (ignoreRoot && w->GetGameObject() == content->GetGameObject()) continue;
    // GetComponents above takes no activity flag, so on that path inactive widgets are dropped
    // here.
    if (!considerInactive && !w->IsActiveAndEnabled()) continue;
    for (const rt::Vector3& c : w->worldCorners()) b.Encapsulate(toLocal.MultiplyPoint3x4(c));
  }
  return b;
}

// The same fold with the corners left in world space; children are included, inactive or disabled
// widgets are not.
UIBounds CalculateAbsoluteWidgetBounds(rt::Transform* t) {
  UIBounds b;
  if (!t) return b;
  for (UIWidget* w : t->GetGameObject()->GetComponentsInChildren<UIWidget>(false)) {
    if (!w->IsActiveAndEnabled()) continue;
    for (const rt::Vector3& c : w->worldCorners()) b.Encapsulate(c);
  }
  return b;
}

}  // namespace rt::ui::UIMath
