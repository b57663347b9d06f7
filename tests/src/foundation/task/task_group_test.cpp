/*
 * Covers the life of a task group: Begin, placing steps, Play, the run itself and the return to
 * None, together with the manager that registers groups. Scripted steps note their start, end and
 * progress range, and the tests step the engine by hand until the group is idle. Output reaches
 * the tests by three ways: the progress print, the group's own log kept under its begin key, and
 * the engine log. Later tests stop groups midway, let steps fail, and shut the engine down.
 */
#include <gtest/gtest.h>

#include "runtime/engine/game_object.h"
#include "../../task_fixture.h"

namespace {

using State = QmTaskGroup::eState;

class TaskGroupTest : public TaskTest {
 protected:
  // The print writes to outputs_ of this fixture, so it must not be used after the test object is
  // gone.
  std::shared_ptr<QmProgressPrint> RecordingPrint(float min = 0, float max = 1) {
    return std::make_shared<QmProgressPrint>(
        [this](float value, bool) { outputs_.push_back(value); }, min, max);
  }
  // Returns a copy, and an empty list both for an unknown key and for a null entry, so callers
  // need not tell the two apart.
  std::vector<std::string> Log(QmTaskGroup* group, const std::string& key) {
    auto it = group->TaskLogDic().find(key);
    return it == group->TaskLogDic().end() || !it->second ? std::vector<std::string>{}
                                                          : *it->second;
  }
  std::vector<float> outputs_;
  std::vector<bool> flagsSeen_;
};

void ExpectRange(const std::optional<ProgressRange>& range, float min, float max) {
  // A failed ASSERT returns from this helper alone, not from the calling test. It is here to keep
  // the next lines from reading an empty optional.
  ASSERT_TRUE(range.has_value());
  EXPECT_NEAR(range->min, min, 1e-6f);
  EXPECT_NEAR(range->max, max, 1e-6f);
}

TEST_F(TaskGroupTest, ProgressIsDividedByAmountAndChildrenShareTheChildRange) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Loading", nullptr, false);
  auto a = Step("A", 1, 1000, 0);
  // The total is 1000 + 1000 + 3000 = 5000, so A gets 0 to 0.2, B gets 0.2 to 0.4 and the children
  // of B share 0.4 to 1. C and D weigh 100 and 300, so C takes a quarter of that 0.6 and ends at
  // 0.55, and D takes the rest. The children's own amounts count relative to each other and not
  // against the 5000.
  auto b = Step("B", 1, 1000, 3000);
  b->onRun = [this, group](ScriptStep&) {
    group->AddTaskAtNext(Step("C", 1, 100));
    group->AddTaskAtNext(Step("D", 1, 300));
  };
  ASSERT_TRUE(group->Begin("load", RecordingPrint()));
  group->AddTaskAtLast(a);
  group->AddTaskAtLast(b);
  ASSERT_TRUE(group->Play("load"));
  ASSERT_TRUE(RunUntilIdle(group));
  ExpectRange(a->ranges.at(0), 0.0f, 0.2f);
  ExpectRange(b->ranges.at(0), 0.2f, 0.4f);
  ExpectRange(steps_["C"]->ranges.at(0), 0.4f, 0.55f);
  ExpectRange(steps_["D"]->ranges.at(0), 0.55f, 1.0f);
  // The group's 0 and 1, and each step's start and end.
  const std::vector<float> want = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.55f, 0.55f, 1, 1};
  // Stops the test on a wrong count, as the loop below indexes outputs_ by the length of want.
  ASSERT_EQ(outputs_.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(outputs_[i], want[i], 1e-6f) << i;
}

TEST_F(TaskGroupTest, ZeroAmountsGiveNoRangesButTheGroupStillReports) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Zero", nullptr, false);
  ASSERT_TRUE(group->Begin("zero", RecordingPrint(0.5f, 0.9f)));
  group->AddTaskAtLast(Step("A", 0, 0));
  group->AddTaskAtLast(Step("B", 0, 0));
  group->Play("zero");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_FALSE(steps_["A"]->ranges.at(0).has_value());
  EXPECT_FALSE(steps_["B"]->ranges.at(0).has_value());
  // A total of 0 leaves nothing to divide, so the steps output nothing. The two values are the
  // start and end of the group's own range.
  EXPECT_EQ(outputs_, (std::vector<float>{0.5f, 0.9f}));
}

