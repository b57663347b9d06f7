#pragma once
// What the running flow's field tests share: the loading screen's end,
// the unique keys of the objects placed on the field, and whether a balloon of a kind shows.

#include <cstdint>
#include <set>

#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "runtime/engine/game_object.h"
#include "../flow_fixture.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/qm_ui_window.h"

inline bool LoadingDone() {
  QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
  return !common || !common->IsLoadingMode();
}

inline std::set<int64_t> PlacedKeys() {
  std::set<int64_t> keys;
  if (ObjectManager* registry = ObjectManager::instance())
    for (QmPlacementObject* placed : registry->furnitures())
      if (placed && placed->contextData()) keys.insert(placed->contextData()->FieldObject_UniqueKey);
  return keys;
}

// Some balloon of `kind` shows on the field.
inline bool AnyBalloonShown(QmBalloonKind kind) {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  const auto* keys = panel ? panel->KindDic.Find(kind) : nullptr;
  if (keys)
    for (const auto& [key, record] : *keys)
      if (record && record->Balloon && record->Balloon->GetGameObject()->ActiveInHierarchy()) return true;
  return false;
}
