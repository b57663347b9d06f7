/*
 * Queues coroutine steps on one main task group owned by a process-wide instance. Request wraps a
 * named routine in a step: if it can begin the group under its own key it adds the step and plays
 * the group, otherwise it places the step next. The AddTask calls go through PlaceStep, which
 * chooses between the open main group, a short round of begin, add and play, and a separate group
 * when there is no main one.
 */
#include "foundation/task/qm_task.h"

#include <utility>

#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace {

constexpr const char* kMainGroupName = "Global.MainTaskGroup";
constexpr const char* kOnceKey = "Global.MainTaskGroup.Once";

std::unique_ptr<QmTask>& Instance() {
  static std::unique_ptr<QmTask> instance;
  return instance;
}

}  // namespace

QmTask_Enumerator::QmTask_Enumerator(QmNamedRoutine routine, int amount, int childAmount)
    : QmTask_Enumerator(std::move(routine), std::string_view(), amount, childAmount) {}

QmTask_Enumerator::QmTask_Enumerator(QmNamedRoutine routine, std::string_view addName, int amount,
                                     int childAmount)
    : m_Routine(std::move(routine.Routine)), m_Name(std::move(routine.Name)) {
  // For a routine named Login and addName "_2" the request name is Login_2, while DebugString
  // still shows Login.
  m_RequestName = addName.empty() ? m_Name : m_Name + std::string(addName);
  m_MyTaskAmount = amount;
  m_ChildTaskAmount = childAmount;
}

std::string QmTask_Enumerator::DebugString() const {
  return rt::Format("QmTask_Enumerator() = {0}", {m_Name});
}

void QmTask_Enumerator::Output(float val) {
  if (auto print = mWeakCurrentPrint.lock()) print->Output(val);
}

rt::Routine QmTask_Enumerator::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  // The coroutine's parameter keeps the print alive during the run; the weak member lets Output
  // find it meanwhile and makes Output do nothing afterwards.
  mWeakCurrentPrint = print;
  if (m_Routine.Valid()) {
    // The routine is moved out, so a step is good for one run only.
    rt::RoutineHandle handle = StartCoroutine(std::move(m_Routine));
    co_await handle;
  }
  // Reported even when there was no routine or it never called Output, so the step's slice of the
  // bar is filled.
  if (print) print->Output(1);
  mWeakCurrentPrint.reset();
}

QmTask* QmTask::Get() {
  auto& instance = Instance();
  if (!instance) {
    // Stored before InitTask runs, so a call to Get from inside it finds this instance instead of
    // building a second one.
    instance.reset(new QmTask());
    instance->InitTask();
  }
  return instance.get();
}

void QmTask::Reset() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmTask::Reset", &QmTask::Reset)

void QmTask::InitTask() {
  if (!TaskGroup) TaskGroup = QmTaskGroup::MakeTaskGroup(kMainGroupName, nullptr, false);
}

bool QmTask::CanAddTask() const { return TaskGroup && TaskGroup->CanAddTask(); }

bool QmTask::BeginTaskGroup(std::string_view beginKey, std::shared_ptr<QmProgressPrint> print) {
  // `print` is copied here and moved only in the next statement, as both calls need it.
  if (!TaskGroup) TaskGroup = QmTaskGroup::MakeTaskGroup(kMainGroupName, print, false);
  return TaskGroup && TaskGroup->Begin(beginKey, std::move(print));
}

bool QmTask::PlayTaskGroup(std::string_view beginKey) {
  if (!TaskGroup) {
    QmDebug::Fabric_Critical_Exception("Global.PlayTaskGroup < TaskGroup is null !!!>");
    return false;
  }
  return TaskGroup->Play(beginKey);
}

void QmTask::ApplyProgressPrint(std::shared_ptr<QmProgressPrint> print) {
  if (TaskGroup) TaskGroup->ApplyProgressPrint(std::move(print));
}

// `place` is used only while the main group accepts tasks; otherwise the step goes in through
// AddTaskAtNext, or AddTaskAtLast when the main group is begun here and atLast is set. False does
// not prove that the step will not run, so a caller should not simply add it again.
bool QmTask::PlaceStep(std::shared_ptr<QmTask_Base> task, const char* onceName, bool atLast,
                       bool (QmTaskGroup::*place)(std::shared_ptr<QmTask_Base>)) {
  if (!TaskGroup) {
    // The step still runs, on a group of its own, but not on the main group.
    if (QmTaskGroup* once = QmTaskGroup::MakeTaskGroup(onceName, nullptr, true)) {
      once->Begin(onceName);
      once->AddTaskAtNext(std::move(task));
      once->Play(onceName);
    }
    return false;
  }
  if (TaskGroup->CanAddTask()) return (TaskGroup.Get()->*place)(std::move(task));
  // The group is not accepting tasks, so it is begun just for this step and played right after. If
  // Begin refuses, the step is dropped.
  if (!TaskGroup->Begin(kOnceKey)) return false;
  const bool placed = atLast ? TaskGroup->AddTaskAtLast(std::move(task))
                             : TaskGroup->AddTaskAtNext(std::move(task));
  TaskGroup->Play(kOnceKey);
  return placed;
}

