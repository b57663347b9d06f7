/*
 * Holds the seams between platform integration and the game flow, each built on first use with its
 * own fallback.
 */
#include "integration/qm_game_flow_port.h"

rt::Seam<IQmGameFlow>& GameFlowSeam() {
  static rt::Seam<IQmGameFlow> seam("IQmGameFlow", "",
                                    [] { return std::shared_ptr<IQmGameFlow>(std::make_shared<QmRecordingGameFlow>()); });
  return seam;
}

QmRecordingGameFlow* RecordingGameFlow() { return dynamic_cast<QmRecordingGameFlow*>(&GameFlowSeam().Get()); }

rt::Seam<QmAfterPlatformStart>& AfterPlatformStartSeam() {
  static rt::Seam<QmAfterPlatformStart> seam("QmAfterPlatformStart", "", [] {
    // Answers true within the same call, so the sign-in goes on at once.
    return std::make_shared<QmAfterPlatformStart>([](std::function<void(bool)> goOn) { goOn(true); });
  });
  return seam;
}
RT_SEAM_AT_START(AfterPlatformStartSeam);
