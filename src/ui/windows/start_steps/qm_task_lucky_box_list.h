#pragma once
// The lucky-box list step, queued on the global task group each time the lucky-box window has
// been shown and when the player answers the box-expired message: the list is fetched again
// only after 30 s of real time since the last fetch (or after an error), then the window's
// list is refreshed.

#include <functional>
#include <memory>
#include <optional>

#include "src/foundation/task/qm_task_base.h"

// The lucky-box manager and window as far as the step needs them.
struct QmLuckyBoxListNeighbours {
  // Real seconds since start-up of the manager's last fetch (none: never fetched).
  std::function<std::optional<float>()> LastRefreshTime;
  // The list request routine (QmRequest's lucky-box fetch).
  std::function<rt::Routine()> RequestList;
  // The list window's scroll list refreshed from memory.
  std::function<void()> RefreshListWindow;

  static QmLuckyBoxListNeighbours& Get();
};

class QmTask_LuckyBoxList : public QmTask_Base {
 public:
  static constexpr float kRefreshSeconds = 30;
  explicit QmTask_LuckyBoxList(bool bError) : m_bError(bError) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LuckyBoxList"; }

 private:
  bool m_bError = false;
};
