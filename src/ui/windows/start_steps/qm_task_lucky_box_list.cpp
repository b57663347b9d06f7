#include "src/ui/windows/start_steps/qm_task_lucky_box_list.h"

#include "runtime/engine/time.h"
#include "src/foundation/task/qm_task_group.h"

QmLuckyBoxListNeighbours& QmLuckyBoxListNeighbours::Get() {
  static QmLuckyBoxListNeighbours hooks;
  return hooks;
}

rt::Routine QmTask_LuckyBoxList::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmLuckyBoxListNeighbours& n = QmLuckyBoxListNeighbours::Get();
  const std::optional<float> last = n.LastRefreshTime ? n.LastRefreshTime() : std::nullopt;
  // Real time: a paused or slowed game does not stretch the interval.
  const bool due = !last || rt::Time::RealtimeSinceStartup() - *last >= kRefreshSeconds;
  if ((due || m_bError) && n.RequestList) co_await n.RequestList();
  if (n.RefreshListWindow) n.RefreshListWindow();
  rt::NextFrame next;
  co_await next;
}
