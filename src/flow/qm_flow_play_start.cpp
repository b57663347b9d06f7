#include "src/flow/qm_flow_play_start.h"
#include "assets/qm_reset_stage.h"

QmPlayStartNeighbours& QmPlayStartNeighbours::Get() {
  static QmPlayStartNeighbours neighbours;
  return neighbours;
}

void QmPlayStartNeighbours::Reset() { Get() = QmPlayStartNeighbours{}; }
RT_GLOBAL_RESET(kQmResetStageFlow, "QmPlayStartNeighbours::Reset", &QmPlayStartNeighbours::Reset)
