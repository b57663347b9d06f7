/*
 * Plays a list of steps one after another from a single routine and shares one progress range
 * among them by amount. Begin empties the lists and stores the key, the Add and Insert calls fill
 * AddTaskList_, and Play starts _PlayTaskGroup, which takes the front entry, runs it through
 * StartStep and looks at the list again a frame later. CurrentTask_ and CurrentTaskInfo_ link the
 * two sides: while a step is current, AddTaskAtNext files new steps one depth below it, and
 * SettingProgressPrint later cuts their ranges from that step's child range, when it has one.
 */
#include "foundation/task/qm_task_group.h"

#include <exception>
#include <optional>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

namespace {

// A format that cannot be applied comes back as its raw text, so the line is still written.
std::string FormatOrRaw(std::string_view format, std::span<const rt::FormatArg> args) {
  std::optional<std::string> text = rt::TryFormat(format, args);
  return text ? *text : std::string(format);
}

// A step's own calls must not end the play routine: a failure is logged and the run goes on.
template <class F>
void Guarded(const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    rt::Debug::LogException(std::string(what) + " failed: " + e.what());
  } catch (...) {
    rt::Debug::LogException(std::string(what) + " failed");
  }
}

float RealTime() { return rt::Time::RealtimeSinceStartup(); }

}  // namespace

// The step's link to the group it runs in.
QmTaskGroup* QmTask_Base::OwnerGroup() const { return m_OwnerGroup.Get(); }

void QmTask_Base::SetOwnerGroup(QmTaskGroup* group) {
  if (m_OwnerGroup.Get() != group) m_OwnerGroup = group;
}

std::string QmTaskGroup::CurrentTaskName() const {
  return CurrentTask_ ? CurrentTask_->DebugString() : std::string();
}

// Formats in two passes: the first puts the group's name and `msg` into the prefix, the second
// fills the placeholders that `msg` brought along. On a group named Main with 3 pending steps,
// "PlayTask [ TaskCount = {0} ]" becomes "TaskGroup[Main]PlayTask [ TaskCount = 3 ]". Before the
// first Begin and after Clear there is no list, and the line is dropped.
void QmTaskGroup::AppendTaskLog(std::string_view msg, std::span<const rt::FormatArg> params) {
  if (!CurrentTaskLogList_) return;
  const rt::FormatArg prefixArgs[] = {GetGameObject() ? GetGameObject()->Name() : std::string(),
                                      std::string(msg)};
  const std::string prefixed = FormatOrRaw("TaskGroup[{0}]{1}", prefixArgs);
  CurrentTaskLogList_->push_back(params.empty() ? prefixed : FormatOrRaw(prefixed, params));
}

// Unlike AppendTaskLog, this adds no group prefix, and the text goes on to QmDebug even when there
// is no log list.
void QmTaskGroup::AppendTaskError(std::string_view msg, std::span<const rt::FormatArg> params) {
  const std::string text = params.empty() ? std::string(msg) : FormatOrRaw(msg, params);
  if (CurrentTaskLogList_) CurrentTaskLogList_->push_back(text);
  QmDebug::Fabric_Critical_Exception(text);
}

bool QmTaskGroup::Begin(std::string_view beginKey, std::shared_ptr<QmProgressPrint> print) {
  const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string();
  if (beginKey.empty())
    QmDebug::Fabric_Critical_Exception(
        "QmTaskGroup.Begin < name = {0}, beginKey is null or empty. >", name);
  if (m_CurrentState == eState::Doing) return false;
  BeginKey_ = std::string(beginKey);
  // Steps of an earlier run that were not awaited can still be executing on this component, so
  // they are stopped before the lists are emptied.
  StopAllRoutines();
  AddTaskList_.clear();
  FinishTaskList_.clear();
  CompleteFlagDic_.clear();
  CurrentTask_.reset();
  CurrentTaskInfo_.reset();
  ProgressPrint_ = std::move(print);
  m_CurrentState = eState::Begin;
  // The list must exist before the TaskLog call below, or that line would be dropped. TaskLogDic_
  // shares it, so a run's lines stay readable by key after its end; beginning the same key again
  // replaces them with a fresh list.
  CurrentTaskLogList_ = std::make_shared<std::vector<std::string>>();
  TaskLogDic_[std::string(beginKey)] = CurrentTaskLogList_;
  TaskLog("QmTaskGroup.Begin < name = {0}, beginKey = {1} >", name, std::string(beginKey));
  return true;
}

