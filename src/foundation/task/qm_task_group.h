#pragma once
// A task group: an ordered list of pending steps played one after another, each awaited before
// the next. Steps added while a step runs become its children and run right after it. The group
// divides its progress range over its steps by amount, records completion flags and keeps a
// log per begin key (on the Task debug channel).
//
// Calling order: make (or reuse) a group, Begin(key), add steps, Play(key) with the same key.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_progress_print.h"
#include "foundation/task/qm_task_base.h"
#include "runtime/base/format.h"
#include "runtime/engine/component.h"

// One entry of a group's lists.
class QmTaskInfo {
 public:
  QmTaskInfo(std::shared_ptr<QmTask_Base> task, int depth)
      : mTask(std::move(task)), mAddDepth(depth) {}

  std::shared_ptr<QmTask_Base> mTask;
  std::shared_ptr<QmProgressPrint> mPrint;       // the step's own range
  std::shared_ptr<QmProgressPrint> mChildPrint;  // the range of the steps it adds
  int mAddDepth;                                 // 0 at the top level
};

enum class eTaskCheckFlag { Or = 0, And = 1 };

class QmTaskGroup : public rt::Component {
 public:
  enum class eState { None = 0, Begin = 1, Doing = 2, Finish = 3 };

  // A new scene object named `name` (when not empty) with a group, registered with the
  // manager. Null when no scene object can be made (no engine running). Defined beside the
  // manager's registry (qm_task_group_manager.cpp), as is LeaveRegistry.
  static QmTaskGroup* MakeTaskGroup(std::string_view name, std::shared_ptr<QmProgressPrint> print,
                                    bool useOnce);

  QmTaskGroup() = default;

  // Refused (false) while playing; otherwise drops everything placed so far.
  bool Begin(std::string_view beginKey, std::shared_ptr<QmProgressPrint> print = nullptr);
  // Needs the key of the last Begin; refused while playing. The first step has started when
  // this returns.
  bool Play(std::string_view beginKey);
  // Back to None from any state, routines stopped; false when it already was None.
  bool Clear();

  // Refused only while finishing.
  bool AddTaskAtLast(std::shared_ptr<QmTask_Base> task);
  bool AddTaskAtFirst(std::shared_ptr<QmTask_Base> task);
  bool AddTaskAtNext(std::shared_ptr<QmTask_Base> task);
  bool InsertTaskAtNext(const std::shared_ptr<QmTask_Base>& targetTask,
                        std::shared_ptr<QmTask_Base> task);

  // Gives a group without a range this one, divided over the pending steps.
  void ApplyProgressPrint(std::shared_ptr<QmProgressPrint> print);

  bool IsCheckFlag(eTaskCheckFlag calculateKind, const std::vector<std::string>& flagList) const;
  bool IsHaveSameRequestName(std::string_view taskName) const;
  // Writes a log list to "TaskGroup_<key>.xml" in the documents folder (a JSON text).
  static bool SaveDebugXml(std::string_view beginKey, const std::vector<std::string>& logs);

  const std::shared_ptr<QmProgressPrint>& ProgressPrint() const { return ProgressPrint_; }
  void SetProgressPrint(std::shared_ptr<QmProgressPrint> print) {
    ProgressPrint_ = std::move(print);
  }
  bool UseOnce() const { return UseOnce_; }
  void SetUseOnce(bool useOnce) { UseOnce_ = useOnce; }
  eState CurrentState() const { return m_CurrentState; }
  bool CanAddTask() const {
    return m_CurrentState == eState::Begin || m_CurrentState == eState::Doing;
  }

  const std::optional<std::string>& BeginKey() const { return BeginKey_; }
  const std::shared_ptr<QmTask_Base>& CurrentTask() const { return CurrentTask_; }
  const std::shared_ptr<QmTaskInfo>& CurrentTaskInfo() const { return CurrentTaskInfo_; }
  int CurrentTaskDepth() const { return CurrentTaskDepth_; }
  const std::map<std::string, bool>& CompleteFlagDic() const { return CompleteFlagDic_; }
  const std::vector<std::shared_ptr<QmTaskInfo>>& AddTaskList() const { return AddTaskList_; }
  const std::vector<std::shared_ptr<QmTaskInfo>>& FinishTaskList() const { return FinishTaskList_; }
  // The log of each begin key; the current run's list is one of them.
  const std::map<std::string, std::shared_ptr<std::vector<std::string>>>& TaskLogDic() const {
    return TaskLogDic_;
  }
  const std::shared_ptr<std::vector<std::string>>& CurrentTaskLogList() const {
    return CurrentTaskLogList_;
  }

 protected:
  void Update() override;

 private:
  // Whether task lines are written: callers whose values cost a text (a step's name) ask first,
  // so a closed channel makes none.
  static bool TaskLogOpen() { return QmDebug::IsDraw(eQmDebug::Task); }
  template <class... A>
  void TaskLog(std::string_view msg, const A&... params) {
    if (!TaskLogOpen()) return;  // nothing is formatted on a closed channel
    const std::array<rt::FormatArg, sizeof...(A)> args{rt::FormatArg(params)...};
    AppendTaskLog(msg, args);
  }
  template <class... A>
  void TaskError(std::string_view msg, const A&... params) {
    if (!QmDebug::IsDraw(eQmDebug::Task | eQmDebug::Critical)) return;
    const std::array<rt::FormatArg, sizeof...(A)> args{rt::FormatArg(params)...};
    AppendTaskError(msg, args);
  }
  void AppendTaskLog(std::string_view msg, std::span<const rt::FormatArg> params);
  void AppendTaskError(std::string_view msg, std::span<const rt::FormatArg> params);

  void SettingProgressPrint(const std::shared_ptr<QmProgressPrint>& print,
                            const std::vector<std::shared_ptr<QmTaskInfo>>& taskInfoList);
  std::string CurrentTaskName() const;
  rt::Routine _PlayTaskGroup();
  // A use-once group's end: the manager unregisters it and destroys its object.
  void LeaveRegistry();
  rt::RoutineHandle StartStep(const std::shared_ptr<QmTaskInfo>& info);

  std::optional<std::string> BeginKey_;
  std::shared_ptr<QmProgressPrint> ProgressPrint_;
  bool UseOnce_ = false;
  eState m_CurrentState = eState::None;
  std::shared_ptr<QmTask_Base> CurrentTask_;
  std::shared_ptr<QmTaskInfo> CurrentTaskInfo_;
  int CurrentTaskDepth_ = 0;
  std::map<std::string, bool> CompleteFlagDic_;
  std::vector<std::shared_ptr<QmTaskInfo>> AddTaskList_;
  std::vector<std::shared_ptr<QmTaskInfo>> FinishTaskList_;
  std::map<std::string, std::shared_ptr<std::vector<std::string>>> TaskLogDic_;
  std::shared_ptr<std::vector<std::string>> CurrentTaskLogList_;
};
