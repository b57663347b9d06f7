#include "src/flow/qm_flow_play_start.h"

QmPlayStartNeighbours& QmPlayStartNeighbours::Get() {
  static QmPlayStartNeighbours neighbours;
  return neighbours;
}

void QmPlayStartNeighbours::Reset() { Get() = QmPlayStartNeighbours{}; }
