#include "integration/qm_game_flow_port.h"

#include "assets/qm_reset_stage.h"

namespace {
std::shared_ptr<IQmGameFlow>& Slot() {
  static std::shared_ptr<IQmGameFlow> flow = std::make_shared<QmRecordingGameFlow>();
  return flow;
}
}  // namespace

void QmGameFlowPort::Install(std::shared_ptr<IQmGameFlow> flow) {
  Slot() = flow ? std::move(flow) : std::make_shared<QmRecordingGameFlow>();
}
RT_GLOBAL_RESET(kQmResetStageIntegration, "QmGameFlowPort", [] { QmGameFlowPort::Install(nullptr); })

IQmGameFlow& QmGameFlowPort::Get() { return *Slot(); }

QmRecordingGameFlow* QmGameFlowPort::Recording() {
  return dynamic_cast<QmRecordingGameFlow*>(Slot().get());
}