TEST_F(TaskGroupTest, ApplyProgressPrintKeepsAnExistingRange) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Apply", nullptr, false);
  group->Begin("apply");
  group->AddTaskAtLast(Step("A", 0, 1000));
  group->AddTaskAtLast(Step("B", 0, 3000));
  group->ApplyProgressPrint(RecordingPrint(0, 1));
  auto first = group->ProgressPrint();
  // The second print is ignored: B keeps its start at 1000 / 4000 = 0.25, where the new range
  // would have made it 25.
  group->ApplyProgressPrint(RecordingPrint(0, 100));
  EXPECT_EQ(group->ProgressPrint(), first);
  ASSERT_EQ(group->AddTaskList().size(), 2u);
  EXPECT_FLOAT_EQ(group->AddTaskList()[1]->mPrint->Min(), 0.25f);
  EXPECT_TRUE(outputs_.empty());  // applying outputs nothing
}

TEST_F(TaskGroupTest, TaskChannelLogInTheGroupsOwnWords) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  ASSERT_TRUE(group->Begin("k", RecordingPrint()));
  group->AddTaskAtLast(Step("A", 1));
  ASSERT_TRUE(group->Play("k"));
  ASSERT_TRUE(RunUntilIdle(group));
  // The whole list is compared, so an added, missing, reordered or reworded message fails the
  // test.
  const std::vector<std::string> want = {
      "TaskGroup[G]QmTaskGroup.Begin < name = G, beginKey = k >",
      "TaskGroup[G]AddTaskAtLast [ NewTask => A ]",
      "TaskGroup[G]PlayTask [ TaskCount = 1 ]",
      "TaskGroup[G]_PlayTaskGroup()",
      "TaskGroup[G]SettingProgressPrint [ CurrentTask = null, taskInfoList.Count = 1, Min = 0, "
      "Max = 1 ]",
      "TaskGroup[G]## Start DoTask [ A ][ Progress = 0~1 ]",
      "TaskGroup[G]## End DoTask [ A ][ Seconds = 0.5][ Progress = 1][ ProgressPerSecond = 2000]",
      "TaskGroup[G]CurrentState = Finish [ Seconds = 1, taskAddSeconds = 0.5 ]",
      "TaskGroup[G]CurrentState = None",
  };
  // The log stays readable under its key after the run, although the group is back at None and has
  // no begin key any more.
  EXPECT_EQ(Log(group, "k"), want);
  // The step's own end line goes to the engine log; the group's lines do not.
  const std::vector<LogLine> engine = {{rt::LogType::Log, "    TaskEnd [ A = 0.5 ]"}};
  EXPECT_EQ(TakeLines(), engine);
}

TEST_F(TaskGroupTest, StepWithoutRangeAndChildPlacementsAreLogged) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  // Step returns the same object for the same name, so the handler set here belongs to the step
  // added below, and Step("A") in the insertion is the one just placed.
  Step("S", 0)->onRun = [this, group](ScriptStep&) {
    group->AddTaskAtNext(Step("A", 0));
    group->AddTaskAtFirst(Step("F", 0));
    group->InsertTaskAtNext(Step("A"), Step("X", 0));
  };
  group->Begin("k");
  group->AddTaskAtLast(Step("S"));
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  const auto log = Log(group, "k");
  // Begin, AddTaskAtLast, PlayTask and _PlayTaskGroup fill entries 0 to 3. Without a print there
  // is no SettingProgressPrint line, so S starts at 4, its three placements are 5 to 7 and its end
  // is 8.
  const std::vector<std::string> placed(log.begin() + 5, log.begin() + 8);
  EXPECT_EQ(log[4], "TaskGroup[G]## Start DoTask [ S ]");
  EXPECT_EQ(placed, (std::vector<std::string>{
                        "TaskGroup[G]AddTaskAtNext [ CurrentTask => S, NewTask => A ]",
                        "TaskGroup[G]AddTaskAtFirst [ CurrentTask => S, NewTask => F ]",
                        "TaskGroup[G]InsertTaskAtNext [ TargetTask => A, NewTask => X ]"}));
  EXPECT_EQ(log[8], "TaskGroup[G]## End DoTask [ S ][ Seconds = 0]");
}

