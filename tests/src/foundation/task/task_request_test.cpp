/*
 * Exercises the request queue on the global main task group, reached through QmTask. A request
 * wraps a routine in a step: on an idle group it begins and plays the group, and on a running one
 * it is queued as a child of the current step. Replies are simulated by replied_, which the
 * waiting routines poll once a frame. Other tests cover the placing helpers of QmTask, which begin
 * the main group when it is idle, and what happens when that group has been destroyed.
 */
#include <gtest/gtest.h>

#include "runtime/engine/game_object.h"
#include "../../task_fixture.h"

namespace {

using State = QmTaskGroup::eState;

// A request routine: records its start, waits for the reply, records its end.
rt::Routine WaitForReply(Trace* trace, const bool* replied, std::string name) {
  // The name is taken by value, so the coroutine frame owns it across waits. The trace and the
  // flag are pointed to and must outlive the routine.
  trace->push_back(name + ":sent");
  // If the reply is already there, the routine ends without waiting for a frame.
  while (!*replied) {
    rt::NextFrame next;
    co_await next;
  }
  trace->push_back(name + ":done");
}

class RequestTest : public TaskTest {
 protected:
  // The kind is the name by which duplicates are recognised; the label tells the requests apart in
  // the trace.
  QmNamedRoutine Req(const std::string& kind, const std::string& label) {
    return {kind, WaitForReply(&trace_, &replied_, label)};
  }
  // Asked for anew each time, because the main group can be destroyed and made again.
  QmTaskGroup* Main() { return QmTask::Get()->RequestTaskGroup(); }
  bool RunUntilMainIdle() { return RunUntilIdle(Main()); }

  bool replied_ = false;
  bool listPlaced_ = false;
};

TEST_F(RequestTest, RequestOnAnIdleMainGroupStartsAtOnce) {
  EXPECT_TRUE(QmTask::Get()->Request(Req("Req_Login", "login")));
  EXPECT_EQ(trace_, Trace{"login:sent"});
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->GetGameObject()->Name(), "Global.MainTaskGroup");
  EXPECT_EQ(*Main()->BeginKey(), "Request");
  EXPECT_EQ(Main()->CurrentState(), State::Doing);
  const std::vector<LogLine> want = {
      {rt::LogType::Warning, "QmTask.Request [ BeginTaksGroup = Request ]"}};
  EXPECT_EQ(TakeLines(), want);
  replied_ = true;
  ASSERT_TRUE(RunUntilMainIdle());
  EXPECT_EQ(trace_, (Trace{"login:sent", "login:done"}));
}

TEST_F(RequestTest, DuplicateRequestsAreRefusedAndTheCallerIsTold) {
  ASSERT_TRUE(QmTask::Get()->Request(Req("Req_Buy", "buy1")));
  // Discards the line of the first request, which the list below leaves out.
  TakeLines();
  // The running request counts as well as the pending ones.
  EXPECT_FALSE(QmTask::Get()->Request(Req("Req_Buy", "buy2")));
  EXPECT_TRUE(QmTask::Get()->Request(Req("Req_Sell", "sell")));
  EXPECT_FALSE(QmTask::Get()->Request(Req("Req_Sell", "sell2")));
  // Passing true lets a name in again. The suffix works differently: it makes a new name,
  // Req_Buy#2, which is refused in turn when it is repeated.
  EXPECT_TRUE(QmTask::Get()->Request(Req("Req_Buy", "buy3"), true));
  EXPECT_TRUE(QmTask::Get()->Request(Req("Req_Buy", "buy4"), false, "#2"));
  EXPECT_FALSE(QmTask::Get()->Request(Req("Req_Buy", "buy5"), false, "#2"));
  const std::vector<LogLine> want = {
      {rt::LogType::Error, "QmTask.Request [ Add Failed. SameName = Req_Buy ]"},
      {rt::LogType::Warning, "QmTask.Request [ AddTaskAtNext = Req_Sell ]"},
      {rt::LogType::Log, "QmTask.Request [ AddTaskAtNext = True ]"},
      {rt::LogType::Error, "QmTask.Request [ Add Failed. SameName = Req_Sell ]"},
      {rt::LogType::Warning, "QmTask.Request [ AddTaskAtNext = Req_Buy ]"},
      {rt::LogType::Log, "QmTask.Request [ AddTaskAtNext = True ]"},
      {rt::LogType::Warning, "QmTask.Request [ AddTaskAtNext = Req_Buy#2 ]"},
      {rt::LogType::Log, "QmTask.Request [ AddTaskAtNext = True ]"},
      {rt::LogType::Error, "QmTask.Request [ Add Failed. SameName = Req_Buy#2 ]"},
  };
  EXPECT_EQ(TakeLines(), want);
  replied_ = true;
  ASSERT_TRUE(RunUntilMainIdle());
  // Queued requests run as children of the running one, in the order they came.
  EXPECT_EQ(trace_, (Trace{"buy1:sent", "buy1:done", "sell:sent", "sell:done", "buy3:sent",
                           "buy3:done", "buy4:sent", "buy4:done"}));
}

