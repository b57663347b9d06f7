#include "src/flow/qm_flow_play_start.h"
#include "assets/qm_reset_stage.h"

#include "foundation/task/qm_task_group.h"

QmPlayStartNeighbours& QmPlayStartNeighbours::Get() {
  static QmPlayStartNeighbours neighbours;
  return neighbours;
}

void QmPlayStartNeighbours::Reset() { Get() = QmPlayStartNeighbours{}; }

rt::Routine QmTask_NPCManagerInit::_DoTask(std::shared_ptr<QmProgressPrint>) {
  const auto& init = QmPlayStartNeighbours::Get().NPCManagerInit;
  if (init) {
    rt::RoutineHandle running = StartCoroutine(init());
    co_await running;
  }
  rt::NextFrame after;
  co_await after;
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmPlayStartNeighbours::Reset", &QmPlayStartNeighbours::Reset)
