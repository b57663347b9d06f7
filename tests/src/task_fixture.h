#pragma once
// Task tests: a running engine on a virtual clock, the Task channel open, and scripted steps
// that record when they run and may place further steps.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation_fixture.h"
#include "runtime/engine/time.h"

using Trace = std::vector<std::string>;

struct ProgressRange {
  float min;
  float max;
};

class ScriptStep : public QmTask_Base {
 public:
  ScriptStep(std::string name, Trace* trace, int frames = 0, int amount = 1000, int child = 0)
      : name_(std::move(name)), trace_(trace), frames_(frames) {
    m_MyTaskAmount = amount;
    m_ChildTaskAmount = child;
  }

  std::string DebugString() const override { return name_; }
  void DoTaskBefore() override {
    QmTask_Base::DoTaskBefore();
    events.push_back("before@" + std::to_string(rt::Time::FrameCount()));
  }
  void DoTaskAfter() override {
    QmTask_Base::DoTaskAfter();
    events.push_back("after@" + std::to_string(rt::Time::FrameCount()));
  }

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override {
    trace_->push_back(name_);
    ranges.push_back(print ? std::make_optional(ProgressRange{print->Min(), print->Max()})
                           : std::nullopt);
    events.push_back("start@" + std::to_string(rt::Time::FrameCount()));
    if (onRun) {
      std::function<void(ScriptStep&)> run = std::move(onRun);
      onRun = nullptr;
      run(*this);
    }
    for (int i = 0; i < frames_; ++i) {
      rt::NextFrame next;
      co_await next;
    }
    events.push_back("end@" + std::to_string(rt::Time::FrameCount()));
    if (fail) throw std::runtime_error("step failed");
  }

  // Runs when the step's routine first starts (steps placed from inside the step).
  std::function<void(ScriptStep&)> onRun;
  bool fail = false;
  std::vector<std::optional<ProgressRange>> ranges;
  Trace events;

 private:
  std::string name_;
  Trace* trace_;
  int frames_;
};

// A step whose routine is not a coroutine and fails before it has one.
class ThrowingStep : public QmTask_Base {
 public:
  std::string DebugString() const override { return "Throwing"; }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    throw std::runtime_error("no routine");
  }
};

class TaskTest : public FoundationTest {
 protected:
  TaskTest() {
    QmTaskGroupManager::Reset();
    QmTask::Reset();
    QmDebug::SetBaseDrawMask(eQmDebug::Task);
  }
  ~TaskTest() override {
    QmTask::Reset();
    QmTaskGroupManager::Reset();
  }

  std::shared_ptr<ScriptStep> Step(const std::string& name, int frames = 0, int amount = 1000,
                                   int child = 0) {
    auto& step = steps_[name];
    if (!step) step = std::make_shared<ScriptStep>(name, &trace_, frames, amount, child);
    return step;
  }

  // Runs frames until the group is idle again; false when it never gets there.
  // A use-once group may be gone by then: it is held by a handle, not a pointer.
  bool RunUntilIdle(rt::Ref<QmTaskGroup> group, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (!group || group->CurrentState() == QmTaskGroup::eState::None) return true;
      harness_.Step(1, dt_);
    }
    return false;
  }

  double dt_ = 0.5;  // binary-exact, so times in the logs are exact
  testing_support::EngineHarness harness_;
  Trace trace_;
  std::map<std::string, std::shared_ptr<ScriptStep>> steps_;
};