TEST_F(RequestTest, StepsOfTheWrapper) {
  QmTask_Enumerator plain(Req("Req_A", "a"));
  EXPECT_EQ(plain.DebugString(), "QmTask_Enumerator() = Req_A");
  EXPECT_EQ(plain.RequestString(), "Req_A");
  EXPECT_EQ(plain.MyTaskAmount(), 100);
  EXPECT_EQ(plain.ChildTaskAmount(), 0);
  QmTask_Enumerator named(Req("Req_A", "a"), "x", QmTask::LARGE_TASK_AMOUNT, 5);
  EXPECT_EQ(named.RequestString(), "Req_Ax");
  // The total is the own amount plus that of the children: 10000 + 5.
  EXPECT_EQ(named.TotalTaskAmount(), 10005);
}

TEST_F(RequestTest, RequestsQueueBehindTheCurrentStepsEarlierChildren) {
  QmTask* task = QmTask::Get();
  Step("S", 1)->onRun = [this, task](ScriptStep&) {
    task->AddTaskAtNext(Step("A", 0));
    // The request counts the children S already has and goes behind A, not in front of it.
    task->Request(Req("Req_R", "r"));
  };
  ASSERT_TRUE(task->AddTaskAtNext(Step("S")));
  // Set while the request is still queued, so it finds the reply at its start.
  replied_ = true;
  ASSERT_TRUE(RunUntilMainIdle());
  EXPECT_EQ(trace_, (Trace{"S", "A", "r:sent", "r:done"}));
}

TEST_F(RequestTest, AddTaskAtNextOnAnIdleMainGroupBeginsAndPlaysIt) {
  QmTask* task = QmTask::Get();
  // False while the group is idle, yet AddTaskAtNext succeeds, as it begins and plays the group
  // itself.
  EXPECT_FALSE(task->CanAddTask());
  EXPECT_TRUE(task->AddTaskAtNext(Step("X", 1)));
  EXPECT_EQ(trace_, Trace{"X"});
  EXPECT_EQ(*Main()->BeginKey(), "Global.MainTaskGroup.Once");
  EXPECT_TRUE(task->CanAddTask());
  ASSERT_TRUE(RunUntilMainIdle());
  // Inserting does not begin an idle group: the call is refused, and the extra frames show that Y
  // does not run.
  EXPECT_FALSE(task->InsertTaskAtNext(Step("X"), Step("Y")));
  harness_.Step(3, dt_);
  EXPECT_EQ(trace_, Trace{"X"});
}

TEST_F(RequestTest, ListsKeepTheirOrderRightAfterTheCurrentStepsChildren) {
  QmTask* task = QmTask::Get();
  Step("S", 0)->onRun = [this, task](ScriptStep&) {
    task->AddTaskAtNext(Step("C", 0));
    // The list keeps its order X, Y, Z behind the child C and ahead of P, which was placed before
    // Play.
    listPlaced_ = task->AddTaskAtNextList({Step("X", 0), Step("Y", 0), Step("Z", 0)});
  };
  task->BeginTaskGroup("custom");
  task->AddTaskAtLast(Step("S"));
  task->AddTaskAtLast(Step("P", 0));
  ASSERT_TRUE(task->PlayTaskGroup("custom"));
  ASSERT_TRUE(RunUntilMainIdle());
  EXPECT_TRUE(listPlaced_);
  EXPECT_EQ(trace_, (Trace{"S", "C", "X", "Y", "Z", "P"}));
}

