/*
 * Fetches the lucky-box list again when the last fetch is old enough or the step was queued for an
 * error, then refreshes the window either way.
 */
#include "ui/windows/start_steps/qm_task_lucky_box_list.h"

#include "runtime/engine/time.h"
#include "foundation/task/qm_task_group.h"

rt::Seam<IQmLuckyBoxList>& LuckyBoxListSeam() {
  static rt::Seam<IQmLuckyBoxList> seam("IQmLuckyBoxList", "",
                                        []() -> std::shared_ptr<IQmLuckyBoxList> { return std::make_shared<QmNoLuckyBoxList>(); });
  return seam;
}
RT_SEAM_AT_START(LuckyBoxListSeam);

rt::Routine QmTask_LuckyBoxList::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // No time at all counts as due. With a last fetch at 100 s, the list is due from 130 s on.
  const std::optional<float> last = LuckyBoxListSeam()->LastRefreshTime();
  // Real time: a paused or slowed game does not stretch the interval.
  const bool due = !last || rt::Time::RealtimeSinceStartup() - *last >= kRefreshSeconds;
  if (due || m_bError) {
    if (std::optional<rt::Routine> request = LuckyBoxListSeam()->RequestList()) {
      rt::Routine run = std::move(*request);
      co_await run;
    }
  }
  LuckyBoxListSeam()->RefreshListWindow();
  rt::NextFrame next;
  co_await next;
}
