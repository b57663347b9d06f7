#include "foundation/util/qm_game_layers.h"

#include "runtime/engine/layers.h"

void RegisterGameLayers() {
  rt::LayerMask::Reset();
  rt::LayerMask::RegisterLayer(8, "Field");
  rt::LayerMask::RegisterLayer(9, "BuildObject");
  rt::LayerMask::RegisterLayer(10, "Character");
  rt::SortingLayer::Reset();
  for (const char* name : {"Background", "CarpetShadow", "Carpet", "Shadow", "FieldFlat", "Field",
                           "FieldOver", "Balloon", "UI"})
    rt::SortingLayer::Register(name);
}