TEST_F(TaskGroupTest, ClosedTaskChannelRecordsNothing) {
  // An empty mask closes the task channel. The run itself must not depend on it, which the trace
  // at the end confirms.
  QmDebug::SetBaseDrawMask(static_cast<eQmDebug>(0));
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  group->Begin("k");
  group->AddTaskAtLast(Step("A", 1));
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_TRUE(Log(group, "k").empty());
  EXPECT_EQ(trace_, Trace{"A"});
}

// A step that counts how often its name is asked for.
class NamedStep : public ScriptStep {
 public:
  using ScriptStep::ScriptStep;
  std::string DebugString() const override {
    ++names;
    return ScriptStep::DebugString();
  }
  // Mutable because DebugString is const and still has to count.
  mutable int names = 0;
};

TEST_F(TaskGroupTest, AClosedTaskChannelAsksEachStepsNameOnlyForItsEndLine) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    QmDebug::SetBaseDrawMask(open ? eQmDebug::Task : static_cast<eQmDebug>(0));
    // Drops lines left from the previous pass, so that the count of four below covers this pass
    // alone.
    TakeLines();
    Trace trace;
    auto s = std::make_shared<NamedStep>("S", &trace, 0, 1);
    auto a = std::make_shared<NamedStep>("A", &trace, 0, 1);
    auto f = std::make_shared<NamedStep>("F", &trace, 0, 1);
    auto x = std::make_shared<NamedStep>("X", &trace, 0, 1);
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup(open ? "Open" : "Closed", nullptr, false);
    // Copies the pointers to a, f and x, and not s itself, so the handler stored in s does not
    // make s own itself.
    s->onRun = [=](ScriptStep&) {
      group->AddTaskAtNext(a);
      group->AddTaskAtFirst(f);
      group->InsertTaskAtNext(a, x);
    };
    ASSERT_TRUE(group->Begin("k", RecordingPrint()));
    group->AddTaskAtLast(s);
    ASSERT_TRUE(group->Play("k"));
    ASSERT_TRUE(RunUntilIdle(group));
    // F goes to the front ahead of A, and X right behind its target A.
    EXPECT_EQ(trace, (Trace{"S", "F", "A", "X"}));
    // Every step still writes its end line to the engine log.
    const std::vector<LogLine> lines = TakeLines();
    ASSERT_EQ(lines.size(), 4u);
    for (const LogLine& line : lines) EXPECT_NE(line.text.find("TaskEnd [ "), std::string::npos) << line.text;
    for (const auto& step : {s, a, f, x}) {
      // With the channel closed, the one call is for the engine's end line; open, the group's
      // messages ask as well. The streamed DebugString() is evaluated only when the check fails,
      // so it does not disturb the count.
      if (open)
        EXPECT_GT(step->names, 1) << step->DebugString();
      else
        EXPECT_EQ(step->names, 1) << step->DebugString();
    }
    EXPECT_EQ(Log(group, "k").empty(), !open);
  }
}

TEST_F(TaskGroupTest, BeginAndPlayKeys) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  ASSERT_TRUE(group->Begin("A"));
  group->AddTaskAtLast(Step("S", 2));
  // A wrong key changes nothing: the group stays in Begin with its step, and the right key can
  // still play it.
  EXPECT_FALSE(group->Play("B"));
  EXPECT_EQ(group->CurrentState(), State::Begin);
  EXPECT_EQ(group->AddTaskList().size(), 1u);
  ASSERT_TRUE(group->Play("A"));
  EXPECT_EQ(trace_, Trace{"S"});  // the first step started inside Play
  EXPECT_EQ(group->CurrentState(), State::Doing);
  // A running group refuses a new Begin as well as a second Play, and keeps its key.
  EXPECT_FALSE(group->Begin("C"));
  EXPECT_FALSE(group->Play("A"));
  EXPECT_EQ(*group->BeginKey(), "A");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_FALSE(group->BeginKey().has_value());
  EXPECT_FALSE(group->Play("A"));  // the key is gone after a run
  // Begun again: what was placed before is dropped.
  group->Begin("D");
  group->AddTaskAtLast(Step("dropped"));
  group->Begin("D");
  // Begin in state Begin is allowed, unlike during a run, and starts over with an empty list.
  EXPECT_TRUE(group->AddTaskList().empty());
}

