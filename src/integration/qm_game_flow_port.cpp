#include "integration/qm_game_flow_port.h"

rt::Seam<IQmGameFlow>& GameFlowSeam() {
  static rt::Seam<IQmGameFlow> seam("IQmGameFlow", "",
                                    [] { return std::shared_ptr<IQmGameFlow>(std::make_shared<QmRecordingGameFlow>()); });
  return seam;
}

QmRecordingGameFlow* RecordingGameFlow() { return dynamic_cast<QmRecordingGameFlow*>(&GameFlowSeam().Get()); }
