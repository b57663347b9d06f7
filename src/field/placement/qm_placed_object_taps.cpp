/*
 * Routes taps on placed objects to the farming windows and to the characters' seam. Each accessor
 * keeps one function-local static, built at its first call, so whoever raises an ask and whoever
 * listens reach the same instance.
 */
#include "field/placement/qm_placed_object_taps.h"

#include <memory>

void QmFarmTaps::ShowFarmingInfo(QmPlacementObject* object) {
  // Goes in by reference and stays false unless a listener sets it, so a crop with no ampoules
  // shown falls through to the progress window.
  bool shown = false;
  AmpouleSelectAsk().Raise(object, shown);
  if (!shown) FarmingProgressAsk().Raise(object);
}

QmWindowAsk<void(QmPlacementObject*)>& QmFarmTaps::FarmSelectListAsk() {
  static QmWindowAsk<void(QmPlacementObject*)> ask(eQmWindowType::Farming_Bottom_List);
  return ask;
}

QmWindowAsk<void(QmPlacementObject*)>& QmFarmTaps::ItemFarmSelectAsk() {
  static QmWindowAsk<void(QmPlacementObject*)> ask(eQmWindowType::Farming_S_Bottom_List);
  return ask;
}

QmWindowAsk<void(QmPlacementObject*, bool&)>& QmFarmTaps::AmpouleSelectAsk() {
  static QmWindowAsk<void(QmPlacementObject*, bool&)> ask(eQmWindowType::Ampoule_Bottom_List);
  return ask;
}

QmWindowAsk<void(QmPlacementObject*)>& QmFarmTaps::FarmingProgressAsk() {
  static QmWindowAsk<void(QmPlacementObject*)> ask(eQmWindowType::Farming_Progress);
  return ask;
}

QmWindowAsk<void(QmPlacementObject*)>& QmFarmTaps::GatherToolAsk() {
  static QmWindowAsk<void(QmPlacementObject*)> ask(eQmWindowType::Farming_GatherTool);
  return ask;
}

rt::Signal<void(QmPlacementObject*)>& QmFarmTaps::FarmFinishedSignal() {
  static rt::Signal<void(QmPlacementObject*)> signal;
  return signal;
}

rt::Seam<IQmPlacedObjectCharacters>& PlacedObjectCharactersSeam() {
  static rt::Seam<IQmPlacedObjectCharacters> seam("IQmPlacedObjectCharacters", "field AI", [] {
    // This fallback refuses every walk and counts no summoned NPCs.
    return std::shared_ptr<IQmPlacedObjectCharacters>(std::make_shared<QmNoPlacedObjectCharacters>());
  });
  return seam;
}
RT_SEAM_AT_START(PlacedObjectCharactersSeam);
