/*
 * Looks up four engine layer indexes by name in one batch on the first read and serves later reads
 * from that cached copy until a reset empties it.
 */
#include "foundation/debug/qm_layers.h"

#include <optional>

#include "runtime/engine/layers.h"
#include "assets/qm_reset_stage.h"

RT_ENUM_NAMES(eQmSortingLayer, QM_SORTING_LAYER_MEMBERS)
RT_ENUM_NAMES(eNGUIRectKind, QM_NGUI_RECT_KIND_MEMBERS)

namespace {

struct GameLayers {
  int ui, field, buildObject, character;
};

std::optional<GameLayers>& Cached() {
  static std::optional<GameLayers> layers;
  return layers;
}

const GameLayers& Layers() {
  std::optional<GameLayers>& cached = Cached();
  // One test covers all four names, so a layer table changed after the first read goes unnoticed
  // until Reset, even for a layer nobody has asked for yet.
  if (!cached) {
    cached = GameLayers{rt::LayerMask::NameToLayer("UI"), rt::LayerMask::NameToLayer("Field"),
                        rt::LayerMask::NameToLayer("BuildObject"),
                        rt::LayerMask::NameToLayer("Character")};
  }
  return *cached;
}

}  // namespace

int QmGameLayer::UI() { return Layers().ui; }
int QmGameLayer::Field() { return Layers().field; }
int QmGameLayer::BuildObject() { return Layers().buildObject; }
int QmGameLayer::Character() { return Layers().character; }
void QmGameLayer::Reset() { Cached().reset(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmGameLayer::Reset", &QmGameLayer::Reset)
