#pragma once
// The lucky-box list step, queued on the global task group each time the lucky-box window has
// been shown and when the player answers the box-expired message: the list is fetched again
// only after 30 s of real time since the last fetch (or after an error), then the window's
// list is refreshed.

#include <memory>
#include <optional>

#include "runtime/base/seam.h"
#include "foundation/task/qm_task_base.h"

// The lucky-box manager and window as far as the step needs them, filled by the lucky-box
// feature when it lands; until then nothing was fetched, nothing is requested or refreshed.
class IQmLuckyBoxList {
 public:
  virtual ~IQmLuckyBoxList() = default;
  // Real seconds since start-up of the manager's last fetch (none: never fetched).
  virtual std::optional<float> LastRefreshTime() = 0;
  // The list request routine (QmRequest's lucky-box fetch); none: no request to make.
  virtual std::optional<rt::Routine> RequestList() = 0;
  // The list window's scroll list refreshed from memory.
  virtual void RefreshListWindow() = 0;
};

class QmNoLuckyBoxList : public IQmLuckyBoxList, public rt::SeamFallback {
 public:
  std::optional<float> LastRefreshTime() override { return std::nullopt; }
  std::optional<rt::Routine> RequestList() override { return std::nullopt; }
  void RefreshListWindow() override {}
};

rt::Seam<IQmLuckyBoxList>& LuckyBoxListSeam();

class QmTask_LuckyBoxList : public QmTask_Base {
 public:
  static constexpr float kRefreshSeconds = 30;
  explicit QmTask_LuckyBoxList(bool bError) : m_bError(bError) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LuckyBoxList"; }

 private:
  bool m_bError = false;
};
