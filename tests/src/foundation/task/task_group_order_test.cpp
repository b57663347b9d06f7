/*
 * Drives a task group through a table of placements and compares the order in which its steps run.
 * Some steps are placed between Begin and Play, others by a running step through its onRun
 * handler. A step that runs adds its name to trace_, which is then compared with the expected
 * order. Steps are looked up by name, so one name within a case means one step object.
 */
#include <gtest/gtest.h>

#include "../../task_fixture.h"

namespace {

enum class Op { Next, First, Last, Insert };

struct Placement {
  Op op;
  std::string task;
  std::string target = {};
};

struct OrderCase {
  const char* name;
  std::vector<Placement> initial;                              // placed between Begin and Play
  // The key names the step whose run makes the placements, in the order listed.
  std::map<std::string, std::vector<Placement>> whileRunning;  // placed by a running step
  Trace order;
};

class TaskOrderTest : public TaskTest {
 protected:
  bool Place(QmTaskGroup& group, const Placement& p) {
    switch (p.op) {
      case Op::Next:
        return group.AddTaskAtNext(Step(p.task));
      case Op::First:
        return group.AddTaskAtFirst(Step(p.task));
      case Op::Last:
        return group.AddTaskAtLast(Step(p.task));
      case Op::Insert:
        return group.InsertTaskAtNext(Step(p.target), Step(p.task));
    }
    return false;
  }
};

TEST_F(TaskOrderTest, StepsRunInTheirPlacedOrder) {
  // Worked example for the depth 0 case: while S runs, A is placed as its child, and X is inserted
  // after A with depth 0, giving A, X, P. Placing Y next counts the children of S from the front
  // and stops at X, so Y lands between A and X: A, Y, X, P.
  const OrderCase cases[] = {
      {"children run right after their parent, depth first",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Next, "A"}, {Op::Next, "B"}}}, {"A", {{Op::Next, "A1"}}}},
       {"S", "A", "A1", "B", "P"}},
      {"next before play appends like last",
       {{Op::Next, "X"}, {Op::Next, "Y"}, {Op::Last, "Z"}},
       {},
       {"X", "Y", "Z"}},
      {"first goes before the current step's children",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Next, "A"}, {Op::First, "F"}}}},
       {"S", "F", "A", "P"}},
      {"insert after a pending child gives depth 0, and next stops counting at it",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Next, "A"}, {Op::Insert, "X", "A"}, {Op::Next, "Y"}}}},
       {"S", "A", "Y", "X", "P"}},
      {"insert after the current step goes to the front",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Next, "A"}, {Op::Insert, "X", "S"}}}},
       {"S", "X", "A", "P"}},
      {"insert after a step that is neither current nor pending places nothing",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Insert, "X", "Q"}}}},
       {"S", "P"}},
      {"pending entries of the current step itself are not counted",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Next, "S"}, {Op::Next, "C"}}}},
       {"S", "C", "S", "P"}},
      {"last while running goes behind everything",
       {{Op::Last, "S"}, {Op::Last, "P"}},
       {{"S", {{Op::Last, "L"}, {Op::Next, "A"}}}},
       {"S", "A", "P", "L"}},
      {"children of the second child run before the third",
       {{Op::Last, "S"}},
       {{"S", {{Op::Next, "A"}, {Op::Next, "B"}, {Op::Next, "C"}}},
        {"B", {{Op::Next, "B1"}, {Op::Next, "B2"}}}},
       {"S", "A", "B", "B1", "B2", "C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trace_.clear();
    // Without this, a later case would get the steps of an earlier one back by name, with their
    // onRun handlers still set.
    steps_.clear();
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Order", nullptr, true);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->Begin("order"));
    for (const auto& p : c.initial) Place(*group, p);
    for (const auto& [stepName, placements] : c.whileRunning) {
      // The handler may be set after the step was placed, because Step returns the same object. It
      // has to be in place before Play, which starts the first step at once.
      Step(stepName)->onRun = [this, group, placements](ScriptStep&) {
        for (const auto& p : placements) Place(*group, p);
      };
    }
    ASSERT_TRUE(group->Play("order"));
    ASSERT_TRUE(RunUntilIdle(group));
    EXPECT_EQ(trace_, c.order);
  }
}

}  // namespace