bool QmTask::AddTaskAtNext(std::shared_ptr<QmTask_Base> task) {
  return PlaceStep(std::move(task), "Global.AddTaskAtNext Once", false,
                   &QmTaskGroup::AddTaskAtNext);
}

bool QmTask::AddTaskAtFirst(std::shared_ptr<QmTask_Base> task) {
  return PlaceStep(std::move(task), "Global.AddTaskAtFirst Once", false,
                   &QmTaskGroup::AddTaskAtFirst);
}

bool QmTask::AddTaskAtLast(std::shared_ptr<QmTask_Base> task) {
  return PlaceStep(std::move(task), "Global.AddTaskAtLast Once", true, &QmTaskGroup::AddTaskAtLast);
}

bool QmTask::InsertTaskAtNext(const std::shared_ptr<QmTask_Base>& targetTask,
                              std::shared_ptr<QmTask_Base> task) {
  // No fallback group here, unlike PlaceStep: the target has to be in a main group that is
  // accepting tasks.
  if (!TaskGroup || !TaskGroup->CanAddTask()) return false;
  return TaskGroup->InsertTaskAtNext(targetTask, std::move(task));
}

bool QmTask::AddTaskAtNextList(const std::vector<std::shared_ptr<QmTask_Base>>& taskList) {
  bool all = true;
  for (size_t i = 0; i < taskList.size(); ++i) {
    // Each later step is anchored to the one before it: for A, B, C, first A goes next, then B
    // after A and C after B. A failure does not end the loop, and an empty list gives true.
    const bool placed =
        i == 0 ? AddTaskAtNext(taskList[i]) : InsertTaskAtNext(taskList[i - 1], taskList[i]);
    all = all && placed;
  }
  return all;
}

bool QmTask::AddTaskAtLastList(const std::vector<std::shared_ptr<QmTask_Base>>& taskList) {
  bool all = true;
  // The call stands left of &&, so the remaining tasks are still added after one has failed.
  for (const auto& task : taskList) all = AddTaskAtLast(task) && all;
  return all;
}

bool QmTask::Request(QmNamedRoutine RequestEnumerator, bool allowSameName, std::string_view addName,
                     int myAmount, int childAmount) {
  // Having begun the group itself, this branch must also play it. The same-name check is not made
  // on this path.
  if (BeginTaskGroup(strRequestBeginKey)) {
    // The same line every time: written once.
    static const std::string kBeganLine =
        rt::Format("QmTask.Request [ BeginTaksGroup = {0} ]", {strRequestBeginKey});
    rt::Debug::LogWarning(kBeganLine);
    auto task = std::make_shared<QmTask_Enumerator>(std::move(RequestEnumerator), addName, myAmount,
                                                    childAmount);
    const bool placed = TaskGroup->AddTaskAtLast(task);
    PlayTaskGroup(strRequestBeginKey);
    return placed;
  }
  // The branch above returns, so RequestEnumerator has not been moved from when control gets here.
  auto task = std::make_shared<QmTask_Enumerator>(std::move(RequestEnumerator), addName, myAmount,
                                                  childAmount);
  const std::string requestName = task->RequestString();
  // A refused duplicate is discarded together with its routine; the caller learns of it only
  // through the false result and the log.
  if (!allowSameName && TaskGroup && TaskGroup->IsHaveSameRequestName(requestName)) {
    rt::Debug::LogError(rt::Format("QmTask.Request [ Add Failed. SameName = {0} ]", {requestName}));
    return false;
  }
  rt::Debug::LogWarning(rt::Format("QmTask.Request [ AddTaskAtNext = {0} ]", {requestName}));
  const bool placed = AddTaskAtNext(std::move(task));
  rt::Debug::Log(rt::Format("QmTask.Request [ AddTaskAtNext = {0} ]", {placed}));
  return placed;
}

rt::RoutineHandle QmTask::StartCoroutine(rt::Routine routine) {
  // Without a manager the routine is dropped unstarted and the caller gets an empty handle.
  if (QmTaskGroupManager* manager = QmTaskGroupManager::Get())
    return manager->StartRoutine(std::move(routine));
  return {};
}

rt::RoutineHandle QmTask::StartCoroutine(std::shared_ptr<QmTask_Base> task) {
  if (!task) return {};
  // Created in a statement of its own: within the call below, `task` might already be moved from
  // when _DoTask is reached. The coroutine refers to the task through `this` without owning it, so
  // the shared pointer is handed on along with the routine.
  rt::Routine routine = task->_DoTask(nullptr);
  return StartCoroutine(QmRunTaskRoutine(std::move(task), std::move(routine)));
}
