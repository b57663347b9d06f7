#pragma once
// What the running flow's field tests share: the headless screen completing the window batches
// as on screen (a UI mode begun with its window task waits for them), the loading screen's end,
// and the unique keys of the objects placed on the field.

#include <cstdint>
#include <set>

#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "../flow_fixture.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/qm_ui_window.h"

struct BatchingHeadlessUi : QmHeadlessUiPresenter {
  int64_t UICompleteBatchingNumber() override { return QmUIWindow::mUICompleteBatchingNumber; }
};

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
