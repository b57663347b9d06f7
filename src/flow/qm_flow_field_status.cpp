#include "flow/qm_flow_field_status.h"

#include <utility>

#include "flow/qm_global_game_status_mgr.h"

rt::Routine QmFlowFieldTemplateLoad(int32_t fieldId, int32_t options, std::shared_ptr<QmProgressPrint> print) {
  // The loader is a member routine of the status manager; this only hands it over.
  return QmGlobalGameStatusMgr::Get()->_FieldPrefabLoading(fieldId, options, std::move(print));
}

bool QmFlowFieldInputAllowed() {
  QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get() : nullptr;
  return status && status->CurrentStatusIsPlaying();
}
