#pragma once
// The layer tables of a game, for runtime tests that need named layers (the client registers
// its own, src/foundation/util/qm_game_layers.h): "Field" 8, "BuildObject" 9, "Character" 10,
// and the sorting layers Default, Background, CarpetShadow, Carpet, Shadow, FieldFlat, Field,
// FieldOver, Balloon, UI (values 0 to 9).

#include "runtime/engine/layers.h"

namespace testing_support {

inline void RegisterSampleLayers() {
  rt::LayerMask::Reset();
  rt::LayerMask::RegisterLayer(8, "Field");
  rt::LayerMask::RegisterLayer(9, "BuildObject");
  rt::LayerMask::RegisterLayer(10, "Character");
  rt::SortingLayer::Reset();
  for (const char* name : {"Background", "CarpetShadow", "Carpet", "Shadow", "FieldFlat", "Field",
                           "FieldOver", "Balloon", "UI"})
    rt::SortingLayer::Register(name);
}

}  // namespace testing_support