bool QmTaskGroup::Play(std::string_view beginKey) {
  if (beginKey.empty())
    QmDebug::Fabric_Critical_Exception(
        "QmTaskGroup.Play < name = {0}, beginKey is null or empty. >",
        GetGameObject() ? GetGameObject()->Name() : std::string());
  // The end of a run resets BeginKey_, so each new run needs its own Begin first, even under the
  // same key.
  if (!BeginKey_ || *BeginKey_ != beginKey || m_CurrentState == eState::Doing) return false;
  TaskLog("PlayTask [ TaskCount = {0} ]", static_cast<int>(AddTaskList_.size()));
  StopAllRoutines();
  StartRoutine(_PlayTaskGroup());
  return true;
}

// The state is tested last, so everything is dropped even when the group already was None and the
// result is false. A use-once group stays registered here: LeaveRegistry is called at the end of
// _PlayTaskGroup, which has just been stopped.
bool QmTaskGroup::Clear() {
  StopAllRoutines();
  AddTaskList_.clear();
  FinishTaskList_.clear();
  CompleteFlagDic_.clear();
  BeginKey_.reset();
  CurrentTask_.reset();
  CurrentTaskInfo_.reset();
  TaskLogDic_.clear();
  CurrentTaskLogList_.reset();
  ProgressPrint_.reset();
  if (m_CurrentState == eState::None) return false;
  m_CurrentState = eState::None;
  return true;
}

bool QmTaskGroup::AddTaskAtLast(std::shared_ptr<QmTask_Base> task) {
  if (!task || m_CurrentState == eState::Finish) return false;
  task->SetOwnerGroup(this);
  // The name has to be read before the move below leaves `task` empty.
  if (TaskLogOpen()) TaskLog("AddTaskAtLast [ NewTask => {0} ]", task->DebugString());
  AddTaskList_.push_back(std::make_shared<QmTaskInfo>(std::move(task), 0));
  return true;
}

bool QmTaskGroup::AddTaskAtFirst(std::shared_ptr<QmTask_Base> task) {
  if (!task || m_CurrentState == eState::Finish) return false;
  task->SetOwnerGroup(this);
  if (TaskLogOpen())
    TaskLog("AddTaskAtFirst [ CurrentTask => {0}, NewTask => {1} ]", CurrentTaskName(),
            task->DebugString());
  // The entry has depth 0, so a later AddTaskAtNext from the running step stops at it at once and
  // goes in ahead of it.
  AddTaskList_.insert(AddTaskList_.begin(), std::make_shared<QmTaskInfo>(std::move(task), 0));
  return true;
}

bool QmTaskGroup::AddTaskAtNext(std::shared_ptr<QmTask_Base> task) {
  if (!task || m_CurrentState == eState::Finish) return false;
  task->SetOwnerGroup(this);
  if (TaskLogOpen())
    TaskLog("AddTaskAtNext [ CurrentTask => {0}, NewTask => {1} ]", CurrentTaskName(),
            task->DebugString());
  // Without a current step there is no parent to stand behind, so the step joins the end at the
  // top level.
  if (!CurrentTask_ || !CurrentTaskInfo_) {
    AddTaskList_.push_back(std::make_shared<QmTaskInfo>(std::move(task), 0));
    return true;
  }
  const int depth = CurrentTaskInfo_->mAddDepth;
  // Entries holding the current step itself are not counted, so each one in front moves the
  // new entry one place nearer the front.
  size_t position = AddTaskList_.size();
  size_t counted = 0;
  // Passes over the deeper entries, which are children added earlier, and stops at the first one
  // at the current depth or above, so children run in the order they were added. With a current
  // step of depth 0 and the list A (depth 1), B (depth 0), a new C gets position 1 and depth 1: A,
  // C, B. If every entry is deeper, C goes to the end.
  for (const auto& info : AddTaskList_) {
    if (info->mTask == CurrentTask_) continue;
    if (info->mAddDepth <= depth) {
      position = counted;
      break;
    }
    ++counted;
  }
  AddTaskList_.insert(AddTaskList_.begin() + static_cast<std::ptrdiff_t>(position),
                      std::make_shared<QmTaskInfo>(std::move(task), depth + 1));
  return true;
}

