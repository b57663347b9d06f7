#include "ui/slots/economy/qm_recipe_row_drag.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_renderer_clipping.h"

namespace QmRecipeRowDrag {

void ClipModelsToDragRoot(rt::GameObject* row) {
  rt::ui::UIPanel* panel = rt::ui::UIDragDropRoot::currentPanel();
  if (!row || !panel) return;
  // A model view writes its copy's clipping again every frame from its own rectangle, so the
  // view is pointed at the root's panel too, or the copy is cut back to the list next frame.
  for (rt::Component* c : row->GetComponentsInChildren<rt::Component>(true))
    if (IQmUIObjectHandler* view = IQmUIObjectHandler::Of(c)) view->SetClippingRectFirst(panel);
  for (QmRendererClippingByNGUI* clip : row->GetComponentsInChildren<QmRendererClippingByNGUI>(true)) {
    clip->FirstRect = panel;
    clip->UpdateMaterial();
  }
}

}  // namespace QmRecipeRowDrag
