#include "ui_base/kit/qm_ui_widget_invalidate.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {

void InvalidateFrom(rt::GameObject* go, bool underWidget) {
  bool hasWidget = false;
  for (const auto& c : go->Components()) {
    if (!c->IsAlive()) continue;
    if (auto* w = dynamic_cast<rt::ui::UIWidget*>(c.get())) {
      // The walk of an outer widget forgot this one's alpha and told it so; it still marks its
      // own geometry changed, which that walk does not.
      w->Invalidate(!underWidget);
      hasWidget = true;
    }
  }
  for (rt::GameObject* child : go->ChildrenView()) InvalidateFrom(child, underWidget || hasWidget);
}

}  // namespace

void QmInvalidateWidgetsBelow(rt::GameObject* root) {
  if (root) InvalidateFrom(root, false);
}
