#pragma once
// The one global entry to the task sequencer: the main task group "Global.MainTaskGroup", on
// which every server request runs, the placing of steps on it from anywhere, and loose
// routines on the task-group manager's object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/task/qm_progress_print.h"
#include "foundation/task/qm_task_base.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class QmTaskGroup;

// A routine with the name of its kind: the same name for every call of one request operation.
struct QmNamedRoutine {
  std::string Name;
  rt::Routine Routine;
};

// The step that wraps a routine and carries its request name.
class QmTask_Enumerator : public QmTask_Base {
 public:
  QmTask_Enumerator(QmNamedRoutine routine, int amount = 100, int childAmount = 0);
  QmTask_Enumerator(QmNamedRoutine routine, std::string_view addName, int amount = 100,
                    int childAmount = 0);

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;
  std::string RequestString() const override { return m_RequestName; }

  // Outputs `val` on the range of the run in progress, if any.
  void Output(float val);
  std::shared_ptr<QmProgressPrint> CurrentPrint() const { return mWeakCurrentPrint.lock(); }

 private:
  std::weak_ptr<QmProgressPrint> mWeakCurrentPrint;
  rt::Routine m_Routine;
  std::string m_Name;
  std::string m_RequestName;
};

class QmTask {
 public:
  static constexpr int TICK_TASK_AMOUNT = 1;
  static constexpr int MINI_TASK_AMOUNT = 10;
  static constexpr int SMALL_TASK_AMOUNT = 100;
  static constexpr int MEDIUM_TASK_AMOUNT = 500;
  static constexpr int DEFAULT_TASK_AMOUNT = 1000;
  static constexpr int LARGE_TASK_AMOUNT = 10000;

  static inline const std::string strRequestBeginKey = "Request";

  // Made on first use, with the main group.
  static QmTask* Get();
  // Forgets the instance (tests; the game itself never tears it down).
  static void Reset();

  QmTaskGroup* RequestTaskGroup() const { return TaskGroup.Get(); }
  bool CanAddTask() const;

  bool BeginTaskGroup(std::string_view beginKey, std::shared_ptr<QmProgressPrint> print = nullptr);
  bool PlayTaskGroup(std::string_view beginKey);
  void ApplyProgressPrint(std::shared_ptr<QmProgressPrint> print);

  // True when the step was placed on the main group. On an idle main group the step starts at
  // once; without a main group it runs on a use-once group of its own (and false is returned).
  bool AddTaskAtNext(std::shared_ptr<QmTask_Base> task);
  bool AddTaskAtFirst(std::shared_ptr<QmTask_Base> task);
  bool AddTaskAtLast(std::shared_ptr<QmTask_Base> task);
  bool InsertTaskAtNext(const std::shared_ptr<QmTask_Base>& targetTask,
                        std::shared_ptr<QmTask_Base> task);
  bool AddTaskAtNextList(const std::vector<std::shared_ptr<QmTask_Base>>& taskList);
  bool AddTaskAtLastList(const std::vector<std::shared_ptr<QmTask_Base>>& taskList);

  // Runs a request routine on the main group: started at once when the group is not playing,
  // else placed as the next step. A routine whose request name is already pending or playing is
  // refused unless allowSameName. Returns whether the routine was started or queued: false for
  // a refused duplicate (its routine never runs) and for a step that could not be placed.
  bool Request(QmNamedRoutine RequestEnumerator, bool allowSameName = false,
               std::string_view addName = {}, int myAmount = 100, int childAmount = 0);

  // On the task-group manager's object, outside any group.
  rt::RoutineHandle StartCoroutine(rt::Routine routine);
  // The step's routine without a range, and without the group's before/after calls.
  rt::RoutineHandle StartCoroutine(std::shared_ptr<QmTask_Base> task);

  rt::Ref<QmTaskGroup> TaskGroup;

 private:
  QmTask() = default;
  void InitTask();
  bool PlaceStep(std::shared_ptr<QmTask_Base> task, const char* onceName, bool atLast,
                 bool (QmTaskGroup::*place)(std::shared_ptr<QmTask_Base>));
};