TEST_F(TaskGroupTest, EmptyBeginKeyIsACriticalReportButGoesOn) {
  OpenCrashLog();
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  EXPECT_TRUE(group->Begin(""));
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].reason,
            "QmTaskGroup.Begin < name = G, beginKey is null or empty. >");
  Advance(5);
  EXPECT_TRUE(group->Play(""));
  // The report does not stop the group: Begin and Play both return true, and each files a report
  // of its own.
  ASSERT_EQ(QmCrashLog::Reports().size(), 2u);
  EXPECT_EQ(QmCrashLog::Reports()[1].reason,
            "QmTaskGroup.Play < name = G, beginKey is null or empty. >");
}

TEST_F(TaskGroupTest, CompletionFlagsLastOneRun) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  // With no flags asked for, And holds because none is missing, and Or fails because none is
  // found.
  EXPECT_TRUE(group->IsCheckFlag(eTaskCheckFlag::And, {}));
  EXPECT_FALSE(group->IsCheckFlag(eTaskCheckFlag::Or, {}));
  group->Begin("k");
  Step("A")->CompleteFlag = "loaded";
  Step("B", 1)->onRun = [this, group](ScriptStep&) {
    // Read while B runs, so the flag of A must have been set when A completed and not at the end
    // of the group's run.
    flagsSeen_ = {group->IsCheckFlag(eTaskCheckFlag::And, {"loaded"}),
                  group->IsCheckFlag(eTaskCheckFlag::And, {"loaded", "other"}),
                  group->IsCheckFlag(eTaskCheckFlag::Or, {"loaded", "other"})};
  };
  group->AddTaskAtLast(Step("A"));
  group->AddTaskAtLast(Step("B"));
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(flagsSeen_, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(group->IsCheckFlag(eTaskCheckFlag::Or, {"loaded"}));
  group->Begin("k2");
  // Flags stay readable after the run; it is the next Begin that clears them.
  EXPECT_FALSE(group->IsCheckFlag(eTaskCheckFlag::Or, {"loaded"}));
}

TEST_F(TaskGroupTest, AStepThatIsNotAwaitedEndsItsTurnAtOnce) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  auto loose = Step("loose", 3);
  // The group starts the routine but goes on without waiting for its end. The completion flag is
  // therefore set while the work is still under way.
  loose->IsWaitComplete = false;
  loose->CompleteFlag = "loose";
  auto next = Step("next", 0);
  group->Begin("k");
  group->AddTaskAtLast(loose);
  group->AddTaskAtLast(next);
  // Puts the frame counter at 1 before Play, which is why the events below carry @1.
  harness_.Step(1, dt_);  // frame 1
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(loose->events, (Trace{"before@1", "start@1", "after@1"}));
  EXPECT_TRUE(group->IsCheckFlag(eTaskCheckFlag::And, {"loose"}));
  // Entry 0 is the before event and entry 1 the start, so the next step starts one frame after the
  // loose one's turn.
  EXPECT_EQ(next->events.at(1), "start@2");
  // The loose routine goes on by itself after the run.
  harness_.Step(3, dt_);
  // Started in frame 1 with three frames to wait, it ends in frame 4.
  EXPECT_EQ(loose->events.back(), "end@4");
}

