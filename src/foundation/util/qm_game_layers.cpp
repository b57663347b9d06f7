#include "foundation/util/qm_game_layers.h"

#include "runtime/engine/layers.h"

void RegisterGameLayers() {
  rt::LayerMask::Reset();
  rt::LayerMask::RegisterLayer(8, "Field");
  rt::LayerMask::RegisterLayer(9, "BuildObject");
  rt::LayerMask::RegisterLayer(10, "Character");
  // The common UI (loading cover, fades, message boxes) has a camera of its own over the HUD's.
  rt::LayerMask::RegisterLayer(11, "UI_Common");
  rt::LayerMask::RegisterLayer(12, "UI_Dialog");
  rt::SortingLayer::Reset();
  for (const char* name : {"Background", "CarpetShadow", "Carpet", "Shadow", "FieldFlat", "Field",
                           "FieldOver", "Balloon", "UI"})
    rt::SortingLayer::Register(name);
}