TEST_F(RequestTest, ListOnAnIdleGroupStartsWithItsFirstStep) {
  QmTask* task = QmTask::Get();
  // X starts at once and the rest follow as its children. X waits a frame, so the second list
  // reaches a running group and goes to the end.
  EXPECT_TRUE(task->AddTaskAtNextList({Step("X", 1), Step("Y", 0), Step("Z", 0)}));
  EXPECT_TRUE(task->AddTaskAtLastList({Step("L1", 0), Step("L2", 0)}));
  ASSERT_TRUE(RunUntilMainIdle());
  EXPECT_EQ(trace_, (Trace{"X", "Y", "Z", "L1", "L2"}));
}

TEST_F(RequestTest, StartCoroutineOfAStepSkipsTheGroupsCalls) {
  auto step = Step("loose", 1);
  step->CompleteFlag = "flag";
  rt::RoutineHandle handle = QmTask::Get()->StartCoroutine(step);
  EXPECT_TRUE(handle.IsRunning());
  harness_.Step(2, dt_);
  EXPECT_TRUE(handle.IsDone());
  // There is no before or after event, as those calls come from a group. No range is handed over
  // either.
  EXPECT_EQ(step->events, (Trace{"start@0", "end@1"}));
  EXPECT_FALSE(step->ranges.at(0).has_value());
}

TEST_F(RequestTest, WithoutAMainGroupStepsRunOnGroupsOfTheirOwn) {
  QmTask* task = QmTask::Get();
  rt::Object::DestroyImmediate(Main()->GetGameObject());
  EXPECT_EQ(Main(), nullptr);
  // The result is false because there is no main group to add to, but the step still runs, on a
  // group made for it alone.
  EXPECT_FALSE(task->AddTaskAtLast(Step("A", 1)));
  EXPECT_EQ(trace_, Trace{"A"});
  EXPECT_EQ(Step("A")->OwnerGroup()->GetGameObject()->Name(), "Global.AddTaskAtLast Once");
  EXPECT_FALSE(task->InsertTaskAtNext(Step("A"), Step("B")));
  OpenCrashLog();
  // Playing, unlike adding, has no fallback: it files a report and returns false.
  EXPECT_FALSE(task->PlayTaskGroup("x"));
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].reason, "Global.PlayTaskGroup < TaskGroup is null !!!>");
  // Beginning makes a new main group.
  EXPECT_TRUE(task->BeginTaskGroup("again"));
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->GetGameObject()->Name(), "Global.MainTaskGroup");
}

TEST_F(RequestTest, StopAllTaskGroupDropsAWaitingRequest) {
  QmTask* task = QmTask::Get();
  ASSERT_TRUE(task->Request(Req("Req_Wait", "wait")));
  ASSERT_TRUE(task->Request(Req("Req_Queued", "queued")));
  harness_.Step(2, dt_);
  QmTaskGroupManager::Get()->StopAllTaskGroup();
  EXPECT_EQ(Main()->CurrentState(), State::None);
  EXPECT_TRUE(Main()->AddTaskList().empty());
  replied_ = true;
  harness_.Step(3, dt_);
  // The waiting routine is dropped at its wait, so the late reply does not resume it, and the
  // queued request does not start at all.
  EXPECT_EQ(trace_, Trace{"wait:sent"});
  // A new request begins the group afresh.
  EXPECT_TRUE(task->Request(Req("Req_Wait", "again")));
  ASSERT_TRUE(RunUntilMainIdle());
  EXPECT_EQ(trace_, (Trace{"wait:sent", "again:sent", "again:done"}));
}

TEST_F(RequestTest, RequestProgressReachesTheEndOfItsRange) {
  std::vector<float> outputs;
  QmTask* task = QmTask::Get();
  task->BeginTaskGroup("loading", std::make_shared<QmProgressPrint>(
                                      [&](float v, bool) { outputs.push_back(v); }, 0, 10));
  auto wrapper = std::make_shared<QmTask_Enumerator>(Req("Req_P", "p"), 100, 0);
  task->AddTaskAtLast(wrapper);
  ASSERT_TRUE(task->PlayTaskGroup("loading"));
  // The range is 0 to 10, so 0.5 comes out as 5.
  wrapper->Output(0.5f);
  replied_ = true;
  ASSERT_TRUE(RunUntilMainIdle());
  // The start and end of the group and of the step make two 0s and two 10s. The remaining 10 is
  // the wrapper reporting the end of its request.
  EXPECT_EQ(outputs, (std::vector<float>{0, 0, 5, 10, 10, 10}));
}

}  // namespace