TEST_F(TaskGroupTest, BeginAgainStopsALooseStepRoutine) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  auto loose = Step("loose", 10);
  loose->IsWaitComplete = false;
  group->Begin("k");
  group->AddTaskAtLast(loose);
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  group->Begin("k");
  // Twice the ten frames the routine would need, so an end event would have been written if it
  // were still running.
  harness_.Step(20, dt_);
  // rfind with position 0 gives 0 exactly when the text begins with "end@", so this says that the
  // last event is no end.
  EXPECT_NE(loose->events.back().rfind("end@", 0), 0u);
}

TEST_F(TaskGroupTest, FailingStepsDoNotKeepTheGroupBusy) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  auto failing = Step("failing", 1);
  failing->fail = true;
  group->Begin("k");
  group->AddTaskAtLast(failing);
  group->AddTaskAtLast(std::make_shared<ThrowingStep>());
  group->AddTaskAtLast(Step("after", 0));
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  EXPECT_EQ(group->CurrentState(), State::None);
  // ThrowingStep writes nothing to the trace. Its failure shows in the exception count, which is 2
  // together with the one of the failing step.
  EXPECT_EQ(trace_, (Trace{"failing", "after"}));
  int exceptions = 0;
  for (const auto& line : TakeLines()) exceptions += line.type == rt::LogType::Exception;
  EXPECT_EQ(exceptions, 2);
}

TEST_F(TaskGroupTest, ProgressUpdateEveryFrameOfTheCurrentStep) {
  struct Counting : ScriptStep {
    using ScriptStep::ScriptStep;
    void ProgressUpdate() override { ++updates; }
    int updates = 0;
  };
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  auto step = std::make_shared<Counting>("C", &trace_, 3);
  group->Begin("k");
  group->AddTaskAtLast(step);
  group->Play("k");
  ASSERT_TRUE(RunUntilIdle(group));
  // A lower bound, as the step waits three frames and the test does not fix the exact number of
  // updates.
  EXPECT_GE(step->updates, 3);
}

TEST_F(TaskGroupTest, ClearReturnsToNoneFromAnyState) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  // A group already at None has nothing to clear and says so by returning false.
  EXPECT_FALSE(group->Clear());
  group->Begin("k", RecordingPrint());
  group->AddTaskAtLast(Step("long", 100));
  group->AddTaskAtLast(Step("never", 0));
  group->Play("k");
  harness_.Step(2, dt_);
  EXPECT_TRUE(group->Clear());
  EXPECT_EQ(group->CurrentState(), State::None);
  EXPECT_TRUE(group->AddTaskList().empty());
  EXPECT_EQ(group->ProgressPrint(), nullptr);
  // Clear also drops the log, which a normal end of the run keeps.
  EXPECT_TRUE(group->TaskLogDic().empty());
  // Further frames prove that the stopped routine is not resumed and that the queued step does not
  // start.
  harness_.Step(5, dt_);
  EXPECT_EQ(trace_, Trace{"long"});
  EXPECT_EQ(steps_["long"]->events.size(), 2u);  // before, start: never ended
}

TEST_F(TaskGroupTest, UseOnceGroupsAreRemovedAfterTheirRun) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Once", nullptr, true);
  // Turns false once the group is destroyed. The raw pointer must not be used from then on, so the
  // loop tests the reference, and the id is read beforehand.
  rt::Ref<QmTaskGroup> ref(group);
  QmTaskGroupManager* manager = QmTaskGroupManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(group->GetGameObject()->Parent(), manager->GetGameObject());
  const int id = group->GetGameObject()->GetInstanceID();
  EXPECT_EQ(manager->TaskGroupDic().count(id), 1u);
  group->Begin("k");
  group->AddTaskAtLast(Step("A", 0));
  group->Play("k");
  for (int i = 0; i < 10 && ref; ++i) harness_.Step(1, dt_);
  EXPECT_FALSE(ref);
  EXPECT_EQ(manager->TaskGroupDic().count(id), 0u);
  EXPECT_EQ(trace_, Trace{"A"});
}

