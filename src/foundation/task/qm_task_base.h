#pragma once
// The base of every task step: its work is a routine that a task group plays, awaited (or not)
// before the next step; its amounts divide the group's progress range.

#include <functional>
#include <memory>
#include <string>

#include "foundation/task/qm_progress_print.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class QmTaskGroup;

class QmTask_Base : public std::enable_shared_from_this<QmTask_Base> {
 public:
  using Enumerator_Func = std::function<rt::Routine(std::shared_ptr<QmProgressPrint>)>;
  using Void_Func = std::function<void()>;

  QmTask_Base() = default;
  virtual ~QmTask_Base() = default;
  QmTask_Base(const QmTask_Base&) = delete;
  QmTask_Base& operator=(const QmTask_Base&) = delete;

  // Called by the group right before the step starts: notes the real time.
  virtual void DoTaskBefore();
  // Called by the group right after the step ended: logs "    TaskEnd [ <step> = <seconds> ]".
  virtual void DoTaskAfter();
  // The step's routine; `print` is the step's own progress range or none. The step object is
  // kept alive while the routine runs.
  virtual rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) = 0;
  // Every frame while the step is its group's current step.
  virtual void ProgressUpdate() {}
  // The step's name in logs: its class name.
  virtual std::string DebugString() const;
  // The name under which a request is refused as a duplicate.
  virtual std::string RequestString() const { return DebugString(); }

  int MyTaskAmount() const { return m_MyTaskAmount; }
  void SetMyTaskAmount(int amount) { m_MyTaskAmount = amount; }
  int ChildTaskAmount() const { return m_ChildTaskAmount; }
  void SetChildTaskAmount(int amount) { m_ChildTaskAmount = amount; }
  int TotalTaskAmount() const { return m_MyTaskAmount + m_ChildTaskAmount; }

  // None when unset or destroyed. Both are defined with the group (qm_task_group.cpp) and
  // StartCoroutine with the manager (qm_task_group_manager.cpp): a step's own file includes
  // neither, as both stand on it.
  QmTaskGroup* OwnerGroup() const;
  void SetOwnerGroup(QmTaskGroup* group);

  // Starts `routine` on the owner group when it lives, otherwise on the task-group manager.
  rt::RoutineHandle StartCoroutine(rt::Routine routine);

  // Whether the group waits for the routine's end before it goes on.
  bool IsWaitComplete = true;
  // A flag the group records as set when the step ends (empty: none).
  std::string CompleteFlag;
  float doStartTime = 0;

 protected:
  int m_MyTaskAmount = 1000;
  int m_ChildTaskAmount = 0;
  rt::Ref<QmTaskGroup> m_OwnerGroup;
};

// Runs the step's routine while holding the step, so a member routine never outlives its object.
rt::Routine QmRunTaskRoutine(std::shared_ptr<QmTask_Base> keep, rt::Routine routine);
