#include "src/ui/slots/economy/qm_recipe_row_drag.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "src/ui/kit/qm_renderer_clipping.h"

namespace QmRecipeRowDrag {

void ClipModelsToDragRoot(rt::GameObject* row) {
  rt::ui::UIPanel* panel = rt::ui::UIDragDropRoot::currentPanel();
  if (!row || !panel) return;
  for (QmRendererClippingByNGUI* clip : row->GetComponentsInChildren<QmRendererClippingByNGUI>(true)) {
    clip->FirstRect = panel;
    clip->UpdateMaterial();
  }
}

}  // namespace QmRecipeRowDrag