bool QmTaskGroup::InsertTaskAtNext(const std::shared_ptr<QmTask_Base>& targetTask,
                                   std::shared_ptr<QmTask_Base> task) {
  if (!task || m_CurrentState == eState::Finish) return false;
  task->SetOwnerGroup(this);
  // The running step has already left AddTaskList_, so the place right after it is the front of
  // the list.
  if (targetTask && targetTask == CurrentTask_) {
    AddTaskList_.insert(AddTaskList_.begin(), std::make_shared<QmTaskInfo>(std::move(task), 0));
    return true;
  }
  // A null target matches no entry and ends in false. The insert invalidates `it`, so the loop has
  // to be left right after it.
  for (auto it = AddTaskList_.begin(); it != AddTaskList_.end(); ++it) {
    if (!targetTask || (*it)->mTask != targetTask) continue;
    if (TaskLogOpen())
      TaskLog("InsertTaskAtNext [ TargetTask => {0}, NewTask => {1} ]", targetTask->DebugString(),
              task->DebugString());
    AddTaskList_.insert(it + 1, std::make_shared<QmTaskInfo>(std::move(task), 0));
    return true;
  }
  return false;
}

void QmTaskGroup::ApplyProgressPrint(std::shared_ptr<QmProgressPrint> print) {
  if (ProgressPrint_) return;
  TaskLog("ApplyProgressPrint");
  ProgressPrint_ = std::move(print);
  // The running step is no longer in the list and gets no share; the whole range is divided over
  // the steps still pending.
  SettingProgressPrint(ProgressPrint_, AddTaskList_);
}

// A flag that was never recorded counts as not set. For an empty list And gives true and Or gives
// false.
bool QmTaskGroup::IsCheckFlag(eTaskCheckFlag calculateKind,
                              const std::vector<std::string>& flagList) const {
  const auto isSet = [this](const std::string& flag) {
    auto it = CompleteFlagDic_.find(flag);
    return it != CompleteFlagDic_.end() && it->second;
  };
  if (calculateKind == eTaskCheckFlag::And) {
    for (const auto& flag : flagList)
      if (!isSet(flag)) return false;
    return true;
  }
  for (const auto& flag : flagList)
    if (isSet(flag)) return true;
  return false;
}

// Looks at the pending entries and the current one. The current entry stays in place until the
// next is taken, so a step that has just ended still counts during the frame before that.
bool QmTaskGroup::IsHaveSameRequestName(std::string_view taskName) const {
  for (const auto& info : AddTaskList_)
    if (info && info->mTask && info->mTask->RequestString() == taskName) return true;
  return CurrentTaskInfo_ && CurrentTaskInfo_->mTask &&
         CurrentTaskInfo_->mTask->RequestString() == taskName;
}

// Gives each entry a slice in proportion to its total amount, then cuts that slice into an own
// part and a child part. With amounts 1000 and 100 + 300 children, the total is 1400: the first
// step gets 0 to 1000, the second 1000 to 1400, of which the first 100 of 400 are its own and the
// rest is for the steps it adds. Without a child amount the step keeps the whole slice and has no
// child range.
void QmTaskGroup::SettingProgressPrint(
    const std::shared_ptr<QmProgressPrint>& print,
    const std::vector<std::shared_ptr<QmTaskInfo>>& taskInfoList) {
  if (!print || taskInfoList.empty()) return;
  if (TaskLogOpen())
    TaskLog("SettingProgressPrint [ CurrentTask = {0}, taskInfoList.Count = {1}, Min = {2}, "
            "Max = {3} ]",
            CurrentTask_ ? CurrentTask_->DebugString() : std::string("null"),
            static_cast<int>(taskInfoList.size()), print->Min(), print->Max());
  int total = 0;
  for (const auto& info : taskInfoList) total += info->mTask ? info->mTask->TotalTaskAmount() : 0;
  int sum = 0;
  for (const auto& info : taskInfoList) {
    const int amount = info->mTask ? info->mTask->TotalTaskAmount() : 0;
    std::shared_ptr<QmProgressPrint> range = print->Split(
        static_cast<float>(sum), static_cast<float>(sum + amount), static_cast<float>(total));
    if (!range || !info->mTask || info->mTask->ChildTaskAmount() < 1) {
      info->mPrint = range;
      info->mChildPrint.reset();
    } else {
      info->mPrint = range->Split(0, static_cast<float>(info->mTask->MyTaskAmount()),
                                  static_cast<float>(amount));
      info->mChildPrint = range->Split(static_cast<float>(info->mTask->MyTaskAmount()),
                                       static_cast<float>(amount), static_cast<float>(amount));
    }
    sum += amount;
  }
}

void QmTaskGroup::Update() {
  if (CurrentTask_) Guarded("ProgressUpdate", [&] { CurrentTask_->ProgressUpdate(); });
}

// If _DoTask throws, `routine` stays empty and QmRunTaskRoutine ends without awaiting anything, so
// the group carries on as if the step had finished.
rt::RoutineHandle QmTaskGroup::StartStep(const std::shared_ptr<QmTaskInfo>& info) {
  rt::Routine routine;
  Guarded("_DoTask", [&] { routine = info->mTask->_DoTask(info->mPrint); });
  return StartRoutine(QmRunTaskRoutine(info->mTask, std::move(routine)));
}

