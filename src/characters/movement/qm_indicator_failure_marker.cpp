#include "characters/movement/qm_indicator_failure_marker.h"

#include "characters/movement/qm_move_services.h"
#include "field/objects/qm_field_object.h"  // the marker header reads its target
#include "field/objects/qm_indicator_char_move.h"

namespace {

// A refused target shows the field's miss marker (none while its template cannot load).
class IndicatorFailureMarker final : public IQmMoveFailureMarker {
 public:
  void ShowFailure(rt::Vector3 worldPos) override {
    if (QmIndicatorCharMoveMgr* markers = QmIndicatorCharMoveMgr::Get()) markers->Show(worldPos, false);
  }
};

}  // namespace

std::shared_ptr<IQmMoveFailureMarker> MakeQmIndicatorFailureMarker() { return std::make_shared<IndicatorFailureMarker>(); }