TEST_F(TaskGroupTest, ManagerRegisterAndRemoveRefuseWhatTheyCannotDo) {
  QmTaskGroupManager* manager = QmTaskGroupManager::Get();
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  EXPECT_FALSE(manager->Register(nullptr));
  EXPECT_FALSE(manager->Register(group));  // already registered and alive
  EXPECT_FALSE(manager->Remove(nullptr));
  EXPECT_TRUE(manager->Remove(group));
  // The first Remove took the group out, so the second finds nothing. The manager itself stays.
  EXPECT_FALSE(manager->Remove(group));
  EXPECT_TRUE(QmTaskGroupManager::IsInstancing());
  EXPECT_EQ(QmTaskGroupManager::Get(), manager);
}

TEST_F(TaskGroupTest, StopAllTaskGroupClearsEveryGroup) {
  QmTaskGroup* kept = QmTaskGroup::MakeTaskGroup("Kept", nullptr, false);
  QmTaskGroup* once = QmTaskGroup::MakeTaskGroup("Once", nullptr, true);
  rt::Ref<QmTaskGroup> onceRef(once);
  for (QmTaskGroup* g : {kept, once}) {
    g->Begin("k");
    // Names each step after its group, so the two groups get separate steps.
    g->AddTaskAtLast(Step(g->GetGameObject()->Name(), 100));
    g->Play("k");
  }
  harness_.Step(1, dt_);
  QmTaskGroupManager::Get()->StopAllTaskGroup();
  EXPECT_EQ(kept->CurrentState(), State::None);
  EXPECT_TRUE(kept->AddTaskList().empty());
  // One more frame is given before checking that the use-once group is destroyed. The kept one was
  // cleared at once and stays registered.
  harness_.Step(1, dt_);
  EXPECT_FALSE(onceRef);
  EXPECT_EQ(QmTaskGroupManager::Get()->TaskGroupDic().size(), 1u);
}

}  // namespace

namespace {

// Stops every group from inside its routine after its first wait (as a re-login handler does),
// then goes on touching its own members until its next wait.
class StoppingStep : public QmTask_Base {
 public:
  explicit StoppingStep(Trace* trace) : trace_(trace) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    rt::NextFrame next;
    co_await next;
    // This ends the group's run while the routine is still executing. The step and its coroutine
    // frame have to stay alive until the next wait, since the next line still reads trace_ and
    // name_.
    QmTaskGroupManager::Get()->StopAllTaskGroup();
    trace_->push_back(name_ + " went on");
    rt::NextFrame after;
    co_await after;
    // Not reached in the test: after the stop, the wait above is not resumed.
    trace_->push_back(name_ + " resumed");
  }

 private:
  Trace* trace_;
  // A member and not a literal, so that reading it after the stop touches the step object.
  std::string name_ = "stopper";
};

TEST_F(TaskGroupTest, AStepMayStopItsOwnGroupFromInsideItsRoutine) {
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("G", nullptr, false);
  auto step = std::make_shared<StoppingStep>(&trace_);
  std::weak_ptr<StoppingStep> watch = step;
  group->Begin("k");
  // Moving gives up the test's own reference; with it kept, watch could not expire.
  group->AddTaskAtLast(std::move(step));  // held by the group alone
  group->AddTaskAtLast(Step("never", 0));
  group->Play("k");
  // One frame ends the first wait, and the step stops the group within it.
  harness_.Step(1, dt_);
  EXPECT_EQ(group->CurrentState(), State::None);
  harness_.Step(3, dt_);
  EXPECT_EQ(trace_, Trace{"stopper went on"});
  EXPECT_TRUE(watch.expired());  // released once it was safe
}

}  // namespace

namespace {

TEST_F(TaskGroupTest, NoManagerIsMadeOnceTheApplicationQuits) {
  ASSERT_NE(QmTaskGroupManager::Get(), nullptr);
  // From here on Get returns null, although a manager existed a moment before.
  harness_.Engine().Shutdown();
  EXPECT_FALSE(QmTaskGroupManager::IsInstancing());
  EXPECT_EQ(QmTaskGroupManager::Get(), nullptr);
  QmTaskGroupManager::Reset();
  EXPECT_EQ(QmTaskGroupManager::Get(), nullptr);  // the engine itself is quitting
}

}  // namespace