rt::Routine QmTaskGroup::_PlayTaskGroup() {
  TaskLog("_PlayTaskGroup()");
  const float groupStart = RealTime();
  float taskAddSeconds = 0;
  m_CurrentState = eState::Doing;
  CurrentTask_.reset();
  CurrentTaskInfo_.reset();
  if (ProgressPrint_) ProgressPrint_->Output(0);
  SettingProgressPrint(ProgressPrint_, AddTaskList_);
  FinishTaskList_.clear();

  while (!AddTaskList_.empty()) {
    const float taskStart = RealTime();
    std::shared_ptr<QmTaskInfo> info = AddTaskList_.front();
    std::shared_ptr<QmTask_Base> task = info ? info->mTask : nullptr;
    // The current step is set before any of its code runs, so AddTaskAtNext called from inside it
    // finds the right parent and depth.
    CurrentTaskInfo_ = info;
    CurrentTask_ = task;
    CurrentTaskDepth_ = info ? info->mAddDepth : 0;
    // Entries land here when they are taken, not when they end, so the running step is already in
    // FinishTaskList_.
    FinishTaskList_.push_back(info);
    AddTaskList_.erase(AddTaskList_.begin());

    if (task && info) {
      Guarded("DoTaskBefore", [&] { task->DoTaskBefore(); });
      if (info->mPrint) {
        info->mPrint->Output(0);
        if (TaskLogOpen())
          TaskLog("## Start DoTask [ {0} ][ Progress = {1}~{2} ]", task->DebugString(),
                  info->mPrint->Min(), info->mPrint->Max());
      } else {
        if (TaskLogOpen())
          TaskLog("## Start DoTask [ {0} ]", task->DebugString());
      }
      // Read before the step starts, so a step that changes the flag while it runs does not alter
      // this wait. Without the wait, the completion flag, the full progress and DoTaskAfter below
      // follow at once, though the routine may still be running.
      const bool waitComplete = task->IsWaitComplete;
      rt::RoutineHandle step = StartStep(info);
      if (waitComplete) co_await step;
    }

    if (!CurrentTask_) TaskError("CurrentTask is null");
    if (!CurrentTaskInfo_) TaskError("CurrentTaskInfo is null");
    if (!task || !info) {
      if (!task) TaskError("TempCurrentTask is null.");
      if (!info) TaskError("TempCurrentTaskInfo is null.");
      rt::NextFrame next;
      co_await next;
      continue;
    }
    if (info->mPrint) info->mPrint->Output(1);
    if (!task->CompleteFlag.empty()) CompleteFlagDic_[task->CompleteFlag] = true;
    Guarded("DoTaskAfter", [&] { task->DoTaskAfter(); });
    const float seconds = RealTime() - taskStart;
    if (info->mPrint) {
      // Sums ranged steps only, and leaves out the frame waited after each step.
      taskAddSeconds += seconds;
      if (TaskLogOpen())
        TaskLog("## End DoTask [ {0} ][ Seconds = {1}][ Progress = {2}][ ProgressPerSecond = {3}]",
                task->DebugString(), seconds, info->mPrint->Max(),
                (info->mPrint->Max() - info->mPrint->Min()) / seconds * 1000.0f);
    } else {
      if (TaskLogOpen())
        TaskLog("## End DoTask [ {0} ][ Seconds = {1}]", task->DebugString(), seconds);
    }
    rt::NextFrame next;
    co_await next;
    // Steps added during the run have no range yet and now share the child range of the step that
    // just ended. If it has none, they stay without one and are offered the child range of the
    // next step.
    std::vector<std::shared_ptr<QmTaskInfo>> unranged;
    for (const auto& pending : AddTaskList_)
      if (pending && !pending->mPrint) unranged.push_back(pending);
    SettingProgressPrint(info->mChildPrint, unranged);
  }

  if (ProgressPrint_) ProgressPrint_->Output(1);
  m_CurrentState = eState::Finish;
  TaskLog("CurrentState = Finish [ Seconds = {0}, taskAddSeconds = {1} ]", RealTime() - groupStart,
          taskAddSeconds);
  // The key, lists and current step go, but CompleteFlagDic_ and the logs stay readable until the
  // next Begin or Clear.
  BeginKey_.reset();
  AddTaskList_.clear();
  FinishTaskList_.clear();
  CurrentTask_.reset();
  CurrentTaskInfo_.reset();
  m_CurrentState = eState::None;
  TaskLog("CurrentState = None");
  if (UseOnce_) LeaveRegistry();
}
